/*
 * Draws text, lines, boxes and pictures into two pixel layers and copies pixel blocks within and
 * between canvases. The persistent layer is opaque and starts from the background colour and
 * picture; the temporary one is transparent and lies over it in composited(). Drawing methods
 * convert scale units to pixels, ask target() for the layer that autoRedraw_ selects, paint, and
 * end in touched(), which announces the change. BitBlt and ScrollDC work in pixels instead: they
 * read sourceImage(), compute the result and store it through writePixels(). A canvas without area
 * has null layers, so the methods test for that before painting.
 */
#include "platform/draw/Canvas.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The pixels are left unset, so the caller has to fill the layer or cover it completely.
QImage newLayer(int w, int h, QImage::Format format) {
  if (w <= 0 || h <= 0) return QImage();
  QImage image(w, h, format);
  image.setDevicePixelRatio(1.0);
  return image;
}

// The pixels of a width-1 line, from the first point up to but not including the last.
QList<QPoint> linePixels(QPoint a, QPoint b) {
  QList<QPoint> points;
  const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  const int stepX = a.x() < b.x() ? 1 : -1, stepY = a.y() < b.y() ? 1 : -1;
  // Bresenham's error term, which holds for all eight directions. From (0,0) to (3,1): dx = 3, dy
  // = -1, err = 2, and the pixels are (0,0), (1,0) and (2,1). Equal end points give no pixel.
  int err = dx + dy;
  QPoint p = a;
  while (p != b) {
    points.append(p);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.rx() += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      p.ry() += stepY;
    }
  }
  return points;
}

bool knownRop(quint32 rop) { return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT; }

// Works on the 24 colour bits and sets the alpha to opaque afterwards; otherwise SRCINVERT of two
// opaque pixels would clear it. The default case is SRCCOPY, as BitBlt turns away other codes
// through knownRop().
QRgb combine(QRgb dest, QRgb src, quint32 rop) {
  const QRgb d = dest & 0xFFFFFF, s = src & 0xFFFFFF;
  switch (rop) {
    case SRCPAINT:
      return kOpaque | (d | s);
    case SRCAND:
      return kOpaque | (d & s);
    case SRCINVERT:
      return kOpaque | (d ^ s);
    default:
      return kOpaque | s;
  }
}

}  // namespace

Canvas::Canvas(int widthPx, int heightPx, QObject* parent) : QObject(parent) {
  persistent_ = newLayer(widthPx, heightPx, QImage::Format_RGB32);
  resetPersistent();
}

// Keeps the drawing at the top left corner. A larger persistent layer shows background and picture
// in the new area, a smaller one cuts the drawing off, and a size without area drops both layers.
void Canvas::resize(int widthPx, int heightPx) {
  if (QSize(widthPx, heightPx) == pixelSize()) return;
  const QImage oldPersistent = persistent_, oldTemporary = temporary_;
  persistent_ = newLayer(widthPx, heightPx, QImage::Format_RGB32);
  temporary_ = QImage();
  resetPersistent();
  if (!persistent_.isNull()) {
    QPainter p(&persistent_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, oldPersistent);
  }
  if (!persistent_.isNull() && !oldTemporary.isNull()) {
    allocateTemporary();
    QPainter t(&temporary_);
    // Source mode copies the alpha as it is instead of blending it into the new layer.
    t.setCompositionMode(QPainter::CompositionMode_Source);
    t.drawImage(0, 0, oldTemporary);
  }
  touched();
}

void Canvas::setTwipsPerPixel(double x, double y) {
  // Zero and negative values are ignored, because toPixelsX and toPixelsY divide by these fields.
  if (x > 0) tppX_ = x;
  if (y > 0) tppY_ = y;
}

double Canvas::toPixelsX(double v) const { return scaleMode_ == ScaleMode::Twips ? v / tppX_ : v; }
double Canvas::toPixelsY(double v) const { return scaleMode_ == ScaleMode::Twips ? v / tppY_ : v; }
double Canvas::fromPixelsX(double px) const { return scaleMode_ == ScaleMode::Twips ? px * tppX_ : px; }
double Canvas::fromPixelsY(double px) const { return scaleMode_ == ScaleMode::Twips ? px * tppY_ : px; }

// Halves go up on both sides of zero, so the pixel grid stays even across the origin: 2.5 gives 3
// and -1.5 gives -1. At 15 twips per pixel, 38 twips are 2.53 and give 3.
int Canvas::px(double v) const { return int(std::floor(toPixelsX(v) + 0.5)); }
int Canvas::py(double v) const { return int(std::floor(toPixelsY(v) + 0.5)); }

// Accepts the corners in any order and includes both: pixels 2 to 5 make a box 4 wide, and equal
// corners a box of one pixel.
QRect Canvas::pixelBox(double x1, double y1, double x2, double y2) const {
  const int a = px(x1), b = px(x2), c = py(y1), d = py(y2);
  return QRect(QPoint(std::min(a, b), std::min(c, d)), QPoint(std::max(a, b), std::max(c, d)));
}

