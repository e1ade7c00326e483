#include "quiz/Anmelden.h"

#include "quiz/frm_QuizFrage.h"
#include "quiz/mod_Quiz.h"
#include "shell/Fensteraufrufe.h"

void Quiz_Anmelden() {
  frm_QuizFrage& Q = frm_QuizFrage_();
  Aufrufe.Quiz_starten.Anmelden([] { Quiz_starten(); });
  Aufrufe.Quiz_Datenbank_vorbereiten.Anmelden([] { Quiz_Datenbank_vorbereiten(); });
  Aufrufe.Quiz_Hide.Anmelden([&Q] { Q.Hide(); });
  Aufrufe.Quiz_Show.Anmelden([&Q] { Q.Show(); });
  Aufrufe.QuizFrage_Entladen.Anmelden([&Q] {
    if (Q.isLoaded()) Q.Unload();
  });
  Aufrufe.Quiz_lbl_Fragenzahl_Click.Anmelden([&Q](int Index) { Q.lbl_Fragenzahl_Click(Index); });
  Aufrufe.Quiz_lbl_Spielerzahl_Click.Anmelden([&Q](int Index) { Q.lbl_Spielerzahl_Click(Index); });
  Aufrufe.Quiz_lbl_Zeit_Click.Anmelden([&Q](int Index) { Q.lbl_Zeit_Click(Index); });
  Aufrufe.Quiz_lbl_AusAn_Click.Anmelden([&Q] { Q.lbl_AusAn_Click(); });
  Aufrufe.Quiz_Fragen_Container_Zeigen.Anmelden([&Q] { Q.Fragen_Container->show(); });
  Aufrufe.Quiz_Frage_anzeigen.Anmelden([&Q] { Q.Frage_anzeigen(); });
  Aufrufe.Quiz_Frage_starten.Anmelden([&Q] { Q.Frage_starten(); });
}
