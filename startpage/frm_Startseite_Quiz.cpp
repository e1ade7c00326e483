// The quiz question of the day, drawn from the quiz's question store when the
// page is laid out, and the quiz launcher, which starts a one-player game on
// that question in the quiz page.
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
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
  Name_Spieler1 = QStringLiteral("Spieler 1");
  Name_Spieler2 = QStringLiteral("Spieler 2");
  Quiz_Voreinstellungen();
  Aufrufe.Quiz_Hide();
  // Ten questions, one player, 30 seconds, sound on; only the last plays its click.
  Sound_an = false;
  Aufrufe.Quiz_lbl_Fragenzahl_Click(0);
  Aufrufe.Quiz_lbl_Spielerzahl_Click(0);
  Aufrufe.Quiz_lbl_Zeit_Click(2);
  Aufrufe.Quiz_lbl_AusAn_Click();
  Aktueller_Spieler = 1;
  Restfragen_Spieler1 = Fragen_pro_Spieler;
  Punkte_Spieler1 = Punkte_Spieler2 = Richtig_Spieler1 = Richtig_Spieler2 = 0;
  Quiz_Zufall_Initialisieren();
  RS_Quizfragen->FindFirst(QStringLiteral("ID = ?"), {qint64(plat::Val(lbl_Quizfrage->Tag()))});
  Aufrufe.Quiz_Fragen_Container_Zeigen();
  Aufrufe.Quiz_Frage_anzeigen();
  Aufrufe.Quiz_Frage_starten();
  Aufrufe.Quiz_Show();
  Unload();
  plat::DoEvents();
}
