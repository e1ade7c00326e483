// BitBlt raster operations on pixel data and ScrollDC.
#include "DrawTestSupport.h"

using namespace plat;
using namespace drawtest;

namespace {

constexpr long kWhite = 0xFFFFFF, kBlack = 0;

// Gives a picture of a single colour. The colour is a QRgb as in images, whereas the canvas
// methods take a long; fromQRgb turns the first into the second.
Picture filled(int w, int h, QRgb color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return Picture(image);
}

// Sets a canvas up for reading back: coordinates count in pixels, and with AutoRedraw on, drawing
// goes into the persistent image that the tests look at. A test about temporary drawing turns
// AutoRedraw off again afterwards.
Canvas& paper(Canvas& c, long back) {
  c.setScaleMode(ScaleMode::Pixels);
  c.setBackColor(back);
  c.setAutoRedraw(true);
  return c;
}

}  // namespace

TEST(BitBlt, MaskAndThenSpriteDrawsTheSpriteOverTheBackground) {
  // Mask: black where the sprite stands (left column), white around it.
  QImage mask(2, 2, QImage::Format_RGB32);
  mask.fill(qRgb(255, 255, 255));
  mask.setPixel(0, 0, qRgb(0, 0, 0));
  mask.setPixel(0, 1, qRgb(0, 0, 0));
  // Sprite: its colour where the mask is black, black where the mask is white.
  QImage sprite(2, 2, QImage::Format_RGB32);
  sprite.fill(qRgb(0, 0, 0));
  sprite.setPixel(0, 0, qRgb(200, 30, 40));
  sprite.setPixel(0, 1, qRgb(1, 2, 3));

  Canvas box(6, 4);
  paper(box, rgb(90, 160, 170));
  // AND with white, all bits set, keeps the background; AND with black clears it to 0. This has to
  // come first, because the OR below would otherwise mix the sprite with the background.
  ASSERT_TRUE(BitBlt(box, 3, 1, 2, 2, Picture(mask), 0, 0, SRCAND));
  EXPECT_EQ(at(box.persistentImage(), 3, 1), qRgb(0, 0, 0));
  // OR onto the cleared pixels gives the sprite's exact colours, and the sprite's black part
  // changes nothing around them.
  ASSERT_TRUE(BitBlt(box, 3, 1, 2, 2, Picture(sprite), 0, 0, SRCPAINT));
  const QImage& image = box.persistentImage();
  EXPECT_EQ(at(image, 3, 1), qRgb(200, 30, 40));
  EXPECT_EQ(at(image, 3, 2), qRgb(1, 2, 3));
  EXPECT_EQ(at(image, 4, 1), qRgb(90, 160, 170));  // white mask keeps the background
  EXPECT_EQ(at(image, 4, 2), qRgb(90, 160, 170));
  EXPECT_EQ(countOther(image, image.rect(), rgb(90, 160, 170)), 2);
}

TEST(BitBlt, RasterOperationsCombineTheBitsExactly) {
  struct Case {
    quint32 rop;
    QRgb result;
  };
  // The bits are chosen so that each operation gives a different result. For red, F0 and 3C give
  // 30 with AND, FC with OR and CC with exclusive OR.
  const QRgb dest = qRgb(0xF0, 0x0F, 0xAA), src = qRgb(0x3C, 0x3C, 0x55);
  const Case cases[] = {
      {SRCCOPY, qRgb(0x3C, 0x3C, 0x55)},
      {SRCAND, qRgb(0x30, 0x0C, 0x00)},
      {SRCPAINT, qRgb(0xFC, 0x3F, 0xFF)},
      {SRCINVERT, qRgb(0xCC, 0x33, 0xFF)},
  };
  for (const Case& c : cases) {
    Canvas box(3, 3);
    paper(box, fromQRgb(dest));
    ASSERT_TRUE(BitBlt(box, 1, 1, 1, 1, filled(1, 1, src), 0, 0, c.rop));
    EXPECT_EQ(at(box.persistentImage(), 1, 1), c.result) << std::hex << c.rop;
    // The copy covers the one pixel at (1, 1), so its neighbour keeps the old colour.
    EXPECT_EQ(at(box.persistentImage(), 0, 0), dest);
  }
}

TEST(BitBlt, AnUnknownRasterOperationDrawsNothing) {
  Canvas box(2, 2);
  paper(box, kWhite);
  // The code is refused with false, and the black source leaves no trace on the white canvas.
  EXPECT_FALSE(BitBlt(box, 0, 0, 2, 2, filled(2, 2, qRgb(0, 0, 0)), 0, 0, 0x00BB0226));
  EXPECT_EQ(countOther(box.persistentImage(), box.persistentImage().rect(), kWhite), 0);
}

