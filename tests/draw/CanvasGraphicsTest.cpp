// Layers (AutoRedraw, Cls), lines and boxes, pictures and resizing on a canvas.
#include <QSignalSpy>

#include "DrawTestSupport.h"

using namespace plat;
using namespace drawtest;

namespace {

// Draws with known colours and reads single pixels back from two images: persistentImage() holds
// what was drawn with AutoRedraw on, and composited() shows the temporary drawing on top of that.
// The fixture gives most tests a white 40 x 30 canvas measured in pixels. A test sets AutoRedraw
// before it draws, because that setting picks the layer that receives the drawing and how much
// cls() clears. Colours are longs with red in the low byte and pass through rgbOf() before they
// are compared with a QRgb.
constexpr long kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// The canvas member is constructed before SetUp() runs. The base SetUp() must still be called,
// because it switches the test font on, and the base TearDown() switches it off again.
struct CanvasGraphics : WithTestFont {
  Canvas canvas{40, 30};
  void SetUp() override {
    WithTestFont::SetUp();
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.setBackColor(kWhite);
  }
};

// A picture whose pixel (x, y) is rgb(x * 10, y * 10, 0).
Picture gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  // qRgb keeps the low byte of each component, so values wrap from index 26 on: x = 39 gives 390 -
  // 256 = 134.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
  return Picture(image);
}

}  // namespace

TEST_F(CanvasGraphics, DefaultsAreThoseOfAPictureBox) {
  const Canvas fresh(4, 4);
  EXPECT_EQ(fresh.backColor(), sysColor::ButtonFace);
  EXPECT_EQ(fresh.foreColor(), sysColor::ButtonText);
  EXPECT_EQ(fresh.scaleMode(), ScaleMode::Twips);
  EXPECT_FALSE(fresh.autoRedraw());
  // A canvas that was never drawn on still composites to its BackColor, and the system colour
  // ButtonFace resolves to this grey.
  EXPECT_EQ(at(fresh.composited(), 2, 2), qRgb(192, 192, 192));
  EXPECT_EQ(fresh.font().size, 8.25);
}

TEST_F(CanvasGraphics, ClsClearsWhatTheCurrentModeDrawsTo) {
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 9, 9, kRed);  // persistent
  canvas.setAutoRedraw(false);
  canvas.fillBox(20, 0, 29, 9, kGreen);  // temporary
  EXPECT_EQ(at(canvas.composited(), 5, 5), rgbOf(kRed));
  EXPECT_EQ(at(canvas.composited(), 25, 5), rgbOf(kGreen));
  // The persistent image must stay white here, which proves that the green box went to its own
  // layer.
  EXPECT_EQ(at(canvas.persistentImage(), 25, 5), rgbOf(kWhite));

  // A position other than (0, 0) is needed to show that cls() resets it.
  canvas.setCurrentX(7);
  canvas.setCurrentY(8);
  canvas.cls();  // AutoRedraw off: the temporary drawing goes, the persistent stays
  EXPECT_EQ(at(canvas.composited(), 5, 5), rgbOf(kRed));
  EXPECT_EQ(at(canvas.composited(), 25, 5), rgbOf(kWhite));
  EXPECT_EQ(canvas.currentX(), 0);
  EXPECT_EQ(canvas.currentY(), 0);

  // Puts drawing back on the temporary layer, so that the next cls() has both layers to clear.
  canvas.fillBox(20, 0, 29, 9, kGreen);
  canvas.setAutoRedraw(true);
  canvas.cls();  // AutoRedraw on: everything goes
  EXPECT_EQ(at(canvas.composited(), 5, 5), rgbOf(kWhite));
  EXPECT_EQ(at(canvas.composited(), 25, 5), rgbOf(kWhite));
}

TEST_F(CanvasGraphics, TemporaryDrawingCoversPersistentDrawingUntilCleared) {
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 39, 29, kBlue);
  canvas.setAutoRedraw(false);
  canvas.fillBox(10, 10, 12, 12, kRed);
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 39, 29, kGreen);  // persistent drawing does not reach the layer above
  EXPECT_EQ(at(canvas.composited(), 11, 11), rgbOf(kRed));
  EXPECT_EQ(at(canvas.composited(), 20, 20), rgbOf(kGreen));
}

