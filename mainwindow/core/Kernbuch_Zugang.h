// The inside of the main window's one object, for the window's own files and
// for the tests; other windows use frm_Kernbuch_() and its procedures.
#pragma once

#include "mainwindow/core/frm_Kernbuch.h"

frm_Kernbuch_Inneres& Kernbuch_Inneres();
