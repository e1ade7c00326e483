// A small page drawn the way the windows draw theirs (title bar, text with a
// highlighted word, a rule, a masked icon), saved under /tmp to look at.
#include <QDir>

#include "DrawTestSupport.h"

using namespace plat;
using namespace drawtest;

namespace {

constexpr long kWhite = 0xFFFFFF;
const long kHighlight = rgb(255, 230, 120), kRule = rgb(205, 205, 205), kLink = rgb(0, 0, 200);

// Title bar picture: a dark blue gradient, 300 x 20.
Picture titleBar() {
  QImage bar(300, 20, QImage::Format_RGB32);
  for (int x = 0; x < bar.width(); ++x)
    for (int y = 0; y < bar.height(); ++y) bar.setPixel(x, y, qRgb(20, 40, 100 + x / 3));
  return Picture(bar);
}

// Draws the page and returns the x (twips) where the highlighted word starts.
double drawPage(Canvas& page) {
  page.setScaleMode(ScaleMode::Twips);
  page.setBackColor(kWhite);
  page.setPicture(titleBar());
  page.setAutoRedraw(true);
  page.setFont(Font{QStringLiteral("Arial"), 10});
  page.setForeColor(rgb(255, 255, 255));
  page.setCurrentX(15);
  page.setCurrentY(15);
  page.print(QStringLiteral(" Volltext-Suche"));

  page.setForeColor(0);
  page.setFontSize(8.5);
  page.setCurrentX(150);
  page.setCurrentY(25 * 15);
  page.print(QStringLiteral("Die Biene ist ein "), false);
  const double x0 = page.currentX(), y0 = page.currentY();
  const QString word = QStringLiteral("Insekt");
  page.fillBox(x0, y0, x0 + page.textWidth(word), y0 + page.textHeight(word), kHighlight);
  page.setCurrentX(x0);
  page.setCurrentY(y0);
  page.print(word, false);
  page.setForeColor(kLink);
  page.setFontUnderline(true);
  page.print(QStringLiteral(" (Hautflügler)"));
  page.setFontUnderline(false);
  page.setForeColor(0);
  page.line(150, page.currentY() + 60, page.scaleWidth(), page.currentY() + 60, kRule);
  page.setCurrentY(page.currentY() + 120);
  page.setCurrentX(150);
  page.setFontBold(true);
  page.print(QStringLiteral("Fett, "), false);
  page.setFontBold(false);
  page.setFontItalic(true);
  page.print(QStringLiteral("kursiv"), false);
  page.setFontItalic(false);
  page.setFontSize(14);
  page.print(QStringLiteral(" groß"));

  // A 12 x 12 icon drawn through its mask (a black disc on white).
  QImage mask(12, 12, QImage::Format_RGB32), icon(12, 12, QImage::Format_RGB32);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = (x - 5.5) * (x - 5.5) + (y - 5.5) * (y - 5.5) < 30;
      mask.setPixel(x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      icon.setPixel(x, y, inside ? qRgb(220, 60, 30) : qRgb(0, 0, 0));
    }
  BitBlt(page, 280, 2, 12, 12, Picture(mask), 0, 0, SRCAND);
  BitBlt(page, 280, 2, 12, 12, Picture(icon), 0, 0, SRCPAINT);
  page.setAutoRedraw(false);
  return x0;
}

struct ComposedPage : WithTestFont {};

}  // namespace

TEST_F(ComposedPage, HighlightBoxStandsBehindTheWordItMeasured) {
  Canvas page(300, 140);
  const double x0 = drawPage(page);
  // "Die Biene ist ein " is 18 cells of 5 px after the 10 px margin.
  EXPECT_EQ(x0, (10 + 18 * 5) * 15);
  const QImage shown = page.composited();
  EXPECT_EQ(at(shown, 100, 25), rgbOf(kHighlight));       // top left of the box
  EXPECT_EQ(at(shown, 100, 25 + 13), rgbOf(kHighlight));  // the bottom row is included
  EXPECT_EQ(at(shown, 100, 25 + 14), rgbOf(kWhite));
  EXPECT_EQ(at(shown, 99, 25), rgbOf(kWhite));
  EXPECT_EQ(at(shown, 285, 7), qRgb(220, 60, 30));            // icon over the title bar
  EXPECT_EQ(at(shown, 280, 0), qRgb(20, 40, 100 + 280 / 3));  // mask corner keeps the bar
  EXPECT_EQ(at(shown, 200, 38 + 4), rgbOf(kRule));
  ASSERT_TRUE(shown.save(QDir::temp().filePath(QStringLiteral("draw_page_testfont.png"))));
}

TEST(ComposedPageRealFont, SavesThePageInLiberationSans) {
  Canvas page(300, 140);
  drawPage(page);
  const QImage shown = page.composited();
  EXPECT_GT(countOther(shown, QRect(0, 20, 300, 120), kWhite), 200);
  ASSERT_TRUE(shown.save(QDir::temp().filePath(QStringLiteral("draw_page_realfont.png"))));
}
