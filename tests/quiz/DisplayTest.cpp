// The display of a question (numbers, category band, picture and sound from
// media disc 2, answers in random order, hover colour) and its article
// information with the link into the article window.
#include <QFile>

#include "QuizTestSupport.h"
#include "platform/core/Numbers.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_CD_Suchen.h"
#include "tools/media/Pictures.h"

namespace quiztest {
namespace {

// Draws single questions without playing a game. The tests fill the store through b, Zeigen sets
// the game's globals by hand and calls Frage_anzeigen directly, and the results are read back from
// the labels, the picture boxes, the media log and the recorded windows. Because the start button
// is bypassed, no countdown begins, so a test that needs a running question sets Frage_laeuft
// itself.
class DisplayTest : public QuizTest {
 protected:
  // Shows the first row as question number `nummer` of `spieler`.
  void Zeigen(int spieler = 1, int nummer = 1) {
    Quiz_Oeffnen();
    Aktueller_Spieler = spieler;
    Fragen_pro_Spieler = 10;
    // The remaining count includes the question on show, so number 1 leaves 10 and number 5 leaves
    // 6. Both players get the same count, which keeps the number independent of the player chosen.
    Restfragen_Spieler1 = Restfragen_Spieler2 = 10 - nummer + 1;
    RS_Quizfragen->MoveFirst();
    // The load leaves the question area hidden and showing it is part of starting a game, so it is
    // done here by hand.
    Q().Fragen_Container->show();
    Q().Frage_anzeigen();
  }
  // Stores question 1 with an optional picture and sound. The names go into the store without
  // folder or extension; the files are written below CD1 with .jpg and .mp3 added. An empty name
  // writes no file.
  void Frage_mit(const QString& pic, const QString& snd, const QString& info = {}) {
    tools::QuizQuestion q = Frage(1, info);
    q.pic = pic;
    q.snd = snd;
    b.addQuizQuestion(q);
    if (!pic.isEmpty())
      b.addFile(QStringLiteral("CD1/MM_Medien/Quiz/Bilder/") + pic + QStringLiteral(".jpg"),
                [](const QString& p) {
                  // The size 120 x 90 is read back from the picture box by the picture test;
                  // change both together.
                  tools::writePicture(p, QStringLiteral("Bild"), {120, 90});
                });
    if (!snd.isEmpty())
      b.addFile(QStringLiteral("CD1/MM_Medien/Quiz/Sounds/") + snd + QStringLiteral(".mp3"),
                [](const QString& p) { tools::writeWav(p, tools::SoundKind::Melody, 300); });
  }
  // Answers the question on show correctly, which is the moment the article information appears.
  // The flag has to be set first: Zeigen does not start the question, and a click on an answer is
  // ignored while none runs.
  void Antworten_lassen() {
    Frage_laeuft = true;
    Q().lbl_Antwort(Richtige_Antwort())->fireClick();
  }
};

TEST_F(DisplayTest, AQuestionWithoutMediaTouchesNoDisc) {
  b.addQuizQuestion(Frage(1));
  Zeigen();
  EXPECT_TRUE(Fenster.isEmpty());
  EXPECT_TRUE(Hinweise.isEmpty());
  EXPECT_TRUE(Mediabefehle().isEmpty());
  EXPECT_TRUE(Q().pic_Hintergrund->isHidden());
  EXPECT_TRUE(Q().Info->isHidden());
  EXPECT_TRUE(Q().btn_Weiter->isHidden());
  // Drawing a question does not start it; the flag and the timer stay off until the start button's
  // path sets them.
  EXPECT_FALSE(Frage_laeuft);
  EXPECT_FALSE(Q().Timer1->Enabled());
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 1"));
  // The question label is placed by its lower edge, 20 above the first answer, so its top follows
  // from its height.
  EXPECT_DOUBLE_EQ(Q().lbl_Frage->Top() + Q().lbl_Frage->Height(), Q().lbl_Antwort(0)->Top() - 20);
  EXPECT_DOUBLE_EQ(Q().lbl_Fragenr->Top(), Q().lbl_Spieler(0)->Top());
  EXPECT_DOUBLE_EQ(Q().btn_Weiter->Top(), Q().lbl_Spieler(1)->Top());
  EXPECT_EQ(Q().Farbschema_RGB, plat::rgb(32, 0, 170));
  // The category band of B_ID 1 from the support folder, the marks from the bitmap folder.
  const QImage band(folder + QStringLiteral("/Support/schrift1.bmp"));
  // QImage compares images of different formats as unequal, so both sides are brought to one
  // format before their pixels are compared.
  EXPECT_EQ(Q().pic_Gebiet->picture().image().convertToFormat(QImage::Format_RGB32),
            band.convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(Q().pic_Gebiet->isHidden());
  // Before an answer the dots are shown and the ticks and crosses are hidden, but the tick
  // pictures are already loaded at their box size.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Q().pic_Fragepunkt(i)->Visible());
    EXPECT_FALSE(Q().pic_Haken(i)->Visible());
    EXPECT_FALSE(Q().pic_Kreuz(i)->Visible());
    EXPECT_EQ(Q().pic_Haken(i)->picture().size(), QSize(28, 30));
  }
}

// The bitmap folders' marks are larger than the boxes (the dot is the ring's
// 16 x 16 or 20 x 20 dot); each box shows its mark whole, at its own size.
TEST_F(DisplayTest, TheMarksAreDrawnAtTheSizeOfTheirBoxesAtBothDesigns) {
  b.addQuizQuestion(Frage(1));
  for (const int w : {800, 1024}) {
    // The screen size has to be set before Zeigen opens the page, because the load picks the
    // design from it.
    breite = w;
    hoehe = w == 800 ? 600 : 768;
    Zeigen();
    for (plat::PictureBox* p :
         {Q().pic_Fragepunkt(0), Q().pic_Haken(0), Q().pic_Kreuz(0), Q().pic_Haken(3)}) {
      EXPECT_EQ(p->picture().size(), p->size()) << p->objectName().toStdString() << " at " << w;
      // The mark's colour reaches the middle and stays off the corners: the whole mark, not a clipped piece.
      const QImage bild = p->picture().image();
      EXPECT_NE(bild.pixel(bild.width() / 2, bild.height() / 2), bild.pixel(0, 0)) << w;
    }
    // The expected sizes are the same in both rounds, so the marks do not follow the scale: a tick
    // stays 28 x 30 at 1024 instead of growing to about 36 x 38.
    EXPECT_EQ(Q().pic_Fragepunkt(2)->size(), QSize(12, 12));
    EXPECT_EQ(Q().pic_Haken(1)->size(), QSize(28, 30));
    EXPECT_EQ(Q().pic_Kreuz(1)->size(), QSize(30, 30));
    // Puts a dot, a tick and a cross side by side for the screenshot only; the checks are done by
    // now.
    Q().pic_Fragepunkt(3)->hide();
    Q().pic_Haken(3)->show();
    Q().pic_Kreuz(2)->show();
    Bildschirmfoto(Q().window(), QStringLiteral("Marken_%1").arg(w));
    // The page must be gone and the globals reset before the next round, or the second width would
    // meet a page laid out for the first.
    Q().Unload();
    Testumgebung_Zuruecksetzen();
    // Set again after the reset, so that the second round also measures its text with the test
    // font at 96 dpi.
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setDpiForTests(96);
  }
}

TEST_F(DisplayTest, TheNumberLineCountsEachPlayersOwnQuestions) {
  b.addQuizQuestion(Frage(1));
  Zeigen(2, 1);
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("1. Frage für Spieler 2"));
  Aktueller_Spieler = 1;
  // With 10 questions per player and 6 left, the number is 10 - 6 + 1 = 5. Player 2 still has 10
  // left, so a 5 in the caption shows that the count of the current player is used.
  Restfragen_Spieler1 = 6;
  // The score line of player 2 must show these points although player 1 is the one to play.
  Punkte_Spieler2 = 3;
  Q().Frage_anzeigen();
  EXPECT_EQ(Q().lbl_Fragenr->Caption(), QStringLiteral("5. Frage für Spieler 1"));
  EXPECT_EQ(Q().lbl_Spieler(1)->Caption(), QStringLiteral("Spieler 2 hat 3 Fragen richtig beantwortet."));
}

TEST_F(DisplayTest, TheAnswersComeInRandomOrderWithTheCorrectOneTagged) {
  b.addQuizQuestion(Frage(1));
  Zeigen();
  int platz[4] = {0, 0, 0, 0};
  for (int n = 0; n < 200; ++n) {
    Q().Frage_anzeigen();
    QStringList texte;
    for (int i = 0; i < 4; ++i) {
      texte << Q().lbl_Antwort(i)->Caption();
      // The tagged answer must not be recognisable by its colour before the player has chosen.
      EXPECT_EQ(Q().lbl_Antwort(i)->ForeColor(), 0);
    }
    // The index of the correct answer is asked anew after each drawing, since it moves with the
    // shuffled texts.
    const int r = Richtige_Antwort();
    ++platz[r];
    EXPECT_EQ(texte[r], QStringLiteral("Richtig 1"));
    // Sorting loses the places, so the check of the tagged place comes before it. Afterwards the
    // list shows that no answer was lost or doubled, whatever the order was.
    texte.sort();
    ASSERT_EQ(texte, (QStringList{"Falsch 1 a", "Falsch 1 b", "Falsch 1 c", "Richtig 1"}));
  }
  // An even shuffle puts the correct answer about 50 times in each place over 200 drawings. The
  // bound of 20 lies far enough below that for chance not to fail the test, while a fixed place or
  // one that is never used does.
  for (int i = 0; i < 4; ++i) EXPECT_GT(platz[i], 20) << i;
}

TEST_F(DisplayTest, APictureStandsBelowTheRingWithItsRightEdgeAtDotNine) {
  Frage_mit(QStringLiteral("bild"), QString());
  Zeigen();
  EXPECT_FALSE(Q().pic_Hintergrund->isHidden());
  EXPECT_EQ(Q().pic_Hintergrund->picture().size(), QSize(120, 90));
  // Dot 6 is the lowest of the ring. At the 800 design it stands at 72, so the picture starts at
  // 102.
  EXPECT_DOUBLE_EQ(Q().pic_Hintergrund->Top(), Q().pic_Zeit_Punkt(6)->Top() + 30);
  // The picture is placed by its right edge: with dot 9 near 729 and a width of 120, its left edge
  // comes to about 609. A wider picture grows to the left, away from the ring.
  EXPECT_DOUBLE_EQ(Q().pic_Hintergrund->Left() + Q().pic_Hintergrund->Width(), Q().pic_Zeit_Punkt(9)->Left());
  EXPECT_TRUE(Hinweise.isEmpty());
  Bildschirmfoto(Q().window(), QStringLiteral("frage_mit_bild"));
}

TEST_F(DisplayTest, TheQuestionsSoundPlaysUntilTheBoxIsClosedAndTheCountdownWaits) {
  Frage_mit(QString(), QStringLiteral("klang"));
  // This test goes through the start button instead of Zeigen, because it has to see the countdown
  // held back and then started.
  Quiz_Oeffnen();
  // Starts as true so that the test fails if no box opens and the callback never runs.
  bool lief = true;
  QStringList waehrend;
  // Runs while the box is open, the only moment at which the waiting countdown and the sound still
  // playing can be seen.
  bei_Box = [&](plat::ModalRequest&) {
    lief = Frage_laeuft || Q().Timer1->Enabled();
    waehrend = Mediabefehle();
  };
  Q().Btn_Start->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Hinweise, QStringList{"\r\nDrücken Sie 'Okay' um die Klangwiedergabe zu beenden."});
  EXPECT_FALSE(lief);
  EXPECT_EQ(waehrend, (QStringList{"open media", "play media"}));
  // Stop and close are missing from the list taken during the box, so they were sent after it was
  // closed.
  EXPECT_EQ(Mediabefehle(), (QStringList{"open media", "play media", "stop media", "close media"}));
  EXPECT_TRUE(media->log()
                  .filter(QStringLiteral("open media mpegvideo"))
                  .first()
                  .contains(QStringLiteral("CD1/MM_Medien/Quiz/Sounds/klang.mp3")));
  // The time for the answer starts to run only once the sound has been dismissed.
  EXPECT_TRUE(Frage_laeuft);
  EXPECT_TRUE(Q().Timer1->Enabled());
}

