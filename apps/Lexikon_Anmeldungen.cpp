/*
 * Calls five registration functions in turn, filling the shared call registry before the program's
 * main routine starts.
 */
#include "apps/Lexikon_Anmeldungen.h"

#include "articletools/Anmelden.h"
#include "mainwindow/core/Hauptfenster_Start.h"
#include "search/Anmelden.h"

void Lexikon_Anmeldungen() {
  Hauptfenster_Anmelden();
  Suche_Anmelden();
  Artikelwerkzeuge_Anmelden();
#include "quiz/Anmelden.h"
  Quiz_Anmelden();
#include "topicpages/Anmelden.h"
  Themenseiten_Anmelden();
}
