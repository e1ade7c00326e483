// The panels' procedures (extra column, media page, editor, floating media
// window handlers) are not written yet. Until they are they do nothing: the
// extra column stays empty, the editor never opens.
#include "mainwindow/core/frm_Kernbuch.h"

// clang-format off
void frm_Kernbuch::Zusatz_Container_anzeigen() {}  // stand-in until the panels land
void frm_Kernbuch::Medienseite_anzeigen() {}  // stand-in until the panels land
void frm_Kernbuch::pic_Medienseite_schliessen_Click() {}  // stand-in until the panels land
void frm_Kernbuch::Artikel_Bearbeiten() {}  // stand-in until the panels land
void frm_Kernbuch::Editor_Schliessen() {}  // stand-in until the panels land
void frm_Kernbuch::btn_Media_Play_MouseDown(int) {}  // stand-in until the panels land
void frm_Kernbuch::btn_Media_Pause_MouseDown(int) {}  // stand-in until the panels land
void frm_Kernbuch::btn_Media_Stop_MouseDown(int) {}  // stand-in until the panels land
void frm_Kernbuch::btn_Medium_schliessen_MouseDown(int) {}  // stand-in until the panels land
void frm_Kernbuch::btn_Medium_kopieren_MouseDown(int) {}  // stand-in until the panels land
void frm_Kernbuch::Media_Titel_MouseDown(int, int, int, double, double) {}  // stand-in until the panels land
void frm_Kernbuch::Media_Titel_MouseMove(int, int, int, double, double) {}  // stand-in until the panels land
void frm_Kernbuch::Media_Titel_MouseUp(int, int, int, double, double) {}  // stand-in until the panels land
// clang-format on