TEST_F(DisplayTest, ACancelledDiscPromptSkipsPictureAndSoundAndAsksForEach) {
  Frage_mit(QStringLiteral("bild"), QStringLiteral("klang"));
  // The start is split in two so that the disc's marker file can be removed before the quiz page
  // is opened.
  Starten(false);
  QFile::remove(folder + QStringLiteral("/CD1/MM_Medien/CD_2.ID"));
  Quiz_starten();
  // Drops the fixture's own hook so that the one below answers the modal windows and cancels the
  // disc prompt.
  hook.reset();
  int aufforderungen = 0;
  plat::ModalHook abbrechen([&](plat::ModalRequest& r) {
    if (auto* cd = dynamic_cast<frm_CD_Suchen*>(r.form)) {
      ++aufforderungen;
      cd->btn_Abbrechen->fireClick();
    }
    return 0;
  });
  Aktueller_Spieler = 1;
  RS_Quizfragen->MoveFirst();
  Q().Frage_anzeigen();
  // One prompt for the picture and one for the sound: cancelling the first is not remembered for
  // the second.
  EXPECT_EQ(aufforderungen, 2);
  EXPECT_TRUE(Q().pic_Hintergrund->isHidden());
  EXPECT_TRUE(Mediabefehle().isEmpty());
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 1"));  // the rest is shown
}

