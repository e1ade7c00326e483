// The encyclopedia program.
#include "apps/Lexikon_Anmeldungen.h"
#include "shell/mod_Main.h"

int main(int argc, char** argv) {
  Lexikon_Anmeldungen();
  return Lexikon_Main(argc, argv);
}
