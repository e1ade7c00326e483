// The quiz question of the day and the quiz launcher of the start page.
#include "StartseiteTestSupport.h"
#include "platform/sys/Files.h"
#include "quiz/mod_Quiz.h"

namespace startseite {
namespace {

// Four questions, of which only the third has neither picture nor sound; its id is kept in `ohne`
// as the expected answer. A pic of two spaces still rules a question out, so the choice is the
// same whatever the random number.
class QuizTest : public StartseiteTest {
 protected:
  qint64 ohne = 0;
  void SetUp() override {
    StartseiteTest::SetUp();
    b.addQuizQuestion({.frage = "Mit Bild?", .richtig = "a", .pic = "bild"});
    b.addQuizQuestion({.frage = "Leerzeichen?", .richtig = "a", .pic = "  "});
    ohne = b.addQuizQuestion({.frage = "Wie heißt die Hauptstadt von Frankreich?", .richtig = "Paris"});
    b.addQuizQuestion({.frage = "Mit Ton?", .richtig = "a", .snd = "ton"});
  }
};

TEST_F(QuizTest, TheQuestionOfTheDayHasNeitherPictureNorSound) {
  Starten(false);
  // The values reach from the lowest random number to nearly 1. With one eligible question, each
  // must pick it, and 0.99 must not run past the end.
  for (double r : {0.0, 0.4, 0.99}) {
    Quiz_Zufallsquelle_fuer_Tests = [r] { return r; };
    Programm_Version = "3";
    S().Load();
    EXPECT_EQ(S().lbl_Quizfrage->Caption(), "Wie heißt die Hauptstadt von Frankreich?");
    EXPECT_EQ(S().lbl_Quizfrage->Tag(), QString::number(ohne));
    EXPECT_TRUE(S().lbl_Quizfrage->Visible());
    EXPECT_TRUE(S().pic_Go_Quiz->Visible());
    S().Unload();
  }
  // The random source is global and would otherwise carry over into later tests.
  Quiz_Zufallsquelle_fuer_Tests = nullptr;
}

TEST_F(QuizTest, AStoreThatCannotBeReadIsReportedOnceARun) {
  Starten(false);
  // Written after the start, so the program comes up on an intact installation and meets the
  // unreadable store when the page loads.
  plat::writeFile(plat::appPath() + QStringLiteral("\\quiz.mdb"), QByteArray("kein Datenbankinhalt"));
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  for (int i = 0; i < 3; ++i) {
    Programm_Version = "3";
    S().Load();
    EXPECT_FALSE(S().lbl_Quizfrage->Visible()) << i;
    EXPECT_FALSE(S().pic_Go_Quiz->Visible()) << i;
    S().Unload();
  }
  ASSERT_EQ(hook.messageBoxes().size(), 1) << "not at every return to the page";
  EXPECT_TRUE(hook.messageBoxes()[0].text.startsWith("Die Quizfrage des Tages kann nicht gezeigt werden."));
}

TEST_F(QuizTest, AStoreWithoutSuchAQuestionLeavesTheQuestionHidden) {
  // Drops the questions of SetUp, including the one in `ohne`, so only a question with a picture
  // remains.
  b.setRows(tools::Db::Quiz, "Quizfragen", {});
  b.addQuizQuestion({.frage = "Mit Bild?", .richtig = "a", .pic = "bild"});
  Starten_auf_Startseite("4");
  EXPECT_FALSE(S().lbl_Quizfrage->Visible());
  EXPECT_FALSE(S().pic_Go_Quiz->Visible());
}

TEST_F(QuizTest, TheLauncherStartsOnePlayerOnTheQuestionOfTheDayOnce) {
  Starten_auf_Startseite("3");
  // A marker value: the picture's click leaves it at 123, the later click on the question text
  // ends with 0.
  Seiten_Textfarbe = 123;
  S().pic_Go_Quiz.Click();
  EXPECT_EQ(Fensternamen(), QStringList{"frm_QuizFrage.Frage_spielen"});
  EXPECT_EQ(fenster[0].argument, QString::number(ohne));
  EXPECT_EQ(Seiten_Textfarbe, 123);
  EXPECT_FALSE(S().isLoaded());
  fenster.clear();
  S().LoadQuiz();  // still busy
  EXPECT_TRUE(fenster.isEmpty());
  // The launch leaves the page busy; the refresh ends that, so the next click launches again.
  S().Startseite_Refresh();
  S().lbl_Quizfrage.Click();
  EXPECT_EQ(Seiten_Textfarbe, 0);
  EXPECT_EQ(Fensternamen(), QStringList{"frm_QuizFrage.Frage_spielen"});
}

}  // namespace
}  // namespace startseite