// Names from the store may not leave their folders; the rest of the question is shown.
TEST_F(DisplayTest, MediaNamesThatLeaveTheirFolderAreNotOpened) {
  tools::QuizQuestion q = Frage(1);
  // The picture name climbs with backslashes and the sound name with forward slashes, so both
  // kinds of separator are covered.
  q.pic = QStringLiteral("..\\..\\..\\Support\\schrift1");
  q.snd = QStringLiteral("../../klang");
  b.addQuizQuestion(q);
  b.addFile(QStringLiteral("klang.mp3"),
            [](const QString& p) { tools::writeWav(p, tools::SoundKind::Melody, 300); });
  Zeigen();
  EXPECT_TRUE(Q().pic_Hintergrund->picture().isNull());
  EXPECT_TRUE(Mediabefehle().isEmpty());
  // The names are passed over silently; the player gets no message about them.
  EXPECT_TRUE(Hinweise.isEmpty());
  EXPECT_EQ(Q().lbl_Frage->Caption(), QStringLiteral("Frage 1"));
}

TEST_F(DisplayTest, TheAnswerUnderThePointerIsColouredOnlyWhileTheQuestionRuns) {
  b.addQuizQuestion(Frage(1));
  Zeigen();
  // Zeigen leaves the question stopped, and the hover colour depends on this flag.
  Frage_laeuft = true;
  Q().lbl_Antwort(2)->fireMouseMove(0, 0, 1, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Q().lbl_Antwort(i)->ForeColor(), i == 2 ? plat::rgb(32, 0, 170) : 0);
  // Moving onto the area around the answers takes the colour off again; the label gets no leave
  // event of its own here.
  Q().Fragen_Container->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Q().lbl_Antwort(2)->ForeColor(), 0);
  Frage_laeuft = false;
  Q().lbl_Antwort(1)->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Q().lbl_Antwort(1)->ForeColor(), 0);
}

