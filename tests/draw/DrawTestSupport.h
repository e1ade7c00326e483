// Shared helpers of the drawing tests: the test font switched on per test,
// and pixel queries on canvas images.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "platform/draw/Canvas.h"

namespace drawtest {

struct WithTestFont : ::testing::Test {
  void SetUp() override { plat::TextMetrics::useTestFont(true); }
  void TearDown() override { plat::TextMetrics::useTestFont(false); }
};

inline QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

inline QRgb rgbOf(long color) { return plat::toQRgb(color) | 0xFF000000u; }

// Pixels of the rectangle that differ from colour.
inline int countOther(const QImage& image, QRect r, long color) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (at(image, x, y) != rgbOf(color)) ++n;
  return n;
}

// Bounding box of every pixel that is not colour (empty when none).
inline QRect inkBox(const QImage& image, long color) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (at(image, x, y) != rgbOf(color)) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace drawtest
