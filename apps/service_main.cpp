// The service program: its main window is the start-up object.
#include <QStringList>

#include "platform/forms/Forms.h"
#include "platform/forms/WindowSystem.h"
#include "service/Module1.h"
#include "service/frm_Hauptform.h"

int main(int argc, char** argv) {
  plat::setProgramIcon(QStringLiteral(":/Programmsymbole/service"));
  plat::initApplicationEnvironment();
  plat::Application app(argc, argv);
  // The program ends by End() or when its main window unloads, never because
  // the automatic-update window hid itself.
  app.setQuitOnLastWindowClosed(false);
  Befehlszeile = QCoreApplication::arguments().mid(1).join(u' ');
  try {
    frm_Hauptform_().Show();
  } catch (const plat::ProgramEnd&) {
    return 0;
  } catch (const std::exception& e) {
    plat::MsgBox(QStringLiteral("Das Service-Center kann nicht gestartet werden.") + Zeilenumbruch +
                     plat::errorText(e),
                 plat::vbCritical, QStringLiteral("Fehler"));
    return 1;
  }
  return app.exec();
}
