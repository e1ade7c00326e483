/*
 * Puts a yes/no question and leaves the answer in the shared variable Antwort_Ja. The three
 * buttons all end in Antworten, where the close button counts as no. Design sets the unscaled
 * layout and the standard question; loading then scales panel, text and button positions by
 * Skalierung.
 */
#include "shell/frm_Info.h"

#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

frm_Info& frm_Info_() {
  static frm_Info Fenster;
  return Fenster;
}

frm_Info::frm_Info() : Form(QStringLiteral("frm_Info")) {
  Btn_Ja.MouseDown = [this](int, int, double, double) { Antworten(true); };
  Btn_Nein.MouseDown = [this](int, int, double, double) { Antworten(false); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Antworten(false); };
}

void frm_Info::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Info"));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  Koerper_Entwerfen(Info_Pic, 241, 125);
  Beschriftung_Entwerfen(Info_Label, 20, 8, 200, 78, 8.25, plat::vbCenter);
  Info_Label->setCaption(QStringLiteral(
      "Der von Ihnen gewählte  Begriff ist in der aktuellen Auswahl nicht vorhanden. Soll die aktuelle "
      "Auswahl verlassen und der Begriff im kompletten  Lexikon nachgeschlagen werden ?"));
  Knopf_Entwerfen(Btn_Ja, 20, 92, 62, 23);
  Knopf_Entwerfen(Btn_Nein, 160, 92, 62, 23);
  Btn_Ja->setDefault(true);
  Btn_Nein->setCancel(true);
}

void frm_Info::Form_Load() { Form_an_Aufloesung_anpassen(); }

void frm_Info::Form_an_Aufloesung_anpassen() {
  plat::Screen::setMousePointer(plat::vbDefault);
  Titelleiste_Aufbauen(Titel, true);
  Titel_Beschriften(Titel, QStringLiteral(" Info"), plat::rgb(255, 255, 255));
  Info_Pic->Move(0, Titel->Height(), Info_Pic->Width() * Skalierung, Info_Pic->Height() * Skalierung);
  // The pictures give the button its size, so only its position is scaled; the design size of 62
  // by 23 is not multiplied.
  Knopf_Bilder_Laden(Btn_Ja, QStringLiteral("ja"));
  Position_Skalieren(Btn_Ja);
  Knopf_Bilder_Laden(Btn_Nein, QStringLiteral("nein"));
  Position_Skalieren(Btn_Nein);
  Skalieren(Info_Label);
  Move(Left(), Top(), Info_Pic->Width(), Titel->Height() / 1.1 + Info_Pic->Height());
  // Needs the window's final width, so it must stay after the Move.
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Info::Antworten(bool ja) {
  // Stored before the unload, so that the answer is in place when the modal call returns to the
  // caller.
  Antwort_Ja = ja;
  Unload();
}
