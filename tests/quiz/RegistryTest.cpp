// What the quiz offers to the windows of other subsystems.
#include "QuizTestSupport.h"
#include "apps/Lexikon_Anmeldungen.h"
#include "shell/Fensteraufrufe.h"

namespace quiztest {
namespace {

class RegistryTest : public QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    Lexikon_Anmeldungen();
  }
  // Three questions, the store open as the start page leaves it after drawing its question.
  void Vorbereiten() {
    Fragen(3);
    Starten(false);
    Quiz_Datenbank_oeffnen();
  }
  static void Beantworten() {
    Q().lbl_Antwort(Richtige_Antwort())->fireClick();
    Q().btn_Weiter->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  }
};

TEST_F(RegistryTest, TheStartPageCanStartAGameOnAQuestionOfItsChoice) {
  Vorbereiten();
  // What an earlier game left behind.
  Spielerzahl = 2;
  Zeit_pro_Frage = 10;
  Sound_an = false;
  Punkte_Spieler1 = Richtig_Spieler2 = 4;
  Aufrufe.Quiz_Frage_spielen(2);
  EXPECT_TRUE(Q().Visible());
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 2"));
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("1. Frage für Spieler 1"));
  EXPECT_TRUE(Frage_laeuft);
  EXPECT_FALSE(Q().Fragen_Container->isHidden());
  // The load's click, the last option's click (the others are silent), the music.
  EXPECT_EQ(Klaenge(), (QStringList{"richtig", "richtig", "mus1 loop"}));
  EXPECT_EQ(Spielerzahl, 1);
  EXPECT_EQ(Fragen_pro_Spieler, 10);
  EXPECT_EQ(Zeit_pro_Frage, 30);
  EXPECT_TRUE(Sound_an);
  EXPECT_EQ(Aktueller_Spieler, 1);
  EXPECT_EQ(Restfragen_Spieler1, 10);
  EXPECT_EQ(Punkte_Spieler1, 0);
  EXPECT_EQ(Richtig_Spieler2, 0);
}

TEST_F(RegistryTest, ASecondGameFromTheStartPageHasAllItsQuestions) {
  Vorbereiten();
  Aufrufe.Quiz_Frage_spielen(2);
  for (int k = 0; k < 10; ++k) Beantworten();
  ASSERT_EQ(Quizboxen.size(), 1);
  ASSERT_EQ(Aktueller_Spieler, 0);
  Aufrufe.Quiz_Frage_spielen(3);
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 3"));
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("1. Frage für Spieler 1"));
  EXPECT_EQ(Q().lbl_Spieler(0)->Caption(), QStringLiteral("Spieler 1 hat 0 Fragen richtig beantwortet."));
  Beantworten();
  EXPECT_TRUE(Frage_laeuft);
  EXPECT_EQ(Quizboxen.size(), 1);
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("2. Frage für Spieler 1"));
}

TEST_F(RegistryTest, QuizStartenOpensThePageAndAnEmptyStoreIsReportedFirst) {
  Starten(false);
  EXPECT_THROW(Aufrufe.Quiz_starten(), plat::Error);
  EXPECT_FALSE(Q().isLoaded());
}

}  // namespace
}  // namespace quiztest
