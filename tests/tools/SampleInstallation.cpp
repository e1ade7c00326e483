#include "SampleInstallation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <map>

#include "platform/db/Recordset.h"
#include "platform/sys/IniFile.h"

namespace tools::test {

namespace {

// ctest runs every test in a process of its own, so the sample is built once
// into the build folder and reused while the test binary is the same; a lock
// keeps parallel test processes from building it twice.
struct Sample {
  std::unique_ptr<InstallationBuilder> builder;
  Sample() {
    const QString folder = QStringLiteral(LEXIKON_BINARY_DIR "/tests/tools/sample_installation");
    builder = std::make_unique<InstallationBuilder>(folder);
    builder->setProgramDir(programDir());
    const QString binary = QCoreApplication::applicationFilePath();
    const QByteArray stamp =
        (binary + ' ' + QFileInfo(binary).lastModified().toString(Qt::ISODateWithMs)).toUtf8();
    QLockFile lock(folder + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.lock();
    QFile stampFile(folder + QStringLiteral(".stamp"));
    if (stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == stamp) return;
    stampFile.close();
    QFile::remove(stampFile.fileName());
    builder->build();
    if (stampFile.open(QIODevice::WriteOnly)) stampFile.write(stamp);
  }
};

Sample& sample() {
  static Sample s;
  return s;
}

}  // namespace

const QString& sampleFolder() { return sample().builder->folder(); }
const InstallationBuilder& sampleBuilder() { return *sample().builder; }
QString programDir() { return QStringLiteral(LEXIKON_BINARY_DIR "/bin"); }

QString iniSetting(const QString& folder, const QString& key) {
  QFile f(QDir(folder).filePath(QStringLiteral("Installation.ini")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return plat::IniFile(f.readAll(), plat::IniFile::Encoding::Utf8)
      .value(QStringLiteral("Installation"), key)
      .value_or(QString());
}

std::shared_ptr<plat::Database> openDb(const QString& folder, Db db) {
  const QString password = db == Db::Update ? QString() : iniSetting(folder, passwordKey(db));
  return plat::Database::open(QDir(folder).filePath(fileName(db)), false, false,
                              QStringLiteral(";pwd=") + password);
}

std::shared_ptr<plat::Database> sampleDb(Db db) {
  // Opening an encrypted file derives its key, which takes a while: one handle per file.
  static std::map<Db, std::shared_ptr<plat::Database>> open;
  auto& handle = open[db];
  if (!handle) handle = openDb(sampleFolder(), db);
  return handle;
}

std::vector<QVariantMap> query(plat::Database& db, const QString& sql) {
  auto rs = db.OpenRecordset(sql, plat::dbOpenSnapshot);
  std::vector<QVariantMap> rows;
  const QStringList names = rs->FieldNames();
  while (!rs->Eof()) {
    QVariantMap row;
    for (const QString& n : names) row.insert(n, rs->Field(n));
    rows.push_back(row);
    rs->MoveNext();
  }
  return rows;
}

}  // namespace tools::test
