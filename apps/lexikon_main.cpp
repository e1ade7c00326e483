// The encyclopedia program.
#include "mainwindow/core/Hauptfenster_Start.h"
#include "shell/mod_Main.h"

int main(int argc, char** argv) {
  Hauptfenster_Anmelden();
  return Lexikon_Main(argc, argv);
}
