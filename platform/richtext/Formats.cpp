/*
 * Converts raised text and Windows colours into what Qt draws. The offset in twips is the stored
 * value, and the percentage Qt needs is derived from it and the font's height on the 96-dpi
 * device.
 */
#include "platform/richtext/Formats.h"

#include <QFontMetricsF>
#include <QImage>

namespace plat::richtext {

QPaintDevice* layoutDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return &device;
}

void setCharOffset(QTextCharFormat& format, int twips) {
  if (twips == 0) {
    // Both properties go, or the text would stay raised on screen while charOffset() reports 0.
    format.clearProperty(kCharOffsetProperty);
    format.clearProperty(QTextFormat::TextBaselineOffset);
    return;
  }
  format.setProperty(kCharOffsetProperty, twips);
  refreshCharOffset(format);
}

int charOffset(const QTextCharFormat& format) { return format.intProperty(kCharOffsetProperty); }

void refreshCharOffset(QTextCharFormat& format) {
  const int twips = charOffset(format);
  if (twips == 0) return;
  // Qt draws the offset as a percentage of the font's height.
  const double heightTwips = QFontMetricsF(format.font(), layoutDevice()).height() * kTwipsPerPixel;
  // 45 twips in a font 20 pixels high (300 twips) give 100 * 45 / 300 = 15 percent.
  if (heightTwips > 0) format.setBaselineOffset(100.0 * twips / heightTwips);
}

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor colorFromRgb(quint32 rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

quint32 rgbFromColor(const QColor& color) {
  return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

}  // namespace plat::richtext
