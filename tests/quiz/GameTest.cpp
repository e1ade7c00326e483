// The game on the quiz page, driven through the countdown handler: start,
// music and countdown, answers and points, timeout, turns of one and two
// players, the last question and the result, stop, back and exit.
#include "QuizTestSupport.h"
#include "shell/frm_Beenden.h"

namespace quiztest {
namespace {

// Plays whole games through the page's own controls, with time moved on by Ticks, one tenth of a
// second per tick. Spiel chooses the options and starts; Antwort or a timeout ends the question
// and charges it to the current player; Weiter brings the next question or, after the last one,
// the result. The tests then read the globals, the sounds in Klaenge and the texts in Quizboxen.
class GameTest : public QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    b.withBitmaps(true);
    // Five stored questions serve games of up to 20 turns, so the longer tests also go past the
    // end of the stored rows.
    Fragen(5);
  }
  // Starts a game of `fragen` questions per player with `spieler` players.
  void Spiel(int spieler, int fragen_index = 0, int zeit_index = 2) {
    // The options are passed as label indexes. For the questions 0, 1 and 2 mean 10, 25 and 50,
    // for the time 10, 20 and 30 seconds, so the defaults give 10 questions of 30 seconds.
    Quiz_Oeffnen();
    Q().lbl_Spielerzahl_Click(spieler - 1);
    Q().lbl_Fragenzahl_Click(fragen_index);
    Q().lbl_Zeit_Click(zeit_index);
    // Choosing an option plays a click, so the log is emptied here and begins with the sounds of
    // the start.
    media->clearLog();
    Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  }
  static void Antwort(int i) { Q().lbl_Antwort(i)->fireClick(); }
  static void Weiter() { Q().btn_Weiter->fireMouseDown(plat::vbLeftButton, 0, 0, 0); }
  // True when the page is back at its options: the question area is hidden, the three controls
  // that a start hides are visible again, and neither timer nor question is running.
  static bool Einstellungen_sichtbar() {
    return Q().Fragen_Container->isHidden() && Q().Btn_Zurueck->Visible() && Q().pic_Minimieren->Visible() &&
           Q().btn_Ende->Visible() && !Q().Timer1->Enabled() && !Frage_laeuft;
  }
  // Plays `n` questions; `richtig(k)` says whether question k (from 0) is answered correctly.
  void Spielen(int n, const std::function<bool(int)>& richtig) {
    for (int k = 0; k < n; ++k) {
      // A failed ASSERT leaves only this helper, not the test that called it. In a game for two, k
      // counts the turns of both: even for player 1, odd for player 2.
      ASSERT_TRUE(Frage_laeuft) << k;
      Antwort(richtig(k) ? Richtige_Antwort() : Falsche_Antwort());
      // After the last turn this step ends the game and opens the result, so n must not be larger
      // than the turns the game has.
      Weiter();
    }
  }
};

TEST_F(GameTest, StartingAGameShowsTheFirstQuestionWithMusicAndCountdown) {
  Spiel(1);
  // The click of the start button comes first, then the music that fits the time: 30 seconds begin
  // with the first piece.
  EXPECT_EQ(Klaenge(), (QStringList{"richtig", "mus1 loop"}));
  EXPECT_FALSE(Q().Fragen_Container->isHidden());
  EXPECT_TRUE(Q().lbl_Spieler(1)->isHidden());
  EXPECT_FALSE(Q().Btn_Zurueck->Visible());
  EXPECT_FALSE(Q().pic_Minimieren->Visible());
  EXPECT_FALSE(Q().btn_Ende->Visible());
  EXPECT_TRUE(Q().Btn_Start->Visible());
  EXPECT_TRUE(Q().Btn_Stop->Visible());
  EXPECT_TRUE(Frage_laeuft);
  EXPECT_TRUE(Q().Timer1->Enabled());
  // The timer fires every 100 milliseconds, which is why 30 seconds are held as 300 tenths.
  EXPECT_EQ(Q().Timer1->Interval(), 100);
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("30"));
  EXPECT_EQ(Restzeit_Zehntel, 300);
  EXPECT_EQ(Aktueller_Spieler, 1);
  // The question on show still counts as remaining; the number drops when it is answered or timed
  // out.
  EXPECT_EQ(Restfragen_Spieler1, 10);
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("1. Frage für Spieler 1"));
  EXPECT_EQ(Q().lbl_Spieler(0)->Caption(), QStringLiteral("Spieler 1 hat 0 Fragen richtig beantwortet."));
  EXPECT_TRUE(Q().btn_Weiter->isHidden());
  Bildschirmfoto(Q().window(), QStringLiteral("frage_800"));
}

