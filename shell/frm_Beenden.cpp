/*
 * Asks whether to end the program and carries out the answer. Design lays the dialog out in
 * unscaled measures, and Form_Load then fits it to the screen by multiplying these with
 * Skalierung. Yes passes the state of the check box to Verlauf_Speichern, unloads the background
 * window and ends the run. No and the close button share Offen_lassen, which clears the shared
 * flag Beenden_offen and unloads only this dialog.
 */
#include "shell/frm_Beenden.h"

#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_Hintergrund.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

frm_Beenden& frm_Beenden_() {
  static frm_Beenden Fenster;
  return Fenster;
}

frm_Beenden::frm_Beenden() : Form(QStringLiteral("frm_Beenden")) {
  Btn_Ja.MouseDown = [this](int, int, double, double) { Btn_Ja_MouseDown(); };
  Btn_Nein.MouseDown = [this](int, int, double, double) { Offen_lassen(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Offen_lassen(); };
}

void frm_Beenden::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Beenden"));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  Koerper_Entwerfen(Beenden_Pic, 221, 145);
  Beschriftung_Entwerfen(Fragetext(0), 16, 8, 185, 21, 9, plat::vbCenter);
  Fragetext(0)->setCaption(QStringLiteral("Wollen Sie"));
  // The index is not the reading order: label 2 is the middle line, at 28 between label 0 at 8 and
  // label 1 at 52. Its caption stays open here because the load fills in Programm_Titel.
  Beschriftung_Entwerfen(Fragetext(2), 8, 28, 205, 25, 11.25, plat::vbCenter);
  Fragetext(2)->setFontBold(true);
  Beschriftung_Entwerfen(Fragetext(1), 16, 52, 185, 25, 9, plat::vbCenter);
  Fragetext(1)->setCaption(QStringLiteral("wirklich beenden ?"));
  Verlauf_sichern->Move(Entwurf(16), Entwurf(80), Entwurf(189), Entwurf(17));
  Verlauf_sichern->setCaption(QStringLiteral("Verlauf für den nächsten Aufruf sichern"));
  Verlauf_sichern->setFontName(QStringLiteral("Arial"));
  Verlauf_sichern->setFontSize(6.75);
  Verlauf_sichern->setForeColor(0x00808080);
  Verlauf_sichern->setBackColor(plat::sysColor::Window);
  Verlauf_sichern->setValue(plat::vbChecked);
  Knopf_Entwerfen(Btn_Ja, 16, 108, 62, 23);
  Knopf_Entwerfen(Btn_Nein, 140, 108, 62, 23);
}

void frm_Beenden::Form_Load() { Form_an_Aufloesung_anpassen(); }

// Multiplies the current sizes and positions, so it may run only once on fresh design values; a
// second pass would scale them again. At a Skalierung of 1.25 the panel's width of 221 becomes
// 276.25.
void frm_Beenden::Form_an_Aufloesung_anpassen() {
  plat::Screen::setMousePointer(plat::vbDefault);
  Titelleiste_Aufbauen(Titel, true);
  Beenden_Pic->Move(0, Titel->Top() + Titel->Height(), Beenden_Pic->Width() * Skalierung,
                    Beenden_Pic->Height() * Skalierung);
  // The window takes its size from the panel, so the panel must be scaled first; the close button
  // follows because it is placed by the window's final width.
  Move(Left(), Top(), Beenden_Pic->Width(), Titel->Height() + Beenden_Pic->Height());
  Schliessen_Platzieren(btn_Schliessen, Width());
  Titel_Beschriften(Titel, QStringLiteral(" Beenden"), plat::rgb(255, 255, 255));
  Fragetext(2)->setCaption(Programm_Titel);
  Knopf_Bilder_Laden(Btn_Ja, QStringLiteral("ja"));
  Position_Skalieren(Btn_Ja);
  Knopf_Bilder_Laden(Btn_Nein, QStringLiteral("nein"));
  Position_Skalieren(Btn_Nein);
  Skalieren(Verlauf_sichern);
  for (int i = 0; i <= 2; ++i) Skalieren(Fragetext(i));
}

void frm_Beenden::Btn_Ja_MouseDown() {
  // The program ends whatever happens to the history: a failed save keeps the
  // rows of the last run and says so.
  try {
    // Called for an unticked box too, with False, so the choice not to keep the history also
    // reaches Verlauf_Speichern.
    Verlauf_Speichern(Verlauf_sichern->Value() == plat::vbChecked);
  } catch (const std::exception& e) {
    plat::MsgBox(
        QStringLiteral("Der Verlauf konnte nicht gespeichert werden.") + Zeilenumbruch + plat::errorText(e),
        plat::vbExclamation, QStringLiteral("Fehler"));
  }
  frm_Hintergrund_().Unload();
  plat::End();
}

void frm_Beenden::Offen_lassen() {
  Beenden_offen = false;
  Unload();
}
