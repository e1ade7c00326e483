#include "mainwindow/core/Hauptfenster_Start.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/forms/Application.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"

void Hauptfenster_Starten() {
  frm_Kernbuch& k = frm_Kernbuch_();
  // The load lays the window out and opens the general encyclopedia.
  k.Load();
  if (Startseite_anzeigen) {
    k.Unload();
    plat::DoEvents();
    Aufrufe.Startseite_Zeigen();
    return;
  }
  k.ZOrder(0);
  k.Show();
}

void Hauptfenster_Anmelden() { Aufrufe.Hauptfenster_Starten.Anmelden(Hauptfenster_Starten); }
