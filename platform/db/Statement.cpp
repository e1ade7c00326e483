/*
 * Prepares, binds, steps and reads SQLite statements, and keeps finished ones for reuse by their
 * SQL text. A Statement takes its engine statement from the database's StatementCache when it is
 * built and hands it back when destroyed, so a statement in use belongs to its Statement and is
 * not in the cache. Callers bind, step and read columns while step has returned true; another run
 * of the same statement starts with reset. bindValue and columnValue map between QVariant and
 * SQLite's storage classes and have to agree on booleans and dates.
 */
#include "platform/db/Statement.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <strings.h>

#include <QDateTime>

namespace plat {

StatementCache::~StatementCache() { clear(); }

// Reaches idle statements only: one in use left entries_ in take().
void StatementCache::clear() {
  for (auto& e : entries_) sqlite3_finalize(e.second);
  entries_.clear();
}

sqlite3_stmt* StatementCache::take(const QString& sql) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == sql) {
      sqlite3_stmt* s = it->second;
      entries_.erase(it);
      return s;
    }
  }
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return nullptr;
  }
  return s;
}

// Takes ownership of stmt. The same SQL can be listed twice, when two Statements with it were
// alive at once; take() then finds the one given back last.
void StatementCache::give(const QString& sql, sqlite3_stmt* stmt) {
  // Reset ends a run that was left half read, which would otherwise hold its read lock. It keeps
  // the bindings, so these are cleared separately or the next user would inherit them.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  entries_.emplace_front(sql, stmt);
  while (int(entries_.size()) > kCapacity) {
    sqlite3_finalize(entries_.back().second);
    entries_.pop_back();
  }
}

Statement::Statement(const Database& db, QString engineSql, QString callerSql)
    : db_(db), engineSql_(std::move(engineSql)), callerSql_(std::move(callerSql)) {
  db_.handle();  // throws when closed
  stmt_ = db_.statements().take(engineSql_);
  if (!stmt_) db_.fail(callerSql_);
}

Statement::~Statement() {
  if (stmt_ && db_.isOpen())
    db_.statements().give(engineSql_, stmt_);
  else
    sqlite3_finalize(stmt_);
}

void Statement::bindAll(const QVariantList& values) {
  const int n = sqlite3_bind_parameter_count(stmt_);
  // SQLite numbers parameters from 1. Those beyond the last value keep what they had, which is
  // Null in a statement fresh from the cache.
  for (int i = 0; i < values.size() && i < n; ++i) bind(i + 1, values[i]);
}

void Statement::bind(int index, const QVariant& value) { bindValue(stmt_, index, value); }

void Statement::bindInt64(int index, qint64 value) { sqlite3_bind_int64(stmt_, index, value); }

int Statement::parameterIndex(const char* name) const { return sqlite3_bind_parameter_index(stmt_, name); }

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt_);  // makes the engine's message the statement's error
  db_.fail(callerSql_);
}

void Statement::reset() { sqlite3_reset(stmt_); }

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

QString Statement::declaredType(int i) const { return QString::fromUtf8(sqlite3_column_decltype(stmt_, i)); }

QString Statement::originName(int i) const { return QString::fromUtf8(sqlite3_column_origin_name(stmt_, i)); }

qint64 Statement::int64(int i) const { return sqlite3_column_int64(stmt_, i); }

QVariant Statement::value(int i) const { return columnValue(stmt_, i); }

namespace {
bool declStarts(sqlite3_stmt* stmt, int i, const char* prefix) {
  // The declared type is null for an expression, so a computed flag or date goes up as a plain
  // number or text.
  const char* d = sqlite3_column_decltype(stmt, i);
  return d && strncasecmp(d, prefix, strlen(prefix)) == 0;
}
}  // namespace

// The value's storage class decides first and the declared type only refines it: -1 in a YESNO
// column gives true, but text in that column stays a QString.
QVariant columnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER: {
      const qint64 v = sqlite3_column_int64(stmt, i);
      if (declStarts(stmt, i, "YESNO")) return QVariant(v != 0);
      return QVariant(v);
    }
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
      return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      // The length is asked for after the text, since sqlite3_column_text may convert the value
      // and so change its size.
      const QString s = QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
      if (declStarts(stmt, i, "DATETIME")) {
        const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid()) return dt;
      }
      return s;
    }
  }
}

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
  if (!value.isValid() || value.isNull()) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      sqlite3_bind_int64(stmt, index, value.toBool() ? -1 : 0);
      return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      sqlite3_bind_int64(stmt, index, value.toLongLong());
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(stmt, index, value.toDouble());
      return;
    case QMetaType::QByteArray: {
      const QByteArray b = value.toByteArray();
      // SQLITE_TRANSIENT makes SQLite copy the bytes at once; b is gone before the statement is
      // stepped.
      sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDateTime: {
      const QByteArray t = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
      sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDate: {
      // Midnight is added so that columnValue can parse the text again: 5 March 2024 becomes
      // "2024-03-05 00:00:00".
      const QByteArray t = (value.toDate().toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:00").toUtf8();
      sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
      return;
    }
    default: {
      const QByteArray t = value.toString().toUtf8();
      sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace plat
