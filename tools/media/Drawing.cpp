/*
 * Draws text and small symbols with a painter the caller owns. glyph() cuts a centred square out
 * of the box, picks the shape for the symbol and often shrinks the square by a margin first;
 * shapes are placed by fractions of it, so they keep their proportions at different sizes. The
 * symbol helpers change pen, brush and font freely because glyph() saves and restores the painter
 * around them. text() gets its font from fittedFont() and restores nothing.
 */
#include "tools/media/Drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace tools::draw {
namespace {

// Corners are fractions of r with a margin on each side: for Up in a 20 x 20 square the tip is at
// (10, 4) and the base runs from x = 3 to 17 at y = 15. Right is the default case, so a value
// other than the four arrows would point right too.
QPolygonF triangle(const QRectF& r, Glyph direction) {
  const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
  switch (direction) {
    case Glyph::Up:
      return QPolygonF(
          {{l + w / 2, t + h * 0.2}, {l + w * 0.85, t + h * 0.75}, {l + w * 0.15, t + h * 0.75}});
    case Glyph::Down:
      return QPolygonF(
          {{l + w * 0.15, t + h * 0.25}, {l + w * 0.85, t + h * 0.25}, {l + w / 2, t + h * 0.8}});
    case Glyph::Left:
      return QPolygonF(
          {{l + w * 0.25, t + h / 2}, {l + w * 0.78, t + h * 0.15}, {l + w * 0.78, t + h * 0.85}});
    default:
      return QPolygonF(
          {{l + w * 0.75, t + h / 2}, {l + w * 0.22, t + h * 0.15}, {l + w * 0.22, t + h * 0.85}});
  }
}

// Leaves the painter without a pen and with c as brush. house() and picture() count on the missing
// pen for their next shape; code that draws lines afterwards has to set a pen again.
void filled(QPainter& p, const QPolygonF& poly, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(poly);
}

// Round caps and joins reach half the line width beyond the given points, so a line ending at the
// edge of a box paints slightly outside it.
QPen pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The size follows from the height alone, without fitting to the width, which suits the single
// characters and square boxes glyph() passes.
void letter(QPainter& p, const QRectF& r, const QString& s, const QColor& c, bool bold, bool italic,
            bool underline) {
  QFont f = font(r.height() * 0.95, bold, italic);
  f.setUnderline(underline);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, s);
}

// Each chevron spans 35 % of the width. Pointing right, they start at 10 % and 45 % and have their
// tips at 45 % and 80 %; pointing left, the same offsets are mirrored, with tips at 55 % and 20 %.
void chevrons(QPainter& p, const QRectF& r, const QColor& c, bool right) {
  p.setPen(pen(c, std::max(1.0, r.width() / 8)));
  p.setBrush(Qt::NoBrush);
  for (double dx : {0.1, 0.45}) {
    const double x0 = r.left() + r.width() * (right ? dx : 1 - dx);
    const double x1 = x0 + r.width() * (right ? 0.35 : -0.35);
    p.drawPolyline(QPolygonF(
        {{x0, r.top() + r.height() * 0.15}, {x1, r.center().y()}, {x0, r.bottom() - r.height() * 0.15}}));
  }
}

void picture(QPainter& p, const QRectF& r, const QColor& c) {
  const double lw = std::max(1.0, r.width() / 10);
  p.setPen(pen(c, lw));
  p.setBrush(Qt::NoBrush);
  // Moved in by half the line width at the sides so that the stroke ends at the edge of r: at a
  // width of 20 the line is 2 wide and the frame starts at 1.
  const QRectF f = r.adjusted(lw / 2, r.height() * 0.12, -lw / 2, -r.height() * 0.12);
  p.drawRect(f);
  filled(p,
         QPolygonF({{f.left(), f.bottom()},
                    {f.left() + f.width() * 0.4, f.top() + f.height() * 0.35},
                    {f.left() + f.width() * 0.7, f.bottom()}}),
         c);
  p.setBrush(c);
  // filled() has switched the pen off, so the disc gets no outline.
  p.drawEllipse(QPointF(f.left() + f.width() * 0.75, f.top() + f.height() * 0.3), f.width() * 0.1,
                f.width() * 0.1);
}

