// The main window as a host of the page renderer and of the floating media
// windows: the controls those procedures reach, built at each call from the
// loaded controls.
#include "mainwindow/core/frm_Kernbuch.h"

Seiten_Steuerelemente frm_Kernbuch_Inneres::Seitenhost() { return Seiten_Steuerelemente_von(*this); }

Medienfenster_Steuerelemente frm_Kernbuch_Inneres::Medienhost() {
  return Medienfenster_Steuerelemente_von(*this);
}
