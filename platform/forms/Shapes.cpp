/*
 * Draws two controls that let the mouse through: a filled, bordered figure inside the widget's own
 * rectangle, and a line between two points held in the container's scale units. For the figure,
 * the geometry is given and the setters store a value and ask for a repaint. For the line it is
 * the other way round: the end points are the source and place() derives the geometry from them,
 * so a change of points or width has to go through place(). Painting the line converts the same
 * points again, so that both steps agree on the rounding.
 */
#include "platform/forms/Shapes.h"

#include <QPainter>
#include <cmath>

#include "platform/draw/Color.h"

namespace plat {

// --------------------------------------------------------------------- Shape

Shape::Shape(QWidget* container) : Control(container), borderColor_(sysColor::WindowText) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  stackAsLightweight();
}

void Shape::setShape(int kind) {
  kind_ = kind;
  update();
}

void Shape::setBorderColor(long color) {
  borderColor_ = color;
  update();
}

void Shape::setBorderWidth(int px) {
  borderWidth_ = std::max(1, px);
  update();
}

void Shape::setBorderStyle(int style) {
  borderStyle_ = style;
  update();
}

void Shape::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Shape::setFillStyle(int style) {
  fillStyle_ = style;
  update();
}

void Shape::setFillColor(long color) {
  fillColor_ = color;
  update();
}

void Shape::copyFrom(const Control& other) {
  Control::copyFrom(other);
  // The settings below are taken over only from another Shape; from other controls just the common
  // part is copied.
  if (auto* s = qobject_cast<const Shape*>(&other)) {
    kind_ = s->kind_;
    borderColor_ = s->borderColor_;
    borderWidth_ = s->borderWidth_;
    borderStyle_ = s->borderStyle_;
    backStyle_ = s->backStyle_;
    fillStyle_ = s->fillStyle_;
    fillColor_ = s->fillColor_;
  }
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRectF r = QRectF(rect());
  if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
    const double side = std::min(r.width(), r.height());
    // Centres the largest square that fits: a 100 x 60 widget gives side 60 at x 20, y 0.
    r = QRectF(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  // A pen is centred on its path, so half its width has to lie inside: a 4 px border insets the
  // outline by 2 px on each side.
  const double inset = borderWidth_ / 2.0;
  const QRectF outline = r.adjusted(inset, inset, -inset, -inset);
  // A sixth of the shorter side, taken before the inset: 60 px gives a radius of 10.
  const double radius = std::min(r.width(), r.height()) / 6;
  const auto drawShape = [&](const QRectF& area) {
    if (kind_ == Oval || kind_ == Circle)
      p.drawEllipse(area);
    else if (kind_ == RoundedRectangle || kind_ == RoundedSquare)
      p.drawRoundedRect(area, radius, radius);
    else
      p.drawRect(area);
  };
  p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle && kind_ != Square);
  p.setPen(Qt::NoPen);
  if (backStyle_ == 1) {
    p.setBrush(toQColor(BackColor()));
    drawShape(outline);
  }
  // Painted after the back colour, so with both styles set the fill colour covers it.
  if (fillStyle_ == 0) {
    p.setBrush(toQColor(fillColor_));
    drawShape(outline);
  }
  if (borderStyle_ == 0) return;
  QPen pen(toQColor(borderColor_), borderWidth_);
  pen.setJoinStyle(Qt::MiterJoin);
  if (borderStyle_ == 2) pen.setStyle(Qt::DashLine);
  if (borderStyle_ == 3) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // The two straight-edged kinds are drawn without antialiasing; their border is one pixel shorter
  // on the right and bottom than the filled area.
  drawShape(outline.adjusted(0, 0, kind_ == Rectangle || kind_ == Square ? -1 : 0,
                             kind_ == Rectangle || kind_ == Square ? -1 : 0));
}

// --------------------------------------------------------------- LineControl

LineControl::LineControl(QWidget* container) : Control(container), borderColor_(sysColor::WindowText) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  stackAsLightweight();
  place();
}

void LineControl::setX1(double v) { setPoints(v, y1_, x2_, y2_); }
void LineControl::setY1(double v) { setPoints(x1_, v, x2_, y2_); }
void LineControl::setX2(double v) { setPoints(x1_, y1_, v, y2_); }
void LineControl::setY2(double v) { setPoints(x1_, y1_, x2_, v); }

// The single-coordinate setters come through here too, so each of them moves the widget at once.
void LineControl::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}

void LineControl::setBorderColor(long color) {
  borderColor_ = color;
  update();
}

void LineControl::setBorderWidth(int px) {
  borderWidth_ = std::max(1, px);
  // The width is also the padding of the box, so a repaint alone would not do.
  place();
}

void LineControl::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* l = qobject_cast<const LineControl*>(&other)) {
    borderColor_ = l->borderColor_;
    borderWidth_ = l->borderWidth_;
    setPoints(l->x1_, l->y1_, l->x2_, l->y2_);
  }
}

QPointF LineControl::endPx(double x, double y) const {
  const ScaleMode mode = containerScaleMode(this);
  // Rounds to whole pixels with halves going up (2.5 to 3, -2.5 to -2), then adds the parent's
  // client origin, so the result is in the parent's coordinates, as setGeometry() needs.
  return QPointF(std::floor(toPixelsX(x, mode) + 0.5), std::floor(toPixelsY(y, mode) + 0.5)) +
         QPointF(parentWidget() ? clientOriginOf(parentWidget()) : QPoint());
}

void LineControl::place() {
  const QPointF a = endPx(x1_, y1_);
  const QPointF b = endPx(x2_, y2_);
  const int pad = borderWidth_;
  // The points may run in either direction, hence normalized(). The padding gives a level line
  // some height: (10,20) to (50,20) with width 1 becomes a box at (9,19) of 43 x 3 pixels.
  const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad + 1, pad + 1);
  setGeometry(box);
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(toQColor(borderColor_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
  // The ends are in the parent's coordinates but the painter works in the widget's; with the box
  // at (9,19) the point (10,20) is drawn at (1,1).
  const QPointF origin = pos();
  p.drawLine(endPx(x1_, y1_) - origin, endPx(x2_, y2_) - origin);
}

}  // namespace plat
