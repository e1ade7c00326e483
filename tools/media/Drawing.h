// Drawing helpers shared by the bitmap painter and the picture writers: the one font, text fitted
// into a box, and the symbols (arrows, media kinds, editor commands) drawn into any square.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "tools/media/BitmapList.h"

namespace tools::draw {

// The sans-serif font with Arial's metrics, at a pixel size.
QFont font(double pixelSize, bool bold = false, bool italic = false);

// The largest font up to maxPixelSize (down to 6 pixels) in which `text` fits into `box` on one line.
QFont fittedFont(const QString& text, const QRectF& box, double maxPixelSize, bool bold = false);

// Draws text in the given alignment, fitted into the box.
void text(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double maxPixelSize,
          bool bold = false, Qt::Alignment align = Qt::AlignCenter);

// Draws the glyph centred into the square inside `box`, in `colour`.
void glyph(QPainter& p, Glyph g, const QRectF& box, const QColor& colour);

// A colour between a and b (t = 0 gives a, 1 gives b).
QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace tools::draw