TEST_F(DisplayTest, NoInformationLeavesTheBoxHidden) {
  b.addQuizQuestion(Frage(1));
  Zeigen();
  // Answering is what would open the information box, so the check before this step would prove
  // nothing.
  Antworten_lassen();
  EXPECT_TRUE(Q().Info->isHidden());
}

TEST_F(DisplayTest, InformationWithoutLinksHasNoHeading) {
  b.addQuizQuestion(Frage(1, QStringLiteral("Nur <B_F>Text<D>.")));
  Zeigen();
  Antworten_lassen();
  EXPECT_FALSE(Q().Info->isHidden());
  // The heading depends on links, not on the text being there: this information has markup and
  // text but no link, and is shown without it.
  EXPECT_FALSE(Seiten_Arbeitstext().contains(QStringLiteral("Im Lexikon:")));
  EXPECT_TRUE(Seiten_Arbeitstext().contains(QStringLiteral("Text")));
}

// Adds a headword and a question whose information holds both an article link and a jump. Drawing
// the information records a region per link: the article link gets the target XXX followed by the
// article's id, the jump GO_2 the target REF2. The tests aim their mouse events at these regions.
class InfoLinkTest : public DisplayTest {
 protected:
  qint64 artikel = 0;
  void SetUp() override {
    DisplayTest::SetUp();
    // The headword has to be stored first, because its id becomes part of the link in the
    // question's information.
    artikel = b.addHeadword({.druckwort = "Haus", .artikel = "Ein Haus."});
    b.addQuizQuestion(Frage(1, QStringLiteral("Siehe <L_%1>Haus<END>, <GO_2>Sprung<END>.").arg(artikel)));
  }
  // Returns the centre of the first recorded region with this target; x1 = 10 and x2 = 50 would
  // give x = 30. Only the first Link_Anzahl entries are looked at. Without a match it records a
  // failure and returns the point (0, 0), and the calling test goes on.
  QPointF Mitte(const QString& ziel) {
    for (int i = 0; i < Link_Anzahl; ++i)
      if (Link_Bereiche[size_t(i)].Ziel == ziel)
        return {(Link_Bereiche[size_t(i)].x1 + Link_Bereiche[size_t(i)].x2) / 2,
                (Link_Bereiche[size_t(i)].y1 + Link_Bereiche[size_t(i)].y2) / 2};
    ADD_FAILURE() << "no link " << ziel.toStdString();
    return {};
  }
};

