/*
 * Gives the dialogs their fixed starting look before anything is scaled to the screen. Places and
 * sizes given in design pixels pass through Entwurf, so 17 pixels become 255 twips. The functions
 * keep no state and only set properties of the controls passed in.
 */
#include "shell/Dialogentwurf.h"

#include "platform/forms/Forms.h"

void Dialogfenster_Entwerfen(plat::Form& Fenster) {
  Fenster.setBorderStyle(1);
  Fenster.setTitleBar(false);
  Fenster.setControlBox(false);
  Fenster.setMinButton(false);
  Fenster.setMaxButton(false);
  Fenster.setStartUpPosition(2);
  Fenster.setBackColor(plat::sysColor::Window);
}

void Titelleiste_Entwerfen(plat::PictureBox* Titel) {
  // Only the position is set, because the automatic size takes width and height from the picture.
  Titel->Move(0, 0);
  Titel->setBorderStyle(0);
  Titel->setAutoSize(true);
  // The colour is stored as blue, green, red, so this is a light blue.
  Titel->setBackColor(0x00FF8080);
  Titel->setFontName(QStringLiteral("Arial"));
}

void Schliessen_Entwerfen(plat::PictureButton* Knopf) {
  Knopf->Move(0, 0, Entwurf(17), Entwurf(17));
  Knopf->setToolTipText(QStringLiteral("schließen"));
}

void Koerper_Entwerfen(plat::PictureBox* Koerper, double Breite_px, double Hoehe_px) {
  Koerper->setBorderStyle(0);
  Koerper->setBackColor(plat::sysColor::Window);
  Koerper->Move(0, 0, Entwurf(Breite_px), Entwurf(Hoehe_px));
}

void Beschriftung_Entwerfen(plat::Label* Beschriftung, double x, double y, double Breite, double Hoehe,
                            double Schriftgroesse, int Ausrichtung) {
  Beschriftung->Move(Entwurf(x), Entwurf(y), Entwurf(Breite), Entwurf(Hoehe));
  Beschriftung->setBackStyle(0);
  Beschriftung->setAlignment(Ausrichtung);
  Beschriftung->setFontName(QStringLiteral("Arial"));
  Beschriftung->setFontSize(Schriftgroesse);
}

void Knopf_Entwerfen(plat::PictureButton* Knopf, double x, double y, double Breite, double Hoehe) {
  Knopf->Move(Entwurf(x), Entwurf(y), Entwurf(Breite), Entwurf(Hoehe));
}