QImage& Canvas::target() {
  if (autoRedraw_) return persistent_;
  if (temporary_.isNull() && !persistent_.isNull()) allocateTemporary();
  // Set on every request, before the caller has drawn, so target() is for writing only; readers
  // use sourceImage() or composited().
  temporaryEmpty_ = false;
  return temporary_;
}

// Most boxes only ever show their picture or AutoRedraw drawing: their
// temporary layer is made when something is first drawn into it.
void Canvas::allocateTemporary() {
  temporary_ = newLayer(pixelWidth(), pixelHeight(), QImage::Format_ARGB32_Premultiplied);
  temporary_.fill(Qt::transparent);
}

qsizetype Canvas::bytes() const { return persistent_.sizeInBytes() + temporary_.sizeInBytes(); }

void Canvas::touched() {
  // Counted up before the signal, so that a slot already sees the new revision.
  ++revision_;
  emit changed();
}

void Canvas::resetPersistent() {
  if (persistent_.isNull()) return;
  const QImage& picture = picture_.image();
  // An opaque picture that covers the box hides the background colour.
  const bool covered = picture.format() == QImage::Format_RGB32 && picture.width() >= persistent_.width() &&
                       picture.height() >= persistent_.height();
  if (!covered) persistent_.fill(toQRgb(backColor_));
  if (picture_.isNull()) return;
  QPainter p(&persistent_);
  p.drawImage(0, 0, picture);
}

void Canvas::clearTemporary() {
  if (!temporary_.isNull()) temporary_.fill(Qt::transparent);
  // The buffer is kept for the next drawing; the flag lets composited() skip blending it.
  temporaryEmpty_ = true;
}

void Canvas::eraseAll() {
  resetPersistent();
  clearTemporary();
  touched();
}

// With autoRedraw_ off the persistent drawing survives, whereas eraseAll() resets both layers in
// either mode and leaves the current point alone.
void Canvas::cls() {
  if (autoRedraw_) resetPersistent();
  clearTemporary();
  currentX_ = currentY_ = 0;
  touched();
}

QImage Canvas::composited() const {
  // Without temporary drawing the persistent image is returned as it is, sharing its pixels rather
  // than copying them.
  if (temporaryEmpty_ || persistent_.isNull()) return persistent_;
  QImage shown = persistent_.copy();
  QPainter p(&shown);
  p.drawImage(0, 0, temporary_);
  return shown;
}

void Canvas::setBackColor(long color) {
  backColor_ = color;
  eraseAll();
}

void Canvas::setPicture(const Picture& picture) {
  picture_ = picture;
  eraseAll();
}

const TextMetrics& Canvas::metrics() const {
  // The metrics are rebuilt when font, resolution or test font differ from those they were made
  // with. A reference from an earlier call is then no longer valid.
  if (!metrics_ || !(metrics_->font() == font_) || metrics_->dpi() != dpi() ||
      metrics_->testMode() != TextMetrics::testFontInUse())
    metrics_.emplace(font_, dpi());
  return *metrics_;
}

double Canvas::textWidth(const QString& text) const { return fromPixelsX(metrics().width(text)); }

double Canvas::textHeight(const QString& text) const { return fromPixelsY(metrics().height(text)); }

// The first line starts at the current point, later ones at x = 0. Two lines printed without
// newline at x = 100 leave the point one line height lower, at the width of the second line.
void Canvas::print(const QString& text, bool newline) {
  const TextMetrics& m = metrics();
  const QStringList lines = TextMetrics::splitLines(text);
  const double lineHeight = fromPixelsY(m.lineHeight());
  QImage& layer = target();
  if (!layer.isNull() && !text.isEmpty()) {
    QPainter p(&layer);
    p.setPen(toQColor(foreColor_));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const double x = i == 0 ? currentX_ : 0.0;
      m.draw(p, QPointF(px(x), py(currentY_ + double(i) * lineHeight)), lines[i]);
    }
  }
  currentY_ += double(lines.size() - 1) * lineHeight;
  if (newline) {
    currentX_ = 0;
    currentY_ += lineHeight;
  } else {
    currentX_ = (lines.size() > 1 ? 0.0 : currentX_) + fromPixelsX(m.width(lines.last()));
  }
  if (!text.isEmpty()) touched();
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<long> color) {
  const QRgb c = kOpaque | toQRgb(color.value_or(foreColor_));
  QImage& layer = target();
  if (!layer.isNull()) {
    const QPoint a(px(x1), py(y1)), b(px(x2), py(y2));
    if (drawWidth_ == 1) {
      // setPixel writes the raw value, so c must carry its alpha to show in the temporary layer.
      // Pixels outside the layer are skipped one by one.
      for (const QPoint& p : linePixels(a, b))
        if (layer.valid(p)) layer.setPixel(p, c);
    } else {
      QPainter p(&layer);
      p.setPen(QPen(QColor(c), drawWidth_, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
    }
  }
  // The end point is stored unrounded in scale units, so a chain of lineTo() calls gathers no
  // rounding error.
  currentX_ = x2;
  currentY_ = y2;
  touched();
}

void Canvas::lineTo(double x2, double y2, std::optional<long> color) {
  line(currentX_, currentY_, x2, y2, color);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<long> color) {
  const QRect r = pixelBox(x1, y1, x2, y2);
  QImage& layer = target();
  if (!layer.isNull()) {
    QPainter p(&layer);
    if (fillStyle_ == FillStyle::Solid) p.fillRect(r, QColor(toQRgb(fillColor_)));
    // Edges of DrawWidth pixels, centred on the box's outline.
    const QColor c(toQRgb(color.value_or(foreColor_)));
    // For width 3, out is 1 and each edge reaches one pixel to either side of the outline. For an
    // even width the extra pixel lies inside: width 2 gives out = 0.
    const int w = drawWidth_, out = (w - 1) / 2;
    const QRect outer = r.adjusted(-out, -out, out, out);
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), c);
    // bottom() is the last row inside the rectangle, hence the + 1: with bottom 9 and width 3 the
    // edge fills rows 7 to 9.
    p.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), c);
    p.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), c);
    p.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), c);
  }
  currentX_ = x2;
  currentY_ = y2;
  touched();
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, std::optional<long> color) {
  QImage& layer = target();
  if (!layer.isNull()) {
    QPainter p(&layer);
    p.fillRect(pixelBox(x1, y1, x2, y2), QColor(toQRgb(color.value_or(foreColor_))));
  }
  currentX_ = x2;
  currentY_ = y2;
  touched();
}

