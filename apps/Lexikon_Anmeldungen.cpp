#include "apps/Lexikon_Anmeldungen.h"

#include "mainwindow/core/Hauptfenster_Start.h"

void Lexikon_Anmeldungen() { Hauptfenster_Anmelden(); }
