#include "platform/sys/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/core/Error.h"
#include "platform/sys/Paths.h"

namespace plat {

QStringList subfolders(const QString& folder) {
  const QDir dir(mapPath(folder));
  if (!dir.exists() || !dir.isReadable()) throw Error(QStringLiteral("Das Laufwerk ist nicht bereit."), 71);
  QString stamm = folder;
  if (!stamm.endsWith(u'\\') && !stamm.endsWith(u'/')) stamm += u'\\';
  QStringList out;
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    out << stamm + name;
  return out;
}

QString documentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::homePath();
  return folder;
}

bool fileExists(const QString& path) {
  const QFileInfo info(mapPath(path));
  return info.exists() && info.isFile();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(mapPath(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(path), 75);
}

bool removeFile(const QString& path) {
  const QString real = mapPath(path);
  return !QFileInfo::exists(real) || QFile::remove(real);
}

}  // namespace plat
