// The window buttons at the right end of the menu bar (start page, minimise,
// close) and the selection box, which opens the media filter.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/forms/Application.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_Minimieren.h"
#include "shell/mod_Variablen.h"

// Back to the start page: the main window gives way and unloads itself, so
// its next use loads it afresh. A start page that fails to show leaves it.
void frm_Kernbuch_Inneres::btn_Startseite_MouseDown() {
  Aufrufe.Startseite_Refresh();
  Aufrufe.Startseite_Zeigen();
  plat::DoEvents();
  Unload();
}

// Minimise: the task-bar window stands in for the hidden main window, which
// keeps everything it shows (the protocol all pages share).
void frm_Kernbuch_Inneres::pic_Minimieren_MouseDown() {
  Seite_Minimieren(*this, QStringLiteral("Lexikon"), pic_Minimieren, pic_Minimieren_A);
}

void frm_Kernbuch_Inneres::pic_Minimieren_MouseMove(double X, double Y) {
  Minimieren_Hover(pic_Minimieren, pic_Minimieren_A, pic_Minimieren_B, X, Y);
}

void frm_Kernbuch_Inneres::btn_Ende_MouseDown() {
  if (Beenden_offen) return;
  Beenden_offen = true;
  frm_Beenden_().ShowModal(this);
}

void frm_Kernbuch_Inneres::Aktuelle_Auswahl_Click() { Aufrufe.Filtern_Zeigen(this); }
