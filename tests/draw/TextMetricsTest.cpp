// Text measurement: the exact test font, the font-name mapping, and the real faces.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/draw/TextMetrics.h"

using namespace plat;

namespace {

// The switch is static and so holds for the whole test program. TearDown also runs after a failed
// assertion, so tests outside this fixture get the real faces back.
struct TestFont : ::testing::Test {
  void SetUp() override { TextMetrics::useTestFont(true); }
  void TearDown() override { TextMetrics::useTestFont(false); }
};

Font sized(double pt, bool bold = false) {
  Font f;
  f.name = QStringLiteral("Arial");
  f.size = pt;
  f.bold = bold;
  return f;
}

}  // namespace

TEST_F(TestFont, CellSizesFollowTheDocumentedRule) {
  struct Case {
    double pt, dpi;
    int charWidth, lineHeight;
  };
  // 12 pt is 16 px at 96 dpi and 20 px at 120 dpi, hence 7 x 18 against 9 x 23 for the same font.
  // At 0.1 pt, about 0.13 px, both sizes are still 1: a cell must not vanish.
  const Case cases[] = {
      {8.25, 96, 5, 13},     {8.5, 96, 5, 13}, {9.6, 96, 6, 15}, {10.88, 96, 7, 17}, {12, 96, 7, 18},
      {18.0224, 96, 11, 28}, {12, 120, 9, 23}, {1, 96, 1, 2},    {0.1, 96, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextMetrics::testCharWidth(c.pt, c.dpi), c.charWidth) << c.pt << " pt at " << c.dpi;
    EXPECT_EQ(TextMetrics::testLineHeight(c.pt, c.dpi), c.lineHeight) << c.pt << " pt at " << c.dpi;
    const TextMetrics m(sized(c.pt), c.dpi);
    EXPECT_EQ(m.width(QStringLiteral("Lexikon")), 7 * c.charWidth);
    EXPECT_EQ(m.lineHeight(), c.lineHeight);
  }
}

TEST_F(TestFont, StylesAndFacesDoNotChangeTheCells) {
  Font times = sized(10, true);
  times.name = QStringLiteral("Times New Roman");
  times.italic = true;
  // Both strings have three characters and so three cells, though a real face draws "W" far wider
  // than "i".
  EXPECT_EQ(TextMetrics(times).width(QStringLiteral("Wim")),
            TextMetrics(sized(10)).width(QStringLiteral("iii")));
}

TEST_F(TestFont, MultiLineTextMeasuresItsWidestLineAndAllLines) {
  const TextMetrics m(sized(12));
  // The three lines are 2, 4 and 3 characters long. "\r\n" has to count as one break: taken as
  // two, the height would be 4 x 18 = 72 instead of 54.
  EXPECT_EQ(m.width(QStringLiteral("ab\r\nabcd\nabc")), 4 * 7);
  EXPECT_EQ(m.height(QStringLiteral("ab\r\nabcd\nabc")), 3 * 18);
  // Empty text keeps the height of one line but takes no width.
  EXPECT_EQ(m.height(QString()), 18);
  EXPECT_EQ(m.width(QString()), 0);
  EXPECT_EQ(m.ascent(), 14);  // round(0.75 x 18)
}

TEST_F(TestFont, DrawingStaysInsideTheMeasuredCells) {
  const TextMetrics m(sized(12));
  QImage image(100, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setPen(Qt::black);
    // The point is the top left corner of the first cell, not the baseline: the check below
    // accepts no ink above y = 10.
    m.draw(p, QPointF(10, 10), QStringLiteral("HHH"));
  }
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      ++inked;
      EXPECT_TRUE(x >= 10 && x < 10 + 3 * 7 && y >= 10 && y < 10 + 18) << x << "," << y;
    }
  // Without this a draw that paints nothing would pass the loop.
  EXPECT_GT(inked, 20);
}

TEST_F(TestFont, UnderlineRunsUnbrokenInsideTheCells) {
  Font f = sized(12);
  f.underline = true;
  const TextMetrics m(f);
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setPen(Qt::black);
    m.draw(p, QPointF(10, 10), QStringLiteral("a b"));
  }
  int fullRows = 0;
  for (int y = 0; y < image.height(); ++y) {
    int inked = 0;
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        ++inked;
        EXPECT_TRUE(x >= 10 && x < 10 + 3 * 7 && y >= 10 && y < 10 + 18) << x << "," << y;
      }
    // Only a row inked across all 21 columns counts. The letters' cells alone reach 14, so the
    // line must run through the middle cell as well.
    if (inked == 3 * 7) ++fullRows;
  }
  EXPECT_GE(fullRows, 1);  // under the blank too
}

TEST(FontNames, WindowsFacesMapToLiberation) {
  // Case and surrounding blanks do not matter, and a name without a mapping comes back as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"Arial", "Liberation Sans"},           {"ARIAL", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},   {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},     {" courier new ", "Liberation Mono"},
      {"Liberation Sans", "Liberation Sans"}, {"Some Face", "Some Face"},
  };
  for (const auto& [name, family] : cases)
    EXPECT_EQ(TextMetrics::familyFor(QString::fromUtf8(name)), QString::fromUtf8(family)) << name;
}

// Controls take their QFont without measuring; it is the font that the
// metrics measure and draw with, in either font mode.
TEST(FontNames, TheUnmeasuredQFontIsTheOneMeasured) {
  Font f = sized(10.5, true);
  f.name = QStringLiteral("Times New Roman");
  f.italic = f.underline = true;
  for (const bool test : {false, true}) {
    TextMetrics::useTestFont(test);
    const QFont q = TextMetrics::qfontFor(f);
    // The metrics get 120 dpi here and qfontFor none, so the resolution must not enter the QFont;
    // its size stays 10.5 points.
    EXPECT_EQ(q, TextMetrics(f, 120).qfont()) << test;
    EXPECT_EQ(q.family(), test ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 10.5);
    EXPECT_TRUE(q.bold() && q.italic() && q.underline());
  }
  // No fixture resets the switch here, and the last pass leaves the test font on, which would stop
  // the RealFont test at its first assertion.
  TextMetrics::useTestFont(false);
}

TEST(RealFont, MeasuresWithTheMappedFaceInWholePixels) {
  ASSERT_FALSE(TextMetrics::testFontInUse());
  const TextMetrics m(sized(12));
  EXPECT_EQ(m.qfont().family(), QStringLiteral("Liberation Sans"));
  // Liberation Sans is metric-compatible with Arial: "W" is clearly wider than "i".
  EXPECT_GT(m.width(QStringLiteral("WWWW")), 2 * m.width(QStringLiteral("iiii")));
  EXPECT_EQ(m.width(QStringLiteral("ab\nabab")), m.width(QStringLiteral("abab")));
  // 12 pt at 96 dpi is 16 px; ascent + descent of the face is about 1.15 em.
  EXPECT_GE(m.lineHeight(), 17);
  EXPECT_LE(m.lineHeight(), 20);
  // Bold is not narrower; a larger size is wider.
  EXPECT_GE(TextMetrics(sized(12, true)).width(QStringLiteral("Lexikon")),
            m.width(QStringLiteral("Lexikon")));
  EXPECT_GT(TextMetrics(sized(24)).width(QStringLiteral("Lexikon")), m.width(QStringLiteral("Lexikon")));
  // The resolution scales the pixels: 120 dpi gives 1.25 times the size.
  EXPECT_NEAR(TextMetrics(sized(12), 120).width(QStringLiteral("Lexikon Lexikon")),
              1.25 * m.width(QStringLiteral("Lexikon Lexikon")), 3);
}
