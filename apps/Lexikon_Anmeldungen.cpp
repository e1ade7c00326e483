#include "apps/Lexikon_Anmeldungen.h"

#include "mainwindow/core/Hauptfenster_Start.h"
#include "startpage/Anmelden.h"

void Lexikon_Anmeldungen() {
  Hauptfenster_Anmelden();
  Startseite_Anmelden();
}