TEST_F(InfoLinkTest, AnArticleLinkOpensTheArticleWindowWithoutLinksAndDrawsTheInformationAgain) {
  Zeigen();
  Antworten_lassen();
  EXPECT_TRUE(Seiten_Arbeitstext().startsWith(QStringLiteral("<B_K>Im Lexikon:<D><NZ>Siehe")));
  const QString ziel = QStringLiteral("XXX%1").arg(artikel);
  // Taken before the click, because the replacement below empties the regions.
  const QPointF p = Mitte(ziel);
  QList<long> ids;
  plat::Form* besitzer = nullptr;
  bool gesperrt = false;
  auto a = Aufrufe.Artikel_Anzeigen.Ersetzen([&](long id) {
    ids << id;
    // Notes the lock while the article is being drawn; it has to be on during the call and off
    // again afterwards.
    gesperrt = Links_Gesperrt;
    Link_Bereiche_Leeren();  // the article window's own drawing replaces the regions
  });
  auto z = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form* f) { besitzer = f; });
  Q().Info->fireMouseMove(0, 0, p.x(), p.y());
  EXPECT_EQ(Q().Info->MousePointer(), plat::vbArrowQuestion);
  // The right button follows the link as well; the left one is used in the jump test below.
  Q().Info->fireMouseDown(plat::vbRightButton, 0, p.x(), p.y());
  EXPECT_EQ(ids, QList<long>{long(artikel)});
  EXPECT_TRUE(gesperrt);
  EXPECT_EQ(besitzer, &Q());
  EXPECT_FALSE(Links_Gesperrt);
  // The replacement has emptied the regions, so a hit at the old point proves that the page drew
  // its information again after the article window was shown.
  EXPECT_EQ(Link_Treffer(p.x(), p.y()), ziel);  // recorded anew
  Q().Info->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Q().Info->MousePointer(), plat::vbArrow);
}

TEST_F(InfoLinkTest, AJumpOrAPlaceWithoutALinkDoesNothing) {
  Zeigen();
  Antworten_lassen();
  // One counter serves both calls, so neither may happen for the test to pass.
  int aufrufe = 0;
  auto a = Aufrufe.Artikel_Anzeigen.Ersetzen([&](long) { ++aufrufe; });
  auto z = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form*) { ++aufrufe; });
  // The jump does have a recorded region, so this click lands on a link and is still ignored
  // because of its target.
  const QPointF p = Mitte(QStringLiteral("REF2"));
  Q().Info->fireMouseDown(plat::vbLeftButton, 0, p.x(), p.y());
  Q().Info->fireMouseDown(plat::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(aufrufe, 0);
}

TEST_F(InfoLinkTest, AFailingArticleWindowLeavesLinksOn) {
  Zeigen();
  Antworten_lassen();
  auto a = Aufrufe.Artikel_Anzeigen.Ersetzen([](long) { throw plat::Error(QStringLiteral("kaputt")); });
  const QPointF p = Mitte(QStringLiteral("XXX%1").arg(artikel));
  // The handler is called directly so that the error it passes on can be caught here.
  EXPECT_THROW(Q().Info_MouseDown(p.x(), p.y()), plat::Error);
  // The lock must be lifted on the way out of an error too, or information drawn later would have
  // no working links.
  EXPECT_FALSE(Links_Gesperrt);
}

}  // namespace
}  // namespace quiztest
