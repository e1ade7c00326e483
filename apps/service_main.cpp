// The service program.
#include <QWidget>

#include "platform/forms/Application.h"
#include "platform/forms/WindowSystem.h"

int main(int argc, char** argv) {
  plat::setProgramIcon(QStringLiteral(":/Programmsymbole/service"));
  plat::Application app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Service"));
  w.show();
  return app.exec();
}
