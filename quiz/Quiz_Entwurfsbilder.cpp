/*
 * Paints the quiz page's built-in pictures at the moment they are asked for. The public functions
 * choose size and colour and go through a shape helper for tick, cross or dot, or straight to
 * Zeichnen, which supplies the white canvas and returns the finished picture. Nothing is cached,
 * so a repeated call paints again.
 */
#include "quiz/Quiz_Entwurfsbilder.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>

namespace quizbild {
namespace {

const QColor Dunkelblau(32, 0, 170);

plat::Picture Zeichnen(int w, int h, const std::function<void(QPainter&)>& Inhalt) {
  QImage Bild(w, h, QImage::Format_RGB32);
  Bild.fill(Qt::white);
  QPainter p(&Bild);
  p.setRenderHint(QPainter::Antialiasing);
  Inhalt(p);
  return plat::Picture(Bild);
}

void Strich(QPainter& p, const QColor& Farbe, double Breite) {
  QPen Stift(Farbe, Breite);
  Stift.setCapStyle(Qt::RoundCap);
  Stift.setJoinStyle(Qt::RoundJoin);
  p.setPen(Stift);
}

plat::Picture Hakenbild(int w, int h, const QColor& Farbe) {
  return Zeichnen(w, h, [&](QPainter& p) {
    // The points are fractions of the box: at 28 x 32 the tick runs from (4.2, 17.6) to (11.2,
    // 25.6) and up to (23.8, 6.4).
    Strich(p, Farbe, 4);
    p.drawPolyline(QPolygonF({{w * 0.15, h * 0.55}, {w * 0.4, h * 0.8}, {w * 0.85, h * 0.2}}));
  });
}

plat::Picture Kreuzbild(int w, int h, const QColor& Farbe) {
  return Zeichnen(w, h, [&](QPainter& p) {
    Strich(p, Farbe, 4);
    p.drawLine(QPointF(w * 0.2, h * 0.2), QPointF(w * 0.8, h * 0.8));
    p.drawLine(QPointF(w * 0.8, h * 0.2), QPointF(w * 0.2, h * 0.8));
  });
}

plat::Picture Punktbild(int Seite, const QColor& Farbe) {
  return Zeichnen(Seite, Seite, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Farbe);
    // A margin of one pixel all round: side 16 gives a circle 14 wide.
    p.drawEllipse(QRectF(1, 1, Seite - 2, Seite - 2));
  });
}

}  // namespace

plat::Picture Auswahlpunkt() { return Hakenbild(28, 32, Dunkelblau); }
plat::Picture Sound_Aus() { return Kreuzbild(30, 32, Dunkelblau); }
plat::Picture Zeitpunkt() { return Punktbild(16, QColor(0, 64, 255)); }
plat::Picture Haken() { return Hakenbild(28, 30, QColor(0, 150, 0)); }
plat::Picture Kreuz() { return Kreuzbild(30, 30, QColor(200, 0, 0)); }
plat::Picture Fragepunkt() { return Punktbild(12, Dunkelblau); }
plat::Picture Gebiet() {
  return Zeichnen(417, 35, [](QPainter&) {});
}

}  // namespace quizbild
