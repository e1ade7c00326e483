#include "tools/builder/Dictionary.h"

#include <QFile>
#include <random>

#include "platform/db/Database.h"
#include "tools/builder/Text.h"

namespace tools {

namespace {

// Made-up words when a word list is missing: syllables of each language, the
// German ones with umlauts and ß.
const char* const kEnglishSyllables[] = {"th",   "ing",  "ough", "ter",  "pro", "con", "al", "ly",
                                         "ness", "ment", "ex",   "ad",   "ver", "bar", "st", "ow",
                                         "pl",   "ea",   "ck",   "ight", "wh",  "ai",  "or", "un"};
const char* const kGermanSyllables[] = {"sch", "stra", "ße",   "mü",   "hl",  "bä", "ck",  "er",
                                        "grü", "fuß",  "ball", "über", "ung", "ei", "gen", "heit",
                                        "ö",   "le",   "kä",   "se",   "wa",  "ld", "spä", "tz"};

template <size_t N>
QStringList madeUpWords(const char* const (&syllables)[N]) {
  QStringList words;
  constexpr int kWords = 40000;
  for (int n = 0; n < kWords; ++n) {
    QString w;
    // The syllables are the digits of n: two at least, so that every word differs.
    for (int k = n, parts = 0; k > 0 || parts < 2; ++parts, k /= int(N))
      w += QString::fromUtf8(syllables[k % int(N)]);
    if (n % 3 == 0) w[0] = w[0].toUpper();
    words << w;
  }
  return words;
}

// Small words that join the words of a phrase.
const char* const kEnglishJoints[] = {"to",   "a",  "the", "of", "in",    "on",        "for",
                                      "with", "by", "out", "up", "one's", "something", "someone"};
const char* const kGermanJoints[] = {"der", "die", "das", "etw.", "jdn.", "jdm.",  "zu",
                                     "in",  "mit", "auf", "für",  "sich", "einem", "über"};

template <size_t N>
QString joint(const char* const (&joints)[N], std::uint32_t r) {
  return QString::fromUtf8(joints[r % N]);
}

// A small generator per entry (seeding one is cheap, and it runs for every
// headword and link), seeded with a mix of the entry and a salt so that
// neighbouring entries differ.
std::minstd_rand rngFor(int n, std::uint64_t salt) {
  std::uint64_t z = std::uint64_t(n) * 0x9E3779B97F4A7C15ull + salt;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  std::minstd_rand rng(std::uint32_t((z ^ (z >> 31)) % 2147483647u));
  rng.discard(1);
  return rng;
}

}  // namespace

QStringList dictionaryWords(QChar de, const QString& path) {
  QStringList words;
  QFile file(path);
  if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString w = QString::fromUtf8(line).trimmed();
      if (!w.isEmpty() && !w.endsWith(QLatin1String("'s"))) words << w;
    }
  }
  if (!words.isEmpty()) return words;
  return de == u'E' ? madeUpWords(kEnglishSyllables) : madeUpWords(kGermanSyllables);
}

Dictionary::Dictionary(QStringList english, QStringList german)
    : english_(std::move(english)), german_(std::move(german)) {}

Dictionary Dictionary::installed() {
  return Dictionary(dictionaryWords(u'E', QStringLiteral("/usr/share/dict/american-english")),
                    dictionaryWords(u'D', QStringLiteral("/usr/share/dict/ngerman")));
}

// Most headwords are one word, a fifth two or three, one in ten a long phrase
// of four to nine words with the language's small words between them.
QString Dictionary::phrase(int n) const {
  const bool english = n % 2 == 0;
  const QStringList& words = english ? english_ : german_;
  std::minstd_rand rng = rngFor(n, 17u);
  const auto word = [&] { return words[int(rng() % std::uint32_t(words.size()))]; };
  const std::uint32_t kind = rng() % 10;
  if (kind < 7) return word();
  QStringList parts;
  const int length = kind < 9 ? 2 + int(rng() % 2) : 4 + int(rng() % 6);
  if (english && rng() % 3 == 0) parts << QStringLiteral("to");
  for (int i = 0; i < length; ++i) {
    const bool small = i > 0 && rng() % 3 == 0;
    parts << (small ? (english ? joint(kEnglishJoints, rng()) : joint(kGermanJoints, rng())) : word());
  }
  return parts.join(u' ');
}

// One headword in eight repeats the one two entries before (same language):
// several senses of one word stand side by side.
DictionaryEntry Dictionary::entry(int n) const {
  const bool repeat = n >= 2 && rngFor(n, 91u)() % 8 == 0;
  return {phrase(repeat ? n - 2 : n), n % 2 == 0 ? u'E' : u'D'};
}

QString Dictionary::article(int n, qint64 firstId, int count) const {
  const bool english = n % 2 == 0;
  const QStringList& other = english ? german_ : english_;
  std::minstd_rand rng = rngFor(n, 5u);
  QString text = QStringLiteral("<B_F>%1<D><NZ>").arg(entry(n).druckwort);
  const int senses = 1 + int(rng() % 3);
  for (int s = 1; s <= senses; ++s) {
    QStringList translations;
    for (int k = 0, m = 1 + int(rng() % 3); k < m; ++k) translations << other[int(rng() % other.size())];
    text += QStringLiteral("%1. %2<NZ>").arg(s).arg(translations.join(QStringLiteral(", ")));
  }
  const int target = int((qint64(n) * 7919 + 13) % count);
  return text +
         QStringLiteral("Siehe auch <L_%1>%2<END>.").arg(firstId + target).arg(entry(target).druckwort);
}

void writeGeneratedDictionary(plat::Database& db, qint64 firstId, int perDirection) {
  const Dictionary d = Dictionary::installed();
  const QString headwordSql =
      QStringLiteral("INSERT INTO Englisch_Druckwort (ID, Druckwort, Sorthaupt, DE) VALUES (?, ?, ?, ?)");
  const QString articleSql = QStringLiteral("INSERT INTO Lexikon_Artikel (ID, Artikel) VALUES (?, ?)");
  const QString fullTextSql = QStringLiteral("INSERT INTO Volltextsuche (ID, Artikel_NurText) VALUES (?, ?)");
  const int count = 2 * perDirection;
  for (int n = 0; n < count; ++n) {
    const qint64 id = firstId + n;
    const DictionaryEntry e = d.entry(n);
    const QString text = d.article(n, firstId, count);
    db.Execute(headwordSql, {id, e.druckwort, sortKey(e.druckwort), QString(e.de)});
    db.Execute(articleSql, {id, text});
    db.Execute(fullTextSql, {id, fullText(text)});
  }
}

}  // namespace tools
