#include "apps/Lexikon_Anmeldungen.h"

#include "mainwindow/core/Hauptfenster_Start.h"
#include "topicpages/Anmelden.h"

void Lexikon_Anmeldungen() {
  Hauptfenster_Anmelden();
  Themenseiten_Anmelden();
}
