// The encyclopedia with the quiz page in place of its first page.
#include "apps/Lexikon_Anmeldungen.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Main.h"

int main(int argc, char** argv) {
  Lexikon_Anmeldungen();
  Aufrufe.Hauptfenster_Starten.Anmelden([] { Aufrufe.Quiz_starten(); });
  return Lexikon_Main(argc, argv);
}
