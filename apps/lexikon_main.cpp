// The encyclopedia program.
#include "apps/Lexikon_Anmeldungen.h"
#include "platform/forms/WindowSystem.h"
#include "shell/mod_Main.h"

int main(int argc, char** argv) {
  plat::setProgramIcon(QStringLiteral(":/Programmsymbole/lexikon"));
  // Runs before Lexikon_Main, so that the registry entries exist by the time its windows need
  // them.
  Lexikon_Anmeldungen();
  return Lexikon_Main(argc, argv);
}
