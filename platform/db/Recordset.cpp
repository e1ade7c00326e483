/*
 * Keeps a query result as a list of row ids, read at opening, and fetches the current row by its
 * id when a field is asked for. Opening translates the Jet SQL; a query whose rows are not those
 * of a single table is first copied into a temporary table, so that the rest of the code always
 * works on row ids. The position runs from -1 (before the first row) to the number of rows (after
 * the last). Searches let the engine find matching row ids and turn them into positions. Changes
 * are gathered in a buffer between AddNew or Edit and Update, and code that alters the key list
 * must call keysChanged so that lookups and the cached row are not stale.
 */
#include "platform/db/Recordset.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QSet>
#include <algorithm>
#include <atomic>
#include <climits>

#include "platform/db/RecordsetImpl.h"
#include "platform/db/Statement.h"

namespace plat {

using Kind = DbError::Kind;
using jet::quoteName;

namespace {

// Find reads the rows a criterion matches in chunks; once a candidate lies
// within the window from the start, the keyset rows before it are checked in batches.
constexpr int kCandidateChunk = 1024;
constexpr int kScanWindow = 2048;
// Also the number of key placeholders in the statement that scanKeys prepares.
constexpr int kScanBatch = 32;
// How many candidate row ids are read before their positions are looked up together.
constexpr size_t kPrefetchBatch = 64;

// Numbers the temporary tables across all recordsets of the process, so that two on the same
// connection never share a name.
std::atomic<int> tempCounter{0};

QString noCurrentText() { return QStringLiteral("Kein aktueller Datensatz."); }

// A criterion is one condition: its brackets pair up, and no clause or
// statement follows it outside them (it is put in brackets after WHERE).
bool isOneExpression(const jet::Translation& crit) {
  static const QStringList clauses = {"SELECT", "FROM",  "WHERE",     "GROUP",  "HAVING", "ORDER",
                                      "LIMIT",  "UNION", "INTERSECT", "EXCEPT", "WINDOW"};
  // Brackets are counted because the criterion is placed inside a pair of its own: "a) OR (b"
  // drops to -1 at the first ")" and is refused. Clause words count only at depth 0, so "ID IN
  // (SELECT ...)" passes. Token types are checked, so a bracket or semicolon inside a string does
  // not matter.
  int depth = 0;
  for (const jet::Token& t : crit.tokens) {
    if (t.type == jet::Token::Symbol && t.text == u'(') ++depth;
    if (t.type == jet::Token::Symbol && t.text == u')' && --depth < 0) return false;
    if (t.type == jet::Token::Symbol && t.text == u';') return false;
    if (depth == 0 && t.type == jet::Token::Word && clauses.contains(t.text, Qt::CaseInsensitive))
      return false;
  }
  return depth == 0 && !crit.tokens.empty();
}

}  // namespace

// --- Opening ------------------------------------------------------------------

Recordset::Impl::Impl(std::shared_ptr<Database> database, QString src, QString sql, RecordsetType t,
                      DbParams p)
    : db(std::move(database)), source(std::move(src)), jetSql(std::move(sql)), params(std::move(p)), type(t) {
  build();
  // Registered last: if build throws, the destructor does not run, and the database would be left
  // with a pointer to an object that no longer exists.
  db->addRollbackListener(this);
}

Recordset::Impl::~Impl() {
  db->removeRollbackListener(this);
  // Goes through tryStep because an exception must not leave a destructor. Close empties
  // tempTable, so the table is not dropped a second time here.
  if (!tempTable.isEmpty() && db->isOpen()) tryStep([this] { dropTemp(); });
}

void Recordset::Impl::dropTemp() {
  // The temp prefix keeps the statement away from a table of the same name in the database file,
  // and IF EXISTS covers a copy that is already gone.
  Statement(*db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoteName(tempTable)), source).step();
  db->noteChange();
}

// Always throws, so the code after a failed check never runs; callers rely on this and do not
// return themselves.
void Recordset::Impl::raise(Kind kind, const QString& text) const {
  throw DbError(kind, text, db->path(), source);
}

