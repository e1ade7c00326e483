/*
 * Builds the SQL of the full-text search as text with placeholders plus the list of values bound
 * to them. Each word becomes a subquery that yields article IDs, taken from the word index when
 * one is usable and otherwise from a LIKE scan. The section condition stands in front of every
 * subquery, and one or two such parts are joined into the final statement. Placeholders and values
 * are produced side by side, so their order has to stay the same. Separately, a typed word is cut
 * down to the wildcard-free piece used for highlighting.
 */
#include "search/Volltext_Abfrage.h"

#include <array>
#include <utility>

#include "platform/db/TextIndex.h"

namespace {

// The section keys and their Yes/No columns.
constexpr std::array<std::pair<const char*, const char*>, 8> Bereiche{{{"kernbuch", "kernbuch"},
                                                                       {"olympialex", "olympialex"},
                                                                       {"medizinlex", "medizinlex"},
                                                                       {"laenderlex", "laenderlex"},
                                                                       {"personenlex", "personenlex"},
                                                                       {"boersenlex", "boersenlex"},
                                                                       {"computerlex", "computerlex"},
                                                                       {"tierlex", "tierlex"}}};

// The keys of the rows of Volltextsuche whose text holds the word between two
// blanks; its values appended to Werte.
QString Wortauswahl(const QString& Wort, const plat::Database* Index, QVariantList& Werte) {
  // The apostrophe stands for any one character, as it always has.
  QString Muster = Wort;
  Muster.replace(QLatin1Char('\''), QLatin1Char('?'));
  // When the index yields no selection, control falls through to the LIKE scan; Werte receives
  // values only on the path that is taken.
  if (Index) {
    if (auto Auswahl = plat::textIndexSelect(*Index, Volltext_Index, Muster)) {
      Werte << Auswahl->values;
      return Auswahl->sql;
    }
  }
  // The blanks inside the pattern keep whole words apart: "Rom" becomes "* Rom *", which finds "
  // in Rom ist " but not " Roman ".
  Werte << QStringLiteral("* ") + Muster + QStringLiteral(" *");
  return QStringLiteral("SELECT ID FROM Volltextsuche WHERE Artikel_NurText LIKE ?");
}

QString Teilabfrage(const QString& Bereich, const QString& Wort, const plat::Database* Index,
                    QVariantList& Werte) {
  return Bereichsbedingung(Bereich) + QStringLiteral(" AND ID IN (") + Wortauswahl(Wort, Index, Werte) + u')';
}

}  // namespace

QString Bereichsbedingung(const QString& Schluessel) {
  const QString klein = Schluessel.toLower();
  for (const auto& [Key, Spalte] : Bereiche)
    if (klein == QLatin1String(Key)) return QLatin1String(Spalte) + QStringLiteral("=True");
  return {};
}

Volltext_Abfrage Volltext_Abfrage_Bauen(const QString& Bereich, const QString& Wort1, const QString& Wort2,
                                        bool Oder, const plat::Database* Index) {
  Volltext_Abfrage a;
  const QString Anfang = QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ");
  if (Wort2.isEmpty()) {
    a.Sql = Anfang + Teilabfrage(Bereich, Wort1, Index, a.Werte) + u';';
    return a;
  }
  // Two statements, not one expression: each call appends to a.Werte, and C++ leaves the operand
  // order of + open, so the values could otherwise change places against their "?".
  const QString Erste = Teilabfrage(Bereich, Wort1, Index, a.Werte);
  const QString Zweite = Teilabfrage(Bereich, Wort2, Index, a.Werte);
  a.Sql = Anfang + u'(' + Erste + (Oder ? QStringLiteral(") OR (") : QStringLiteral(") AND (")) + Zweite +
          QStringLiteral(");");
  return a;
}

bool Volltext_Index_vorhanden(const plat::Database& Datenbank) {
  return plat::hasTextIndex(Datenbank, Volltext_Index);
}

QString Suchbegriff_Kuerzen(const QString& Wort) {
  const auto wild = [](QChar c) { return c == u'?' || c == u'*'; };
  qsizetype i = 0;
  while (i < Wort.size() && !wild(Wort[i])) ++i;
  if (i == Wort.size()) return Wort;
  if (i > 0) return Wort.left(i);
  // Only a leading wildcard gets here: "*haus*boot" stops at j = 5 and gives "haus", while "*" or
  // "**" gives an empty text that the caller has to handle.
  qsizetype j = 1;
  while (j < Wort.size() && !wild(Wort[j])) ++j;
  return Wort.mid(1, j - 1);
}
