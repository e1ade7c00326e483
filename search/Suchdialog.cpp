/*
 * Building blocks for dialogs: the design helpers set unscaled positions, fonts and texts, and
 * Position_und_Schrift_Skalieren enlarges a control afterwards. The last two functions reset the
 * mouse pointer and show a message.
 */
#include "search/Suchdialog.h"

#include "platform/forms/Forms.h"
#include "shell/Dialogentwurf.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Variablen.h"

void Rahmen_Entwerfen(plat::Form& Dialog, const QString& Beschriftung, double Breite, double Hoehe,
                      plat::PictureBox* Titel, double Titelschrift, plat::PictureButton* Schliessen,
                      double Schliessen_links) {
  Dialogfenster_Entwerfen(Dialog);
  Dialog.setCaption(Beschriftung);
  Dialog.Move(0, 0, Breite, Hoehe);
  Titelleiste_Entwerfen(Titel);
  // Set after the shared title bar design, so that these values win. The width does not follow
  // Breite; a narrower form cuts the bar off.
  Titel->Move(0, 0, 11820, 255);
  Titel->setFontSize(Titelschrift);
  Schliessen_Entwerfen(Schliessen);
  Schliessen->Move(Schliessen_links, 0, 255, 255);
}

void Tafel_Entwerfen(plat::PictureBox* Tafel, double x, double y, double Breite, double Hoehe) {
  Tafel->setBorderStyle(0);
  Tafel->setBackColor(plat::sysColor::Window);
  Tafel->Move(x, y, Breite, Hoehe);
}

void Schrift_Entwerfen(plat::Control* Element) {
  Element->setFontName(QStringLiteral("Arial"));
  Element->setFontSize(8.25);
}

void Feste_Beschriftung(plat::Label* Beschriftung, const QString& Text, double x, double y, bool fett) {
  Schrift_Entwerfen(Beschriftung);
  Beschriftung->setFontBold(fett);
  Beschriftung->setBackStyle(0);
  // The label takes its size from its text, so Move gives just a position.
  Beschriftung->setAutoSize(true);
  Beschriftung->Move(x, y);
  Beschriftung->setCaption(Text);
}

void Textfeld_Entwerfen(plat::TextBox* Feld, double x, double y, double Breite, double Hoehe) {
  Schrift_Entwerfen(Feld);
  Feld->Move(x, y, Breite, Hoehe);
  Feld->setText(QString());
}

void Option_Entwerfen(plat::OptionButton* Option, const QString& Text, double x, double Breite) {
  Schrift_Entwerfen(Option);
  Option->setBackColor(plat::sysColor::Window);
  Option->Move(x, 0, Breite, 255);
  Option->setCaption(Text);
}

void Position_und_Schrift_Skalieren(plat::Control* Element) {
  // Works on the current values, so a second call scales again: at 1.5, a left of 100 becomes 150,
  // then 225. Width and height stay.
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung);
  Element->setFontSize(Element->FontSize() * Skalierung);
}

void Zeiger_Zuruecksetzen() {
  // The detour over vbArrow makes the next assignment a real change even when vbDefault was
  // already set.
  plat::Screen::setMousePointer(plat::vbArrow);
  plat::Screen::setMousePointer(plat::vbDefault);
}

void Info_Zeigen(const QString& Text) {
  // The text is set first because ShowModal returns only once the box is closed.
  frm_Info_Auswahl_().Info_Label->setCaption(Zeilenumbruch + Text);
  frm_Info_Auswahl_().ShowModal();
}