TEST_F(CanvasGraphics, BackColorAndPictureEraseBothLayersButClsKeepsThePicture) {
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 39, 29, kRed);
  canvas.setAutoRedraw(false);
  canvas.fillBox(0, 0, 3, 3, kGreen);
  // Set after the boxes, since fillBox() moves the current position itself. Unlike cls(),
  // setBackColor() erases without resetting it.
  canvas.setCurrentX(5);
  canvas.setBackColor(kBlue);
  // A count of 0 means the whole canvas is blue, so neither the red nor the green box is left.
  EXPECT_EQ(countOther(canvas.composited(), canvas.composited().rect(), kBlue), 0);
  EXPECT_EQ(canvas.currentX(), 5);

  canvas.setPicture(gradient(10, 5));
  EXPECT_EQ(at(canvas.composited(), 3, 2), qRgb(30, 20, 0));
  EXPECT_EQ(at(canvas.composited(), 15, 2), rgbOf(kBlue));
  canvas.setAutoRedraw(true);
  // Black hides the picture in the persistent layer, so cls() has to bring the picture back and
  // not merely leave it alone.
  canvas.fillBox(0, 0, 39, 29, kBlack);
  canvas.cls();  // the title bar case: clearing leaves the bar's picture
  EXPECT_EQ(at(canvas.composited(), 3, 2), qRgb(30, 20, 0));
  EXPECT_EQ(at(canvas.composited(), 15, 2), rgbOf(kBlue));
  EXPECT_EQ(canvas.picture().size(), QSize(10, 5));
}

