#include "platform/db/TextIndex.h"

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace plat {

namespace {

void run(const Database& db, const QString& sql) {
  Statement s(db, sql, sql);
  while (s.step()) {
  }
}

}  // namespace

void createTextIndex(Database& db, const QString& name, const QString& table, const QString& key,
                     const QString& column) {
  const QString index = jet::quoteName(name);
  run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(index));
  // Contentless: the words only, the text stays in its table.
  run(db, QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts4(content=\"\", words, tokenize=unicode61)")
              .arg(index));
  run(db, QStringLiteral("INSERT INTO %1 (docid, words) SELECT %2, %3 FROM %4 WHERE %3 IS NOT NULL")
              .arg(index, jet::quoteName(key), jet::quoteName(column), jet::quoteName(table)));
  db.noteChange();
}

bool hasTextIndex(const Database& db, const QString& name) {
  Statement s(db,
              QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                             "AND substr(sql, 1, 20) = 'CREATE VIRTUAL TABLE'"),
              QStringLiteral("(Volltextindex suchen)"));
  s.bind(1, name);
  return s.step();
}

QString textIndexCondition(const QString& name, const QString& key) {
  return QStringLiteral("%1 IN (SELECT docid FROM %2 WHERE %2 MATCH ?)").arg(key, name);
}

QString textIndexPhrase(const QString& literal, bool open_end) {
  if (std::none_of(literal.begin(), literal.end(), [](QChar c) { return c.isLetterOrNumber(); })) return {};
  // Inside the quotes only a quote means something to the index's query
  // parser; to its tokenizer it is a separator like a blank.
  QString words = literal;
  words.replace(QLatin1Char('"'), QLatin1Char(' '));
  return QLatin1Char('"') + words + (open_end ? QStringLiteral("*\"") : QStringLiteral("\""));
}

}  // namespace plat
