#include "apps/Lexikon_Anmeldungen.h"

#include "articletools/Anmelden.h"
#include "mainwindow/core/Hauptfenster_Start.h"
#include "quiz/Anmelden.h"
#include "search/Anmelden.h"
#include "startpage/Anmelden.h"
#include "topicpages/Anmelden.h"

void Lexikon_Anmeldungen() {
  Hauptfenster_Anmelden();
  Suche_Anmelden();
  Artikelwerkzeuge_Anmelden();
  Quiz_Anmelden();
  Themenseiten_Anmelden();
  Startseite_Anmelden();
}
