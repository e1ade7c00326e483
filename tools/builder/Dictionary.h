// A generated English–German dictionary for measurements: both directions in
// `Englisch_Druckwort` (DE 'E' and 'D'), one article per headword. The words
// are real where the machine has the public word lists in /usr/share/dict
// (american-english, ngerman), otherwise made up of syllables; either way
// headwords repeat (several senses of one word), and there are umlauts, ß and
// long phrases among them.
#pragma once

#include <QString>
#include <QStringList>

namespace plat {
class Database;
}

namespace tools {

// The words of one language ('E' English, 'D' German): the lines of the word
// list at `path` (possessive forms "…'s" left out), or made-up words when the
// file is missing or empty.
QStringList dictionaryWords(QChar de, const QString& path);

struct DictionaryEntry {
  QString druckwort;
  QChar de;
};

// The dictionary's headwords, the same for the same words: entry n (0-based)
// is English for even n and German for odd n.
class Dictionary {
 public:
  Dictionary(QStringList english, QStringList german);
  // The dictionary of the word lists in /usr/share/dict (or made-up words),
  // read anew on each call (the lists take some 25 MB, which no caller keeps).
  static Dictionary installed();

  DictionaryEntry entry(int n) const;
  // The article of entry n: the headword and numbered senses with words of
  // the other language, and a link to another entry of the batch.
  QString article(int n, qint64 firstId, int count) const;

 private:
  QString phrase(int n) const;
  QStringList english_, german_;
};

// Writes `perDirection` English and as many German headwords with the IDs
// firstId, firstId + 1, ...: their rows of `Englisch_Druckwort`,
// `Lexikon_Artikel` and `Volltextsuche`. The caller holds the transaction.
void writeGeneratedDictionary(plat::Database& db, qint64 firstId, int perDirection);

}  // namespace tools
