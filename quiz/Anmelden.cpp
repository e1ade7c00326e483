/*
 * Fills the call registry with the quiz's entries, each a lambda that forwards to the quiz; the
 * unload entry skips an unloaded page.
 */
#include "quiz/Anmelden.h"

#include "quiz/frm_QuizFrage.h"
#include "quiz/mod_Quiz.h"
#include "shell/Fensteraufrufe.h"

void Quiz_Anmelden() {
  frm_QuizFrage& Q = frm_QuizFrage_();
  Aufrufe.Quiz_starten.Anmelden([] { Quiz_starten(); });
  Aufrufe.Quiz_Datenbank_vorbereiten.Anmelden([] { Quiz_Datenbank_vorbereiten(); });
  Aufrufe.Quiz_Frage_spielen.Anmelden([&Q](qint64 ID) { Q.Frage_spielen(ID); });
  Aufrufe.QuizFrage_Entladen.Anmelden([&Q] {
    if (Q.isLoaded()) Q.Unload();
  });
}
