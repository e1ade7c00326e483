// Page scrolling: arrows with their repeat through Timer1 up to the article's
// ends, the track click and drag, the thumb drag, the outline jumps, the
// redraw permit that Timer2 gives back, and a one-line article.
#include <QTimer>
#include <cmath>

#include "KernbuchTestSupport.h"
#include "tests/common/Testartikel.h"

namespace kb {
namespace {

// Starts each test on the first line of a long article in list row 0, with a one-line article
// waiting in row 1. The tests fire control events or call the timer handlers directly, then read
// the shared scroll state (Artikel_Startzeile, Darstellung_Bereit, Artikel_Scrollrichtung) and the
// page canvas.
class ScrollTest : public KernbuchTest {
 protected:
  qint64 lang = 0, kurz = 0;
  void SetUp() override {
    // Both headwords go into b before Starten(), so the started window already lists them. The
    // asserted page tag makes sure that the long article is open before a test scrolls.
    KernbuchTest::SetUp();
    tools::Headword a;
    a.druckwort = QStringLiteral("Anfang");
    a.artikel = Zeilen(101, 50);
    lang = b.addHeadword(a);
    tools::Headword z;
    z.druckwort = QStringLiteral("Zeile");
    z.artikel = QStringLiteral("Eine Zeile.");
    kurz = b.addHeadword(z);
    Starten();
    K().Liste_Click(0);
    ASSERT_EQ(K().Seite->Tag(), Id(lang));
  }
  // Greatest start line, at which the last line sits at the bottom of the page: 100 lines with 30
  // visible give 70. It is not clamped at zero, so it only makes sense for articles longer than
  // the page.
  float groesste() const { return Artikel_Zeilenzahl - float(Artikel_Sichtzeilen); }
  // Serves as a witness for drawing: an unchanged revision means the page was not redrawn. Tests
  // compare it only for equality, so the size of a change doesn't matter.
  quint64 Revision() const { return K().Seite->canvas().revision(); }
};

TEST_F(ScrollTest, ArrowsStepOneLineWithinTheArticle) {
  // The steps below need room for two lines down from 0 and one line up from the end.
  ASSERT_GT(groesste(), 10);
  EXPECT_FALSE(K().S_HG1->isHidden());
  const quint64 vorher = Revision();
  K().btn_Artikel_Oben->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(Revision(), vorher);
  // Both down buttons, index 0 and 1, step by one line, so the start line goes from 0 to 2.
  K().btn_Artikel_Unten(0)->fireClick();
  K().btn_Artikel_Unten(1)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 2);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  EXPECT_NE(Revision(), vorher);
  // Set directly to reach the end without clicking there; the down arrow must then stay put and
  // the up arrow must still step.
  Artikel_Startzeile = groesste();
  K().btn_Artikel_Unten(0)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, groesste());
  K().btn_Artikel_Oben->fireClick();
  EXPECT_EQ(Artikel_Startzeile, groesste() - 1);
}

TEST_F(ScrollTest, HeldArrowRepeatsEvery10msAfterThePress) {
  // The press only sets the direction and arms the timer with 300 ms; the first line comes with
  // the first tick, which shortens the interval to 10 ms.
  K().btn_Artikel_Unten(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Artikel_Scrollrichtung, 1);
  EXPECT_TRUE(K().Timer1->Enabled());
  EXPECT_EQ(K().Timer1->Interval(), 300);
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  EXPECT_EQ(K().Timer1->Interval(), 10);
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 2);
  // The release must also restore the 300 ms, otherwise the next press would repeat without its
  // initial delay.
  K().btn_Artikel_Unten(1)->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Artikel_Scrollrichtung, 0);
  EXPECT_FALSE(K().Timer1->Enabled());
  EXPECT_EQ(K().Timer1->Interval(), 300);
  // Held at the top: the timer ticks on without stepping.
  Artikel_Startzeile = 0;
  K().btn_Artikel_Oben->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Taken after the press, so that the comparison covers the tick alone.
  const quint64 oben = Revision();
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(Revision(), oben);
  EXPECT_TRUE(K().Timer1->Enabled());
  EXPECT_EQ(K().Timer1->Interval(), 10);
  K().btn_Artikel_Oben->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
}

