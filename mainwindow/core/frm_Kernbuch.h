// The main window frm_Kernbuch as other windows see it: a window (load,
// show, hide, unload, its Tag as the open section's key) with the procedures
// by which they open a section, an entry or a selection here and read what
// the page shows. Its controls, state and handlers (frm_Kernbuch_Inneres.h)
// are inherited privately: another window changes this one only through the
// procedures below. The window's own files and the tests reach the inside
// through Kernbuch_Inneres() (Kernbuch_Zugang.h).
#pragma once

#include "mainwindow/core/frm_Kernbuch_Inneres.h"

class frm_Kernbuch : public virtual plat::Form, private frm_Kernbuch_Inneres {
 public:
  frm_Kernbuch();

  // The index of the last headword row, and the page colour that the start
  // page and the calendar paint with.
  using frm_Kernbuch_Inneres::Listen_Items;
  using frm_Kernbuch_Inneres::Seiten_Farbe;

  // The window's services: sections, the list and the page.
  using frm_Kernbuch_Inneres::Aktuelle_Auswahl_Anzeigen;
  using frm_Kernbuch_Inneres::Alle_Artikel_in_Druckwortliste;
  using frm_Kernbuch_Inneres::Artikel_Anzeigen;
  using frm_Kernbuch_Inneres::Eintrag_Nach_Oben;
  using frm_Kernbuch_Inneres::Form_an_Aufloesung_anpassen;
  using frm_Kernbuch_Inneres::Hilfe_aufrufen;
  using frm_Kernbuch_Inneres::ID_Wert;
  using frm_Kernbuch_Inneres::Impressum_aufrufen;
  using frm_Kernbuch_Inneres::Liste_Click;
  using frm_Kernbuch_Inneres::Liste_Refresh;
  using frm_Kernbuch_Inneres::Neues_Buch;
  using frm_Kernbuch_Inneres::Oben_Unten_Checken;
  using frm_Kernbuch_Inneres::Verlauf_anzeigen;
  using frm_Kernbuch_Inneres::Zusatz_Container_anzeigen;

  // What other windows do here, each written once (frm_Kernbuch_Oeffnen.cpp).
  using frm_Kernbuch_Inneres::Auswahl_Behalten;
  using frm_Kernbuch_Inneres::Auswahl_Uebernehmen;
  using frm_Kernbuch_Inneres::Editor_Schliessen;
  using frm_Kernbuch_Inneres::Eintrag_Oeffnen;
  using frm_Kernbuch_Inneres::Lexikon_Oeffnen;
  using frm_Kernbuch_Inneres::Medienfenster_Schliessen;
  using frm_Kernbuch_Inneres::Verweis_Anzeigen;
  using frm_Kernbuch_Inneres::Verweisziel_Finden;

  // What the article tools and the calendar read of the page.
  using frm_Kernbuch_Inneres::Angezeigte_Ueberschrift;
  using frm_Kernbuch_Inneres::Angezeigter_Eintrag;
  using frm_Kernbuch_Inneres::Artikel_Dokument;
  using frm_Kernbuch_Inneres::Auswahl_Kriterien;
  using frm_Kernbuch_Inneres::Offener_Editor;
  using frm_Kernbuch_Inneres::Seiten_Schriftgroesse;
  using frm_Kernbuch_Inneres::Stichwortspalte_Ecke;

 private:
  // The section key is read by every window but written here only.
  using plat::Form::setTag;
  friend frm_Kernbuch_Inneres& Kernbuch_Inneres();
};

// The window's one object (VB's frm_Kernbuch).
frm_Kernbuch& frm_Kernbuch_();
