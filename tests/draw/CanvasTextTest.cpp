// Print, the current position and text measurement on a canvas, in pixels and twips.
#include "DrawTestSupport.h"

using namespace plat;
using namespace drawtest;

namespace {

// Compares Print and the text measurements with fixed numbers, which works because the test font
// gives every character a cell of equal width. Print starts at the current position and moves it,
// so the tests check that position as well as the pixels. Tests that look for ink read
// persistentImage() and therefore switch AutoRedraw on before printing. The last test does without
// the fixture and measures a real font.
constexpr long kWhite = 0xFFFFFF;

// The scale mode is left to each test, since the expected numbers depend on it.
struct CanvasText : WithTestFont {
  Canvas canvas{200, 100};
  void SetUp() override {
    WithTestFont::SetUp();
    canvas.setBackColor(kWhite);
    canvas.setForeColor(0);
    canvas.setFont(Font{QStringLiteral("Arial"), 12});  // cells 7 x 18 px
  }
};

}  // namespace

TEST_F(CanvasText, PrintInPixelsAdvancesLikeVb) {
  canvas.setScaleMode(ScaleMode::Pixels);
  EXPECT_EQ(canvas.textWidth(QStringLiteral("Auswahl")), 49);
  EXPECT_EQ(canvas.textHeight(), 18);
  // The pair \r\n counts as one line break, giving two lines of 18.
  EXPECT_EQ(canvas.textHeight(QStringLiteral("a\r\nb")), 36);

  canvas.setCurrentX(10);
  canvas.setCurrentY(5);
  // With false the position stays behind the text, three cells of 7 further on.
  canvas.print(QStringLiteral("abc"), false);  // Print "abc";
  EXPECT_EQ(canvas.currentX(), 10 + 21);
  EXPECT_EQ(canvas.currentY(), 5);
  canvas.print(QStringLiteral("de"));  // Print "de"
  // A finished line returns to x = 0, not to the 10 where printing began.
  EXPECT_EQ(canvas.currentX(), 0);
  EXPECT_EQ(canvas.currentY(), 5 + 18);
  canvas.print(QString());  // an empty Print only moves down
  EXPECT_EQ(canvas.currentY(), 5 + 36);
}

TEST_F(CanvasText, PrintInTwipsUsesTheOwnersTwipsPerPixel) {
  canvas.setScaleMode(ScaleMode::Twips);
  // Different values per axis reveal a mix-up of the horizontal and vertical factors.
  canvas.setTwipsPerPixel(15, 12);
  EXPECT_EQ(canvas.scaleWidth(), 200 * 15);
  EXPECT_EQ(canvas.scaleHeight(), 100 * 12);
  // 12 twips per pixel vertically is 120 dpi: cells of 12 pt are 9 x 23 px.
  EXPECT_EQ(canvas.textWidth(QStringLiteral("ab")), 2 * 9 * 15);
  EXPECT_EQ(canvas.textHeight(), 23 * 12);
  canvas.setCurrentX(150);
  canvas.print(QStringLiteral("x"), false);
  EXPECT_EQ(canvas.currentX(), 150 + 9 * 15);
  canvas.print(QString());
  EXPECT_EQ(canvas.currentY(), 23 * 12);
}

TEST_F(CanvasText, TextStandsWithItsCellTopAtCurrentY) {
  canvas.setScaleMode(ScaleMode::Twips);  // 15 twips per pixel
  canvas.setAutoRedraw(true);
  canvas.setCurrentX(20 * 15);
  canvas.setCurrentY(30 * 15);
  canvas.print(QStringLiteral("HHHH"));
  const QRect ink = inkBox(canvas.persistentImage(), kWhite);
  // Stops when nothing was drawn: an empty box has top 0 and would pass the check of the top edge
  // below.
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(20, 30, 4 * 7, 18).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_LE(ink.top(), 30 + 6);  // capitals reach up near the cell's top, not above the baseline only
  // The fourth cell starts at 20 + 21 = 41, so ink must reach into it.
  EXPECT_GE(ink.right(), 20 + 3 * 7);
}