void Recordset::Impl::build() {
  const jet::Translation t = db->translate(jetSql, params);
  const jet::SelectParts parts = jet::analyzeSelect(t);
  if (!parts.isSelect)
    raise(Kind::Statement,
          QStringLiteral("Ein Recordset braucht eine Auswahlabfrage (SELECT).\nAnweisung: %1").arg(source));
  QString list = parts.selectList, where = parts.where, order = parts.orderBy;
  if (parts.simple) {
    table = parts.table;
    from = parts.from;
    engineParams = t.params;
    updatable = type == RecordsetType::Dynaset && !db->readOnly();
  } else {
    // The copy already has the condition and the order applied, so both are cleared below, and
    // reading it by row id gives the query's order.
    materialize(t);
    list = QStringLiteral("*");
    where.clear();
    order.clear();
  }
  // The select list can be left out of the key query only when nothing refers to it. "ORDER BY 2"
  // counts columns of that list, and an order may name an alias from it, so otherwise the list
  // stays and the row id follows as the last column.
  const bool rowidOnly = (list == QLatin1String("*")) && !parts.orderByOrdinal;
  keyIsLastColumn = !rowidOnly;
  // Ties keep insertion order; under a descending order the newest comes first,
  // so that an index on the order column serves the whole ORDER BY.
  const bool descending = order.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
  // "ORDER BY a DESC" becomes "a DESC, rowid DESC", and "ORDER BY a" becomes "a, rowid"; without
  // an order the row id alone decides.
  const QString order_ = (order.isEmpty() ? QString() : order + QStringLiteral(", ")) +
                         (descending ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
  const QString whereClause = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
  keysSql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                .arg(rowidOnly ? QStringLiteral("rowid") : list + QStringLiteral(", rowid"), from,
                     whereClause, order_);
  // Prepares the two-step reading of loadKeysInIndexOrder. It pays only if the order alone comes
  // straight from an index; a temporary B-tree in that plan would mean sorting the whole table.
  if (rowidOnly && !where.isEmpty() && !order.isEmpty()) {
    const QString ordered = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2").arg(from, order_);
    if (walksOrderIndex(keysSql) && !plan(ordered).contains(QLatin1String("TEMP B-TREE"))) {
      orderedSql = ordered;
      filterSql = QStringLiteral("SELECT rowid FROM %1%2").arg(from, whereClause);
    }
  }
  // Kept only for a query without parameters: candidateSql puts this text beside a criterion whose
  // own placeholders also start at ?1.
  if (parts.simple && engineParams.isEmpty()) keysWhere = where;
  fetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = :rid").arg(list, from);
  // The order of these calls matters: readFields fills names and columns, which readKeyColumn and
  // readAliases then consult.
  readFields();
  readKeyColumn();
  readAliases(list);
  loadKeys();
}

// A query whose rows are not rows of one table is copied into a temporary table
// (columns with the JET collation) in its order; the recordset reads the copy.
void Recordset::Impl::materialize(const jet::Translation& t) {
  tempTable = QStringLiteral("jet_rs_%1").arg(++tempCounter);
  // Prepared to learn the column names and types; it is never stepped and so needs no values.
  Statement query(*db, t.sql(), source);
  QStringList defs;
  QSet<QString> seen;
  for (int i = 0; i < query.columnCount(); ++i) {
    QString name = query.columnName(i);
    // Column names must differ without regard to case. When two tables x and y both supply ID, the
    // first stays "ID" and the second becomes "y.ID"; if that is taken as well, or there is no
    // table behind the column, "ID_2" follows.
    if (seen.contains(name.toLower())) {
      const char* tab = sqlite3_column_table_name(query.raw(), i);
      if (tab) name = QString::fromUtf8(tab) + u'.' + name;
      for (int k = 2; seen.contains(name.toLower()); ++k)
        name = query.columnName(i) + QStringLiteral("_%1").arg(k);
    }
    seen.insert(name.toLower());
    // The collation makes criteria on the copy compare text without regard to case, as the JET
    // order does.
    defs << quoteName(name) + u' ' + query.declaredType(i) + QStringLiteral(" COLLATE JET");
  }
  Statement(
      *db,
      QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(quoteName(tempTable), defs.join(QStringLiteral(", "))),
      source)
      .step();
  // The rows are inserted in the order the query delivers them, so ascending row ids of the copy
  // reproduce its ORDER BY.
  Statement fill(*db, QStringLiteral("INSERT INTO temp.%1 %2").arg(quoteName(tempTable), t.sql()), source);
  fill.bindAll(t.params);
  fill.step();
  table = tempTable;
  from = QStringLiteral("temp.") + quoteName(tempTable);
  // The values were used while filling the copy; the statements that read it contain no
  // placeholders of the query.
  engineParams.clear();
  updatable = false;
}

void Recordset::Impl::readFields() {
  fetch = std::make_unique<Statement>(*db, fetchSql, source);
  Statement& s = *fetch;
  const char* base = nullptr;
  for (int i = 0; i < s.columnCount(); ++i) {
    const QString name = s.columnName(i);
    names << name;
    indexByName.insert(name.toLower(), i);
    base = sqlite3_column_table_name(s.raw(), i);
    const bool fromTable = base && table.compare(QString::fromUtf8(base), Qt::CaseInsensitive) == 0;
    // For "SELECT Wort AS W" the name is W and the column Wort. An empty entry marks a field that
    // is not a column of the table, and setField refuses to change it.
    columns << (fromTable ? s.originName(i) : QString());
  }
}

void Recordset::Impl::readKeyColumn() {
  if (!updatable) return;
  Statement info(*db, QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)), source);
  QString pk;
  int pkCount = 0;
  while (info.step()) {
    // In the rows of table_info, column 1 is the name, 2 the declared type and 5 the place within
    // the primary key, 0 for columns outside it.
    if (info.int64(5) > 0) {
      ++pkCount;
      if (info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        pk = info.value(1).toString();
    }
  }
  // Only a single key column declared as INTEGER is another name for the row id in SQLite. With a
  // composite key or another type, rowidField is not set and AddNew reserves no number.
  if (pkCount != 1 || pk.isEmpty()) return;
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(pk, Qt::CaseInsensitive) == 0) rowidField = i;
  // The table's CREATE statement is searched for the keyword because table_info does not report
  // it.
  Statement ddl(*db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"),
                source);
  ddl.bind(1, table);
  autoIncrement =
      ddl.step() && ddl.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
}

