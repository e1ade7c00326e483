/*
 * Carries the program from process entry to the event loop. Lexikon_Main creates the application
 * object and calls Main, which runs the start steps one after another and reports whether the loop
 * may begin. The steps hand results on through the shared globals: the screen test sets Skalierung
 * and Twips_pro_Pixel, which the constants and the font loading then read, so their order is
 * fixed. A refused screen or an exception while opening the databases, history or main window ends
 * in Start_Abbrechen.
 */
#include "shell/mod_Main.h"

#include <vector>

#include "platform/core/Numbers.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Hintergrund.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Konstanten.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

namespace {

// Nothing of a refused or failed start stays behind.
void Start_Abbrechen() {
  plat::Form::discardAll();
  // Recordsets go before the databases, the same order that Variablen_Zuruecksetzen keeps.
  RS_Programm.reset();
  RS_Verlauf.reset();
  RS_Gliederung.reset();
  RS_Referate.reset();
  RS_Memos.reset();
  DB_Support.reset();
  DB_Hotspot.reset();
  DB_Lexikon.reset();
}

}  // namespace

int Lexikon_Main(int argc, char** argv) {
  plat::initApplicationEnvironment();
  plat::Application app(argc, argv);
  // The program ends through the exit question or the update hand-off, never
  // because a page hid itself.
  app.setQuitOnLastWindowClosed(false);
  try {
    if (!Main()) return 1;
  } catch (const plat::ProgramEnd&) {
    // A ProgramEnd thrown during the start counts as a regular end: the result is 0 and the event
    // loop is not entered, whereas a false from Main gives 1.
    return 0;
  }
  return app.exec();
}

bool Main() {
  // The keys of the databases are derived while the background window shows.
  Datenbanken_Vorbereiten();
  Hintergrund_Anzeigen();
  Pfade_Setzen();
  if (!Aufloesung_Pruefen()) {
    Start_Abbrechen();
    return false;
  }
  // Needs the Skalierung that Aufloesung_Pruefen has just set.
  Konstanten_Setzen();
  // The quiz store's key is derived while the start opens its own databases.
  if (Aufrufe.Quiz_Datenbank_vorbereiten.Angemeldet()) Aufrufe.Quiz_Datenbank_vorbereiten();
  // The main thread would only wait for the keys: it loads the fonts meanwhile.
  Schriften_Vorbereiten();
  // Exceptions from the steps above this block are not turned into the message box; they leave
  // Main. Inside it the order matters too: Verlauf_Laden dereferences RS_Verlauf without a test,
  // so the databases come first.
  try {
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Aufrufe.Hauptfenster_Starten();
  } catch (const std::exception& e) {
    plat::MsgBox(QStringLiteral("Das Programm kann nicht gestartet werden.") + Zeilenumbruch + Zeilenumbruch +
                     plat::errorText(e),
                 plat::vbCritical, QStringLiteral("Fehler"));
    Start_Abbrechen();
    return false;
  }
  return true;
}

void Hintergrund_Anzeigen() {
  frm_Hintergrund& Fenster = frm_Hintergrund_();
  Fenster.Show();
  Startbild_Laden();
  plat::Label* Info = Fenster.Info;
  Info->Move((Fenster.Width() - Info->Width()) / 2, (Fenster.Height() - Info->Height()) / 2);
  Fenster.ZOrder(1);
  Fenster.setEnabled(false);
  if (Info->Visible()) Fenster.Refresh();
  // Lets the window paint now, before the start goes on with work that keeps the main thread busy.
  plat::DoEvents();
}

// Without the picture the label stays: any failing step skips the rest.
void Startbild_Laden() {
  frm_Hintergrund& Fenster = frm_Hintergrund_();
  plat::PictureBox* Bild = Fenster.tmp_Pic;
  try {
    Bild->setPicture(
        plat::loadPicture(Pfad_Bereinigen(plat::appPath() + QStringLiteral("\\support\\start.bmp"))));
    Bild->setScaleMode(Fenster.scaleMode());
    Bild->Move((Fenster.ScaleWidth() - Bild->Width()) / 2, (Fenster.ScaleHeight() - Bild->Height()) / 2);
    // The picture replaces the label only after loading and centring have succeeded, so an error
    // before this point leaves the label visible.
    Bild->setVisible(true);
    Fenster.Info->setVisible(false);
  } catch (const plat::Error&) {
  }
}

