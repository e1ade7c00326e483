#include "tools/viewer/ViewerObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/Ansi.h"
#include "platform/sys/Paths.h"

namespace tools::viewer {

namespace {

// QT_VR.TXT holds one short line; anything larger is not ours.
constexpr qint64 kMaxBytes = 64 * 1024;

}  // namespace

ViewerObject readViewerObject(const QString& folder) {
  ViewerObject o;
  const QString name = QDir(folder).filePath(QStringLiteral("QT_VR.TXT"));
  QFile f(name);
  if (!QFileInfo(name).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxBytes) {
    o.error = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(QDir::toNativeSeparators(name));
    return o;
  }
  const QString line = plat::fromAnsi(f.readAll()).section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
  const int cut = int(line.lastIndexOf(QLatin1Char(';')));
  if (cut < 0 || line.mid(cut + 1).trimmed().isEmpty()) {
    o.error = QStringLiteral("Die Datei „%1“ nennt kein 3D-Objekt.").arg(QDir::toNativeSeparators(name));
    return o;
  }
  o.title = line.left(cut);
  o.windowsPath = line.mid(cut + 1).trimmed();
  o.file = plat::mapPath(o.windowsPath);
  if (!QFileInfo(o.file).isFile()) {
    o.error = QStringLiteral("Das 3D-Objekt „%1“ wurde nicht gefunden.").arg(o.windowsPath);
    o.file.clear();
  }
  return o;
}

}  // namespace tools::viewer