// A criterion may name a field by its alias ("SELECT Wort AS W ..." and
// "W = ?"): Find then runs on the rows with the fields added to the table's columns.
void Recordset::Impl::readAliases(const QString& list) {
  findFrom = from;
  bool aliased = false;
  for (int i = 0; i < names.size(); ++i)
    if (columns[i].compare(names[i], Qt::CaseInsensitive) != 0) aliased = true;
  // A query with parameters keeps the plain table: inside the subquery its placeholders would
  // share their numbers with those of the criterion.
  if (!aliased || !engineParams.isEmpty()) return;
  // The row id needs a name of its own here, since a subquery does not pass on the hidden rowid of
  // its table.
  findFrom = QStringLiteral("(SELECT *, %1, rowid AS jet_rowid FROM %2)").arg(list, from);
  findRowid = QStringLiteral("jet_rowid");
}

QString Recordset::Impl::plan(const QString& sql) const {
  Statement s(*db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, source);
  // Column 3 holds the description of a step; with one line per step, callers can count the line
  // breaks.
  QString text;
  while (s.step()) text += s.value(3).toString() + u'\n';
  return text;
}

// The engine would walk an index on the order and read every row to test the
// condition: reading the rows in table order for the condition is cheaper.
bool Recordset::Impl::walksOrderIndex(const QString& sql) const {
  // A single step means no sorting and no subquery. A covering index is excluded because it
  // answers the condition without touching the rows. The test depends on the wording of the
  // engine's plan; if that does not fit, keysSql is used and yields the same keys.
  const QString p = plan(sql);
  return p.count(u'\n') == 1 && p.startsWith(QLatin1String("SCAN TABLE")) &&
         p.contains(QLatin1String("USING INDEX")) && !p.contains(QLatin1String("COVERING"));
}

void Recordset::Impl::loadKeys() {
  keys.clear();
  if (orderedSql.isEmpty()) {
    Statement s(*db, keysSql, source);
    s.bindAll(engineParams);
    const int col = keyIsLastColumn ? s.columnCount() - 1 : 0;
    while (s.step()) keys.push_back(s.int64(col));
  } else {
    loadKeysInIndexOrder();
  }
  keys.shrink_to_fit();
  // These two values record the state in which the keys were read; keysAsRead compares them later.
  keysChange = db->changeCount();
  keysDataVersion = dataVersion();
  // The first row becomes current, or -1 when there is none. A deleted mark and a running edit end
  // here, since their position belongs to the old list.
  pos = keys.empty() ? -1 : 0;
  deleted = false;
  mode = EditMode::None;
  keysChanged();
}

// All row ids in order from the index, then only those that meet the condition.
void Recordset::Impl::loadKeysInIndexOrder() {
  std::vector<qint64> matching;
  Statement filter(*db, filterSql, source);
  filter.bindAll(engineParams);
  while (filter.step()) matching.push_back(filter.int64(0));
  if (matching.empty()) return;
  // The binary search and the bounds below need ascending ids; a scan in table order already
  // delivers them so, and the check then saves the sort.
  if (!std::is_sorted(matching.begin(), matching.end())) std::sort(matching.begin(), matching.end());
  const qint64 lo = matching.front(), span = matching.back() - lo + 1;
  // Chooses a bit table over a binary search when the ids lie close together: 1000 ids spread over
  // 10000 values qualify, as 10000 is below 1000 * 8 + 4096 = 12096.
  const bool dense = span <= qint64(matching.size()) * 8 + 4096;
  std::vector<bool> member(dense ? size_t(span) : 0);
  if (dense)
    for (qint64 r : matching) member[size_t(r - lo)] = true;
  auto meets = [&](qint64 r) {
    if (!dense) return std::binary_search(matching.begin(), matching.end(), r);
    return r >= lo && r - lo < span && member[size_t(r - lo)];
  };
  keys.reserve(matching.size());
  Statement ordered(*db, orderedSql, source);
  ordered.bindAll(engineParams);
  // The index sets the order and the set of matches filters it: with matches 2, 5, 9 and the index
  // order 9, 1, 5, 2 the keys become 9, 5, 2.
  while (ordered.step()) {
    const qint64 r = ordered.int64(0);
    if (meets(r)) keys.push_back(r);
  }
}

// --- Checks -----------------------------------------------------------------------

void Recordset::Impl::checkOpen() const {
  if (!open) raise(Kind::Closed, QStringLiteral("Der Recordset ist geschlossen."));
  db->handle();
}

void Recordset::Impl::checkUpdatable() const {
  checkOpen();
  if (updatable) return;
  // The reasons are tried from the widest to the narrowest, so a snapshot on a read-only database
  // reports the database.
  if (db->readOnly())
    raise(Kind::NotUpdatable, QStringLiteral("Die Datenbank „%1“ ist schreibgeschützt.").arg(db->fileName()));
  if (type == RecordsetType::Snapshot)
    raise(Kind::NotUpdatable, QStringLiteral("Der Recordset ist schreibgeschützt (Snapshot)."));
  raise(Kind::NotUpdatable,
        QStringLiteral("Die Abfrage ist nicht aktualisierbar.\nAnweisung: %1").arg(source));
}

int Recordset::Impl::fieldIndex(const QString& name) const {
  checkOpen();
  const auto it = indexByName.constFind(name.toLower());
  if (it == indexByName.constEnd())
    raise(Kind::NoSuchField, QStringLiteral("Das Feld „%1“ gibt es in diesem Recordset nicht.").arg(name));
  return *it;
}

