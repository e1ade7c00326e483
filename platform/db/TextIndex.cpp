#include "platform/db/TextIndex.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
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
// Bytes of words per row of the list of words.
constexpr size_t kListBytes = 16384;

void run(const Database& db, const QString& sql) {
  Statement s(db, sql, sql);
  while (s.step()) {
  }
}

QString wordList(const TextIndex& index) { return index.name + QStringLiteral("_Woerter"); }

// UTF-8 of any code the decoder gives (a lone surrogate or a code beyond
// Unicode written as the pattern of its bits, so every word has its own bytes).
std::string utf8Of(const std::u32string& word) {
  std::string out;
  for (char32_t c : word) {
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
  return out;
}

// The inverse of utf8Of.
void decodeUtf8(std::string_view bytes, std::u32string& word) {
  word.clear();
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
    for (; extra > 0 && i < bytes.size(); --extra)
      c = (c << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    word.push_back(c);
  }
}

// A word as the full-text table holds it: "w" and its UTF-8 in hexadecimal.
std::string entryOf(std::string_view utf8) {
  static const char digits[] = "0123456789abcdef";
  std::string entry(1, 'w');
  entry.reserve(1 + 2 * utf8.size());
  for (unsigned char b : utf8) {
    entry += digits[b >> 4];
    entry += digits[b & 0xF];
  }
  return entry;
}

// The words of one text that stand between two blanks, folded, as UTF-8.
void addWords(const std::u32string& text, std::set<std::string>& words) {
  size_t blank = text.find(U' ');
  while (blank != std::u32string::npos) {
    const size_t next = text.find(U' ', blank + 1);
    if (next == std::u32string::npos) break;
    words.insert(utf8Of(text.substr(blank + 1, next - blank - 1)));
    blank = next;
  }
}

void bindBytes(Statement& s, int index, std::string_view bytes) {
  sqlite3_bind_blob(s.raw(), index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

void writeRow(Statement& insert, qint64 key, const std::set<std::string>& words) {
  std::string entries;
  for (const std::string& w : words) {
    if (!entries.empty()) entries += ' ';
    entries += entryOf(w);
  }
  insert.reset();
  insert.bindInt64(1, key);
  sqlite3_bind_text(insert.raw(), 2, entries.data(), int(entries.size()), SQLITE_TRANSIENT);
  insert.step();
}

// The list of words in rows of about kListBytes: each row the words in byte
// order between blanks (" a b c "), under its first word.
void writeWordList(Database& db, const TextIndex& index, const std::set<std::string>& vocabulary) {
  Statement insert(
      db,
      QStringLiteral("INSERT INTO %1 (Anfang, Woerter) VALUES (?1, ?2)").arg(jet::quoteName(wordList(index))),
      QStringLiteral("(Volltextindex anlegen)"));
  std::string first, words;
  const auto flush = [&] {
    if (words.empty()) return;
    insert.reset();
    bindBytes(insert, 1, first);
    bindBytes(insert, 2, words + ' ');
    insert.step();
    words.clear();
  };
  for (const std::string& w : vocabulary) {
    if (words.empty()) first = w;
    words += ' ';
    words += w;
    if (words.size() >= kListBytes) flush();
  }
  flush();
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
  std::set<std::string> vocabulary, words;
  std::u32string text;
  qint64 key = 0;
  bool any = false;
  while (rows.step()) {
    const qint64 k = rows.int64(0);
    // Rows that share a key are one entry of the index.
    if (any && k != key) {
      writeRow(insert, key, words);
      vocabulary.merge(words);
      words.clear();
    }
    key = k;
    any = true;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows.raw(), 1));
    jet::likeCharacters(bytes, sqlite3_column_bytes(rows.raw(), 1), text);
    addWords(text, words);
  }
  if (any) {
    writeRow(insert, key, words);
    vocabulary.merge(words);
  }
  writeWordList(db, index, vocabulary);
  // One segment: a lookup reads one b-tree instead of one per merge level.
  run(db, QStringLiteral("INSERT INTO %1 (%1) VALUES ('optimize')").arg(fts));
}

// Calls found(word) for each word of a row of the list that may match: each
// word holding the literal run (UTF-8), or every word for an empty run.
template <class Found>
void candidates(std::string_view row, std::string_view run, Found found) {
  // The row is " w1 w2 ... wn ": a word lies between two blanks.
  if (run.empty()) {
    for (size_t b = 0; b + 1 < row.size();) {
      const size_t e = row.find(' ', b + 1);
      found(row.substr(b + 1, e - b - 1));
      b = e;
    }
    return;
  }
  // memmem rather than find: the run's first letter is common in words.
  const auto next = [&](size_t from) -> size_t {
    const void* hit = memmem(row.data() + from, row.size() - from, run.data(), run.size());
    return hit ? size_t(static_cast<const char*>(hit) - row.data()) : std::string_view::npos;
  };
  for (size_t h = next(0); h != std::string_view::npos;) {
    const size_t b = row.rfind(' ', h), e = row.find(' ', h + run.size());
    found(row.substr(b + 1, e - b - 1));
    h = next(e);
  }
}

// The entries of the words that match `pattern` as a whole, as MATCH terms (a
// term ending in "*" stands for every entry it begins); nullopt for too many.
std::optional<std::vector<std::string>> termsOf(const Database& db, const TextIndex& index,
                                                const jet::LikePattern& pattern) {
  const std::string literal = utf8Of(pattern.literalCharacters());
  switch (pattern.form()) {
    case jet::LikePattern::Form::Literal:
      return std::vector<std::string>{entryOf(literal)};
    case jet::LikePattern::Form::LiteralThenStar:
      if (literal.empty()) return std::nullopt;  // every word
      return std::vector<std::string>{entryOf(literal) + '*'};
    case jet::LikePattern::Form::Other:
      break;
  }
  // The rows from the one that holds the first word beginning with the
  // literal text up to those words' end (no UTF-8 byte is 0xFF).
  Statement s(db,
              QStringLiteral("SELECT Woerter FROM %1 WHERE Anfang >= coalesce((SELECT max(Anfang) FROM %1 "
                             "WHERE Anfang <= ?1), x'') AND Anfang < ?2")
                  .arg(jet::quoteName(wordList(index))),
              QStringLiteral("(Volltextindex lesen)"));
  bindBytes(s, 1, literal);
  bindBytes(s, 2, literal + '\xFF');
  const std::string run = utf8Of(pattern.longestLiteral());
  std::vector<std::string> terms;
  std::u32string word;
  bool tooMany = false;
  while (!tooMany && s.step()) {
    const std::string_view row(static_cast<const char*>(sqlite3_column_blob(s.raw(), 0)),
                               size_t(sqlite3_column_bytes(s.raw(), 0)));
    candidates(row, run, [&](std::string_view w) {
      decodeUtf8(w, word);
      if (tooMany || !pattern.matchesCharacters(word)) return;
      if (terms.size() == kMostWords)
        tooMany = true;
      else
        terms.push_back(entryOf(w));
    });
  }
  if (tooMany) return std::nullopt;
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
    run(db,
        QStringLiteral("CREATE TABLE %1 (Anfang BLOB PRIMARY KEY, Woerter BLOB) WITHOUT ROWID").arg(words));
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
