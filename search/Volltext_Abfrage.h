// The query of the full-text search: the headwords of a section whose plain
// text in Volltextsuche holds one word, both of two words ("Und") or either
// ("Oder"), each word standing between two blanks. The words reach the
// database only as bound LIKE patterns ("* " & word & " *"), so "*", "?", "#"
// and "[..]" act as wildcards and nothing typed becomes SQL.
//
// Where the installation has the word index of Volltextsuche, each word's
// rows come from the index (a pattern that may reach over a blank: the rows
// it names, checked with the LIKE pattern): the same hits in the same order
// as the plain scan over every row, which runs where there is no index or the
// index cannot narrow the word.
#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/TextIndex.h"

namespace plat {
class Database;
}

// The word index of Volltextsuche.
inline const plat::TextIndex Volltext_Index{QStringLiteral("Volltextsuche_Index"),
                                            QStringLiteral("Volltextsuche"), QStringLiteral("ID"),
                                            QStringLiteral("Artikel_NurText")};

// The section condition of a section key, compared in lower case
// ("Kernbuch" -> "kernbuch=True"); empty for a key without one.
QString Bereichsbedingung(const QString& Schluessel);

struct Volltext_Abfrage {
  QString Sql;
  QVariantList Werte;
};

// The query for the words of the two boxes (Wort2 empty: one word); with
// Oder the two words are joined by OR, else by AND. With Index (the database
// that holds the word index) the words are looked up there; nullptr scans
// every text. A malformed pattern throws DbError BadPattern on either path.
Volltext_Abfrage Volltext_Abfrage_Bauen(const QString& Bereich, const QString& Wort1, const QString& Wort2,
                                        bool Oder, const plat::Database* Index);

// Whether the database has the full-text index.
bool Volltext_Index_vorhanden(const plat::Database& Datenbank);

// The highlight word of a typed word: the text before its first wildcard
// ("?" or "*"), or after a leading one up to the next; unchanged without one.
QString Suchbegriff_Kuerzen(const QString& Wort);