void Recordset::Impl::requireCurrent() const {
  checkOpen();
  // Tested first so that a position left by Delete is reported as a deleted record and not as a
  // missing one.
  if (deleted) raise(Kind::RecordDeleted, QStringLiteral("Der Datensatz ist gelöscht."));
  if (!hasCurrent()) raise(Kind::NoCurrentRecord, noCurrentText());
}

// --- Position and rows --------------------------------------------------------

void Recordset::Impl::moveTo(int position) {
  // A move ends a running edit by the same step as CancelUpdate, without storing anything.
  // Positions beyond the ends are clamped: 5 in a recordset of 3 rows becomes 3, which is Eof.
  leaveEdit();
  deleted = false;
  pos = std::clamp(position, -1, count());
}

const QVector<QVariant>& Recordset::Impl::currentRow() const {
  requireCurrent();
  const qint64 rowid = keys[size_t(pos)];
  // The cached row counts only for the same row id and an unchanged change counter, so a write
  // noted on the database in between leads to a new read. The reference returned stays valid until
  // the next read overwrites the row.
  if (cacheValid && cachedRowid == rowid && cachedChange == db->changeCount()) return row;
  Statement& s = *fetch;
  s.reset();
  s.bindAll(engineParams);
  // Bound by name because the query's own parameters take up the numbers before it.
  s.bindInt64(s.parameterIndex(":rid"), rowid);
  const bool found = s.step();
  // The key list is not updated when a row disappears elsewhere, so a missing row shows up only at
  // this point.
  if (!found) {
    s.reset();
    cacheValid = false;
    raise(Kind::RecordDeleted, QStringLiteral("Der Datensatz ist gelöscht."));
  }
  row.resize(s.columnCount());
  for (int i = 0; i < row.size(); ++i) row[i] = s.value(i);
  s.reset();  // holds no read lock between moves
  cachedRowid = rowid;
  cachedChange = db->changeCount();
  cacheValid = true;
  return row;
}

// Drops what was derived from the key list. A position map that outlived a change would send Find
// and bookmarks to the wrong rows.
void Recordset::Impl::keysChanged() {
  mapBuilt = false;
  denseMap.clear();
  sortedMap.clear();
  cacheValid = false;
}

// Drops the keys whose rows no longer exist after a rollback, such as rows added within it. Keys
// are only removed: a row that the rollback brings back appears again after Requery.
void Recordset::Impl::rolledBack() {
  if (!open || keys.empty()) return;
  std::vector<qint64> present;
  const bool read = tryStep([&] {
    Statement s(*db, QStringLiteral("SELECT rowid FROM %1").arg(from), source);
    while (s.step()) present.push_back(s.int64(0));
  });
  if (!read) return;  // the rows' table itself was undone; every later read reports it
  std::sort(present.begin(), present.end());
  const bool current = hasCurrent();
  std::vector<qint64> kept;
  kept.reserve(keys.size());
  // Counts the surviving rows before the current one. With keys 4, 7, 9 and position 2, losing 7
  // leaves 4, 9 and position 1, which is still row 9.
  int newPos = pos < 0 ? -1 : 0;
  for (int i = 0; i < count(); ++i) {
    const bool stays = std::binary_search(present.begin(), present.end(), keys[size_t(i)]);
    // The state is then the same as after Delete: no current record, and pos names the row that
    // followed.
    if (i == pos && current && !stays) deleted = true;
    if (stays) kept.push_back(keys[size_t(i)]);
    if (i < pos && stays) ++newPos;
  }
  if (kept.size() == keys.size()) return;
  if (pos >= count()) newPos = int(kept.size());
  keys = std::move(kept);
  pos = newPos;
  keysChanged();
}

int Recordset::Impl::positionOf(qint64 rowid) const {
  // The map is built at the first lookup after a change of the keys, so moving through the rows
  // costs nothing extra.
  if (!mapBuilt) {
    denseMap.clear();
    sortedMap.clear();
    if (!keys.empty()) {
      const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
      const qint64 span = *hi - *lo + 1;
      if (span <= qint64(keys.size()) * 4 + 1024) {  // row ids are mostly dense: a flat table
        mapBase = *lo;
        // Gaps between the ids hold -1, the same answer as for ids outside the table. With 1000
        // keys this form is used up to a span of 5024.
        denseMap.assign(size_t(span), -1);
        for (size_t i = 0; i < keys.size(); ++i) denseMap[size_t(keys[i] - mapBase)] = int(i);
      } else {
        sortedMap.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) sortedMap.emplace_back(keys[i], int(i));
        std::sort(sortedMap.begin(), sortedMap.end());
      }
    }
    mapBuilt = true;
  }
  if (!denseMap.empty()) {
    const qint64 k = rowid - mapBase;
    return (k >= 0 && k < qint64(denseMap.size())) ? denseMap[size_t(k)] : -1;
  }
  // INT_MIN sorts before any stored position, so the search stops at the pair of this row id
  // whatever its position is. With an empty key list both maps are empty and the result is -1.
  const auto it = std::lower_bound(sortedMap.begin(), sortedMap.end(), std::make_pair(rowid, INT_MIN));
  return (it != sortedMap.end() && it->first == rowid) ? it->second : -1;
}

