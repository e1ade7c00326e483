// The layer's handle on one prepared engine statement: taken from the
// database's cache (or prepared), values bound, stepped, and given back reset.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <list>

#include "platform/db/Database.h"

struct sqlite3_stmt;

namespace plat {

// Prepared statements by their engine SQL, the least recently used dropped.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : db_(db) {}
  ~StatementCache();
  // A statement for sql, removed from the cache while in use; nullptr and the
  // engine's error when it does not prepare.
  sqlite3_stmt* take(const QString& sql);
  void give(const QString& sql, sqlite3_stmt* stmt);
  void clear();

 private:
  static constexpr int kCapacity = 48;
  sqlite3* db_;
  std::list<std::pair<QString, sqlite3_stmt*>> entries_;  // most recent first
};

class Statement {
 public:
  // Prepares engineSql on db; callerSql is named in error messages.
  Statement(const Database& db, QString engineSql, QString callerSql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds values to ?1..?n (values beyond the statement's parameters are ignored).
  void bindAll(const QVariantList& values);
  void bind(int index, const QVariant& value);
  void bindInt64(int index, qint64 value);
  int parameterIndex(const char* name) const;
  // Steps once: true for a row, false when done; DbError on failure.
  bool step();
  void reset();

  int columnCount() const;
  QString columnName(int i) const;
  QString declaredType(int i) const;
  QString originName(int i) const;
  qint64 int64(int i) const;
  QVariant value(int i) const;
  sqlite3_stmt* raw() const { return stmt_; }

 private:
  const Database& db_;
  QString engineSql_;
  QString callerSql_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A column value as the layer hands it up: Null invalid, YESNO bool, DATETIME
// QDateTime, whole numbers qint64, text QString, blobs QByteArray.
QVariant columnValue(sqlite3_stmt* stmt, int i);
// Binds a caller's value: Null, bool as -1/0, numbers, text as UTF-8, dates as text.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

}  // namespace plat
