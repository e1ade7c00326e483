/*
 * Builds a database file from table specifications held in memory. Each row becomes its own INSERT
 * with placeholders, after fullRow has turned it into matching lists of column names and values.
 * The tables exist before the transaction opens and the indexes come after its commit, so the
 * listed rows and those of the callback are committed together.
 */
#include "tools/builder/DbWriter.h"

#include <QFile>
#include <QStringList>

#include "platform/db/Database.h"

namespace tools {

namespace {

// A row with every Yes/No field it leaves out set to No, in the order of the row.
void fullRow(const TableSpec& t, const Row& row, QStringList& names, plat::DbParams& values) {
  names.clear();
  values.clear();
  for (const auto& [name, value] : row) {
    names << name;
    // A null QString is still a text: the empty one. Only an invalid QVariant is Null.
    const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
    values << (nullText ? QVariant(QStringLiteral("")) : value);
  }
  // Names are compared without regard to case, so a field the row spells differently is not added
  // a second time.
  for (const FieldDef& f : *t.fields) {
    if (f.type != FieldType::YesNo) continue;
    if (std::none_of(row.begin(), row.end(),
                     [&](const auto& p) { return p.first.compare(f.name, Qt::CaseInsensitive) == 0; })) {
      names << f.name;
      values << false;
    }
  }
}

void insertRows(plat::Database& db, const TableSpec& t) {
  QStringList names;
  plat::DbParams values;
  for (const Row& row : *t.rows) {
    fullRow(t, row, names, values);
    // Only an empty row in a table without Yes/No fields leaves no names; it has no column to
    // insert.
    if (names.isEmpty()) continue;
    // Three names give "?, ?, ?": two repeats and the closing mark.
    const QString marks = QStringLiteral("?, ").repeated(names.size() - 1) + QLatin1Char('?');
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(t.name, names.join(QStringLiteral(", ")), marks),
               values);
  }
}

}  // namespace

void writeDatabaseFile(const QString& path, const QString& password, const std::vector<TableSpec>& tables,
                       const std::function<void(plat::Database&)>& extraRows) {
  QFile::remove(path);
  auto db = plat::Database::create(path, password);
  for (const TableSpec& t : tables) db->Execute(createTableSql(t.name, *t.fields));
  plat::Transaction transaction(db);
  for (const TableSpec& t : tables) insertRows(*db, t);
  if (extraRows) extraRows(*db);
  transaction.commit();
  for (const TableSpec& t : tables)
    if (t.def)
      for (const QString& sql : createIndexSql(*t.def)) db->Execute(sql);
  db->Close();
}

}  // namespace tools