void Canvas::paintPicture(const Picture& pic, double x, double y, std::optional<double> w,
                          std::optional<double> h, double srcX, double srcY, std::optional<double> srcW,
                          std::optional<double> srcH) {
  if (pic.isNull()) return;
  const auto round = [](double v) { return int(std::floor(v + 0.5)); };
  const int sx = round(toPixelsX(srcX)), sy = round(toPixelsY(srcY));
  // A missing source size means the rest of the picture, and a missing target size means the
  // source size: 100 pixels wide and read from 30 gives sw = dw = 70.
  const int sw = srcW ? round(toPixelsX(*srcW)) : pic.width() - sx;
  const int sh = srcH ? round(toPixelsY(*srcH)) : pic.height() - sy;
  const int dw = w ? round(toPixelsX(*w)) : sw;
  const int dh = h ? round(toPixelsY(*h)) : sh;
  QImage& layer = target();
  if (layer.isNull() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  QPainter p(&layer);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(px(x), py(y), dw, dh), pic.image(), QRect(sx, sy, sw, sh));
  touched();
}

QImage Canvas::sourceImage() const { return autoRedraw_ ? persistent_ : composited(); }

void Canvas::writePixels(QPoint pos, const QImage& pixels) {
  QImage& layer = target();
  if (layer.isNull()) return;
  QPainter p(&layer);
  // Source mode replaces what the layer held, alpha included, so the block lands exactly as
  // computed.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(pos, pixels);
  touched();
}

bool BitBlt(Canvas& dest, int dx, int dy, int w, int h, const Canvas& src, int sx, int sy, quint32 rop) {
  return BitBlt(dest, dx, dy, w, h, Picture(src.sourceImage()), sx, sy, rop);
}

bool BitBlt(Canvas& dest, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, quint32 rop) {
  if (!knownRop(rop)) return false;
  if (w <= 0 || h <= 0 || src.isNull()) return true;
  const QImage under = dest.sourceImage();
  const QPoint shift(sx - dx, sy - dy);
  // The source's bounds are moved into target coordinates, so one intersection clips both sides.
  // With dx = 10, sx = 4, w = 30 and a source 20 wide, the source spans 6 to 25, and columns 10 to
  // 25 remain, read from 4 to 19.
  const QRect r =
      QRect(dx, dy, w, h).intersected(under.rect()).intersected(src.image().rect().translated(-shift));
  if (r.isEmpty()) return true;
  // Both blocks are separate copies and the result is complete before it is written, so source and
  // target may overlap on one canvas.
  QImage out = under.copy(r);
  const QImage in = src.image().copy(r.translated(shift)).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* s = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) d[x] = combine(d[x], s[x], rop);
  }
  dest.writePixels(r.topLeft(), out);
  return true;
}

bool ScrollDC(Canvas& canvas, int dx, int dy, std::optional<QRect> scroll, std::optional<QRect> clip,
              QRect* update) {
  const QRect bounds(QPoint(0, 0), canvas.pixelSize());
  const QRect s = scroll.value_or(bounds).intersected(bounds);
  const QRect c = clip.value_or(bounds).intersected(bounds);
  const QRect landed = s.translated(dx, dy).intersected(c);
  // Reports the box around the part of the scrolled area that received no moved pixels; these keep
  // their old content. On a canvas 100 by 50 with dy = -10, landed is rows 0 to 39 and update is
  // rows 40 to 49.
  if (update) *update = QRegion(s.intersected(c)).subtracted(QRegion(landed)).boundingRect();
  if (landed.isEmpty()) return true;
  const QImage before = canvas.sourceImage();
  canvas.writePixels(landed.topLeft(), before.copy(landed.translated(-dx, -dy)));
  return true;
}

}  // namespace plat
