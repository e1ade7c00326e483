// The sections (books) of the encyclopedia, one row per section key: colour
// index, history code, selection box, bitmap prefixes and the queries of its
// headword selection and its topic-page menu. Section switching, the history
// and the reset to all entries all read this one table.
#pragma once

#include <QString>
#include <span>

struct Lexikon_Bereich {
  const char* Schluessel;         // the value of frm_Kernbuch.Tag
  int Farbindex;                  // element of Lexikon_Farbtabelle1 to 3
  int Verlauf_Code;               // code of the section's history entries
  bool Auswahl_sichtbar;          // whether the selection box shows
  const char* Bitmap_Praefix;     // header, search button and search field
  const char* Knopf_Praefix;      // the section button
  const char* Druckwort_Abfrage;  // headword query (Englischlex: by direction)
  const char* Themen_Abfrage;     // topic-page menu query
  const char* Spalte;             // its Yes/No column of Lexikon_Druckwort; nullptr for the dictionaries
};

// The section of a key, compared exactly (case matters); nullptr for none.
const Lexikon_Bereich* Lexikon_Bereich_zu(const QString& schluessel);

// The headword query of a section; for "Englischlex" the one of the direction
// in Englisch_Richtung ("Englisch": English headwords, else German ones).
QString Druckwort_Abfrage(const Lexikon_Bereich& bereich);

// The sections in the order in which an entry's own section is looked for:
// the general encyclopedia first.
std::span<const Lexikon_Bereich> Lexikon_Bereiche_alle();

// The history code of a section key; 0 (the general encyclopedia's) for a
// key that names no section.
int Verlauf_Code_zu(const QString& schluessel);

// The two sections whose rows have neither first names nor qualifiers and
// whose media links open nothing.
bool Woerterbuch_Bereich(const QString& schluessel);
