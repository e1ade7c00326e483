/*
 * Keeps the encyclopedia's sections in one constant table and answers questions about a section
 * from its key or row. The rows live as long as the program, so the pointers and the span handed
 * out stay valid and nobody frees them. The headword query of Englischlex is the exception to the
 * table: it is chosen at each call from the global Englisch_Richtung.
 */
#include "mainwindow/core/Lexikon_Bereiche.h"

#include <array>

#include "shell/mod_Variablen.h"

namespace {

// The query texts stand exactly as the sections have always used them.
const std::array<Lexikon_Bereich, 10> Bereiche{{
    {"Kernbuch", 0, 0, true, "kernbuch_", "kernbuch_",
     "SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'kernbuch' ORDER BY Sort ASC;", "kernbuch"},
    {"Computerlex", 1, 3, true, "computerlex_", "computerlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Computerlex = True  ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Computerlex' ORDER BY Sort;", "Computerlex"},
    {"Englischlex", 2, 2, false, "englischlex_", "kernbuch_", "",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Englischlex' ORDER BY Sort ASC;", nullptr},
    {"Fremdwortlex", 3, 10, false, "fremdwoerterlex_", "kernbuch_",
     "SELECT * FROM Fremdwort_Druckwort ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Fremdwortlex' ORDER BY Sort ASC;", nullptr},
    {"Laenderlex", 4, 4, true, "laenderlex_", "laenderlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Laenderlex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Laenderlex' ORDER BY Sort ASC;", "Laenderlex"},
    {"Personenlex", 5, 5, true, "personenlex_", "personenlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Personenlex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Personenlex' ORDER BY Sort ASC;", "Personenlex"},
    {"Tierlex", 6, 6, true, "tierlex_", "tierlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Tierlex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Tierlex' ORDER BY Sort ASC;", "Tierlex"},
    {"Medizinlex", 7, 11, true, "medizinlex_", "medizinlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Medizinlex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Medizinlex' ORDER BY Sort ASC;", "Medizinlex"},
    {"Boersenlex", 8, 12, true, "boersenlex_", "boersenlex_",
     "SELECT * FROM Lexikon_Druckwort WHERE Boersenlex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'Boersenlex' ORDER BY Sort ASC;", "Boersenlex"},
    {"Olympialex", 9, 13, true, "olympialex_", "olympialex_",
     "SELECT * FROM Lexikon_Druckwort WHERE olympialex = True ORDER BY Sorthaupt;",
     "SELECT * FROM Themenseiten_Menu WHERE Lexikon = 'olympialex' ORDER BY Sort ASC;", "olympialex"},
}};

}  // namespace

std::span<const Lexikon_Bereich> Lexikon_Bereiche_alle() { return Bereiche; }

// The comparison is exact: "Kernbuch" finds the first row, while "kernbuch", the spelling of that
// row's Spalte, gives nullptr, as an empty key does.
const Lexikon_Bereich* Lexikon_Bereich_zu(const QString& schluessel) {
  for (const Lexikon_Bereich& b : Bereiche)
    if (schluessel == QLatin1String(b.Schluessel)) return &b;
  return nullptr;
}

// The Englischlex row holds an empty query, so its text must come from here and not from the
// field. After a change of Englisch_Richtung the query has to be fetched again.
QString Druckwort_Abfrage(const Lexikon_Bereich& bereich) {
  if (QLatin1String(bereich.Schluessel) != QLatin1String("Englischlex"))
    return QString::fromLatin1(bereich.Druckwort_Abfrage);
  // Any other value, an empty one included, selects the rows with DE = 'D'.
  return Englisch_Richtung == QLatin1String("Englisch")
             ? QStringLiteral("SELECT * FROM Englisch_Druckwort WHERE DE = 'E' ORDER BY Sorthaupt;")
             : QStringLiteral("SELECT * FROM Englisch_Druckwort WHERE DE = 'D' ORDER BY Sorthaupt;");
}

// The code is not the colour index: Medizinlex has index 7 but code 11. A result of 0 does not
// tell Kernbuch from an unknown key; Lexikon_Bereich_zu does.
int Verlauf_Code_zu(const QString& schluessel) {
  const Lexikon_Bereich* b = Lexikon_Bereich_zu(schluessel);
  return b ? b->Verlauf_Code : 0;
}

// The keys are written out here and not derived from the table, so a further dictionary needs both
// a row and a test here. Artikel_Ueberschrift relies on this to return before it reads the vorname
// and Personenlex fields.
bool Woerterbuch_Bereich(const QString& schluessel) {
  return schluessel == QLatin1String("Englischlex") || schluessel == QLatin1String("Fremdwortlex");
}