// --- Find ----------------------------------------------------------------------

// The engine answers the criterion for the whole table (from an index where it
// can); the keyset positions of the rows found give the answer. When a
// criterion matches so many rows that a candidate close to the start turns up,
// the few keyset rows before that candidate are checked directly instead of
// reading all the rest.
int Recordset::Impl::find(const QString& criteria, const DbParams& values, int start, bool forward) const {
  checkOpen();
  const jet::Translation crit = db->translate(criteria, values);
  if (!isOneExpression(crit))
    raise(Kind::BadPattern, QStringLiteral("Ungültiges Suchkriterium: %1").arg(criteria));
  // Prepared before anything else, so that a bad criterion fails on an empty recordset too.
  Statement candidates(*db, candidateSql(crit), criteria);
  const int n = count();
  // The start lies outside when FindNext is called on the last row or FindPrevious on the first;
  // that is simply no match.
  if (n == 0 || start < 0 || start >= n) return -1;
  candidates.bindAll(crit.params);
  int best = -1, found = 0;
  std::vector<qint64> batch;
  batch.reserve(kPrefetchBatch);
  for (bool more = true; more;) {
    batch.clear();
    while (batch.size() < kPrefetchBatch && (more = candidates.step())) batch.push_back(candidates.int64(0));
    prefetchPositions(batch);
    for (const qint64 rowid : batch) {
      const int p = positionOf(rowid);
      // Keeps the match nearest to start on the searched side, start itself included. Candidates
      // outside the key list have position -1 and are passed over.
      if (p >= 0 && (forward ? p >= start : p <= start) && (best < 0 || (forward ? p < best : p > best)))
        best = p;
      // After every 1024 candidates the best one is weighed. With start 0 and best 300, a better
      // match can only be at 0 to 299, so checking those rows directly settles the search.
      if (++found % kCandidateChunk == 0 && best >= 0 && std::abs(best - start) <= kScanWindow) {
        const int earlier = scanKeys(crit, start, best, forward);
        return earlier >= 0 ? earlier : best;
      }
    }
  }
  return best;
}

// The candidates come in the criterion's index order, so their places in the
// row id map are scattered: asking for a batch of them at once lets the
// memory fetch them side by side instead of one after another.
void Recordset::Impl::prefetchPositions(const std::vector<qint64>& rowids) const {
  if (rowids.empty()) return;
  positionOf(rowids.front());  // builds the map
  // Large gaps between the ids lead to the sorted map, for which nothing is fetched ahead. The
  // prefetch is a hint to the processor and does not affect the result.
  if (denseMap.empty()) return;
  for (const qint64 rowid : rowids) {
    const qint64 k = rowid - mapBase;
    if (k >= 0 && k < qint64(denseMap.size())) __builtin_prefetch(&denseMap[size_t(k)]);
  }
}

// The rows that meet the criterion. While the keys are the query's rows as
// they were read, a row that fails the query's condition is in no position:
// adding the condition spares reading such rows where one index answers both
// (the English dictionary's direction and headword, for instance).
QString Recordset::Impl::candidateSql(const jet::Translation& crit) const {
  // The brackets keep an OR in the criterion from taking in the condition that may be added after
  // it.
  const QString all = QStringLiteral("SELECT %1 FROM %2 WHERE (%3)").arg(findRowid, findFrom, crit.sql());
  if (keysWhere.isEmpty() || findFrom != from) return all;
  const QString narrowed = all + QStringLiteral(" AND (%1)").arg(keysWhere);
  // The plan is asked once per criterion text. Bound values appear in it as placeholders, so
  // repeated searches for other values share the entry.
  auto known = narrowedByIndex.constFind(crit.sql());
  if (known == narrowedByIndex.constEnd()) {
    const QString p = plan(narrowed);
    known = narrowedByIndex.insert(crit.sql(), p.count(u'\n') == 1 && p.startsWith(QLatin1String("SEARCH")) &&
                                                   p.contains(QLatin1String("COVERING INDEX")));
  }
  // This has to be tested on each call and is not stored with the plan: after a change, a row that
  // no longer meets the condition may still be in the key list, and Find must be able to reach it.
  return *known && keysAsRead() ? narrowed : all;
}

bool Recordset::Impl::keysAsRead() const {
  // Two marks are needed: changeCount belongs to this database object, while data_version tells
  // only of commits by other connections.
  return db->changeCount() == keysChange && dataVersion() == keysDataVersion;
}

// Changes with every commit of another connection to the file.
qint64 Recordset::Impl::dataVersion() const {
  Statement s(*db, QStringLiteral("PRAGMA data_version"), source);
  return s.step() ? s.int64(0) : 0;
}

