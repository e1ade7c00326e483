// The encyclopedia program.
#include "shell/mod_Main.h"

int main(int argc, char** argv) { return Lexikon_Main(argc, argv); }
