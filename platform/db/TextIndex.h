// A full-text index beside a table: an FTS4 table of the engine that holds,
// under each row's whole-number key, the words of one text column (no copy of
// the text). Words are runs of letters and digits, compared without regard to
// case or accents. A search asks the index for the keys of the rows that can
// match and checks only those rows with its own exact condition: the index
// narrows a search, it never decides one.
#pragma once

#include <QString>

namespace plat {

class Database;

// Creates the index `name` over table.column, keyed by table.key, and fills it
// from the table's rows; an index of that name is replaced.
void createTextIndex(Database& db, const QString& name, const QString& table, const QString& key,
                     const QString& column);
bool hasTextIndex(const Database& db, const QString& name);

// The condition "key IN (rows of the index that match ?)", for Jet SQL; its
// one parameter is a phrase from textIndexPhrase.
QString textIndexCondition(const QString& name, const QString& key);

// The index query for the texts in which `literal` stands at the start of a
// word: its words in a row, the last one only as the beginning of a word when
// `open_end` (the literal is followed by more). Empty when the literal holds
// no letter or digit, so that the index cannot narrow by it.
QString textIndexPhrase(const QString& literal, bool open_end);

}  // namespace plat