void sound(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  filled(p,
         QPolygonF({{l, t + h * 0.35},
                    {l + w * 0.22, t + h * 0.35},
                    {l + w * 0.5, t + h * 0.08},
                    {l + w * 0.5, t + h * 0.92},
                    {l + w * 0.22, t + h * 0.65},
                    {l, t + h * 0.65}}),
         c);
  p.setPen(pen(c, std::max(1.0, w / 12)));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
  // -60 and spanning 120 degrees, both arcs bulge to the right, away from the cone.
  p.drawArc(QRectF(l + w * 0.35, t + h * 0.25, w * 0.4, h * 0.5), -60 * 16, 120 * 16);
  p.drawArc(QRectF(l + w * 0.3, t + h * 0.05, w * 0.65, h * 0.9), -60 * 16, 120 * 16);
}

void video(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRect(QRectF(l, t + h * 0.25, w * 0.62, h * 0.5));
  filled(p, QPolygonF({{l + w * 0.62, t + h / 2}, {l + w, t + h * 0.2}, {l + w, t + h * 0.8}}), c);
}

void cube(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(pen(c, std::max(1.0, w / 11)));
  p.setBrush(Qt::NoBrush);
  const QRectF front(l + w * 0.05, t + h * 0.32, w * 0.6, h * 0.62);
  // The back square is the front one moved by d. The front covers 5 to 65 % of the width and 32 to
  // 94 % of the height, the back 35 to 95 % and 5 to 67 %, so both stay within r.
  const QPointF d(w * 0.3, -h * 0.27);
  p.drawRect(front);
  p.drawRect(front.translated(d));
  for (const QPointF& corner : {front.topLeft(), front.topRight(), front.bottomRight(), front.bottomLeft()})
    p.drawLine(corner, corner + d);
}

void page(QPainter& p, const QRectF& r, const QColor& c, bool folded) {
  const double w = r.width(), h = r.height(), l = r.left() + w * 0.15, t = r.top();
  const double pw = w * 0.7;
  p.setPen(pen(c, std::max(1.0, w / 12)));
  p.setBrush(Qt::NoBrush);
  if (folded) {
    // The cut corner ends at 30 % of the height, above the first text line at 35 %, so the lines
    // need no shortening.
    p.drawPolygon(
        QPolygonF({{l, t}, {l + pw * 0.65, t}, {l + pw, t + h * 0.3}, {l + pw, t + h}, {l, t + h}}));
  } else {
    p.drawRect(QRectF(l, t, pw, h));
  }
  for (double y : {0.35, 0.55, 0.75})
    p.drawLine(QPointF(l + pw * 0.2, t + h * y), QPointF(l + pw * 0.8, t + h * y));
}

void globe(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(pen(c, std::max(1.0, r.width() / 12)));
  p.setBrush(Qt::NoBrush);
  const QRectF g = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
  p.drawEllipse(g);
  p.drawEllipse(g.adjusted(g.width() * 0.3, 0, -g.width() * 0.3, 0));
  p.drawLine(QPointF(g.left(), g.center().y()), QPointF(g.right(), g.center().y()));
}

void house(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  filled(p, QPolygonF({{l + w / 2, t + h * 0.1}, {l + w * 0.95, t + h * 0.5}, {l + w * 0.05, t + h * 0.5}}),
         c);
  // Uses the brush and the missing pen that filled() left. The walls start at 48 % of the height
  // and the roof ends at 50 %; the overlap avoids a gap between them.
  p.drawRect(QRectF(l + w * 0.2, t + h * 0.48, w * 0.6, h * 0.42));
}

void clock(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(pen(c, std::max(1.0, r.width() / 9)));
  p.setBrush(Qt::NoBrush);
  const QRectF g = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
  p.drawEllipse(g);
  p.drawLine(g.center(), QPointF(g.center().x(), g.top() + g.height() * 0.22));
  p.drawLine(g.center(), QPointF(g.right() - g.width() * 0.25, g.center().y()));
}

void update(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(pen(c, std::max(1.0, w / 9)));
  p.drawLine(QPointF(l + w / 2, t + h * 0.1), QPointF(l + w / 2, t + h * 0.55));
  filled(p,
         QPolygonF({{l + w * 0.22, t + h * 0.45}, {l + w * 0.78, t + h * 0.45}, {l + w / 2, t + h * 0.75}}),
         c);
  // filled() dropped the pen, so the base line needs it set again.
  p.setPen(pen(c, std::max(1.0, w / 9)));
  p.drawLine(QPointF(l + w * 0.12, t + h * 0.9), QPointF(l + w * 0.88, t + h * 0.9));
}