TEST_F(ScrollTest, HeldDownArrowScrollsOneLinePerTickUntilTheEndAndTicksOnWithoutDrawing) {
  const float ende = groesste();
  K().Timer1->setEnabled(true);
  // Direction 1 scrolls down and -1 up, as set here without a press. The loop below relies on each
  // tick moving the line on, and the exact match afterwards shows that the last step does not
  // overshoot.
  Artikel_Scrollrichtung = 1;
  while (Artikel_Startzeile < ende) K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende);
  const quint64 bild = Revision();
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende);
  EXPECT_EQ(Revision(), bild);
  EXPECT_TRUE(K().Timer1->Enabled());
  // The timer was never stopped at the end, so reversing the direction is enough to scroll back.
  Artikel_Scrollrichtung = -1;
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende - 1);
  EXPECT_NE(Revision(), bild);
}

TEST_F(ScrollTest, WithoutAHeldArrowTheFirstTickStopsTheTimer) {
  // No arrow is pressed, so the direction is still 0 and the handler switches its own timer off.
  K().Timer1->setEnabled(true);
  K().Timer1_Timer();
  EXPECT_FALSE(K().Timer1->Enabled());
}

TEST_F(ScrollTest, TrackClickCentresThePageOnTheClickedLine) {
  const double h = K().S_HG1->Height();
  struct Fall {
    double anteil;
    float erwartet;
  };
  // The clicked line minus half a page, cut to a whole line: with 100 lines and 30 visible, 50 -
  // 15 = 35. A click at the top would give -15 and is held at 0; one at the bottom would give 85
  // and is held at 70.
  const float mitte = float(std::trunc(0.5 * Artikel_Zeilenzahl - Artikel_Sichtzeilen / 2.0));
  for (const Fall& f : {Fall{0.5, mitte}, Fall{0.0, 0.0f}, Fall{1.0, groesste()}}) {
    // Each click uses up the permit, so every case needs a new one.
    Darstellung_Bereit = true;
    K().S_HG1->fireMouseDown(plat::vbLeftButton, 0, 100, f.anteil * h);
    EXPECT_FLOAT_EQ(Artikel_Startzeile, f.erwartet) << f.anteil;
    EXPECT_NEAR(K().S_VG1->Top(), Artikel_Startzeile / Artikel_Zeilenzahl * K().S_HG1->ScaleHeight(), 0.01);
    EXPECT_FALSE(Darstellung_Bereit);
    EXPECT_TRUE(K().Rollbalken_gezogen);
    K().S_HG1->fireMouseUp(plat::vbLeftButton, 0, 100, f.anteil * h);
    EXPECT_FALSE(K().Rollbalken_gezogen);
  }
}

TEST_F(ScrollTest, WithoutThePermitTrackAndDragDoNothing) {
  Darstellung_Bereit = false;
  const quint64 vorher = Revision();
  K().S_HG1->fireMouseDown(plat::vbLeftButton, 0, 0, K().S_HG1->Height() / 2);
  EXPECT_EQ(Artikel_Startzeile, 0);
  // The press marks the drag even when the page may not move, so the later move needs no second
  // press once the permit is back.
  EXPECT_TRUE(K().Rollbalken_gezogen);
  K().S_HG1->fireMouseMove(plat::vbLeftButton, 0, 0, K().S_HG1->Height() / 2);
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(Revision(), vorher);
  // Timer2 gives the permit back.
  K().Timer2_Timer();
  EXPECT_TRUE(Darstellung_Bereit);
  K().S_HG1->fireMouseMove(plat::vbLeftButton, 0, 0, K().S_HG1->Height() / 2);
  EXPECT_GT(Artikel_Startzeile, 0);
  EXPECT_NE(Revision(), vorher);
}

TEST_F(ScrollTest, ThumbDragKeepsFractionalLinesAndTheRendererTruncates) {
  K().S_VG1->fireMouseMove(plat::vbLeftButton, 0, 0, 10);
  EXPECT_EQ(Artikel_Startzeile, 0);  // no press yet
  K().S_VG1->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  const double y = K().S_HG1->Height() * 0.4037;
  // Read before the move, because the move shifts the thumb and y counts from its old top.
  const double top0 = K().S_VG1->Top();
  K().S_VG1->fireMouseMove(plat::vbLeftButton, 0, 0, y);
  const double expected = (top0 + y) / K().S_HG1->Height() * Artikel_Zeilenzahl;
  // The renderer truncated the fractional start line it was given.
  EXPECT_EQ(Artikel_Startzeile, std::trunc(float(expected - Artikel_Sichtzeilen / 2.0)));
  EXPECT_GT(K().S_VG1->Top(), 0);
  K().S_VG1->fireMouseUp(plat::vbLeftButton, 0, 0, y);
  EXPECT_FALSE(K().Rollbalken_gezogen);
}