// Checks keyset rows from start towards stop (exclusive) against the criterion.
int Recordset::Impl::scanKeys(const jet::Translation& crit, int start, int stop, bool forward) const {
  // The keys are numbered after the criterion's values: with two values they use ?3 to ?34.
  const int first = int(crit.params.size()) + 1;
  QStringList holders;
  for (int k = 0; k < kScanBatch; ++k) holders << QStringLiteral("?%1").arg(first + k);
  Statement s(*db,
              QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) AND (%4)")
                  .arg(findRowid, findFrom, holders.join(QStringLiteral(",")), crit.sql()),
              jetSql);
  const int step = forward ? 1 : -1;
  for (int at = start; forward ? at < stop : at > stop;) {
    // Going forward from 0 to 50, the batches cover 0 to 31 and 32 to 49. Backward from 40 to 0,
    // the first one covers 40 down to 9.
    const int batchEnd = forward ? std::min(at + kScanBatch, stop) : std::max(at - kScanBatch, stop);
    s.reset();
    s.bindAll(crit.params);
    for (int k = 0; k < kScanBatch; ++k) {
      // A short last batch fills the remaining placeholders with its first key. A repeated value
      // changes nothing in an IN list, and one prepared statement serves all batches.
      const int p = (forward ? at + k < batchEnd : at - k > batchEnd) ? at + k * step : at;
      s.bindInt64(first + k, keys[size_t(p)]);
    }
    int hit = -1;
    while (s.step()) {
      const qint64 r = s.int64(0);
      // The engine returns the rows in an order of its own, so each one is located within the
      // batch and the position nearest to start is kept.
      for (int p = at; p != batchEnd; p += step)
        if (keys[size_t(p)] == r && (hit < 0 || (forward ? p < hit : p > hit))) hit = p;
    }
    // The batches lead away from start, so a hit in this one is nearer than any in a later batch.
    if (hit >= 0) return hit;
    at = batchEnd;
  }
  return -1;
}

void Recordset::Impl::findAndMove(const QString& criteria, const DbParams& values, int start, bool forward) {
  const int p = find(criteria, values, start, forward);
  // Without a match, position and running edit stay as they are, and only NoMatch reports the
  // result.
  noMatch = p < 0;
  if (!noMatch) moveTo(p);
}

// --- Changes -------------------------------------------------------------------

// The next AutoNumber, taken at once so that it is this row's even when the row
// is stored later (as Jet numbers a new row when it is begun).
qint64 Recordset::Impl::reserveAutoNumber() {
  const QString tableName = quoteName(table);
  // Without AUTOINCREMENT the number follows the highest row id, and an empty table begins with 1.
  // With it the stored sequence counts as well: a sequence at 12 and a highest id of 10 give 13.
  QString sql = QStringLiteral("SELECT coalesce((SELECT max(rowid) FROM %1), 0)").arg(tableName);
  if (autoIncrement)
    sql = QStringLiteral(
              "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
              "coalesce((SELECT max(rowid) FROM %1), 0))")
              .arg(tableName);
  Statement s(*db, sql, source);
  if (autoIncrement) s.bind(1, table);
  s.step();
  const qint64 next = s.int64(0) + 1;
  // Storing the number now keeps it from being given out again, even if the new row is cancelled.
  if (autoIncrement) {
    Statement up(*db, QStringLiteral("UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1"), source);
    up.bind(1, table);
    up.bindInt64(2, next);
    up.step();
    // SQLite enters a table in sqlite_sequence only at its first insert, so until then the UPDATE
    // finds no row and the entry is created here.
    if (sqlite3_changes(db->handle()) == 0) {
      Statement ins(*db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)"), source);
      ins.bind(1, table);
      ins.bindInt64(2, next);
      ins.step();
    }
  }
  return next;
}

void Recordset::Impl::insertRow() {
  QStringList cols, holders;
  QVariantList values;
  for (int i = 0; i < buffer.size(); ++i) {
    // Fields that were not set are left out of the statement, so the table's default values apply
    // to them.
    if (!dirty[i]) continue;
    cols << quoteName(columns[i]);
    values << buffer[i];
    holders << QStringLiteral("?%1").arg(values.size());
  }
  // SQLite does not accept an empty column list, so a row without any set field needs this form.
  const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table))
                                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(quoteName(table), cols.join(u','), holders.join(u','));
  Statement s(*db, sql, source);
  s.bindAll(values);
  s.step();
  const qint64 rowid = sqlite3_last_insert_rowid(db->handle());
  // Must be determined before the key is added. A recordset standing after its last row stays
  // there; otherwise the position is unchanged. The new row goes to the end of the keys whatever
  // the ORDER BY says, until Requery reads them again.
  const bool atEnd = !deleted && pos >= count();
  keys.push_back(rowid);
  if (atEnd) pos = count();
  keysChanged();
  lastModified = rowid;
  hasLastModified = true;
}

void Recordset::Impl::updateRow() {
  QStringList sets;
  QVariantList values;
  for (int i = 0; i < buffer.size(); ++i) {
    if (!dirty[i]) continue;
    values << buffer[i];
    sets << QStringLiteral("%1 = ?%2").arg(quoteName(columns[i])).arg(values.size());
  }
  // An Edit without any set field writes nothing and leaves LastModified as it was.
  if (sets.isEmpty()) return;
  const qint64 rowid = keys[size_t(pos)];
  Statement s(*db,
              QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(quoteName(table), sets.join(QStringLiteral(", ")))
                  .arg(values.size() + 1),
              source);
  s.bindAll(values);
  s.bindInt64(int(values.size()) + 1, rowid);
  s.step();
  // SQLite counts a row that the UPDATE reached even if its values stay the same, so 0 means that
  // the row is gone.
  if (sqlite3_changes(db->handle()) == 0)
    raise(Kind::RecordDeleted, QStringLiteral("Der Datensatz ist gelöscht."));
  qint64 now = rowid;
  // Writing the INTEGER primary key changes the row id itself. The key list has to follow, or the
  // next read would look for the old id and report the record as deleted.
  if (rowidField >= 0 && dirty[rowidField]) now = buffer[rowidField].toLongLong();
  if (now != rowid) {
    keys[size_t(pos)] = now;
    keysChanged();
  }
  lastModified = now;
  hasLastModified = true;
}

