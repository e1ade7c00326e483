#include "platform/db/TextIndex.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/db/JetText.h"
#include "platform/db/Statement.h"

namespace plat {

namespace {

// Beyond this many words a pattern is left to the scan: looking them all up
// would cost about as much as reading every text.
constexpr size_t kMostWords = 2000;
// Words per MATCH expression, well inside the engine's limit on its depth.
constexpr size_t kWordsPerMatch = 200;

void run(const Database& db, const QString& sql) {
  Statement s(db, sql, sql);
  while (s.step()) {
  }
}

QString wordList(const TextIndex& index) { return index.name + QStringLiteral("_Woerter"); }

void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// A folded word as the index holds it: "w" and the hexadecimal UTF-8 of its
// characters (a lone surrogate or a code beyond Unicode written as the
// pattern of its bits, so every word has its own entry).
std::string entryOf(const std::u32string& word) {
  static const char digits[] = "0123456789abcdef";
  std::string utf8;
  for (char32_t c : word) appendUtf8(c, utf8);
  std::string entry(1, 'w');
  entry.reserve(1 + 2 * utf8.size());
  for (unsigned char b : utf8) {
    entry += digits[b >> 4];
    entry += digits[b & 0xF];
  }
  return entry;
}

// The folded word of an entry (the inverse of entryOf).
std::u32string wordOf(const char* entry, int length) {
  const auto nibble = [](char h) { return h <= '9' ? h - '0' : h - 'a' + 10; };
  std::u32string word;
  int i = 1;
  const auto next = [&]() { return (unsigned(nibble(entry[i])) << 4 | unsigned(nibble(entry[i + 1]))); };
  while (i + 1 < length) {
    const unsigned b = next();
    i += 2;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
    for (; extra > 0 && i + 1 < length; --extra, i += 2) c = (c << 6) | (next() & 0x3F);
    word.push_back(c);
  }
  return word;
}

// The words of one text that stand between two blanks, folded.
void addWords(const std::u32string& text, std::set<std::u32string>& words) {
  size_t blank = text.find(U' ');
  while (blank != std::u32string::npos) {
    const size_t next = text.find(U' ', blank + 1);
    if (next == std::u32string::npos) break;
    words.insert(text.substr(blank + 1, next - blank - 1));
    blank = next;
  }
}

void writeRow(Statement& insert, qint64 key, const std::set<std::u32string>& words,
              std::set<std::string>& vocabulary) {
  std::string entries;
  for (const std::u32string& w : words) {
    std::string e = entryOf(w);
    if (!entries.empty()) entries += ' ';
    entries += e;
    vocabulary.insert(std::move(e));
  }
  insert.reset();
  insert.bindInt64(1, key);
  sqlite3_bind_text(insert.raw(), 2, entries.data(), int(entries.size()), SQLITE_TRANSIENT);
  insert.step();
}

void fill(Database& db, const TextIndex& index) {
  const QString fts = jet::quoteName(index.name);
  Statement rows(
      db,
      QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IS NOT NULL AND %2 IS NOT NULL ORDER BY %1")
          .arg(jet::quoteName(index.key), jet::quoteName(index.column), jet::quoteName(index.table)),
      QStringLiteral("(Volltextindex anlegen)"));
  Statement insert(db, QStringLiteral("INSERT INTO %1 (docid, words) VALUES (?1, ?2)").arg(fts),
                   QStringLiteral("(Volltextindex anlegen)"));
  std::set<std::string> vocabulary;
  std::set<std::u32string> words;
  std::u32string text;
  qint64 key = 0;
  bool any = false;
  while (rows.step()) {
    const qint64 k = rows.int64(0);
    // Rows that share a key are one entry of the index.
    if (any && k != key) {
      writeRow(insert, key, words, vocabulary);
      words.clear();
    }
    key = k;
    any = true;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows.raw(), 1));
    jet::likeCharacters(bytes, sqlite3_column_bytes(rows.raw(), 1), text);
    addWords(text, words);
  }
  if (any) writeRow(insert, key, words, vocabulary);
  Statement word(db, QStringLiteral("INSERT INTO %1 (Wort) VALUES (?1)").arg(jet::quoteName(wordList(index))),
                 QStringLiteral("(Volltextindex anlegen)"));
  for (const std::string& e : vocabulary) {
    word.reset();
    sqlite3_bind_text(word.raw(), 1, e.data(), int(e.size()), SQLITE_STATIC);
    word.step();
  }
  // One segment: a lookup reads one b-tree instead of one per merge level.
  run(db, QStringLiteral("INSERT INTO %1 (%1) VALUES ('optimize')").arg(fts));
}

