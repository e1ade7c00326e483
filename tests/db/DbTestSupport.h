// Shared by the database tests: readable QString output in failures and a
// scratch folder with a fresh database file per test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/db/Recordset.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class DbTest : public ::testing::Test {
 protected:
  // An unencrypted database file in a fresh folder (the password tests make their own).
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = plat::Database::create(path("test.mdb"), QString());
  }
  QString path(const QString& name) const { return dir.filePath(name); }
  QVariantList column(const QString& sql, const QString& field, const plat::DbParams& params = {}) {
    auto rs = db->OpenRecordset(sql, plat::dbOpenDynaset, params);
    QVariantList values;
    for (; !rs->Eof(); rs->MoveNext()) values << rs->Field(field);
    return values;
  }
  QStringList texts(const QString& sql, const QString& field, const plat::DbParams& params = {}) {
    QStringList out;
    for (const QVariant& v : column(sql, field, params)) out << v.toString();
    return out;
  }

  QTemporaryDir dir;
  std::shared_ptr<plat::Database> db;
};
