// The query of the full-text search: the headwords of a section whose plain
// text in Volltextsuche holds one word, both of two words ("Und") or either
// ("Oder"), each word standing between two blanks. The words reach the
// database only as bound LIKE patterns ("* " & word & " *"), so "*", "?", "#"
// and "[..]" act as wildcards and nothing typed becomes SQL.
//
// Where the installation has the full-text index Volltextsuche_Index, each
// word's condition first takes the rows that the index names for the word's
// leading letters and applies the LIKE pattern to those rows only: the same
// hits in the same order as the plain scan over every row, which runs where
// there is no index or the word begins with a wildcard.
#pragma once

#include <QString>
#include <QVariantList>

namespace plat {
class Database;
}

// The name of the full-text index beside Volltextsuche.
inline const QString Volltext_Index = QStringLiteral("Volltextsuche_Index");

// The section condition of a section key, compared in lower case
// ("Kernbuch" -> "kernbuch=True"); empty for a key without one.
QString Bereichsbedingung(const QString& Schluessel);

struct Volltext_Abfrage {
  QString Sql;
  QVariantList Werte;
};

// The query for the words of the two boxes (Wort2 empty: one word); with
// Oder the two words are joined by OR, else by AND. Mit_Index uses the
// full-text index for the words it can narrow.
Volltext_Abfrage Volltext_Abfrage_Bauen(const QString& Bereich, const QString& Wort1, const QString& Wort2,
                                        bool Oder, bool Mit_Index);

// Whether the database has the full-text index.
bool Volltext_Index_vorhanden(const plat::Database& Datenbank);

// The highlight word of a typed word: the text before its first wildcard
// ("?" or "*"), or after a leading one up to the next; unchanged without one.
QString Suchbegriff_Kuerzen(const QString& Wort);