// --- Recordset ------------------------------------------------------------------

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
// Defined here because Impl is a complete type at this point, which unique_ptr needs in order to
// delete it.
Recordset::~Recordset() = default;

bool Recordset::Bof() const {
  d->checkOpen();
  // An empty recordset is at Bof and Eof at once. After Delete neither holds until the next move,
  // although pos may already equal the number of rows.
  return !d->deleted && (d->count() == 0 || d->pos < 0);
}

bool Recordset::Eof() const {
  d->checkOpen();
  return !d->deleted && (d->count() == 0 || d->pos >= d->count());
}

void Recordset::MoveFirst() {
  d->checkOpen();
  if (d->count() == 0) d->raise(Kind::NoCurrentRecord, noCurrentText());
  d->moveTo(0);
}

void Recordset::MoveLast() {
  d->checkOpen();
  if (d->count() == 0) d->raise(Kind::NoCurrentRecord, noCurrentText());
  d->moveTo(d->count() - 1);
}

void Recordset::MoveNext() {
  d->checkOpen();
  // Delete has already moved the following row into this position, so the move only ends the
  // deleted state; adding 1 would skip a row.
  if (d->deleted) return d->moveTo(d->pos);
  if (Eof()) d->raise(Kind::NoCurrentRecord, noCurrentText());
  d->moveTo(d->pos + 1);
}

void Recordset::MovePrevious() {
  d->checkOpen();
  if (d->deleted) return d->moveTo(d->pos - 1);
  if (Bof()) d->raise(Kind::NoCurrentRecord, noCurrentText());
  d->moveTo(d->pos - 1);
}

void Recordset::Move(int rows) {
  d->checkOpen();
  // The deleted row's place now holds its successor, so forward moves count one less: from
  // position 3, Move(1) goes to 3 and Move(-1) to 2.
  if (d->deleted) return d->moveTo(rows > 0 ? d->pos - 1 + rows : d->pos + rows);
  if (rows == 0) {
    d->requireCurrent();
    // Move(0) keeps the position but makes the next access read the row from the database again.
    d->cacheValid = false;
    return d->leaveEdit();
  }
  if ((rows > 0 && Eof()) || (rows < 0 && Bof())) d->raise(Kind::NoCurrentRecord, noCurrentText());
  d->moveTo(d->pos + rows);
}

int Recordset::AbsolutePosition() const {
  d->checkOpen();
  return d->hasCurrent() ? d->pos : -1;
}

void Recordset::setAbsolutePosition(int position) {
  d->checkOpen();
  if (position < 0 || position >= d->count())
    d->raise(Kind::InvalidArgument,
             QStringLiteral("Ungültige Datensatzposition %1 (der Recordset hat %2 Datensätze).")
                 .arg(position)
                 .arg(d->count()));
  d->moveTo(position);
}

int Recordset::RecordCount() const {
  d->checkOpen();
  return d->count();
}

void Recordset::FindFirst(const QString& criteria, const DbParams& params) {
  d->findAndMove(criteria, params, 0, true);
}

void Recordset::FindNext(const QString& criteria, const DbParams& params) {
  d->checkOpen();
  // After Delete, pos already names the next row and must itself be searched. Without a current
  // record, at either end, the search begins at the first row.
  const int start = d->deleted ? d->pos : (d->hasCurrent() ? d->pos + 1 : 0);
  d->findAndMove(criteria, params, start, true);
}

void Recordset::FindPrevious(const QString& criteria, const DbParams& params) {
  d->checkOpen();
  // After deleting the first row this gives -1, which find answers with no match. Without a
  // current record the search begins at the last row.
  const int start = (d->deleted || d->hasCurrent()) ? d->pos - 1 : d->count() - 1;
  d->findAndMove(criteria, params, start, false);
}

void Recordset::FindLast(const QString& criteria, const DbParams& params) {
  d->checkOpen();
  d->findAndMove(criteria, params, d->count() - 1, false);
}

bool Recordset::NoMatch() const {
  d->checkOpen();
  return d->noMatch;
}

QVariant Recordset::Field(const QString& name) const { return Field(d->fieldIndex(name)); }

QVariant Recordset::Field(int index) const {
  d->checkOpen();
  if (index < 0 || index >= d->names.size())
    d->raise(Kind::NoSuchField, QStringLiteral("Es gibt kein Feld mit der Nummer %1.").arg(index));
  // While a row is being added or edited the buffer answers, so values set but not yet stored are
  // visible. After AddNew, fields not set are invalid QVariants.
  if (d->mode != EditMode::None) return d->buffer[index];
  return d->currentRow()[index];
}

void Recordset::setField(const QString& name, const QVariant& value) { setField(d->fieldIndex(name), value); }

