// The main window as a host of the page renderer and of the floating media
// windows: the controls those procedures reach, built at each call from the
// loaded controls.
#include "mainwindow/core/frm_Kernbuch.h"

Seiten_Steuerelemente frm_Kernbuch::Seitenhost() { return Seiten_Steuerelemente_von(*this); }

Medienfenster_Steuerelemente frm_Kernbuch::Medienhost() {
  Medienfenster_Steuerelemente h;
  h.Fenster = this;
  h.Media_Item = [this](int i) -> plat::Control* { return Media_Item(i); };
  h.Media_Titel = &Media_Titel;
  h.Bild = &Bild;
  h.Media_RTF = &Media_RTF;
  h.btn_Medium_schliessen = &btn_Medium_schliessen;
  h.btn_Medium_kopieren = &btn_Medium_kopieren;
  h.btn_Media_Play = &btn_Media_Play;
  h.btn_Media_Pause = &btn_Media_Pause;
  h.btn_Media_Stop = &btn_Media_Stop;
  return h;
}
