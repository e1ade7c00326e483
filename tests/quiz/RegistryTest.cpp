// What the quiz offers to the windows of other subsystems.
#include "QuizTestSupport.h"
#include "apps/Lexikon_Anmeldungen.h"
#include "shell/Fensteraufrufe.h"

namespace quiztest {
namespace {

class RegistryTest : public QuizTest {};

TEST_F(RegistryTest, TheStartPageCanStartAGameOnAQuestionOfItsChoice) {
  Lexikon_Anmeldungen();
  Fragen(3);
  Starten(false);
  Quiz_Voreinstellungen();
  Quiz_Datenbank_oeffnen();
  Aufrufe.Quiz_Hide();
  EXPECT_TRUE(Q().isLoaded());
  EXPECT_FALSE(Q().Visible());
  Sound_an = false;
  Aufrufe.Quiz_lbl_Fragenzahl_Click(0);
  Aufrufe.Quiz_lbl_Spielerzahl_Click(0);
  Aufrufe.Quiz_lbl_Zeit_Click(2);
  Aufrufe.Quiz_lbl_AusAn_Click();
  EXPECT_TRUE(Sound_an);
  Aktueller_Spieler = 1;
  Restfragen_Spieler1 = Fragen_pro_Spieler;
  RS_Quizfragen->FindFirst(QStringLiteral("ID = 2"));
  Aufrufe.Quiz_Fragen_Container_Zeigen();
  Aufrufe.Quiz_Frage_anzeigen();
  Aufrufe.Quiz_Frage_starten();
  Aufrufe.Quiz_Show();
  EXPECT_TRUE(Q().Visible());
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 2"));
  EXPECT_TRUE(Frage_laeuft);
  EXPECT_FALSE(Q().Fragen_Container->isHidden());
}

TEST_F(RegistryTest, QuizStartenOpensThePageAndAnEmptyStoreIsReportedFirst) {
  Lexikon_Anmeldungen();
  Starten(false);
  EXPECT_THROW(Aufrufe.Quiz_starten(), plat::Error);
  EXPECT_FALSE(Q().isLoaded());
}

}  // namespace
}  // namespace quiztest
