// 3D_Objekte: shows the object that QT_VR.TXT of the installation folder
// names in the f3d viewer and gives the viewer's window the title
// "3D_Objekte", by which the encyclopedia finds it and brings it to the
// front. Every failure is a German message box and a non-zero exit.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/sys/Installation.h"
#include "tools/viewer/ViewerObject.h"

namespace {

const QString kTitle = QStringLiteral("3D_Objekte");
constexpr int kTitleTries = 150;  // every 100 ms: the viewer may take seconds to open its window

int fail(const QString& text) {
  QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::NoButton);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  return 1;
}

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
                      {QStringLiteral("set_window"), QStringLiteral("--name"), kTitle, id.trimmed()});
    found = true;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const tools::viewer::ViewerObject object = tools::viewer::readViewerObject(plat::appPath());
  if (!object.error.isEmpty()) return fail(object.error);
  const QString f3d = QStandardPaths::findExecutable(QStringLiteral("f3d"));
  if (f3d.isEmpty()) return fail(QStringLiteral("Der 3D-Betrachter „f3d“ ist nicht installiert."));

  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  const QStringList before = xdotool.isEmpty() ? QStringList() : viewerWindows(xdotool);
  QProcess viewer;
  viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  viewer.start(f3d, {QStringLiteral("--resolution"), QStringLiteral("640,480"), object.file});
  if (!viewer.waitForStarted(5000))
    return fail(QStringLiteral("Der 3D-Betrachter „%1“ konnte nicht gestartet werden.").arg(f3d));
  QObject::connect(&viewer, &QProcess::finished, &app, [&](int code, QProcess::ExitStatus status) {
    app.exit(status == QProcess::NormalExit ? code : 1);
  });

  QTimer title;
  int tries = 0;
  QObject::connect(&title, &QTimer::timeout, &app, [&] {
    if (retitle(xdotool, before) || ++tries >= kTitleTries) title.stop();
  });
  if (!xdotool.isEmpty()) title.start(100);
  return app.exec();
}