TEST_F(GameTest, TheCountdownTicksTheRingAndTheSecondsAndChangesTheMusic) {
  Spiel(1);
  media->clearLog();
  Ticks(1);  // 299 tenths: dot 10 goes out
  EXPECT_FALSE(Q().pic_Zeit_Punkt(10)->Visible());
  EXPECT_TRUE(Q().pic_Zeit_Punkt(1)->Visible());
  // The seconds are rounded up: 299 tenths still read 30, and the label changes to 29 only at 290.
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("30"));
  Ticks(9);  // 290: dots 10 to 2 out, dot 1 toggled as the tenth
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("29"));
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Q().pic_Zeit_Punkt(i)->Visible()) << i;
  // Dot 11 stands at the same place as dot 1 and is not switched, so that place is not empty while
  // dot 1 is out.
  EXPECT_TRUE(Q().pic_Zeit_Punkt(11)->Visible());
  Ticks(10);  // the second second brings them back
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Q().pic_Zeit_Punkt(i)->Visible()) << i;
  EXPECT_TRUE(Klaenge().isEmpty());
  // With 1 + 9 + 10 + 80 = 100 ticks gone, 200 of the 300 tenths are left, where the gong sounds
  // and the second piece begins. The next change follows at 100.
  Ticks(80);  // 200 tenths left
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("20"));
  EXPECT_EQ(Klaenge(), (QStringList{"gong wait", "mus2 loop"}));
  Ticks(100);
  EXPECT_EQ(Klaenge(), (QStringList{"gong wait", "mus2 loop", "gong wait", "mus3 loop"}));
  EXPECT_TRUE(Quizboxen.isEmpty());
  // One tenth is left and the label still reads 1, so the question can be answered up to the last
  // tick.
  Ticks(99);
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("1"));
  EXPECT_TRUE(Frage_laeuft);
  Ticks(1);
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("0"));
  EXPECT_EQ(Klaenge().last(), QStringLiteral("timeout wait"));
}

TEST_F(GameTest, ATimeoutScoresNothingUsesUpTheQuestionAndSaysSo) {
  Spiel(1);
  bool timer_aus = false;
  // Looks at the state while the box is open: the timer has to be off by then, or the countdown
  // would go on beneath it.
  bei_Box = [&](plat::ModalRequest&) { timer_aus = !Q().Timer1->Enabled() && !Frage_laeuft; };
  Ticks(300);
  ASSERT_EQ(Quizboxen.size(), 1);
  EXPECT_EQ(Quizboxen[0],
            QStringLiteral("Leider waren Sie etwas zu langsam, daher gibt es diesmal keine Punkte "
                           "!\r\n\r\nKlicken Sie auf 'Weiter' zum Weiterspielen."));
  EXPECT_TRUE(timer_aus);
  EXPECT_EQ(Punkte_Spieler1, 0);
  // A question that timed out is used up like an answered one, so 10 becomes 9.
  EXPECT_EQ(Restfragen_Spieler1, 9);
  EXPECT_FALSE(Q().btn_Weiter->isHidden());
  // The marks after a timeout are the full solution: a tick at the correct answer, crosses at the
  // other three, and no dots.
  const int r = Richtige_Antwort();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Q().pic_Haken(i)->Visible(), i == r) << i;
    EXPECT_EQ(Q().pic_Kreuz(i)->Visible(), i != r) << i;
    EXPECT_FALSE(Q().pic_Fragepunkt(i)->Visible()) << i;
  }
  Antwort(r);  // too late: nothing changes
  EXPECT_EQ(Punkte_Spieler1, 0);
}

TEST_F(GameTest, ACorrectAnswerEarnsOnePointWhateverTimeIsLeft) {
  // Once with 29 seconds left and once with only 1, to show that speed earns nothing extra.
  for (int vorher : {10, 290}) {
    SCOPED_TRACE(vorher);
    Spiel(1);
    Ticks(vorher);
    // The 290 ticks pass both changes of music, so their sounds are removed before the answer is
    // given.
    media->clearLog();
    const int r = Richtige_Antwort();
    Antwort(r);
    EXPECT_EQ(Punkte_Spieler1, 1);
    EXPECT_EQ(Richtig_Spieler1, 1);
    EXPECT_FALSE(Frage_laeuft);
    EXPECT_FALSE(Q().Timer1->Enabled());
    EXPECT_EQ(Klaenge(), QStringList{"richtig"});
    EXPECT_EQ(Q().lbl_Spieler(0)->Caption(), QStringLiteral("Spieler 1 hat 1 Fragen richtig beantwortet."));
    EXPECT_EQ(Restfragen_Spieler1, 9);
    EXPECT_FALSE(Q().btn_Weiter->isHidden());
    EXPECT_TRUE(Q().pic_Haken(r)->Visible());
    // Picks another label than the first answer; with r = 3 it wraps round to 0.
    Antwort((r + 1) % 4);  // a second answer changes nothing
    EXPECT_EQ(Punkte_Spieler1, 1);
    EXPECT_EQ(Restfragen_Spieler1, 9);
    // Throws the page away so that the second round opens it afresh.
    plat::Form::discardAll();
  }
}

