// The main window as a host of the page renderer and of the floating media
// windows: the controls those procedures reach, built at each call from the
// loaded controls.
#include "mainwindow/core/frm_Kernbuch.h"

Seiten_Steuerelemente frm_Kernbuch::Seitenhost() {
  Seiten_Steuerelemente h;
  h.Fenster = this;
  h.Headline = Headline;
  h.Line1 = Line1;
  h.Lexikon_Seite = Lexikon_Seite;
  h.btn_Artikel_Oben = btn_Artikel_Oben;
  h.btn_Artikel_Unten = {btn_Artikel_Unten(0), btn_Artikel_Unten(1)};
  h.S_HG1 = S_HG1;
  h.S_VG1 = S_VG1;
  for (int i = 0; i < 10; ++i) h.In_Text_Pic[i] = In_Text_Pic(i);
  return h;
}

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
