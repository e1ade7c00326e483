#include "quiz/frm_QuizFrage.h"
#include "quiz/mod_Quiz.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/mod_Variablen.h"

void Quiz_starten() {
  Quiz_Voreinstellungen();
  Quiz_Datenbank_oeffnen();
  // An empty store is reported before the page opens, not at the first question.
  if (RS_Quizfragen->RecordCount() == 0) Zufallsfrage_ziehen();
  frm_QuizFrage_().Show();
}