TEST_F(GameTest, AWrongAnswerSoundsWrongAndScoresNothing) {
  Spiel(1);
  media->clearLog();
  Antwort(Falsche_Antwort());
  EXPECT_EQ(Klaenge(), QStringList{"falsch"});
  EXPECT_EQ(Punkte_Spieler1, 0);
  // The chosen wrong answer gets its cross and the correct one is still revealed with a tick.
  EXPECT_TRUE(Q().pic_Kreuz(Falsche_Antwort())->Visible());
  EXPECT_TRUE(Q().pic_Haken(Richtige_Antwort())->Visible());
}

TEST_F(GameTest, AOnePlayerGameEndsAfterItsLastQuestionWithTheResult) {
  Spiel(1);
  Spielen(10, [](int k) { return k % 3 == 0; });  // questions 1, 4, 7, 10 right
  ASSERT_EQ(Quizboxen.size(), 1);
  EXPECT_EQ(Quizboxen[0],
            QStringLiteral("Spieler 1 hat 4 Punkte.\r\n\r\nBeantwortete Fragen: 10\r\nDavon richtig: 4"));
  EXPECT_TRUE(Einstellungen_sichtbar());
  // Outside a game no player is to move, which is marked by 0.
  EXPECT_EQ(Aktueller_Spieler, 0);
  EXPECT_TRUE(Q().Info->isHidden());
  EXPECT_TRUE(Q().lbl_Spieler(1)->isHidden());
}

TEST_F(GameTest, TwoPlayersAlternateAndTheOneWithMorePointsWins) {
  Spiel(2);
  EXPECT_FALSE(Q().lbl_Spieler(1)->isHidden());
  QStringList nummern;
  // Ten questions for each of two players make 20 turns. Odd k are the turns of player 2, who
  // therefore gets all 10 points.
  for (int k = 0; k < 20; ++k) {
    nummern << Q().lbl_Fragenr->Caption();
    Antwort(k % 2 == 1 ? Richtige_Antwort() : Falsche_Antwort());  // player 2 knows everything
    Weiter();
  }
  EXPECT_EQ(nummern.mid(0, 4), (QStringList{"1. Frage für Spieler 1", "1. Frage für Spieler 2",
                                            "2. Frage für Spieler 1", "2. Frage für Spieler 2"}));
  EXPECT_EQ(nummern.last(), QStringLiteral("10. Frage für Spieler 2"));
  // A single box for the whole game: the result comes once, after both players have used up their
  // questions.
  ASSERT_EQ(Quizboxen.size(), 1);
  EXPECT_EQ(
      Quizboxen[0],
      QStringLiteral("Gewinner ist Spieler 2 !\r\n\r\nSpieler 1 hat 0 Punkte.\r\nSpieler 2 hat 10 Punkte."));
  EXPECT_TRUE(Einstellungen_sichtbar());
}

TEST_F(GameTest, EqualPointsGiveTheTieTextCountingPlayerOnesQuestions) {
  Spiel(2);
  // Turns 0, 2 and 4 belong to player 1 and turns 1, 3 and 5 to player 2, so each has three
  // points.
  Spielen(20, [](int k) { return k < 6; });  // three right for each
  ASSERT_EQ(Quizboxen.size(), 1);
  // The text gives 10 answered questions, the count of one player, although 20 were answered in
  // all.
  EXPECT_EQ(Quizboxen[0],
            QStringLiteral("Unentschieden! Beide haben 3 Punkte.\r\n\r\nBeantwortete Fragen: 10\r\n"
                           "Davon hat Spieler 1 3 richtig.\r\nund Spieler 2 hat 3 richtig."));
}

TEST_F(GameTest, PlayerOneWinsWithATimedOutQuestionOfPlayerTwo) {
  Spiel(2);
  Antwort(Richtige_Antwort());
  Weiter();
  // The timeout opens a box of its own, so the result after the stop is the second entry,
  // Quizboxen[1].
  Ticks(300);  // player 2 is too slow
  Weiter();
  // A timeout passes the turn on just as an answer does.
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("2. Frage für Spieler 1"));
  Q().Btn_Stop->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_EQ(Quizboxen.size(), 2);
  EXPECT_EQ(
      Quizboxen[1],
      QStringLiteral("Gewinner ist Spieler 1 !\r\n\r\nSpieler 1 hat 1 Punkte.\r\nSpieler 2 hat 0 Punkte."));
}

