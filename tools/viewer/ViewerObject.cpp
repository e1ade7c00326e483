#include "tools/viewer/ViewerObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/core/Ansi.h"
#include "platform/sys/Paths.h"

namespace tools::viewer {

namespace {

// QT_VR.TXT holds one short line; anything larger is not ours.
constexpr qint64 kMaxBytes = 64 * 1024;

}  // namespace

namespace {

// Where the title ends: titles and installation folders may both hold ";".
// The path begins with a drive letter and colon or a separator; of the ";"
// before such a start the first whose path names a file wins, else the
// first; without any, the last ";".
qsizetype titleEnd(const QString& line) {
  static const QRegularExpression pathStart(QStringLiteral("^\\s*([A-Za-z]:|[\\\\/])"));
  QList<qsizetype> candidates;
  for (qsizetype i = line.indexOf(u';'); i >= 0; i = line.indexOf(u';', i + 1))
    if (pathStart.match(line.mid(i + 1)).hasMatch()) candidates << i;
  for (const qsizetype cut : candidates)
    if (QFileInfo(plat::mapPath(line.mid(cut + 1).trimmed())).isFile()) return cut;
  return candidates.isEmpty() ? line.lastIndexOf(u';') : candidates.first();
}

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
  const qsizetype cut = titleEnd(line);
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