// The folder names begin with a backslash and carry no drive, so they fit behind a root without a
// trailing one: "D:" and "\MM_Medien\Bilder\" join to "D:\MM_Medien\Bilder\". Medien_Pfad stays
// empty until a medium has been looked up.
void Pfade_Setzen() {
  App_Pfad = plat::appPath();
  Medien_Pfad.clear();
  Ordner_3DObjekte = QStringLiteral("\\MM_Medien\\3DObjekte\\");
  Ordner_Bilder = QStringLiteral("\\MM_Medien\\Bilder\\");
  Ordner_Sounds = QStringLiteral("\\MM_Medien\\Sounds\\");
  Ordner_Videos = QStringLiteral("\\MM_Medien\\Videos\\");
  Ordner_Texte = QStringLiteral("\\MM_Medien\\Texte\\");
  Ordner_Hotspot = QStringLiteral("\\MM_Medien\\Hotspot\\");
  Ordner_Slideshow = QStringLiteral("\\MM_Medien\\Slideshow\\");
  Ordner_Quiz_Bilder = QStringLiteral("\\MM_Medien\\Quiz\\Bilder\\");
  Ordner_Quiz_Sounds = QStringLiteral("\\MM_Medien\\Quiz\\Sounds\\");
}

bool Aufloesung_Pruefen() {
  // Twips become pixels here: 15360 twips at 15 per pixel are 1024.
  Bildschirm_Breite = plat::Screen::Width() / plat::Screen::TwipsPerPixelX();
  Bildschirm_Hoehe = plat::Screen::Height() / plat::Screen::TwipsPerPixelY();
  Twips_pro_Pixel = plat::Screen::TwipsPerPixelX();
  if (Bildschirm_Breite < 800 || Bildschirm_Hoehe < 600) {
    const QString Zeile = QStringLiteral("\r\n");
    plat::MsgBox(QStringLiteral("Das Programm ") + Programm_Titel_Vorab() + QStringLiteral(" benötigt") +
                     Zeile + QStringLiteral("mindestens eine Auflösung von 800 x 600 Pixeln.") + Zeile +
                     QStringLiteral("Bitte wählen Sie diese in der Systemsteuerung und") + Zeile +
                     QStringLiteral("starten Sie das Programm erneut."),
                 plat::vbExclamation | plat::vbOKOnly, QStringLiteral("Fehler bei Grafikinitialisierung"));
    return false;
  }
  // Width and height pick their design size independently, so a screen of 1280 x 720 gets 1024 by
  // 600. Skalierung follows the width alone and is 1 at 800.
  Design_Breite = Bildschirm_Breite >= 1024 ? 1024 : 800;
  Design_Hoehe = Bildschirm_Hoehe >= 768 ? 768 : 600;
  Skalierung = Design_Breite / 800;
  return true;
}

void Konstanten_Setzen() {
  // Font sizes are cut to whole numbers; at Skalierung 1 they are 12, 10 and 10.
  Titelschrift = plat::Int(12 * Skalierung);
  Grundschrift = plat::Int(10 * Skalierung);
  Titelleiste_Schriftgroesse = int(plat::Fix(10 * Skalierung));
  Englisch_Richtung = QStringLiteral("Englisch");
  Suchbegriff1 = Kein_Suchbegriff;
  Suchbegriff2 = Kein_Suchbegriff;
  Support_Pfad = Pfad_Bereinigen(plat::appPath() + QStringLiteral("\\Support"));
  Support_800x600_Pfad = Pfad_Bereinigen(plat::appPath() + QStringLiteral("\\Support_800x600"));
  Support_1024x768_Pfad = Pfad_Bereinigen(plat::appPath() + QStringLiteral("\\Support_1024x768"));
  Linienfarbe = plat::rgb(205, 205, 205);
}

void Schriften_Vorbereiten() {
  std::vector<plat::Font> Schriften;
  // Generic because the size arrays differ in length; taken by reference, each keeps its array
  // type and can be looped over.
  const auto Anfuegen = [&Schriften](const auto& Groessen, bool Fett, bool Kursiv) {
    for (const double Groesse : Groessen)
      Schriften.push_back({QStringLiteral("Arial"), Groesse, Fett, Kursiv});
  };
  Anfuegen(Startschriften_normal, false, false);
  Anfuegen(Startschriften_fett, true, false);
  Anfuegen(Startschriften_kursiv, false, true);
  Anfuegen(Startschriften_fett_kursiv, true, true);
  // An inch has 1440 twips, so the quotient is the resolution in pixels per inch: 15 twips per
  // pixel give 96. Twips_pro_Pixel must therefore be set before.
  plat::TextMetrics::prepare(Schriften, 1440.0 / Twips_pro_Pixel);
}