void printer(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(pen(c, std::max(1.0, w / 12)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(l + w * 0.25, t + h * 0.1, w * 0.5, h * 0.3));
  p.setBrush(c);
  p.drawRect(QRectF(l + w * 0.05, t + h * 0.4, w * 0.9, h * 0.35));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(l + w * 0.25, t + h * 0.65, w * 0.5, h * 0.28));
}

void disk(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRect(QRectF(l + w * 0.08, t + h * 0.08, w * 0.84, h * 0.84));
  // These areas are painted white and not left open, so they look the same on any background.
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(l + w * 0.28, t + h * 0.08, w * 0.44, h * 0.3));
  p.drawRect(QRectF(l + w * 0.22, t + h * 0.55, w * 0.56, h * 0.3));
}

// paper has to be opaque: the second sheet overlaps the first, and its fill is what hides the
// first sheet's corner.
void copy(QPainter& p, const QRectF& r, const QColor& c, const QColor& paper) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(pen(c, std::max(1.0, w / 12)));
  p.setBrush(paper);
  p.drawRect(QRectF(l + w * 0.08, t + h * 0.08, w * 0.55, h * 0.6));
  p.drawRect(QRectF(l + w * 0.37, t + h * 0.32, w * 0.55, h * 0.6));
}

void slides(QPainter& p, const QRectF& r, const QColor& c) {
  const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
  p.setPen(pen(c, std::max(1.0, w / 11)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(l + w * 0.05, t + h * 0.05, w * 0.6, h * 0.55));
  p.setBrush(c);
  p.drawRect(QRectF(l + w * 0.35, t + h * 0.4, w * 0.6, h * 0.55));
}

}  // namespace

