#include "mainwindow/core/Hauptfenster_Start.h"

#include "mainwindow/core/LaterWindows.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/forms/Application.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"

void Hauptfenster_Starten() {
  frm_Kernbuch& k = frm_Kernbuch_();
  k.Load();
  k.setTag(QStringLiteral("Kernbuch"));
  k.Neues_Buch();
  if (Startseite_anzeigen) {
    k.Unload();
    plat::DoEvents();
    if (mainwindow::openLaterWindow(QStringLiteral("frm_Startseite"), QStringLiteral("Show"))) return;
  }
  // Without a start page (by the setting, or while this build has none) the
  // main window is the first page.
  k.ZOrder(0);
  k.Show();
}

void Hauptfenster_Anmelden() { Hauptfenster_Oeffnen = Hauptfenster_Starten; }
