/*
 * Applies the shared look of labels and buttons to controls that the caller has already created.
 */
#include "service/Entwurf.h"

#include "platform/forms/VbConstants.h"

void Beschriftung_Entwerfen(plat::Label* l, const QString& Text, double x, double y, double w, double h,
                            double Groesse, bool Fett) {
  l->setCaption(Text);
  l->setAlignment(plat::vbCenter);
  // Style 0 is transparent, so the container's background shows behind the text.
  l->setBackStyle(0);
  l->setFontName(QStringLiteral("Arial"));
  l->setFontSize(Groesse);
  l->setFontBold(Fett);
  l->Move(x, y, w, h);
}

void Schaltflaeche_Entwerfen(plat::CommandButton* b, const QString& Text, double x, double y, double w,
                             double h, long Farbe) {
  b->setCaption(Text);
  // Style 1 is the graphical one; a standard button would ignore the BackColor set next.
  b->setStyle(1);
  b->setBackColor(Farbe);
  b->Move(x, y, w, h);
}
