// Colours as the drawing code passes them: Windows RGB values in a long
// (0x00BBGGRR, red in the low byte), plus the system colours 0x800000nn that
// stand for a Windows display element (0x8000000F is the button face).
#pragma once

#include <QColor>

namespace plat {

// The RGB value of red, green and blue (each 0..255; higher bits are dropped).
constexpr long rgb(int r, int g, int b) {
  return long(r & 0xFF) | (long(g & 0xFF) << 8) | (long(b & 0xFF) << 16);
}

// System colours as the design values of controls name them. Only the low 32
// bits of a colour count, so 0x8000000F and its 32-bit negative form
// -2147483633 are the same colour.
namespace sysColor {
constexpr long Window = 0x80000005;      // window background, white
constexpr long WindowText = 0x80000008;  // black
constexpr long ButtonFace = 0x8000000F;  // the default BackColor of a picture box
constexpr long ButtonText = 0x80000012;  // the default ForeColor of a picture box
}  // namespace sysColor

// The colour of an RGB or system value. System colours take the classic
// Windows scheme (button face 192,192,192 ...), not the desktop's theme, so
// that pictures look the same on every machine. An unknown system index is black.
QColor toQColor(long color);
QRgb toQRgb(long color);  // opaque
// The RGB value of a colour (alpha dropped).
long fromQColor(const QColor& color);
long fromQRgb(QRgb color);

}  // namespace plat