TEST_F(CanvasText, LinesAfterALineBreakStartAtTheLeftEdge) {
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.setAutoRedraw(true);
  canvas.setCurrentX(70);
  canvas.setCurrentY(0);
  canvas.print(QStringLiteral("HH\r\nH"), false);
  // The second line starts at 0, not at 70, and its one character ends at 7.
  EXPECT_EQ(canvas.currentX(), 7);
  EXPECT_EQ(canvas.currentY(), 18);
  const QImage& image = canvas.persistentImage();
  EXPECT_GT(countOther(image, QRect(70, 0, 14, 18), kWhite), 0);
  EXPECT_GT(countOther(image, QRect(0, 18, 7, 18), kWhite), 0);
  // The area left of the starting position must stay blank on the first line.
  EXPECT_EQ(countOther(image, QRect(0, 0, 70, 18), kWhite), 0);
}

TEST_F(CanvasText, PrintUsesForeColorAndKeepsTheBackground) {
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 199, 99, rgb(0, 0, 255));
  canvas.setForeColor(rgb(255, 0, 0));
  // fillBox() left the position at its second corner, (199, 99), so it must be set back before
  // printing.
  canvas.setCurrentX(0);
  canvas.setCurrentY(0);
  canvas.print(QStringLiteral("HHHHHHHHHH"));
  const QImage& image = canvas.persistentImage();
  int red = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 70; ++x)
      if (at(image, x, y) == qRgb(255, 0, 0)) ++red;
  // Only pure red counts; pixels blended with the blue are left out.
  EXPECT_GT(red, 10);
  EXPECT_EQ(at(image, 1, 17), qRgb(0, 0, 255));  // between the glyphs the box shows through
}

TEST_F(CanvasText, FontChangesApplyToTheNextMeasurement) {
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.setFontSize(8.25);
  // Cells are 5 pixels wide at this size. The later style and name changes leave the width at 15,
  // because the test font's cell does not follow them.
  EXPECT_EQ(canvas.textWidth(QStringLiteral("abc")), 15);
  canvas.setFontBold(true);
  canvas.setFontItalic(true);
  canvas.setFontUnderline(true);
  canvas.setFontStrikethrough(true);
  canvas.setFontName(QStringLiteral("Times New Roman"));
  EXPECT_EQ(canvas.textWidth(QStringLiteral("abc")), 15);
  EXPECT_TRUE(canvas.font().bold && canvas.font().italic && canvas.font().underline &&
              canvas.font().strikethrough);
  EXPECT_EQ(canvas.textHeight(), 13);
}

TEST(CanvasRealFont, InkStaysInTheMeasuredCell) {
  // The test font is a global switch, so this makes sure no earlier test left it on.
  ASSERT_FALSE(TextMetrics::testFontInUse());
  Canvas canvas(300, 60);
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.setBackColor(kWhite);
  canvas.setForeColor(0);
  canvas.setAutoRedraw(true);
  canvas.setFont(Font{QStringLiteral("Arial"), 9.6});
  canvas.setCurrentX(12);
  canvas.setCurrentY(7);
  const QString text = QStringLiteral("Hauptwörter, Bäume");
  canvas.print(text, false);
  EXPECT_EQ(canvas.currentX(), 12 + canvas.textWidth(text));
  const QRect ink = inkBox(canvas.persistentImage(), kWhite);
  // int() cuts off a fraction of the width, so one column is added to make room for it.
  const QRect cell(12, 7, int(canvas.textWidth(text)) + 1, int(canvas.textHeight()));
  EXPECT_TRUE(cell.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // Ink at most 3 pixels narrower than the cell shows that the measured width is not too large
  // either.
  EXPECT_GT(ink.width(), cell.width() - 4);
}
