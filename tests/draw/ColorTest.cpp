// Colour values as the windows pass them: Windows RGB longs and system colours.
#include <gtest/gtest.h>

#include "platform/draw/Color.h"

using namespace plat;

TEST(Color, RgbPacksRedIntoTheLowByte) {
  struct Case {
    int r, g, b;
    long value;
  };
  const Case cases[] = {
      {0, 0, 0, 0x000000},       {255, 0, 0, 0x0000FF},    {0, 255, 0, 0x00FF00},     {0, 0, 255, 0xFF0000},
      {205, 205, 205, 0xCDCDCD}, {50, 150, 192, 0xC09632}, {255, 255, 255, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rgb(c.r, c.g, c.b), c.value) << c.r << "," << c.g << "," << c.b;
    const QColor q = toQColor(c.value);
    EXPECT_EQ(q.red(), c.r);
    EXPECT_EQ(q.green(), c.g);
    EXPECT_EQ(q.blue(), c.b);
    EXPECT_EQ(fromQColor(q), c.value);
  }
}

TEST(Color, ComponentsKeepTheirLowByte) {
  // A colour built from out-of-range components keeps the low byte of each.
  EXPECT_EQ(rgb(256 + 7, -1, 0), rgb(7, 255, 0));
}

TEST(Color, SystemColoursTakeTheClassicScheme) {
  EXPECT_EQ(toQRgb(sysColor::ButtonFace), qRgb(192, 192, 192));
  EXPECT_EQ(toQRgb(sysColor::ButtonText), qRgb(0, 0, 0));
  EXPECT_EQ(toQRgb(sysColor::Window), qRgb(255, 255, 255));
  EXPECT_EQ(toQRgb(sysColor::WindowText), qRgb(0, 0, 0));
  // The 32-bit negative form read from a VB Long is the same colour.
  EXPECT_EQ(toQRgb(-2147483633L), toQRgb(sysColor::ButtonFace));
  EXPECT_EQ(toQRgb(0x800000FFL), qRgb(0, 0, 0));  // unknown index
}

TEST(Color, FromQColorDropsAlpha) {
  EXPECT_EQ(fromQColor(QColor(10, 20, 30, 0)), rgb(10, 20, 30));
  EXPECT_EQ(fromQRgb(qRgba(1, 2, 3, 128)), rgb(1, 2, 3));
}
