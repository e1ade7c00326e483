// 3D_Objekte: shows the object that QT_VR.TXT of the installation folder
// names in the f3d viewer under the title "3D_Objekte" (ViewerRun.h). Every
// failure is a German message box and a non-zero exit.
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/sys/Installation.h"
#include "tools/viewer/ViewerObject.h"
#include "tools/viewer/ViewerRun.h"

namespace {

int fail(const QString& text) {
  QMessageBox box(QMessageBox::Critical, tools::viewer::kViewerTitle, text, QMessageBox::NoButton);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const tools::viewer::ViewerObject object = tools::viewer::readViewerObject(plat::appPath());
  if (!object.error.isEmpty()) return fail(object.error);
  const QString f3d = QStandardPaths::findExecutable(QStringLiteral("f3d"));
  if (f3d.isEmpty()) return fail(QStringLiteral("Der 3D-Betrachter „f3d“ ist nicht installiert."));
  const QString error =
      tools::viewer::runViewer(f3d, object, QStandardPaths::findExecutable(QStringLiteral("xdotool")));
  return error.isEmpty() ? 0 : fail(error);
}