QFont font(double pixelSize, bool bold, bool italic) {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  // Rounds to whole pixels, 12.5 giving 13, and stays at 1 or more because QFont accepts only
  // pixel sizes above zero.
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont fittedFont(const QString& text, const QRectF& box, double maxPixelSize, bool bold) {
  // The box height caps the size as well: a maximum of 30 in a box 20 high starts at 20.
  double size = std::min(maxPixelSize, box.height());
  QFont f = font(size, bold);
  // Only the width is measured. The loop ends when the text fits or the size has dropped to 6 or
  // less, and a text still too wide then keeps that size. As font() rounds, steps of 0.5 can try
  // the same pixel size twice.
  while (size > 6 && QFontMetricsF(f).horizontalAdvance(text) > box.width()) {
    size -= 0.5;
    f = font(size, bold);
  }
  return f;
}

void text(QPainter& p, const QRectF& box, const QString& s, const QColor& colour, double maxPixelSize,
          bool bold, Qt::Alignment align) {
  // Font and pen stay changed on the painter, so a caller that goes on drawing has to set its own.
  p.setFont(fittedFont(s, box, maxPixelSize, bold));
  p.setPen(colour);
  p.drawText(box, int(align | Qt::TextSingleLine), s);
}

// Blends red, green and blue linearly and returns an opaque colour, whatever alpha a and b have. t
// is not limited to 0..1. Black and white at 0.85 give a light grey of about 217 per channel.
QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The square is as large as the shorter side of the box: a box of 40 x 20 at the origin gives one
// of 20 from x = 10 to 30. A Glyph value without a case draws nothing, and antialiasing stays as
// the caller has set it.
void glyph(QPainter& p, Glyph g, const QRectF& box, const QColor& c) {
  const double side = std::min(box.width(), box.height());
  const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  p.save();
  switch (g) {
    case Glyph::None:
      break;
    case Glyph::Up:
    case Glyph::Down:
    case Glyph::Left:
    case Glyph::Right:
      filled(p, triangle(r, g), c);
      break;
    case Glyph::Menu:
      // The margins leave 60 % of the square in both directions, so this arrow is smaller than the
      // plain Down arrow.
      filled(p, triangle(r.adjusted(side * 0.2, side * 0.25, -side * 0.2, -side * 0.15), Glyph::Down), c);
      break;
    case Glyph::Close:
    case Glyph::Cross:
      p.setPen(pen(c, side / (g == Glyph::Cross ? 6 : 8)));
      p.drawLine(r.topLeft() + QPointF(side * 0.25, side * 0.25),
                 r.bottomRight() - QPointF(side * 0.25, side * 0.25));
      p.drawLine(r.topRight() + QPointF(-side * 0.25, side * 0.25),
                 r.bottomLeft() + QPointF(side * 0.25, -side * 0.25));
      break;
    case Glyph::Minimise:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // The lower limit of 1.5 takes effect below side 12, where side / 8 would get too thin.
      p.drawRect(QRectF(r.left() + side * 0.25, r.top() + side * 0.62, side * 0.5, std::max(1.5, side / 8)));
      break;
    case Glyph::Home:
      house(p, r.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12), c);
      break;
    case Glyph::History:
      clock(p, r.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08), c);
      break;
    case Glyph::Update:
      update(p, r.adjusted(side * 0.15, side * 0.12, -side * 0.15, -side * 0.12), c);
      break;
    case Glyph::Play:
      filled(p, triangle(r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1), Glyph::Right), c);
      break;
    case Glyph::Pause:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRect(QRectF(r.left() + side * 0.28, r.top() + side * 0.22, side * 0.16, side * 0.56));
      p.drawRect(QRectF(r.left() + side * 0.56, r.top() + side * 0.22, side * 0.16, side * 0.56));
      break;
    case Glyph::Stop:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRect(r.adjusted(side * 0.27, side * 0.27, -side * 0.27, -side * 0.27));
      break;
    case Glyph::Copy:
      copy(p, r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1), c,
           mix(c, QColor(255, 255, 255), 0.85));
      break;
    case Glyph::Print:
      printer(p, r.adjusted(side * 0.08, side * 0.12, -side * 0.08, -side * 0.12), c);
      break;
    case Glyph::Save:
      disk(p, r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1), c);
      break;
    case Glyph::Bold:
      letter(p, r, "F", c, true, false, false);
      break;
    case Glyph::Italic:
      letter(p, r, "K", c, false, true, false);
      break;
    case Glyph::Underline:
      letter(p, r, "U", c, false, false, true);
      break;
    case Glyph::Plain:
      letter(p, r, "N", c, false, false, false);
      break;
    case Glyph::Bigger:
    case Glyph::Smaller:
      p.setPen(pen(c, std::max(1.2, side / 7)));
      p.drawLine(QPointF(r.left() + side * 0.2, r.center().y()),
                 QPointF(r.right() - side * 0.2, r.center().y()));
      // Both symbols share the horizontal line; the vertical one turns the minus into a plus.
      if (g == Glyph::Bigger)
        p.drawLine(QPointF(r.center().x(), r.top() + side * 0.2),
                   QPointF(r.center().x(), r.bottom() - side * 0.2));
      break;
    case Glyph::Swatch:
      // The colour itself is the content here, so the white frame sets it off from a background of
      // similar tone.
      p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, side / 10)));
      p.setBrush(c);
      p.drawRect(r.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
      break;
    case Glyph::Picture:
      picture(p, r, c);
      break;
    case Glyph::Sound:
      sound(p, r.adjusted(0, side * 0.05, 0, -side * 0.05), c);
      break;
    case Glyph::Video:
      video(p, r, c);
      break;
    case Glyph::Object3D:
      cube(p, r, c);
      break;
    case Glyph::Text:
      page(p, r, c, false);
      break;
    case Glyph::Memo:
      page(p, r, c, true);
      break;
    case Glyph::Internet:
      globe(p, r, c);
      break;
    case Glyph::Current:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // A long bar above a short one forms an exclamation mark, from 5 to 65 % and from 75 to 95 %
      // of the height.
      p.drawRect(QRectF(r.left() + side * 0.4, r.top() + side * 0.05, side * 0.22, side * 0.6));
      p.drawRect(QRectF(r.left() + side * 0.4, r.top() + side * 0.75, side * 0.22, side * 0.2));
      break;
    case Glyph::SlideShow:
      slides(p, r, c);
      break;
    case Glyph::Box:
      p.setPen(pen(c, std::max(1.0, side / 8)));
      p.setBrush(mix(c, QColor(255, 255, 255), 0.7));
      p.drawRect(r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1));
      break;
    case Glyph::Dot:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(r.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
      break;
    case Glyph::Tick:
      p.setPen(pen(c, side / 6));
      p.drawPolyline(QPolygonF({{r.left() + side * 0.15, r.top() + side * 0.55},
                                {r.left() + side * 0.4, r.top() + side * 0.8},
                                {r.left() + side * 0.88, r.top() + side * 0.2}}));
      break;
    case Glyph::HideColumn:
      chevrons(p, r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1), c, true);
      break;
    case Glyph::ShowColumn:
      chevrons(p, r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1), c, false);
      break;
  }
  p.restore();
}

}  // namespace tools::draw