TEST(BitBlt, CopiesBetweenCanvasesAndLeavesOutPixelsBeyondEitherImage) {
  Canvas src(4, 4);
  paper(src, kBlack);
  // Both corners belong to the box, so it covers four pixels, from (2, 2) to (3, 3).
  src.fillBox(2, 2, 3, 3, rgb(10, 20, 30));
  Canvas dest(5, 5);
  paper(dest, kWhite);
  // 4 x 4 from (1, 1) of the source lands at (3, 3): only 2 x 2 lie inside the
  // destination, and only 3 x 3 inside the source.
  ASSERT_TRUE(BitBlt(dest, 3, 3, 4, 4, src, 1, 1, SRCCOPY));
  const QImage& image = dest.persistentImage();
  // Here source pixel (1, 1) has landed, still black; (4, 4) received (2, 2), the first pixel of
  // the coloured box.
  EXPECT_EQ(at(image, 3, 3), qRgb(0, 0, 0));
  EXPECT_EQ(at(image, 4, 4), qRgb(10, 20, 30));
  EXPECT_EQ(countOther(image, image.rect(), kWhite), 4);
  // Negative source positions are outside the source too.
  ASSERT_TRUE(BitBlt(dest, 0, 0, 2, 2, src, -1, -1, SRCCOPY));
  // This pixel would come from (-1, -1) and is left alone, while (1, 1) receives source pixel (0,
  // 0).
  EXPECT_EQ(at(dest.persistentImage(), 0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(at(dest.persistentImage(), 1, 1), qRgb(0, 0, 0));
}

TEST(BitBlt, ACanvasWithoutAutoRedrawGivesAndTakesWhatIsShown) {
  Canvas src(2, 1);
  paper(src, kWhite);
  src.setAutoRedraw(false);
  src.fillBox(0, 0, 0, 0, rgb(0, 255, 0));  // temporary drawing is part of what src shows
  Canvas dest(2, 1);
  paper(dest, rgb(255, 0, 255));
  dest.setAutoRedraw(false);
  ASSERT_TRUE(BitBlt(dest, 0, 0, 2, 1, src, 0, 0, SRCAND));
  EXPECT_EQ(at(dest.composited(), 0, 0), qRgb(0, 0, 0));           // green AND magenta
  EXPECT_EQ(at(dest.composited(), 1, 0), qRgb(255, 0, 255));       // white keeps it
  EXPECT_EQ(at(dest.persistentImage(), 0, 0), qRgb(255, 0, 255));  // went onto the temporary layer
  // Clearing removes the temporary drawing, and the persistent magenta beneath it shows again.
  dest.cls();
  EXPECT_EQ(at(dest.composited(), 0, 0), qRgb(255, 0, 255));
}

TEST(BitBlt, OverlappingCopyWithinOneCanvasReadsTheOldPixels) {
  Canvas box(6, 1);
  paper(box, kWhite);
  for (int x = 0; x < 6; ++x) box.fillBox(x, 0, x, 0, rgb(x * 40, 0, 0));
  // Source and target overlap by one pixel's shift. Copying from left to right in place would
  // carry the first pixel through the whole row, so the source must be read before it is
  // overwritten.
  ASSERT_TRUE(BitBlt(box, 1, 0, 5, 1, box, 0, 0, SRCCOPY));
  for (int x = 1; x < 6; ++x) EXPECT_EQ(at(box.persistentImage(), x, 0), qRgb((x - 1) * 40, 0, 0)) << x;
}

TEST(ScrollDC, ShiftsTheImageAndLeavesTheUncoveredStrip) {
  Canvas view(20, 4);
  paper(view, kWhite);
  // Each column has its own red value, ten times its x, which tells where a pixel came from.
  for (int x = 0; x < 20; ++x) view.fillBox(x, 0, x, 3, rgb(x * 10, 0, 0));
  QRect update;
  // The panorama step to the right: the image moves 5 pixels right.
  ASSERT_TRUE(ScrollDC(view, 5, 0, rectLTRB(0, 0, 20, 4), rectLTRB(0, 0, 20, 4), &update));
  const QImage& image = view.persistentImage();
  for (int x = 5; x < 20; ++x) EXPECT_EQ(at(image, x, 2), qRgb((x - 5) * 10, 0, 0)) << x;
  for (int x = 0; x < 5; ++x) EXPECT_EQ(at(image, x, 2), qRgb(x * 10, 0, 0)) << x;  // old pixels stay
  // The reported rectangle is the strip on the left into which nothing was moved and which the
  // caller has to paint.
  EXPECT_EQ(update, QRect(0, 0, 5, 4));

  // Without rectangles the whole canvas scrolls. Column 14 receives column 19, which got 140 in
  // the first scroll, and the strip to paint is now on the right.
  ASSERT_TRUE(ScrollDC(view, -5, 0, std::nullopt, std::nullopt, &update));
  EXPECT_EQ(at(view.persistentImage(), 0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(at(view.persistentImage(), 14, 0), qRgb(140, 0, 0));
  EXPECT_EQ(update, QRect(15, 0, 5, 4));
}

TEST(ScrollDC, WritesOnlyInsideTheClipRectangle) {
  Canvas view(10, 10);
  paper(view, kWhite);
  view.fillBox(0, 0, 9, 0, kBlack);  // a black top row
  QRect update;
  // The black row moves down by three, but the clip rectangle ends before x = 5: (2, 3) turns
  // black and (7, 3) stays white. The strip to paint is cut to the same width.
  ASSERT_TRUE(ScrollDC(view, 0, 3, rectLTRB(0, 0, 10, 10), rectLTRB(0, 0, 5, 10), &update));
  EXPECT_EQ(at(view.persistentImage(), 2, 3), qRgb(0, 0, 0));
  EXPECT_EQ(at(view.persistentImage(), 7, 3), qRgb(255, 255, 255));
  EXPECT_EQ(update, QRect(0, 0, 5, 3));
  // A shift by nothing uncovers nothing, so the rectangle comes back empty and does not keep its
  // former value.
  ASSERT_TRUE(ScrollDC(view, 0, 0, std::nullopt, std::nullopt, &update));
  EXPECT_TRUE(update.isEmpty());
}

TEST(ScrollDC, RectLTRBExcludesRightAndBottom) {
  EXPECT_EQ(rectLTRB(0, 0, 800, 450), QRect(0, 0, 800, 450));
  // Width and height are the plain differences, 11 - 10 and 21 - 20, so this is a single pixel.
  EXPECT_EQ(rectLTRB(10, 20, 11, 21), QRect(10, 20, 1, 1));
}
