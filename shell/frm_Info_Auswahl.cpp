#include "shell/frm_Info_Auswahl.h"

#include "platform/sys/Desktop.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Paths.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {
const QString Marker_3D = QStringLiteral("3D laden");
const QString Viewer_Titel = QStringLiteral("3D_Objekte");
}  // namespace

frm_Info_Auswahl& frm_Info_Auswahl_() {
  static frm_Info_Auswahl Fenster;
  return Fenster;
}

frm_Info_Auswahl::frm_Info_Auswahl() : Form(QStringLiteral("frm_Info_Auswahl")) {
  btn_Akzeptieren.MouseDown = [this](int, int, double, double) { Unload(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  Timer1.Timer = [this] { Timer1_Timer(); };
}

void frm_Info_Auswahl::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Info"));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  Koerper_Entwerfen(Info_Pic, 193, 109);
  Beschriftung_Entwerfen(Info_Label, 12, 8, 176, 59, 8.25, plat::vbCenter);
  Knopf_Entwerfen(btn_Akzeptieren, 65, 76, 62, 23);
  // Its only button answers Enter and Escape alike.
  btn_Akzeptieren->setDefault(true);
  btn_Akzeptieren->setCancel(true);
  Timer1->setInterval(250);
  Timer1->setEnabled(false);
  Viewer_Suche_ = 0;
}

void frm_Info_Auswahl::Form_Load() {
  Form_an_Aufloesung_anpassen();
  Timer1->setEnabled(true);
}

void frm_Info_Auswahl::Form_an_Aufloesung_anpassen() {
  plat::Screen::setMousePointer(plat::vbDefault);
  Titelleiste_Aufbauen(Titel, true);
  Titel_Beschriften(Titel, QStringLiteral(" Info"), plat::rgb(255, 255, 255));
  Info_Pic->Move(0, Titel->Height() / 1.1, Info_Pic->Width() * Skalierung, Info_Pic->Height() * Skalierung);
  Skalieren(Info_Label);
  Move(Left(), Top(), Info_Pic->Width(), Titel->Height() / 1.1 + Info_Pic->Height());
  Knopf_Bilder_Laden(btn_Akzeptieren, QStringLiteral("info_akzeptieren"));
  btn_Akzeptieren->Move((Width() - btn_Akzeptieren->Width()) / 2,
                        Info_Pic->Height() - btn_Akzeptieren->Height() - 10 * Twips_pro_Pixel * Skalierung);
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Info_Auswahl::Timer1_Timer() {
  if (Tag() == Marker_3D) {
    // Cleared first: one start per marker, and a failed start is not repeated.
    setTag(QString());
    Viewer_Starten();
  } else if (Viewer_Suche_ > 0) {
    Viewer_Suchen();
  }
}

void frm_Info_Auswahl::Viewer_Starten() {
  const QString Programm = Pfad_Bereinigen(App_Pfad + QStringLiteral("\\3D_Objekte.exe"));
  if (!plat::startProgram(Programm, {}, App_Pfad))
    throw plat::Error(QStringLiteral("Der 3D-Betrachter „%1“ konnte nicht gestartet werden.")
                          .arg(plat::displayPath(Programm)));
  Viewer_Suche_ = Suchschritte_3D;
  Viewer_Suchen();
}

// The viewer's window comes up some time after its start: it is looked for on
// this and the following ticks and brought to the front once, not made topmost,
// so that it never hides the box the user still has to close.
void frm_Info_Auswahl::Viewer_Suchen() {
  --Viewer_Suche_;
  if (plat::bringWindowToFront(Viewer_Titel, false)) Viewer_Suche_ = 0;
}
