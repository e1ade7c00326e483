#include "tools/viewer/ViewerRun.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace tools::viewer {

namespace {

constexpr int kTitleTries = 150;  // every 100 ms: the viewer may take seconds to open its window

// The viewer's windows on screen: f3d names its window itself and sets no
// process id on it, so its windows are known by that name.
QStringList viewerWindows(const QString& xdotool) {
  QProcess search;
  search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^F3D")});
  if (!search.waitForFinished(2000)) {
    search.kill();
    return {};
  }
  return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Gives the viewer windows that were not there before the start the title;
// false while there is none.
bool retitle(const QString& xdotool, const QStringList& before) {
  bool found = false;
  for (const QString& id : viewerWindows(xdotool)) {
    if (before.contains(id)) continue;
    QProcess::execute(xdotool,
                      {QStringLiteral("set_window"), QStringLiteral("--name"), kViewerTitle, id.trimmed()});
    found = true;
  }
  return found;
}

}  // namespace

QString runViewer(const QString& f3d, const ViewerObject& object, const QString& xdotool) {
  const QStringList before = xdotool.isEmpty() ? QStringList() : viewerWindows(xdotool);
  QProcess viewer;
  viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  viewer.start(f3d, {QStringLiteral("--resolution"), QStringLiteral("640,480"), object.file});
  if (!viewer.waitForStarted(5000))
    return QStringLiteral("Der 3D-Betrachter „%1“ konnte nicht gestartet werden.").arg(f3d);
  QEventLoop loop;
  QObject::connect(&viewer, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer title;
  int tries = 0;
  QObject::connect(&title, &QTimer::timeout, &loop, [&] {
    if (retitle(xdotool, before) || ++tries >= kTitleTries) title.stop();
  });
  if (!xdotool.isEmpty()) title.start(100);
  if (viewer.state() != QProcess::NotRunning) loop.exec();
  if (viewer.exitStatus() == QProcess::NormalExit && viewer.exitCode() == 0) return {};
  return QStringLiteral("Der 3D-Betrachter konnte das 3D-Objekt „%1“ nicht anzeigen.")
      .arg(object.windowsPath);
}

}  // namespace tools::viewer
