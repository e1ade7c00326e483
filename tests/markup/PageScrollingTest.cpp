// Page scrolling on a minimal page host: the arrows and their repeat, the
// track click and drag, the thumb drag, anchor jumps, the redraw permit and
// the redraw the host is asked for at each step.
#include <QTimer>
#include <cmath>

#include "MarkupTestSupport.h"
#include "markup/Seiten_Scrollen.h"
#include "tests/common/Testartikel.h"

namespace markuptest {
namespace {

using Anlass = Seiten_Scrollen::Anlass;

// The page host with the repeat timer and the drag flag a scrolling window has.
class frm_Rollseite : public frm_Testseite {
 public:
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  bool Rollbalken_gezogen = false;
};

// One redraw the host was asked for: why, and the start line it was given.
struct Neuzeichnung {
  Anlass anlass;
  float startzeile;
};

class PageScrollingTest : public MarkupTest {
 protected:
  frm_Rollseite f;
  QString Text = Zeilen(101, 50);
  QList<Neuzeichnung> Neu;

  void SetUp() override {
    MarkupTest::SetUp();
    f.Load();
    f.Timer1->setInterval(300);
    f.Timer1->setEnabled(false);
    f.Darstellen(Text);
    Darstellung_Bereit = true;
  }

  Seiten_Scrollen Scrollen() {
    return {f.Host(), f.Timer1.get(), f.Rollbalken_gezogen, [this](Anlass a) {
              Neu.append({a, Artikel_Startzeile});
              f.Neu_zeichnen(Text);
            }};
  }
  static float groesste() { return Artikel_Zeilenzahl - float(Artikel_Sichtzeilen); }
  double Spur() const { return f.S_HG1->Height(); }
};

TEST_F(PageScrollingTest, TheLayoutLeavesALongArticleToScroll) {
  // 101 lines of 255 twips; 0.95 of the 4500-twip page holds lines 0 to 16.
  EXPECT_EQ(Artikel_Zeilenzahl, 100);
  EXPECT_EQ(Artikel_Sichtzeilen, 16);
  EXPECT_EQ(Sprungziele[1], 50);
  EXPECT_FALSE(f.S_HG1->isHidden());
}

TEST_F(PageScrollingTest, ArrowsStepOneLineWhereThereIsRoom) {
  EXPECT_FALSE(Scrollen().btn_Artikel_Oben_Click());
  EXPECT_TRUE(Neu.isEmpty());
  EXPECT_TRUE(Scrollen().btn_Artikel_Unten_Click());
  EXPECT_TRUE(Scrollen().btn_Artikel_Unten_Click());
  EXPECT_EQ(Artikel_Startzeile, 2);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  ASSERT_EQ(Neu.size(), 2);
  EXPECT_EQ(Neu[1].anlass, Anlass::Schritt);
  EXPECT_EQ(Neu[1].startzeile, 2);
  // The arrows ignore the permit and leave it as it is.
  Darstellung_Bereit = false;
  EXPECT_TRUE(Scrollen().btn_Artikel_Oben_Click());
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_FALSE(Darstellung_Bereit);
  // At the greatest start line (100 - 16) the down arrow does nothing.
  Artikel_Startzeile = 84;
  Neu.clear();
  EXPECT_FALSE(Scrollen().btn_Artikel_Unten_Click());
  EXPECT_EQ(Artikel_Startzeile, 84);
  EXPECT_TRUE(Neu.isEmpty());
}

TEST_F(PageScrollingTest, AHeldArrowRepeatsEvery10msUntilItsRelease) {
  EXPECT_FALSE(Scrollen().Wiederholen());  // nothing held
  EXPECT_EQ(f.Timer1->Interval(), 300);
  Scrollen().btn_Artikel_Unten_MouseDown();
  EXPECT_EQ(Artikel_Scrollrichtung, 1);
  EXPECT_TRUE(f.Timer1->Enabled());
  EXPECT_TRUE(Scrollen().Wiederholen());
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_EQ(f.Timer1->Interval(), 10);
  Scrollen().btn_Artikel_MouseUp();
  EXPECT_EQ(Artikel_Scrollrichtung, 0);
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_EQ(f.Timer1->Interval(), 300);
  // Held at the top: the ticks go on without a step or a redraw.
  Artikel_Startzeile = 0;
  Neu.clear();
  Scrollen().btn_Artikel_Oben_MouseDown();
  EXPECT_EQ(Artikel_Scrollrichtung, -1);
  EXPECT_TRUE(Scrollen().Wiederholen());
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(f.Timer1->Interval(), 10);
  EXPECT_TRUE(f.Timer1->Enabled());
  EXPECT_TRUE(Neu.isEmpty());
}

TEST_F(PageScrollingTest, TrackClickCentresThePageOnTheClickedLine) {
  struct Fall {
    double anteil;
    float erwartet;
  };
  // Fix(share x 100 - 8), held between 0 and 84.
  for (const Fall& c : {Fall{0.5, 42}, Fall{0.25, 17}, Fall{0.0, 0}, Fall{1.0, 84}}) {
    Darstellung_Bereit = true;
    Neu.clear();
    Scrollen().S_HG1_MouseDown(c.anteil * Spur());
    EXPECT_EQ(Artikel_Startzeile, c.erwartet) << c.anteil;
    EXPECT_NEAR(f.S_VG1->Top(), c.erwartet / 100 * f.S_HG1->ScaleHeight(), 0.01) << c.anteil;
    EXPECT_FALSE(Darstellung_Bereit);
    EXPECT_TRUE(f.Rollbalken_gezogen);
    ASSERT_EQ(Neu.size(), 1);
    EXPECT_EQ(Neu[0].anlass, Anlass::Schritt);
    Scrollen().Rollbalken_MouseUp();
    EXPECT_FALSE(f.Rollbalken_gezogen);
  }
}

TEST_F(PageScrollingTest, TrackWithoutThePermitOnlyStartsTheDrag) {
  Darstellung_Bereit = false;
  Scrollen().S_HG1_MouseDown(Spur() / 2);
  EXPECT_TRUE(f.Rollbalken_gezogen);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  Scrollen().S_HG1_MouseMove(Spur() / 2);
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_TRUE(Neu.isEmpty());
  // The permit timer's tick lets the next move draw.
  Seiten_Scrollen::Darstellung_Erlauben();
  Scrollen().S_HG1_MouseMove(Spur() / 2);
  EXPECT_EQ(Artikel_Startzeile, 42);
  ASSERT_EQ(Neu.size(), 1);
  EXPECT_EQ(Neu[0].anlass, Anlass::Ziehen);
  EXPECT_FALSE(Darstellung_Bereit);
}

TEST_F(PageScrollingTest, MovesWithoutAPressDoNothing) {
  Scrollen().S_HG1_MouseMove(Spur() / 2);
  Scrollen().S_VG1_MouseMove(Spur() / 2);
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_TRUE(Darstellung_Bereit);
  EXPECT_TRUE(Neu.isEmpty());
}

TEST_F(PageScrollingTest, ThumbDragHandsTheUntruncatedLineToTheRedraw) {
  Scrollen().S_VG1_MouseDown();
  EXPECT_TRUE(f.Rollbalken_gezogen);
  EXPECT_TRUE(Neu.isEmpty());  // the press alone does not move the page
  const double top = f.S_VG1->Top();
  const double y = Spur() * 0.4037;
  Scrollen().S_VG1_MouseMove(y);
  const float erwartet = float((top + y) / Spur() * 100 - 8);
  ASSERT_EQ(Neu.size(), 1);
  EXPECT_EQ(Neu[0].anlass, Anlass::Ziehen);
  EXPECT_FLOAT_EQ(Neu[0].startzeile, erwartet);
  EXPECT_NE(Neu[0].startzeile, std::trunc(erwartet));
  // The renderer truncated it and placed the thumb.
  EXPECT_EQ(Artikel_Startzeile, std::trunc(erwartet));
  EXPECT_GT(f.S_VG1->Top(), top);
  // Beyond the foot of the track the page stops at the last page.
  Darstellung_Bereit = true;
  Scrollen().S_VG1_MouseMove(2 * Spur());
  EXPECT_EQ(Artikel_Startzeile, 84);
}

TEST_F(PageScrollingTest, AReleaseHandledDuringADragStepPreventsItsRedraw) {
  Scrollen().S_HG1_MouseDown(0);
  Darstellung_Bereit = true;
  Neu.clear();
  QTimer::singleShot(0, [this] { Scrollen().Rollbalken_MouseUp(); });
  Scrollen().S_HG1_MouseMove(Spur() / 2);
  EXPECT_EQ(Artikel_Startzeile, 42);
  EXPECT_FALSE(f.Rollbalken_gezogen);
  EXPECT_TRUE(Neu.isEmpty());
}

TEST_F(PageScrollingTest, AnchorJumpGoesToTheAnchorWithinThePagesLimits) {
  Scrollen().Anker_Anspringen(1);
  EXPECT_EQ(Artikel_Startzeile, 50);
  EXPECT_FALSE(Darstellung_Bereit);
  ASSERT_EQ(Neu.size(), 1);
  EXPECT_EQ(Neu[0].anlass, Anlass::Sprung);
  EXPECT_NEAR(f.S_VG1->Top(), 0.5 * f.S_HG1->ScaleHeight(), 0.01);
  // Without the permit the line is stored, unclamped, and nothing is drawn.
  Sprungziele[2] = 5000;
  Scrollen().Anker_Anspringen(2);
  EXPECT_EQ(Artikel_Startzeile, 5000);
  EXPECT_EQ(Neu.size(), 1);
  // With it, a line beyond the last page shows the last page.
  Darstellung_Bereit = true;
  Scrollen().Anker_Anspringen(2);
  EXPECT_EQ(Artikel_Startzeile, 84);
  // Anchors outside 0 to 200 have no line: nothing happens.
  Darstellung_Bereit = true;
  for (double n : {-1.0, 201.0, 250.0}) Scrollen().Anker_Anspringen(n);
  EXPECT_EQ(Artikel_Startzeile, 84);
  EXPECT_EQ(Neu.size(), 2);
  EXPECT_TRUE(Darstellung_Bereit);
}

TEST_F(PageScrollingTest, AOneLineTextKeepsItsThumbAtTheTop) {
  Text = QStringLiteral("Eine Zeile.");
  f.Darstellen(Text);
  ASSERT_EQ(Artikel_Zeilenzahl, 0);
  Sprungziele[1] = 3;
  Scrollen().Anker_Anspringen(1);
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(f.S_VG1->Top(), 0);
  EXPECT_FALSE(Scrollen().btn_Artikel_Unten_Click());
}

}  // namespace
}  // namespace markuptest
