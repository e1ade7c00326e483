// The inside of a Recordset: the keyset (row ids in query order), the current
// position, the cached current row, the edit buffer and the Find machinery.
#pragma once

#include <QHash>
#include <QVector>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace plat {

struct Recordset::Impl : RollbackListener {
  Impl(std::shared_ptr<Database> db, QString source, QString jetSql, RecordsetType type, DbParams params);
  ~Impl() override;

  // Opening
  void build();
  void materialize(const jet::Translation& t);
  void readFields();
  void readKeyColumn();
  void readAliases(const QString& list);
  void loadKeys();
  void loadKeysInIndexOrder();
  QString plan(const QString& sql) const;
  bool walksOrderIndex(const QString& sql) const;
  void dropTemp();

  // Checks that throw
  void checkOpen() const;
  void checkUpdatable() const;
  int fieldIndex(const QString& name) const;
  void requireCurrent() const;
  [[noreturn]] void raise(DbError::Kind kind, const QString& text) const;

  // Position
  int count() const { return int(keys.size()); }
  bool hasCurrent() const { return !deleted && pos >= 0 && pos < count(); }
  void moveTo(int position);
  void leaveEdit() { mode = EditMode::None; }
  const QVector<QVariant>& currentRow() const;
  int positionOf(qint64 rowid) const;
  void prefetchPositions(const std::vector<qint64>& rowids) const;
  void keysChanged();
  // Drops the keys whose rows a Rollback took away; the current row, if it was
  // one of them, counts as deleted.
  void rolledBack() override;

  // Find: the position of the first row from start in the direction that
  // matches the criteria, -1 when none.
  int find(const QString& criteria, const DbParams& params, int start, bool forward) const;
  QString candidateSql(const jet::Translation& crit) const;
  bool keysAsRead() const;
  qint64 dataVersion() const;
  int scanKeys(const jet::Translation& crit, int start, int stop, bool forward) const;
  void findAndMove(const QString& criteria, const DbParams& params, int start, bool forward);

  // Changes
  qint64 reserveAutoNumber();
  void insertRow();
  void updateRow();

  std::shared_ptr<Database> db;
  QString source;  // as the caller gave it
  QString jetSql;  // the SELECT that runs
  DbParams params;
  RecordsetType type;
  bool open = true;
  bool updatable = false;
  QString table;      // the table the rows come from (the temporary copy for a complex query)
  QString tempTable;  // set when the rows were copied
  QString from;       // engine SQL of the FROM clause
  QString findFrom;   // what a Find criterion runs on: the table, or it with the field aliases
  QString findRowid = QStringLiteral("rowid");
  QString keysSql;
  QString orderedSql;  // set when the keys are better read in index order and filtered
  QString filterSql;
  bool keyIsLastColumn = false;
  QString fetchSql;
  std::unique_ptr<Statement> fetch;  // kept prepared: every move to a new row runs it
  QVariantList engineParams;

  QStringList names;
  QHash<QString, int> indexByName;  // lower-case name -> index
  QStringList columns;              // the table column behind each field, empty when computed
  int rowidField = -1;              // the field that is the table's INTEGER PRIMARY KEY
  bool autoIncrement = false;

  // The query's condition (engine SQL) while it has no parameters, and the
  // database's state when the keys were read: while it is unchanged, the keys
  // are exactly the rows that meet the condition.
  QString keysWhere;
  quint64 keysChange = 0;
  qint64 keysDataVersion = 0;
  // Per criterion (engine SQL): whether it runs with the query's condition
  // added, because the engine then answers both from one index alone.
  mutable QHash<QString, bool> narrowedByIndex;

  std::vector<qint64> keys;
  int pos = -1;          // -1 before the first row, count() after the last
  bool deleted = false;  // the current row was deleted; pos is the row after it
  bool noMatch = false;

  mutable qint64 cachedRowid = 0;
  mutable quint64 cachedChange = 0;
  mutable bool cacheValid = false;
  mutable QVector<QVariant> row;

  EditMode mode = EditMode::None;
  QVector<QVariant> buffer;
  QVector<bool> dirty;
  bool hasLastModified = false;
  qint64 lastModified = 0;

  // Row id -> position, built when a Find first needs it.
  mutable bool mapBuilt = false;
  mutable qint64 mapBase = 0;
  mutable std::vector<int> denseMap;
  mutable std::vector<std::pair<qint64, int>> sortedMap;
};

}  // namespace plat