TEST_F(GameTest, StopOnTheSetUpScreenDoesNothingAndInAGameShowsTheResultSoFar) {
  Quiz_Oeffnen();
  Q().Btn_Stop->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(Quizboxen.isEmpty());
  EXPECT_TRUE(Klaenge().isEmpty());
  Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Part of the time has to be gone so that the stop falls into a running question.
  Ticks(42);
  media->clearLog();
  Q().Btn_Stop->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Klaenge(), QStringList{"richtig"});
  ASSERT_EQ(Quizboxen.size(), 1);
  EXPECT_EQ(Quizboxen[0],
            QStringLiteral("Spieler 1 hat 0 Punkte.\r\n\r\nBeantwortete Fragen: 0\r\nDavon richtig: 0"));
  EXPECT_TRUE(Einstellungen_sichtbar());
  EXPECT_EQ(Restfragen_Spieler1, 10);  // the running question does not count
}

TEST_F(GameTest, StartDoesNothingWhileAQuestionRunsAndRestartsFromZeroAfterAnAnswer) {
  Spiel(1);
  // Five ticks bring 300 down to 295. If the second start were not ignored, the count would be
  // back at 300.
  Ticks(5);
  Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Restzeit_Zehntel, 295);
  Antwort(Richtige_Antwort());
  ASSERT_EQ(Punkte_Spieler1, 1);
  // Once the question is answered none is running, so the same button now begins a new game and
  // clears points, remaining questions and time.
  Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Punkte_Spieler1, 0);
  EXPECT_EQ(Restfragen_Spieler1, 10);
  EXPECT_EQ(Restzeit_Zehntel, 300);
  EXPECT_TRUE(Frage_laeuft);
}

TEST_F(GameTest, WithoutSoundNothingPlaysAndTheCountdownRunsThrough) {
  Quiz_Oeffnen();
  // The load always turns the sound on, so one click on the switch turns it off.
  Q().lbl_AusAn_Click();
  Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // The 300 ticks pass both changes of music and the timeout. With the sound off these steps stay
  // silent, but the box still has to come.
  Ticks(300);
  EXPECT_EQ(Quizboxen.size(), 1);
  Weiter();
  Antwort(Richtige_Antwort());
  EXPECT_TRUE(Klaenge().isEmpty());
}

TEST_F(GameTest, ATenSecondQuestionCountsFromTenToZeroWithoutAGong) {
  Spiel(1, 0, 0);
  EXPECT_EQ(Zeit_pro_Frage, 10);
  // Ten seconds are 100 tenths, the stretch of the third piece, so the game starts with it
  // directly.
  EXPECT_EQ(Klaenge(), (QStringList{"richtig", "mus3 loop"}));
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("10"));
  media->clearLog();
  // The count starts at 100 tenths, where a longer question would sound the gong. Beginning there
  // is not a change, so only the timeout is heard.
  Ticks(100);
  EXPECT_EQ(Q().lbl_Restzeit->Caption(), QStringLiteral("0"));
  EXPECT_EQ(Klaenge(), QStringList{"timeout wait"});
  EXPECT_EQ(Quizboxen.size(), 1);
}

TEST_F(GameTest, ATwentySecondQuestionStartsWithTheSecondMusic) {
  Spiel(1, 0, 1);
  // Twenty seconds begin at 200 tenths with the second piece; the one change left is the one at
  // 100.
  EXPECT_EQ(Klaenge(), (QStringList{"richtig", "mus2 loop"}));
  media->clearLog();
  Ticks(100);
  EXPECT_EQ(Klaenge(), (QStringList{"gong wait", "mus3 loop"}));
}

TEST_F(GameTest, BackOpensTheMainWindowOnItsFirstRowAndUnloadsTheQuiz) {
  b.setProgramm("Starteintrag", "erster");
  b.addHeadword({.druckwort = "Erster", .artikel = "Text."});
  Quiz_Oeffnen();
  // The main window must not be loaded yet, or its being visible later would not show that the
  // button opened it.
  ASSERT_FALSE(Kernbuch_Inneres().isLoaded());
  Q().Btn_Zurueck->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(Q().isLoaded());
  EXPECT_TRUE(Kernbuch_Inneres().Visible());
  // One entry in the history, so the start row was opened exactly once.
  EXPECT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Text, QStringLiteral("Erster"));
}

TEST_F(GameTest, CloseAsksTheExitQuestionOverTheQuizWithoutLookingAtItsFlag) {
  Quiz_Oeffnen();
  // The flag claims that the exit window is already open. The button must ask all the same.
  Beenden_offen = true;
  plat::Form* besitzer = nullptr;
  bei_Box = [&](plat::ModalRequest& r) {
    // The owner is taken while the window is open; the quiz page has to own it so that the
    // question stands over the quiz.
    if (r.form == &frm_Beenden_()) besitzer = r.owner;
  };
  Q().btn_Ende->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Fenster, QStringList{"frm_Beenden"});
  EXPECT_EQ(besitzer, &Q());
}

}  // namespace
}  // namespace quiztest
