/*
 * Shows the prompt for a missing disc and reports the choice through the shared flag
 * CD_Suche_abgebrochen. Retry and cancel set the flag before they unload the window, so it is
 * settled when the caller goes on. Loading scales the design layout by Skalierung and lines the
 * two buttons up with the text.
 */
#include "shell/frm_CD_Suchen.h"

#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

const QString frm_CD_Suchen::Entwurfstext = QStringLiteral(
    "Die CD, auf der sich das zu öffnende Medium befindet, konnte nicht gefunden werden. Bitte legen Sie die "
    "folgende CD ein ");

frm_CD_Suchen& frm_CD_Suchen_() {
  static frm_CD_Suchen Fenster;
  return Fenster;
}

frm_CD_Suchen::frm_CD_Suchen() : Form(QStringLiteral("frm_CD_Suchen")) {
  btn_Wiederholen.Click = [this] {
    CD_Suche_abgebrochen = false;
    Unload();
  };
  btn_Abbrechen.Click = [this] {
    CD_Suche_abgebrochen = true;
    Unload();
  };
  // Unlike the other two buttons, this leaves CD_Suche_abgebrochen at the value it had before.
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
}

void frm_CD_Suchen::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("CD einlegen..."));
  Titelleiste_Entwerfen(Titel);
  Titel->setFontSize(9);
  Schliessen_Entwerfen(btn_Schliessen);
  Koerper_Entwerfen(CD_Pic, 249, 145);
  CD_Pic->setTop(Entwurf(20));
  Beschriftung_Entwerfen(Info_Label, 8, 12, 232, 93, 8.25, plat::vbCenter);
  Info_Label->setCaption(Entwurfstext);
  Knopf_Entwerfen(btn_Wiederholen, 8, 112, 77, 23);
  Knopf_Entwerfen(btn_Abbrechen, 164, 112, 77, 23);
}

void frm_CD_Suchen::Form_Load() { Form_an_Aufloesung_anpassen(); }

void frm_CD_Suchen::Form_an_Aufloesung_anpassen() {
  plat::Screen::setMousePointer(plat::vbDefault);
  Titelleiste_Aufbauen(Titel, false);
  Titel_Beschriften(Titel, QStringLiteral(" CD einlegen..."), plat::rgb(255, 255, 255));
  // The panel's top and the window's height below both use the bar's height / 1.1; change them
  // together, or the panel no longer ends at the window's edge.
  CD_Pic->Move(0, Titel->Height() / 1.1, CD_Pic->Width() * Skalierung, CD_Pic->Height() * Skalierung);
  Skalieren(Info_Label);
  Knopf_Bilder_Laden(btn_Wiederholen, QStringLiteral("cd_wiederholen"));
  btn_Wiederholen->Move(Info_Label->Left(), btn_Wiederholen->Top() * Skalierung);
  Knopf_Bilder_Laden(btn_Abbrechen, QStringLiteral("cd_abbrechen"));
  // Right-aligns the button with the text, so the label must be scaled and the picture loaded
  // first. With a label at 8, 232 wide, and a button 77 wide, the left edge is 163.
  btn_Abbrechen->Move(Info_Label->Left() + Info_Label->Width() - btn_Abbrechen->Width(),
                      btn_Abbrechen->Top() * Skalierung);
  Move(Left(), Top(), CD_Pic->Width(), Titel->Height() / 1.1 + CD_Pic->Height());
  Schliessen_Platzieren(btn_Schliessen, Width());
}