// The entries of the words that match `pattern` as a whole, as MATCH terms (a
// term ending in "*" stands for every entry it begins); nullopt for too many.
std::optional<std::vector<std::string>> termsOf(const Database& db, const TextIndex& index,
                                                const jet::LikePattern& pattern) {
  const std::u32string literal = pattern.literalCharacters();
  switch (pattern.form()) {
    case jet::LikePattern::Form::Literal:
      return std::vector<std::string>{entryOf(literal)};
    case jet::LikePattern::Form::LiteralThenStar:
      if (literal.empty()) return std::nullopt;  // every word
      return std::vector<std::string>{entryOf(literal) + '*'};
    case jet::LikePattern::Form::Other:
      break;
  }
  // The words that begin with the pattern's literal text, from "w…" up to
  // the same text with its last digit raised.
  const std::string low = entryOf(literal);
  std::string high = low;
  ++high.back();
  Statement s(db,
              QStringLiteral("SELECT Wort FROM %1 WHERE Wort >= ?1 AND Wort < ?2")
                  .arg(jet::quoteName(wordList(index))),
              QStringLiteral("(Volltextindex lesen)"));
  sqlite3_bind_text(s.raw(), 1, low.data(), int(low.size()), SQLITE_STATIC);
  sqlite3_bind_text(s.raw(), 2, high.data(), int(high.size()), SQLITE_STATIC);
  std::vector<std::string> terms;
  while (s.step()) {
    const auto* e = reinterpret_cast<const char*>(sqlite3_column_text(s.raw(), 0));
    const int n = sqlite3_column_bytes(s.raw(), 0);
    if (!pattern.matchesCharacters(wordOf(e, n))) continue;
    if (terms.size() == kMostWords) return std::nullopt;
    terms.emplace_back(e, size_t(n));
  }
  return terms;
}

// "SELECT docid ... MATCH ? UNION ..." for the terms, the expressions appended
// to values; a select of no row for no terms.
QString matchSelect(const TextIndex& index, const std::vector<std::string>& terms, QVariantList& values) {
  const QString select = QStringLiteral("SELECT docid FROM %1 WHERE %1 MATCH ?").arg(index.name);
  if (terms.empty()) return QStringLiteral("SELECT docid FROM %1 WHERE 0 = 1").arg(index.name);
  QStringList selects;
  for (size_t i = 0; i < terms.size(); i += kWordsPerMatch) {
    QStringList group;
    for (size_t j = i; j < terms.size() && j < i + kWordsPerMatch; ++j)
      group << QString::fromLatin1(terms[j].data(), qsizetype(terms[j].size()));
    selects << select;
    values << group.join(QStringLiteral(" OR "));
  }
  return selects.join(QStringLiteral(" UNION "));
}

}  // namespace

void createTextIndex(Database& db, const TextIndex& index) {
  const QString fts = jet::quoteName(index.name), words = jet::quoteName(wordList(index));
  db.BeginTrans();
  try {
    run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(fts));
    run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(words));
    // Contentless: the entries only, the text stays in its table.
    run(db,
        QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts4(content=\"\", words, tokenize=simple)").arg(fts));
    run(db, QStringLiteral("CREATE TABLE %1 (Wort TEXT PRIMARY KEY) WITHOUT ROWID").arg(words));
    fill(db, index);
    db.CommitTrans();
  } catch (...) {
    db.Rollback();
    throw;
  }
  db.noteChange();
}

bool hasTextIndex(const Database& db, const TextIndex& index) {
  Statement s(db,
              QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                             "((name = ?1 COLLATE NOCASE AND substr(sql, 1, 20) = 'CREATE VIRTUAL TABLE') "
                             "OR name = ?2 COLLATE NOCASE)"),
              QStringLiteral("(Volltextindex suchen)"));
  s.bind(1, index.name);
  s.bind(2, wordList(index));
  return s.step() && s.int64(0) == 2;
}

std::optional<TextIndexSelect> textIndexSelect(const Database& db, const TextIndex& index,
                                               const QString& word) {
  const jet::LikePattern pattern(word);
  TextIndexSelect out;
  const auto whole = termsOf(db, index, pattern);
  if (!whole) return std::nullopt;
  out.sql = matchSelect(index, *whole, out.values);
  if (pattern.matchesOneWord()) return out;
  // A match that holds a blank: the rows with one of the words its first
  // word can be, each checked with the pattern.
  std::vector<std::string> first;
  for (const jet::LikePattern& p : pattern.firstWordPatterns()) {
    const auto terms = termsOf(db, index, p);
    if (!terms) return std::nullopt;
    first.insert(first.end(), terms->begin(), terms->end());
  }
  if (first.size() > kMostWords) return std::nullopt;
  out.sql += QStringLiteral(" UNION SELECT %1 FROM %2 WHERE %1 IN (").arg(index.key, index.table) +
             matchSelect(index, first, out.values) + QStringLiteral(") AND %1 LIKE ?").arg(index.column);
  out.values << QStringLiteral("* ") + word + QStringLiteral(" *");
  return out;
}

}  // namespace plat
