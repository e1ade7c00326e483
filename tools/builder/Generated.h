// Generated headwords for benchmarks: made-up words with short articles that
// link to each other, written row by row into an open Lexikon.mdb.
#pragma once

#include <QString>

namespace plat {
class Database;
}

namespace tools {

// The headword of generated entry n (0-based): a made-up word and the number.
QString generatedHeadword(int n);

// Writes `count` entries with the IDs firstId, firstId + 1, ...: their rows of
// `Lexikon_Druckwort` (section column `section` set), `Lexikon_Artikel` and
// `Volltextsuche`. With `words` > 0 each article goes on with German prose of
// about that many words (for measuring the full-text search on realistic
// text), its plain text with the punctuation beside the words. The caller holds the transaction.
void writeGeneratedHeadwords(plat::Database& db, qint64 firstId, int count, const QString& section,
                             int words = 0);

}  // namespace tools
