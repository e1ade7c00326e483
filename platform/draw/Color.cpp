/*
 * Turns the drawing code's long colours into Qt colours and packs Qt colours back. toQRgb() does
 * the decoding and fromQRgb() the packing, and the QColor variants go through them, so a system
 * colour sent through Qt comes back as the plain RGB value it resolved to.
 */
#include "platform/draw/Color.h"

#include <array>

namespace plat {

namespace {

// The classic Windows scheme, by COLOR_ index (COLOR_SCROLLBAR .. COLOR_INFOBK).
constexpr std::array<QRgb, 25> kSystemColors = {
    qRgb(192, 192, 192), qRgb(0, 128, 128),   qRgb(0, 0, 128),     qRgb(128, 128, 128), qRgb(192, 192, 192),
    qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(255, 255, 255),
    qRgb(192, 192, 192), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 128),     qRgb(255, 255, 255),
    qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(128, 128, 128), qRgb(0, 0, 0),       qRgb(192, 192, 192),
    qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(223, 223, 223), qRgb(0, 0, 0),       qRgb(255, 255, 225),
};

}  // namespace

QRgb toQRgb(long color) {
  const auto v = quint32(color);
  // The top bit marks a system colour: 0x8000000F gives index 15, which is 192,192,192.
  if (v & 0x80000000u) {
    const quint32 index = v & 0x00FFFFFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : qRgb(0, 0, 0);
  }
  return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor toQColor(long color) { return QColor(toQRgb(color)); }

long fromQRgb(QRgb color) { return rgb(qRed(color), qGreen(color), qBlue(color)); }

long fromQColor(const QColor& color) { return fromQRgb(color.rgb()); }

}  // namespace plat
