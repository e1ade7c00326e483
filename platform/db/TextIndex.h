// A word index beside a table: for a text column, the words that stand between
// two blanks ("Nord-Süd", "(Berg)" and "Haus," are words as they stand),
// folded as LIKE compares them, with the keys of the rows that hold each word,
// and the list of distinct words. It answers "column LIKE '* ' & word & ' *'"
// with the same rows as a scan of every text: a word alone from the index, a
// pattern by matching it against the list of words, and a pattern that may
// reach over a blank by checking the rows the index names with LIKE.
//
// The engine's full-text table (FTS4, its "simple" tokenizer) holds each word as
// "w" and the hexadecimal UTF-8 of its folded characters, so that neither the
// engine's own case folding and word splitting nor its query syntax touch a
// word, and a prefix of a word is a prefix of its entry.
#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace plat {

class Database;

struct TextIndex {
  QString name;    // the full-text table; the list of words is name & "_Woerter"
  QString table;   // the table and its text column
  QString key;     // the table's whole-number key
  QString column;  //
};

// Writes the index from the table's rows; an index of that name is replaced.
void createTextIndex(Database& db, const TextIndex& index);
// Whether the database has the index with its list of words.
bool hasTextIndex(const Database& db, const TextIndex& index);

// The keys of the rows whose text matches "* " & word & " *", as a Jet SQL
// SELECT with its values. nullopt when the index cannot narrow the search (a
// pattern that begins with a part reaching over a blank, or one that fits too
// many words): the caller scans every row. A malformed pattern throws DbError
// BadPattern, as the scan does.
struct TextIndexSelect {
  QString sql;
  QVariantList values;
};
std::optional<TextIndexSelect> textIndexSelect(const Database& db, const TextIndex& index,
                                               const QString& word);

}  // namespace plat