TEST_F(CanvasGraphics, LinesLeaveOutTheirLastPixel) {
  canvas.setAutoRedraw(true);
  // Paints x = 2 to 7. The position moves to the end point (8, 3), which stays unpainted.
  canvas.line(2, 3, 8, 3, kRed);
  const QImage& image = canvas.persistentImage();
  for (int x = 2; x < 8; ++x) EXPECT_EQ(at(image, x, 3), rgbOf(kRed)) << x;
  EXPECT_EQ(at(image, 8, 3), rgbOf(kWhite));
  EXPECT_EQ(at(image, 1, 3), rgbOf(kWhite));
  EXPECT_EQ(canvas.currentX(), 8);
  EXPECT_EQ(canvas.currentY(), 3);

  // Starts on the pixel the first line left out, so joined lines have neither a gap nor a pixel
  // drawn twice. It paints y = 3 to 9.
  canvas.lineTo(8, 10);  // vertical, ForeColor, from the current position
  EXPECT_EQ(at(canvas.persistentImage(), 8, 3), rgbOf(canvas.foreColor()));
  EXPECT_EQ(at(canvas.persistentImage(), 8, 9), rgbOf(canvas.foreColor()));
  EXPECT_EQ(at(canvas.persistentImage(), 8, 10), rgbOf(kWhite));

  canvas.cls();
  canvas.line(0, 0, 4, 4, kBlue);  // diagonal
  // Counting over the whole image also rules out stray pixels beside the diagonal (0, 0) to (3,
  // 3).
  EXPECT_EQ(countOther(canvas.persistentImage(), canvas.persistentImage().rect(), kWhite), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(at(canvas.persistentImage(), i, i), rgbOf(kBlue));
}

TEST_F(CanvasGraphics, BoxesIncludeBothCorners) {
  canvas.setAutoRedraw(true);
  canvas.fillBox(12, 8, 5, 2, kRed);  // corners in any order
  const QImage& image = canvas.persistentImage();
  // The corners sort to x = 5 to 12 and y = 2 to 8, which is 8 x 7 pixels. With all of them red
  // and exactly 56 pixels not white, nothing was painted outside.
  EXPECT_EQ(countOther(image, QRect(5, 2, 8, 7), kRed), 0);
  EXPECT_EQ(countOther(image, image.rect(), kWhite), 8 * 7);
  // The position becomes the second corner as passed, not the lower right one.
  EXPECT_EQ(canvas.currentX(), 5);
  EXPECT_EQ(canvas.currentY(), 2);

  canvas.cls();
  canvas.box(20, 10, 25, 14, kBlue);
  EXPECT_EQ(at(canvas.persistentImage(), 20, 10), rgbOf(kBlue));
  EXPECT_EQ(at(canvas.persistentImage(), 25, 14), rgbOf(kBlue));
  EXPECT_EQ(at(canvas.persistentImage(), 22, 12), rgbOf(kWhite));  // hollow
  // The outline is 6 wide and 5 high: two rows of 6, plus two columns of the 3 pixels between
  // them, 18 in all.
  EXPECT_EQ(countOther(canvas.persistentImage(), canvas.persistentImage().rect(), kWhite), 2 * 6 + 2 * 3);

  // A solid fill paints the inside in FillColor, while the outline keeps the colour given to
  // box().
  canvas.setFillStyle(FillStyle::Solid);
  canvas.setFillColor(kGreen);
  canvas.box(20, 10, 25, 14, kBlue);
  EXPECT_EQ(at(canvas.persistentImage(), 22, 12), rgbOf(kGreen));
  EXPECT_EQ(at(canvas.persistentImage(), 21, 10), rgbOf(kBlue));
}

TEST_F(CanvasGraphics, TwipsAreConvertedToTheNearestPixel) {
  canvas.setScaleMode(ScaleMode::Twips);
  canvas.setTwipsPerPixel(15, 15);
  canvas.setAutoRedraw(true);
  // 10 x 15 = 150 twips is pixel 10; 157 twips is 10.47 -> 10; 158 is 10.53 -> 11.
  canvas.fillBox(150, 157, 157, 158, kRed);
  const QImage& image = canvas.persistentImage();
  // Both x values round to column 10 and the y values to rows 10 and 11, leaving two pixels.
  // Cutting off the fraction would put 158 in row 10 too and leave one.
  EXPECT_EQ(countOther(image, image.rect(), kWhite), 2);
  EXPECT_EQ(at(image, 10, 10), rgbOf(kRed));
  EXPECT_EQ(at(image, 10, 11), rgbOf(kRed));
  EXPECT_DOUBLE_EQ(canvas.toPixelsX(300), 20.0);
  EXPECT_DOUBLE_EQ(canvas.fromPixelsY(3), 45.0);
}

TEST_F(CanvasGraphics, WideLinesAndWideBoxEdges) {
  canvas.setAutoRedraw(true);
  canvas.setDrawWidth(3);
  canvas.box(10, 10, 20, 20, kRed);
  const QImage& image = canvas.persistentImage();
  // Width 3 around x = 10 covers columns 9 to 11. Row 15 lies halfway down the box, away from the
  // horizontal edges.
  EXPECT_EQ(at(image, 9, 15), rgbOf(kRed));  // centred on the outline
  EXPECT_EQ(at(image, 11, 15), rgbOf(kRed));
  EXPECT_EQ(at(image, 12, 15), rgbOf(kWhite));
  EXPECT_EQ(at(image, 8, 15), rgbOf(kWhite));
  // A width of 0 is raised to 1.
  canvas.setDrawWidth(0);
  EXPECT_EQ(canvas.drawWidth(), 1);
}

TEST_F(CanvasGraphics, PaintPictureDrawsAPartStretched) {
  canvas.setAutoRedraw(true);
  const Picture pic = gradient(10, 10);
  // Without a size the picture covers 10 x 10 pixels, so its last pixel (9, 9) lands on (29, 13).
  canvas.paintPicture(pic, 20, 4);  // own size
  EXPECT_EQ(at(canvas.persistentImage(), 20, 4), qRgb(0, 0, 0));
  EXPECT_EQ(at(canvas.persistentImage(), 29, 13), qRgb(90, 90, 0));
  EXPECT_EQ(at(canvas.persistentImage(), 30, 13), rgbOf(kWhite));

  canvas.cls();
  // The 2 x 2 square at (3, 4) of the picture, stretched to 8 x 6 at (1, 1).
  canvas.paintPicture(pic, 1, 1, 8, 6, 3, 4, 2, 2);
  const QImage& image = canvas.persistentImage();
  EXPECT_EQ(countOther(image, image.rect(), kWhite), 8 * 6);
  EXPECT_EQ(at(image, 1, 1), qRgb(30, 40, 0));
  // Each source pixel becomes a 4 x 3 block: columns 1 to 4 come from source x = 3 and 5 to 8 from
  // x = 4; rows 1 to 3 come from y = 4 and 4 to 6 from y = 5. The exact colours on both sides of a
  // block edge show that nothing is blended.
  EXPECT_EQ(at(image, 4, 3), qRgb(30, 40, 0));
  EXPECT_EQ(at(image, 5, 3), qRgb(40, 40, 0));
  EXPECT_EQ(at(image, 8, 6), qRgb(40, 50, 0));
  EXPECT_EQ(at(image, 1, 4), qRgb(30, 50, 0));
}

TEST_F(CanvasGraphics, PaintPictureInTwipsTakesTwipsEverywhere) {
  canvas.setScaleMode(ScaleMode::Twips);
  canvas.setAutoRedraw(true);
  canvas.paintPicture(gradient(10, 10), 15, 30, 60, 60, 75, 75, 30, 30);  // px: at (1,2) 4x4 from (5,5) 2x2
  const QImage& image = canvas.persistentImage();
  EXPECT_EQ(countOther(image, image.rect(), kWhite), 16);
  EXPECT_EQ(at(image, 1, 2), qRgb(50, 50, 0));
  EXPECT_EQ(at(image, 4, 5), qRgb(60, 60, 0));
}

TEST_F(CanvasGraphics, PicturesWithTransparencyLetTheBackgroundShow) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 255));
  // The transparent pixel is stored as black, so a copy that ignored alpha would show black
  // instead of white.
  image.setPixel(1, 0, qRgba(0, 0, 0, 0));
  canvas.setAutoRedraw(true);
  canvas.paintPicture(Picture(image), 0, 0);
  EXPECT_EQ(at(canvas.persistentImage(), 0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(at(canvas.persistentImage(), 1, 0), rgbOf(kWhite));
}

TEST_F(CanvasGraphics, ResizeKeepsTheDrawingAndFillsNewAreaWithTheBackground) {
  canvas.setAutoRedraw(true);
  canvas.fillBox(0, 0, 39, 29, kRed);
  canvas.setAutoRedraw(false);
  // Both corners are included, so this paints the single pixel (0, 0).
  canvas.fillBox(0, 0, 0, 0, kGreen);
  canvas.resize(50, 35);
  EXPECT_EQ(canvas.pixelSize(), QSize(50, 35));
  EXPECT_EQ(at(canvas.composited(), 0, 0), rgbOf(kGreen));
  EXPECT_EQ(at(canvas.composited(), 39, 29), rgbOf(kRed));
  // The old drawing stays at the top left; the new strips to the right and below show BackColor.
  EXPECT_EQ(at(canvas.composited(), 45, 5), rgbOf(kWhite));
  EXPECT_EQ(at(canvas.composited(), 5, 32), rgbOf(kWhite));
  EXPECT_EQ(canvas.composited().devicePixelRatio(), 1.0);
  canvas.resize(QSize(3, 3));
  EXPECT_EQ(at(canvas.composited(), 2, 2), rgbOf(kRed));
}

TEST_F(CanvasGraphics, TheTemporaryLayerIsMadeWhenFirstDrawnInto) {
  // Size of one layer at four bytes per pixel: 50 x 35 gives 7000.
  const auto layer = [](int w, int h) { return qsizetype(w) * h * 4; };
  canvas.setPicture(gradient(4, 4));
  canvas.setAutoRedraw(true);
  canvas.fillBox(10, 10, 12, 12, kRed);
  canvas.resize(50, 35);
  canvas.cls();
  // One layer only: the 4 x 4 picture is not counted extra, and neither resize() nor cls() creates
  // the temporary layer.
  EXPECT_EQ(canvas.bytes(), layer(50, 35));  // picture and AutoRedraw drawing only
  EXPECT_EQ(at(canvas.composited(), 1, 2), qRgb(10, 20, 0));
  canvas.setAutoRedraw(false);
  canvas.fillBox(20, 20, 20, 20, kGreen);
  EXPECT_EQ(canvas.bytes(), 2 * layer(50, 35));
  EXPECT_EQ(at(canvas.composited(), 20, 20), rgbOf(kGreen));
  EXPECT_EQ(at(canvas.composited(), 21, 21), rgbOf(kWhite));
  // Shrinking cuts both layers to 30 x 25, 3000 bytes each, and keeps what still fits.
  canvas.resize(30, 25);
  EXPECT_EQ(canvas.bytes(), 2 * layer(30, 25));
  EXPECT_EQ(at(canvas.composited(), 20, 20), rgbOf(kGreen));
  EXPECT_EQ(at(canvas.composited(), 1, 2), qRgb(10, 20, 0));
}

TEST_F(CanvasGraphics, APictureOfTheCanvasSizeStaysAsItWasWhenDrawnOver) {
  struct Case {
    QSize picture;  // the canvas is 40 x 30
    bool autoRedraw;
  };
  for (const Case c :
       {Case{{40, 30}, true}, Case{{40, 30}, false}, Case{{50, 40}, true}, Case{{10, 5}, true}}) {
    const Picture picture = gradient(c.picture.width(), c.picture.height());
    // copy() makes a deep copy. A plain QImage assignment would share the pixels, and the
    // comparison below could then miss a change to them.
    const QImage before = picture.image().copy();
    canvas.setPicture(picture);
    EXPECT_EQ(at(canvas.composited(), 3, 4), qRgb(30, 40, 0));
    // The two larger sizes cover the corner (39, 29), whose components wrap to 134 and 34; the 10
    // x 5 picture leaves the background there.
    EXPECT_EQ(at(canvas.composited(), 39, 29),
              c.picture.width() < 40 ? rgbOf(kWhite) : qRgb(390 % 256, 290 % 256, 0));
    canvas.setAutoRedraw(c.autoRedraw);
    canvas.fillBox(0, 0, 5, 5, kRed);
    EXPECT_EQ(at(canvas.composited(), 3, 4), rgbOf(kRed));
    EXPECT_EQ(picture.image(), before) << c.picture.width() << " x " << c.picture.height();
    // With AutoRedraw on, cls() clears both layers, so the red box goes whichever layer it was
    // drawn to.
    canvas.setAutoRedraw(true);
    canvas.cls();
    EXPECT_EQ(at(canvas.composited(), 3, 4), qRgb(30, 40, 0));
  }
}

TEST_F(CanvasGraphics, AnEmptyCanvasTakesDrawingWithoutHarm) {
  Canvas empty;
  empty.setAutoRedraw(true);
  empty.print(QStringLiteral("abc"));
  empty.fillBox(0, 0, 10, 10);
  empty.line(0, 0, 10, 10);
  empty.paintPicture(gradient(2, 2), 0, 0);
  // Repeats the drawing for the temporary layer, which has no pixels either.
  empty.setAutoRedraw(false);
  empty.fillBox(0, 0, 10, 10);
  empty.cls();
  EXPECT_TRUE(empty.composited().isNull());
  EXPECT_EQ(empty.scaleWidth(), 0);
}

TEST_F(CanvasGraphics, EveryVisibleChangeIsSignalled) {
  // Attached after SetUp(), so the changes made there are not counted.
  QSignalSpy spy(&canvas, &Canvas::changed);
  const quint64 before = canvas.revision();
  canvas.fillBox(0, 0, 1, 1, kRed);
  canvas.print(QStringLiteral("a"));
  canvas.cls();
  EXPECT_EQ(spy.count(), 3);
  // The revision rises by one with each signal.
  EXPECT_EQ(canvas.revision(), before + 3);
  canvas.setForeColor(kRed);  // no drawing, no change
  canvas.setCurrentX(3);
  EXPECT_EQ(spy.count(), 3);
}
