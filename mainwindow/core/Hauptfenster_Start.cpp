#include "mainwindow/core/Hauptfenster_Start.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/forms/Application.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"

void Hauptfenster_Starten() {
  frm_Kernbuch& k = frm_Kernbuch_();
  k.Load();
  k.setTag(QStringLiteral("Kernbuch"));
  k.Neues_Buch();
  // In a program without a start page the main window is the first page.
  if (Startseite_anzeigen && Aufrufe.Startseite_Zeigen.Angemeldet()) {
    k.Unload();
    plat::DoEvents();
    Aufrufe.Startseite_Zeigen();
    return;
  }
  k.ZOrder(0);
  k.Show();
}

void Hauptfenster_Anmelden() { Aufrufe.Hauptfenster_Starten.Anmelden(Hauptfenster_Starten); }
