// The tables and fields of the installation's databases, in one place: the
// builder creates them from this list and the tests check the files against it.
// Types are Jet's; the database layer maps them (Yes/No holds -1/0, text columns
// compare without regard to case).
#pragma once

#include <QString>
#include <vector>

namespace tools {

enum class Db { Lexikon, Hotspot, Support, Quiz, Update };

enum class FieldType {
  Text,     // TEXT(255)
  Memo,     // long text
  Byte,     // 0..255
  Integer,  // 16-bit
  Long,     // 32-bit
  Single,
  Double,
  YesNo,
  Counter,  // AutoNumber
};

struct FieldDef {
  QString name;
  FieldType type;
};

struct TableDef {
  Db db;
  QString name;
  std::vector<FieldDef> fields;
  // Fields with an index (created after the rows, which is faster for bulk
  // loads); unique ones are the table's keys. An index over several fields
  // lists them with ", " between ("DE, Sorthaupt").
  std::vector<QString> uniqueIndexes = {};
  std::vector<QString> indexes = {};
};

// Every fixed table of Lexikon.mdb, Hotspot.mdb, Support.mdb, quiz.mdb and the
// update archive's update.mdb.
const std::vector<TableDef>& schema();
// The table kinds of which Hotspot.mdb holds one table per topic page
// (`Hotspot_Seite`) and one per slide show (`Dia_Ablauf`).
const std::vector<FieldDef>& hotspotPageFields();
const std::vector<FieldDef>& slideShowFields();

// The fixed table of that name, or nullptr.
const TableDef* findTable(Db db, const QString& name);
const FieldDef* findField(const std::vector<FieldDef>& fields, const QString& name);

// "Lexikon.mdb", "Hotspot.mdb", "Support.mdb", "quiz.mdb", "update.mdb".
QString fileName(Db db);
// The key of the database's password in Installation.ini; empty for update.mdb.
QString passwordKey(Db db);

QString ddlType(FieldType type);
QString createTableSql(const QString& table, const std::vector<FieldDef>& fields);
// CREATE [UNIQUE] INDEX statements for the table's indexes.
std::vector<QString> createIndexSql(const TableDef& table);

}  // namespace tools
