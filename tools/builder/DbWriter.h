// Writes one database file: creates it (encrypted with the password unless it
// is empty), its tables, all rows in one transaction, then the indexes.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "tools/builder/Installation.h"

namespace plat {
class Database;
}

namespace tools {

struct TableSpec {
  QString name;
  const std::vector<FieldDef>* fields;
  const std::vector<Row>* rows;
  const TableDef* def;  // the fixed table, for its indexes; nullptr for topic pages and slide shows
};

// extraRows, when given, adds further rows inside the same transaction (the
// generated headwords, which are written as they are made, not held in memory).
void writeDatabaseFile(const QString& path, const QString& password, const std::vector<TableSpec>& tables,
                       const std::function<void(plat::Database&)>& extraRows = {});

}  // namespace tools