TEST_F(ScrollTest, ReleaseHandledDuringTheDragStepPreventsItsRedraw) {
  K().S_HG1->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Darstellung_Bereit = true;
  const quint64 vorher = Revision();
  // The release waits in the event queue, so it can only take effect if the move handler processes
  // events between taking the new line and redrawing.
  QTimer::singleShot(0, [] { K().S_HG1->fireMouseUp(plat::vbLeftButton, 0, 0, 0); });
  K().S_HG1->fireMouseMove(plat::vbLeftButton, 0, 0, K().S_HG1->Height() / 2);
  EXPECT_GT(Artikel_Startzeile, 0);
  EXPECT_FALSE(K().Rollbalken_gezogen);
  EXPECT_EQ(Revision(), vorher);
}

TEST_F(ScrollTest, OutlineJumpGoesToTheAnchorWithinThePagesLimits) {
  ASSERT_EQ(Sprungziele[1], 50);
  K().Gliederung_Item(0)->fireClick();
  // Gliederung_Item(0) uses Sprungziele[1]: the outline items count from 0, the anchors from 1.
  EXPECT_EQ(Artikel_Startzeile, std::min(50.0f, groesste()));
  EXPECT_FALSE(Darstellung_Bereit);
  // Within 50 ms of the last redraw: the line is taken, the page stays; the next arrow steps from it.
  Artikel_Startzeile = 0;
  K().btn_Artikel_Unten(0)->fireClick();
  const quint64 vorher = Revision();
  // The thumb belongs to the drawn page, so it must stay put while only the start line changes.
  const double thumb = K().S_VG1->Top();
  Sprungziele[2] = 30;
  K().Gliederung_Item(1)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 30);
  EXPECT_EQ(Revision(), vorher);
  EXPECT_EQ(K().S_VG1->Top(), thumb);
  K().btn_Artikel_Unten(0)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 31);
  // An anchor beyond the greatest start line shows the last page.
  Darstellung_Bereit = true;
  Sprungziele[3] = 5000;
  K().Gliederung_Item(2)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, groesste());
}

TEST_F(ScrollTest, OutlineJumpRedrawsThePagesArticleAfterTheListScrolled) {
  K().btn_Liste_Unten->show();
  // Moves the list to the short article while the page keeps the long one, so list and page now
  // stand on different headwords.
  K().Listen_Container->setTag(Id(kurz));
  K().Liste_Refresh();
  EXPECT_EQ(K().Seite->Tag(), Id(lang));
  Darstellung_Bereit = true;
  K().Gliederung_Item(0)->fireClick();
  // The jump must bring RS_Artikel back to the page's own article before drawing, or the page
  // would show the list's entry.
  EXPECT_EQ(plat::asLong(RS_Artikel->Field(QStringLiteral("ID"))), lang);
  EXPECT_EQ(Artikel_Startzeile, std::min(50.0f, groesste()));
}

TEST_F(ScrollTest, OneLineArticleHasNoScrollBarAndAJumpKeepsTheThumbAtTheTop) {
  K().Liste_Click(1);
  ASSERT_EQ(K().Seite->Tag(), Id(kurz));
  // With a line count of 0 the thumb's ratio of start line to line count has no value, so the jump
  // below must leave both start line and thumb at 0.
  EXPECT_EQ(Artikel_Zeilenzahl, 0);
  EXPECT_TRUE(K().S_HG1->isHidden());
  Darstellung_Bereit = true;
  Sprungziele[1] = 3;
  K().Gliederung_Item(0)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(K().S_VG1->Top(), 0);
  K().btn_Artikel_Unten(0)->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 0);
}

// Timer2 runs from the load on and gives the redraw permit back with every tick.
TEST_F(KernbuchTest, RedrawTimerTicksEvery50msFromTheLoad) {
  Woerter(2);
  // Has to be set before Starten(), since the test expects Timer2 to be running as soon as the
  // window is loaded.
  timer_halten = false;
  Starten();
  EXPECT_EQ(K().Timer2->Interval(), 50);
  EXPECT_TRUE(K().Timer2->Enabled());
  Darstellung_Bereit = false;
  K().Timer2_Timer();
  EXPECT_TRUE(Darstellung_Bereit);
  EXPECT_TRUE(K().Timer2->Enabled());
}

}  // namespace
}  // namespace kb
