// Units and format helpers shared by the RTF reader and writer and the rich-text controls.
// Document lengths (indents, image sizes, page sizes) are pixels at 96 dpi, 15 twips each;
// raised and lowered text keeps its offset in twips in a format property of its own.
#pragma once

#include <QTextCharFormat>

class QPaintDevice;

namespace plat::richtext {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kCharOffsetProperty = QTextFormat::UserProperty + 1;

inline double pixelsFromTwips(double twips) { return twips / kTwipsPerPixel; }
inline int twipsFromPixels(double pixels) { return qRound(pixels * kTwipsPerPixel); }

// A 96-dpi device: documents are laid out on it for pages, so that page layout does not
// depend on the screen.
QPaintDevice* layoutDevice();

// Raises (positive) or lowers (negative) the text by the offset in twips.
void setCharOffset(QTextCharFormat& format, int twips);
int charOffset(const QTextCharFormat& format);
// Recomputes the drawn offset after the format's font changed.
void refreshCharOffset(QTextCharFormat& format);

// Windows colour values (0x00BBGGRR), as RGB() builds them.
QColor colorFromRgb(quint32 rgb);
quint32 rgbFromColor(const QColor& color);

}  // namespace plat::richtext
