/*
 * Paints a program's icon at one requested pixel size and supplies the list of sizes and the stem
 * for file names. paintProgramIcon lays down the tile first, then book or gear over it. Measures
 * are fractions of the edge length s, so the same shapes scale to each size. The helpers share one
 * painter, and each sets its own pen and brush before it draws.
 */
#include "tools/media/ProgramIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/media/Drawing.h"

namespace tools {
namespace {

const QColor kBarTop(150, 150, 255);
const QColor kBarLow(92, 92, 212);
const QColor kInk(28, 36, 100);
const QColor kPage(255, 255, 247);
const QColor kGold(238, 196, 70);

void tile(QPainter& p, double s) {
  QLinearGradient g(0, 0, 0, s);
  g.setColorAt(0, kBarTop);
  g.setColorAt(1, kBarLow);
  const double r = s * 0.18;
  p.setPen(QPen(draw::mix(kBarLow, QColor(0, 0, 0), 0.35), std::max(1.0, s / 32)));
  p.setBrush(g);
  // The half-pixel inset centres a one-pixel outline on the outermost pixels: at size 16 the
  // rectangle runs from 0.5 to 15.5.
  p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), r, r);
}

// Two pages bent open over a spine, with a bookmark and lines of text.
void book(QPainter& p, double s) {
  const double top = s * 0.26, bottom = s * 0.78, mid = s * 0.5, left = s * 0.14, right = s * 0.86;
  p.setPen(QPen(kInk, std::max(1.0, s / 40)));
  p.setBrush(kPage);
  for (const double edge : {left, right}) {
    QPainterPath page;
    page.moveTo(mid, top + s * 0.04);
    page.quadTo((mid + edge) / 2, top - s * 0.06, edge, top);
    page.lineTo(edge, bottom);
    page.quadTo((mid + edge) / 2, bottom - s * 0.06, mid, bottom + s * 0.03);
    page.closeSubpath();
    p.drawPath(page);
  }
  // At 16 pixels the lines would lie only about 1.5 pixels apart and blur together, so small icons
  // keep blank pages.
  if (s >= 32) {
    p.setPen(QPen(draw::mix(kInk, kPage, 0.45), std::max(1.0, s / 64)));
    for (int i = 1; i <= 4; ++i) {
      const double y = top + (bottom - top) * i / 5.5;
      p.drawLine(QPointF(left + s * 0.06, y), QPointF(mid - s * 0.06, y + s * 0.01));
      p.drawLine(QPointF(mid + s * 0.06, y + s * 0.01), QPointF(right - s * 0.06, y));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  QPainterPath mark;
  mark.moveTo(mid + s * 0.12, top - s * 0.02);
  mark.lineTo(mid + s * 0.2, top - s * 0.02);
  mark.lineTo(mid + s * 0.2, top + s * 0.22);
  mark.lineTo(mid + s * 0.16, top + s * 0.17);
  mark.lineTo(mid + s * 0.12, top + s * 0.22);
  mark.closeSubpath();
  p.drawPath(mark);
}

// A gear: a toothed ring around a hole.
void gear(QPainter& p, double s) {
  const QPointF c(s / 2, s / 2);
  const double outer = s * 0.38, inner = s * 0.29, hole = s * 0.12;
  const int teeth = 8;
  QPainterPath g;
  // Four points per tooth, 11.25 degrees apart: two on the outer radius, two on the inner. The
  // half-step shift centres the first tooth on 0 degrees, with corners at -5.6 and +5.6.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = (i - 0.5) * M_PI / (teeth * 2);
    const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      g.moveTo(q);
    else
      g.lineTo(q);
  }
  g.closeSubpath();
  g.addEllipse(c, hole, hole);
  // Odd-even filling leaves the inner circle open, so the tile shows as a ring around the smaller
  // gold disc drawn last.
  g.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(kInk, std::max(1.0, s / 40)));
  p.setBrush(kPage);
  p.drawPath(g);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(c, hole * 0.55, hole * 0.55);
}

}  // namespace

const std::vector<int>& programIconSizes() {
  static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
  return sizes;
}

QImage paintProgramIcon(ProgramIcon which, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; clearing them keeps the corners outside the rounded tile
  // transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  tile(p, size);
  if (which == ProgramIcon::Lexikon)
    book(p, size);
  else
    gear(p, size);
  return image;
}

QString programIconStem(ProgramIcon which) {
  return which == ProgramIcon::Lexikon ? QStringLiteral("lexikon") : QStringLiteral("service");
}

}  // namespace tools
