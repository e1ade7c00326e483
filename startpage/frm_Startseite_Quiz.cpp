// The quiz question of the day, drawn from the quiz's question store when the
// page is laid out, and the quiz launcher, which has the quiz page start a
// one-player game on that question.
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "quiz/mod_Quiz.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"
#include "startpage/frm_Startseite.h"

// Only a question without picture and sound can stand on the page; a store
// without one, or one that cannot be read, leaves the question and its
// picture hidden (the latter says why, once).
bool frm_Startseite::Quizfrage_des_Tages() {
  try {
    Quiz_Datenbank_oeffnen();
    if (!Frage_ohne_Medien_ziehen()) return false;
  } catch (const std::exception& e) {
    if (std::exchange(Quizfehler_gemeldet, true)) return false;
    plat::MsgBox(QStringLiteral("Die Quizfrage des Tages kann nicht gezeigt werden.") + Zeilenumbruch +
                     plat::errorText(e),
                 plat::vbExclamation, QStringLiteral("Fehler"));
    return false;
  }
  lbl_Quizfrage->setCaption(Quizfeld(QStringLiteral("Frage")));
  lbl_Quizfrage->setTag(Quizfeld(QStringLiteral("ID")));
  lbl_Quizfrage->setAutoSize(true);
  lbl_Quizfrage->show();
  return true;
}

void frm_Startseite::lbl_Quizfrage_Click() {
  Seiten_Textfarbe = 0;
  LoadQuiz();
}

void frm_Startseite::LoadQuiz() {
  if (Wechsel_laeuft) return;
  Wechsel_laeuft = true;
  Aufrufe.Quiz_Frage_spielen(qint64(plat::Val(lbl_Quizfrage->Tag())));
  Unload();
  plat::DoEvents();
}