void Recordset::setField(int index, const QVariant& value) {
  d->checkOpen();
  if (index < 0 || index >= d->names.size())
    d->raise(Kind::NoSuchField, QStringLiteral("Es gibt kein Feld mit der Nummer %1.").arg(index));
  if (d->mode == EditMode::None)
    d->raise(Kind::NoEditMode, QStringLiteral("Update oder CancelUpdate ohne AddNew oder Edit."));
  if (d->columns[index].isEmpty())
    d->raise(Kind::NotUpdatable,
             QStringLiteral("Das Feld „%1“ lässt sich nicht ändern.").arg(d->names[index]));
  d->buffer[index] = value;
  // The mark is set even if the value equals the old one; insertRow and updateRow write exactly
  // the marked fields.
  d->dirty[index] = true;
}

int Recordset::FieldCount() const {
  d->checkOpen();
  return int(d->names.size());
}

QString Recordset::FieldName(int index) const {
  d->checkOpen();
  if (index < 0 || index >= d->names.size())
    d->raise(Kind::NoSuchField, QStringLiteral("Es gibt kein Feld mit der Nummer %1.").arg(index));
  return d->names[index];
}

QStringList Recordset::FieldNames() const {
  d->checkOpen();
  return d->names;
}

bool Recordset::hasField(const QString& name) const {
  d->checkOpen();
  return d->indexByName.contains(name.toLower());
}

void Recordset::AddNew() {
  d->checkUpdatable();
  d->leaveEdit();
  d->buffer = QVector<QVariant>(d->names.size());
  d->dirty = QVector<bool>(d->names.size(), false);
  if (d->rowidField >= 0) {
    // The number is readable through Field before the row is stored, and its mark makes insertRow
    // write that very number. The mode is set last, so a failure here leaves no half-begun edit.
    d->buffer[d->rowidField] = d->reserveAutoNumber();
    d->dirty[d->rowidField] = true;
  }
  d->mode = EditMode::AddNew;
}

void Recordset::Edit() {
  d->checkUpdatable();
  d->leaveEdit();
  // Throws when there is no current record or its row is gone, before the mode changes.
  d->buffer = d->currentRow();
  d->dirty = QVector<bool>(d->names.size(), false);
  d->mode = EditMode::Edit;
}

void Recordset::Update() {
  d->checkOpen();
  if (d->mode == EditMode::None)
    d->raise(Kind::NoEditMode, QStringLiteral("Update oder CancelUpdate ohne AddNew oder Edit."));
  if (d->mode == EditMode::AddNew)
    d->insertRow();
  else
    d->updateRow();
  // Reached only after the write has succeeded. If it throws, mode and buffer remain, so the
  // caller can correct a value and call Update again or cancel.
  d->leaveEdit();
  d->cacheValid = false;
  d->db->noteChange();
}

void Recordset::CancelUpdate() {
  d->checkOpen();
  d->leaveEdit();
}

void Recordset::Delete() {
  d->checkUpdatable();
  d->requireCurrent();
  d->leaveEdit();
  Statement s(*d->db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteName(d->table)), d->source);
  s.bindInt64(1, d->keys[size_t(d->pos)]);
  s.step();
  // The following row moves into this position, which the moves and searches after a Delete count
  // on. The row leaves the list even if the statement found it already gone.
  d->keys.erase(d->keys.begin() + d->pos);
  d->deleted = true;
  d->keysChanged();
  d->db->noteChange();
}

EditMode Recordset::editMode() const {
  d->checkOpen();
  return d->mode;
}

bool Recordset::Updatable() const {
  d->checkOpen();
  return d->updatable;
}

qint64 Recordset::Bookmark() const {
  d->requireCurrent();
  // A bookmark is the row id and not a position, so it still finds its row after Requery or other
  // deletions, as long as the row is in the key list.
  return d->keys[size_t(d->pos)];
}

void Recordset::setBookmark(qint64 bookmark) {
  d->checkOpen();
  const int p = d->positionOf(bookmark);
  if (p < 0) d->raise(Kind::InvalidArgument, QStringLiteral("Ungültiges Lesezeichen."));
  d->moveTo(p);
}

qint64 Recordset::LastModified() const {
  d->checkOpen();
  if (!d->hasLastModified)
    d->raise(Kind::NoCurrentRecord, QStringLiteral("Es wurde noch kein Datensatz gespeichert."));
  // This is a row id like a bookmark, so passing it to setBookmark moves to the row just added or
  // changed.
  return d->lastModified;
}

void Recordset::Requery() {
  d->checkOpen();
  d->loadKeys();
  d->noMatch = false;
}

void Recordset::Close() {
  if (!d->open) return;
  d->open = false;
  d->keys = {};
  d->keysChanged();
  d->row.clear();
  d->buffer.clear();
  // The statement that reads the rows is destroyed before its table is dropped, because SQLite
  // refuses to drop a table that a running statement still reads.
  d->fetch.reset();
  if (!d->tempTable.isEmpty() && d->db->isOpen()) tryStep([this] { d->dropTemp(); });
  // Tells the destructor that there is nothing left to drop.
  d->tempTable.clear();
}

// This and the two accessors below do not call checkOpen, so they also answer after Close.
bool Recordset::isOpen() const { return d->open; }

const std::shared_ptr<Database>& Recordset::database() const { return d->db; }

const QString& Recordset::source() const { return d->source; }

}  // namespace plat
