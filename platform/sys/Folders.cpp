/*
 * Reads folders through their mapped path but answers in the caller's own spelling, and picks a
 * documents folder that can always fall back to the home folder.
 */
#include "platform/sys/Folders.h"

#include <QDir>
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

}  // namespace plat
