#include "apps/Lexikon_Anmeldungen.h"

#include "mainwindow/core/Hauptfenster_Start.h"
#include "quiz/Anmelden.h"

void Lexikon_Anmeldungen() {
  Hauptfenster_Anmelden();
  Quiz_Anmelden();
}
