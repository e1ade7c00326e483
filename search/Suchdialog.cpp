#include "search/Suchdialog.h"

#include "platform/forms/Forms.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Variablen.h"

namespace {

void Schrift(plat::Control* Element) {
  Element->setFontName(QStringLiteral("Arial"));
  Element->setFontSize(8.25);
}

}  // namespace

void Feste_Beschriftung(plat::Label* Beschriftung, const QString& Text, double x, double y, bool fett) {
  Schrift(Beschriftung);
  Beschriftung->setFontBold(fett);
  Beschriftung->setBackStyle(0);
  Beschriftung->setAutoSize(true);
  Beschriftung->Move(x, y);
  Beschriftung->setCaption(Text);
}

void Textfeld_Entwerfen(plat::TextBox* Feld, double x, double y, double Breite, double Hoehe) {
  Schrift(Feld);
  Feld->Move(x, y, Breite, Hoehe);
  Feld->setText(QString());
}

void Option_Entwerfen(plat::OptionButton* Option, const QString& Text, double x, double Breite) {
  Schrift(Option);
  Option->setBackColor(plat::sysColor::Window);
  Option->Move(x, 0, Breite, 255);
  Option->setCaption(Text);
}

void Position_und_Schrift_Skalieren(plat::Control* Element) {
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung);
  Element->setFontSize(Element->FontSize() * Skalierung);
}

void Zeiger_Zuruecksetzen() {
  plat::Screen::setMousePointer(plat::vbArrow);
  plat::Screen::setMousePointer(plat::vbDefault);
}

void Info_Zeigen(const QString& Text) {
  frm_Info_Auswahl_().Info_Label->setCaption(Zeilenumbruch + Text);
  frm_Info_Auswahl_().ShowModal();
}
