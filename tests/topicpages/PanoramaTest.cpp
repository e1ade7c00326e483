// The sample panorama "Alpenpanorama" (2000 pixels of 50-pixel strips): the
// bar, single steps against a full redraw, the limits, the bar click, and
// hits and pop-ups on a scrolled view; the history between the two pages.
#include <QImage>

#include "Themenseiten_Fixture.h"
#include "shell/mod_Variablen.h"

namespace {

// Opens the sample panorama page before each test and drives the page window's own step methods,
// bar click and timer tick. The offset in panorama pixels is the state they share; the tests read
// it, and in one case set it, through a reference. Drawing is checked by copying the visible part
// of the canvas and comparing it with a complete redraw at the same offset. That redraw paints on
// the same canvas, so a view to be kept has to be copied first.
class PanoramaTest : public Themenseiten_Test {
 protected:
  void SetUp() override {
    Themenseiten_Test::SetUp();
    Beispiel_Starten();
    Seite_Oeffnen(QStringLiteral("Alpenpanorama"));
  }
  static QImage Sicht() { return Seite().HotSpot_Pic->canvas().persistentImage().copy(0, 0, 800, 450); }
  // What a full redraw shows at the current offset.
  static QImage Neu_Gezeichnet() {
    Seite().Panorama_Zeichnen();
    return Sicht();
  }
  static long& o() { return Seite().Panorama_Versatz; }
  // The bar click at a panorama offset, in the track's twips.
  static double Spur_x(double Versatz) {
    frm_HotSpot& s = Seite();
    // A bar click names the middle of the block, so half the block's width is added to the scaled
    // offset. Offset 500 of 2000 lies a quarter along the track plus half a block.
    return Versatz / s.Panorama_Laenge * s.pic_Scroll_Pos->ScaleWidth() + s.pic_Scroll_Block->Width() / 2;
  }
};

TEST_F(PanoramaTest, StripeTagMakesAPanoramaWithItsBar) {
  frm_HotSpot& s = Seite();
  EXPECT_EQ(s.Panorama_Laenge, 2000);
  EXPECT_EQ(s.Streifen_Endung, QStringLiteral(".jpg"));
  EXPECT_EQ(s.Streifen_Basis, QStringLiteral("HDD:pano_alpen"));
  EXPECT_TRUE(s.pic_Scroll_Container->Visible());
  EXPECT_EQ(o(), 0);
  // 800 of 2000 pixels are in view, so the block covers 40 percent of the track.
  EXPECT_DOUBLE_EQ(s.pic_Scroll_Block->Width(), 800.0 / 2000 * s.pic_Scroll_Pos->ScaleWidth());
  EXPECT_DOUBLE_EQ(s.pic_Scroll_Container->Top(), s.HotSpot_Pic->Top() + 449 * 15)
      << "under the designed picture";
  EXPECT_DOUBLE_EQ(s.HotSpot_Pic->Height(), 450 * 15);
  s.window()->grab().save(Bildpfad(QStringLiteral("panorama.png")));
}

TEST_F(PanoramaTest, StepsShowWhatAFullRedrawShows) {
  frm_HotSpot& s = Seite();
  for (int i = 1; i <= 7; ++i) {
    s.Panorama_Rechts();
    EXPECT_EQ(o(), 10 * i);
  }
  const QImage Schritte = Sicht();
  EXPECT_EQ(Schritte, Neu_Gezeichnet());
  EXPECT_DOUBLE_EQ(s.pic_Scroll_Block->Left(), s.pic_Scroll_Pos->ScaleWidth() / 2000 * 70);
  s.Panorama_Links();
  s.Panorama_Links();
  EXPECT_EQ(o(), 50);
  EXPECT_EQ(Sicht(), Neu_Gezeichnet());
}

TEST_F(PanoramaTest, LimitsAtBothEnds) {
  frm_HotSpot& s = Seite();
  const QImage Anfang = Sicht();
  s.Panorama_Links();
  EXPECT_EQ(o(), 0);
  EXPECT_EQ(Sicht(), Anfang) << "a step left from the start draws nothing";
  // A click at the far end is held at 2000 - 800 = 1200, the last offset at which the strips still
  // fill the view.
  s.Balken_Klick(s.pic_Scroll_Pos->ScaleWidth());
  EXPECT_EQ(o(), 1200);
  s.Panorama_Rechts();
  EXPECT_EQ(o(), 1200);
  // Left of half a block the target would be negative; it is held at 0.
  s.Balken_Klick(s.pic_Scroll_Block->Width() / 2 - 1);
  EXPECT_EQ(o(), 0);
  // Offsets are cut down to steps of 10, not rounded: 437.9 gives 430, where rounding would give
  // 440.
  s.Balken_Klick(Spur_x(437.9));
  EXPECT_EQ(o(), 430);
}

TEST_F(PanoramaTest, TheStepOntoTheLastPixelIsDrawn) {
  frm_HotSpot& s = Seite();
  // Setting the offset draws nothing, so the redraw must bring the canvas to 1190 before the step.
  o() = 1190;
  s.Panorama_Zeichnen();
  s.Panorama_Rechts();
  EXPECT_EQ(o(), 1200);
  EXPECT_EQ(Sicht(), Neu_Gezeichnet()) << "the view matches the offset that hits use";
}

TEST_F(PanoramaTest, ClicksOnAScrolledViewCountInPanoramaPixels) {
  frm_HotSpot& s = Seite();
  for (int i = 0; i < 20; ++i) s.Panorama_Rechts();
  ASSERT_EQ(o(), 200);
  Klick(750, 150);  // page x 950: <POP Zugspitze,950,120>
  ASSERT_TRUE(s.PopUp_Container->Visible());
  // The pop-up sits at the view's 750, not at the page's 950; a pixel is 15 twips.
  EXPECT_DOUBLE_EQ(s.PopUp_Container->Left(), 750 * 15 + s.HotSpot_Pic->Left());
  s.Lexikon_Seite->setVisible(true);
  // With direction 1 a timer tick is one step to the right, from 200 to 210.
  s.Panorama_Richtung = 1;
  s.Timer3_Timer();
  EXPECT_FALSE(s.Lexikon_Seite->Visible()) << "scrolling hides the panel";
  EXPECT_EQ(o(), 210);
}

TEST_F(PanoramaTest, HistoryLeadsBackToThePreviousPageOnTheTopicPage) {
  // From the picture page to the panorama and back through the history.
  frm_HotSpot& s = Seite();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  ASSERT_TRUE(s.Visible());
  Klick(300, 300);  // <THE TS_Panorama>
  const Verlauf_Eintrag& e = Verlauf_Liste[size_t(Verlauf_Anzahl - 1)];
  EXPECT_EQ(e.Lexikon, 8);
  EXPECT_EQ(e.Eintrag, -1);
  EXPECT_EQ(e.Text, QStringLiteral("TS_Panorama"));
  EXPECT_EQ(Verlauf_Position, Verlauf_Anzahl - 1);
  EXPECT_TRUE(s.pic_Scroll_Container->Visible());
  s.btn_Navigation_MouseDown(2);
  ASSERT_TRUE(s.Submenu->Visible());
  EXPECT_EQ(s.Submenu_Texte[0], QStringLiteral(" X  TS_Panorama"));
  EXPECT_EQ(s.Submenu_Letzte_Zeile, Verlauf_Anzahl - 1);
  EXPECT_EQ(s.Submenu->ScaleHeight(), Verlauf_Anzahl * Submenu_Zeilenhoehe)
      << "the last row inside the border";
  s.window()->grab().save(Bildpfad(QStringLiteral("verlauf.png")));
  s.btn_Navigation_MouseDown(0);
  EXPECT_FALSE(s.Submenu->Visible());
  EXPECT_TRUE(s.Visible());
  EXPECT_FALSE(s.pic_Scroll_Container->Visible()) << "the picture page again";
  EXPECT_EQ(RS_Hotspot_Seite->source(), QStringLiteral("TS_Alpen"));
  s.btn_Navigation_MouseDown(1);
  EXPECT_TRUE(s.pic_Scroll_Container->Visible());
  s.btn_Navigation_MouseDown(1);
  EXPECT_EQ(Verlauf_Position, Verlauf_Anzahl - 1) << "forward at the newest entry does nothing";
}

}  // namespace
