// The sample installation that the tests of this folder share: built once per
// test binary into a temporary folder, with helpers to read its databases.
#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "platform/db/Database.h"
#include "tools/builder/Installation.h"
#include "tools/builder/Schema.h"

namespace tools::test {

// The folder of the sample installation (built on first use).
const QString& sampleFolder();
// The builder that wrote it, for the rows it holds.
const InstallationBuilder& sampleBuilder();
// The folder the sample links its programs to.
QString programDir();

// Opens a database of an installation with its password from Installation.ini.
std::shared_ptr<plat::Database> openDb(const QString& folder, Db db);
std::shared_ptr<plat::Database> sampleDb(Db db);

// All rows of a query, each as field name -> value.
std::vector<QVariantMap> query(plat::Database& db, const QString& sql);

// The value of an [Installation] key of folder/Installation.ini.
QString iniSetting(const QString& folder, const QString& key);

}  // namespace tools::test
