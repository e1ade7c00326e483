/*
 * Draws an installation bitmap in code from its list entry, the size wanted and a style that
 * supplies section colours and the program title. paintBitmap resolves the pixel size and the
 * colours, opens a white canvas and hands both to one painter function chosen by the entry's kind,
 * or by its file name for pictures and quiz bands. Those functions share only the canvas and take
 * their measures mostly as fractions of its height, so one routine serves both resolutions.
 * Painting has to end before the image is converted to 24-bit RGB and returned.
 */
#include "tools/media/BitmapPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "tools/media/Drawing.h"

namespace tools {
namespace {

using draw::mix;

const QColor kWhite(255, 255, 255);
const QColor kPage(255, 255, 247);  // the main window's Seiten_Farbe behind symbols
const QColor kInk(28, 36, 100);
const QColor kFace(244, 245, 251);
const QColor kFaceLow(222, 226, 241);
const QColor kBorder(146, 152, 198);
// The bar and the bar buttons both paint with these two colours, so a button that is not pointed
// at merges into the bar around it.
const QColor kBarTop(150, 150, 255);
const QColor kBarLow(92, 92, 212);

// An image with a painter already open on it. The painter is declared after the image because
// members are destroyed in reverse order, and a QPainter must be gone before the image it paints
// on. The format has no usable alpha, so whatever should show behind a shape has to be painted in.
struct Canvas {
  QImage image;
  QPainter p;
  QRectF r;
  explicit Canvas(QSize size) : image(size, QImage::Format_RGB32) {
    image.fill(kWhite);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // QRectF's right() and bottom() are the true edges, not the last pixel as with QRect: at a
    // height of 20, bottom() is 20 and the last row starts at bottom() - 1 = 19.
    r = QRectF(0, 0, size.width(), size.height());
  }
};

// The gradient is anchored to the corners of r, not of the image, so the full run from top to
// bottom colour fits in r wherever it lies.
void vertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void bar(QPainter& p, const QRectF& r) {
  vertical(p, r, kBarTop, kBarLow);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), mix(kBarTop, kWhite, 0.4));
  p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), mix(kBarLow, QColor(0, 0, 0), 0.25));
}

// Face of a body button: light in the normal state, in the accent colours when pointed at.
struct Look {
  QColor faceTop, faceLow, border, ink;
};

// An entry with a section takes that section's colours, one without takes the neutral blues. Only
// Pointed gets the strong look; the other states, Single included, fall through to the light one.
Look buttonLook(const BitmapEntry& s, const SectionColours& c) {
  const bool pointed = s.state == BitmapState::Pointed;
  if (!s.section.isEmpty()) {
    if (pointed) return {mix(c.farbe2, kWhite, 0.15), c.farbe3, mix(c.farbe3, QColor(0, 0, 0), 0.3), kWhite};
    return {mix(c.farbe1, kWhite, 0.6), c.farbe1, c.farbe2, c.farbe3};
  }
  if (pointed) return {QColor(112, 128, 236), QColor(60, 76, 188), QColor(36, 46, 140), kWhite};
  return {kFace, kFaceLow, kBorder, kInk};
}

void button(Canvas& cv, const BitmapEntry& s, const SectionColours& c) {
  const Look look = buttonLook(s, c);
  QPainter& p = cv.p;
  // The border is no stroke: the whole area is filled with its colour and the face then covers all
  // but one pixel on each side.
  p.fillRect(cv.r, look.border);
  vertical(p, cv.r.adjusted(1, 1, -1, -1), look.faceTop, look.faceLow);
  p.fillRect(QRectF(1, 1, cv.r.width() - 2, 1), mix(look.faceTop, kWhite, 0.5));
  const double h = cv.r.height();
  // Without a caption the glyph gets the whole face; otherwise it is only a mark at the right end.
  if (s.caption.isEmpty()) {
    draw::glyph(p, s.glyph, cv.r.adjusted(2, 2, -2, -2), look.ink);
    return;
  }
  QRectF textBox = cv.r.adjusted(h * 0.3, 1, -h * 0.3, -1);
  if (s.glyph != Glyph::None) {
    // At a height of 20 and a width of 100 the mark spans x = 83 to 97, and the text box, inset by
    // 6, is cut back to end at 83 so that caption and mark never share space.
    const QRectF mark(cv.r.right() - h * 0.85, 0, h * 0.7, h);
    draw::glyph(p, s.glyph, mark.adjusted(h * 0.12, h * 0.12, -h * 0.12, -h * 0.12), look.ink);
    textBox.setRight(mark.left());
  }
  draw::text(p, textBox, s.caption, look.ink, h * 0.52, true);
}

void barButton(Canvas& cv, const BitmapEntry& s) {
  QPainter& p = cv.p;
  // The bar goes down first in both states; the pointed plate has rounded corners, and the bar
  // shows through outside them.
  bar(p, cv.r);
  const bool pointed = s.state == BitmapState::Pointed;
  QColor ink = kWhite;
  if (pointed) {
    p.setPen(QPen(QColor(40, 48, 150), 1));
    p.setBrush(QColor(236, 238, 255));
    // The half-pixel inset puts the centre of the one-pixel pen in the middle of a pixel row,
    // which keeps the straight edges sharp under antialiasing.
    p.drawRoundedRect(cv.r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    ink = QColor(40, 48, 150);
  }
  const double h = cv.r.height();
  // Swatches are handled before captions and use the entry's tint instead of the ink, so pointing
  // at one changes the plate behind it but not the colour it offers.
  if (s.glyph == Glyph::Swatch) {
    draw::glyph(p, s.glyph, cv.r.adjusted(0, h * 0.2, 0, -h * 0.2), QColor::fromRgb(s.tint));
    return;
  }
  if (s.caption.isEmpty()) {
    draw::glyph(p, s.glyph, cv.r.adjusted(1.5, 1.5, -1.5, -1.5), ink);
    return;
  }
  QRectF textBox = cv.r.adjusted(h * 0.2, 0, -h * 0.2, 0);
  // Here the glyph stands left of the caption, unlike on body buttons: at a height of 20 it covers
  // x = 3 to 15 and the text starts at 16.
  if (s.glyph != Glyph::None) {
    draw::glyph(p, s.glyph, QRectF(h * 0.15, h * 0.2, h * 0.6, h * 0.6), ink);
    textBox.setLeft(h * 0.8);
  }
  draw::text(p, textBox, s.caption, ink, h * 0.62, pointed);
}

void heading(Canvas& cv, const BitmapEntry& s) {
  QPainter& p = cv.p;
  const bool pointed = s.state == BitmapState::Pointed;
  const QColor top = pointed ? QColor(126, 146, 255) : QColor(104, 118, 214);
  const QColor low = pointed ? QColor(84, 104, 230) : QColor(70, 82, 178);
  vertical(p, cv.r, top, low);
  p.fillRect(QRectF(0, cv.r.bottom() - 1, cv.r.width(), 1), mix(low, QColor(0, 0, 0), 0.3));
  const double h = cv.r.height();
  QRectF textBox = cv.r.adjusted(h * 0.4, 0, -h * 0.4, 0);
  if (s.glyph != Glyph::None) {
    // At a height of 20 the mark starts 21 pixels before the right edge and ends 7 before it; the
    // text stops 2 pixels short of the mark.
    const QRectF mark(cv.r.right() - h * 1.05, h * 0.15, h * 0.7, h * 0.7);
    draw::glyph(p, s.glyph, mark, pointed ? QColor(255, 230, 120) : kWhite);
    textBox.setRight(mark.left() - 2);
  }
  draw::text(p, textBox, s.caption, kWhite, h * 0.68, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void banner(Canvas& cv, const BitmapEntry& s, const SectionColours& c, const QString& programTitle) {
  QPainter& p = cv.p;
  QLinearGradient g(cv.r.topLeft(), cv.r.topRight());
  g.setColorAt(0, c.farbe3);
  g.setColorAt(0.65, c.farbe2);
  g.setColorAt(1, mix(c.farbe2, c.farbe1, 0.6));
  p.fillRect(cv.r, g);
  const double h = cv.r.height(), w = cv.r.width();
  // A painter starts with a thin black pen, which would outline every ring.
  p.setPen(Qt::NoPen);
  QColor ring = c.farbe1;
  // Four overlapping discs, each smaller, more opaque and further right and down than the one
  // before: the radius falls from 1.4 to 0.56 heights while alpha rises from 0.10 to 0.25. What
  // reaches past the banner is clipped by the image.
  for (int i = 0; i < 4; ++i) {
    ring.setAlphaF(0.10f + 0.05f * float(i));
    p.setBrush(ring);
    const double rad = h * (1.4 - 0.28 * i);
    p.drawEllipse(QPointF(w * 0.82 + i * h * 0.25, h * 0.2 + i * h * 0.12), rad, rad);
  }
  // Painted after the discs so that they do not tint the base line. It is a thirtieth of the
  // height but at least 2 pixels: 2 at a height of 60, 3 at 90.
  p.fillRect(QRectF(0, h - std::max(2.0, h / 30), w, std::max(2.0, h / 30)), c.farbe1);
  draw::text(p, QRectF(h * 0.3, h * 0.12, w * 0.6, h * 0.28), programTitle, mix(c.farbe1, kWhite, 0.4),
             h * 0.22, false, Qt::AlignLeft | Qt::AlignVCenter);
  draw::text(p, QRectF(h * 0.3, h * 0.36, w * 0.65, h * 0.5), s.caption, kWhite, h * 0.42, true,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void field(Canvas& cv, const BitmapEntry& s, const SectionColours& c) {
  QPainter& p = cv.p;
  const double h = cv.r.height(), w = cv.r.width();
  p.fillRect(cv.r, c.farbe2);
  p.fillRect(cv.r.adjusted(1, 1, -1, -1), mix(c.farbe1, kWhite, 0.3));
  // The search box itself stands where the layout puts the text field: from 50 design pixels
  // on in the main window, filling the frame on the start page.
  const double scale = h / s.height;
  // Scaling from design pixels keeps the white box in step with the layout. With a caption it
  // starts at 48 design pixels, which is 61.44 at scale 1.28, and the caption ends 2 design pixels
  // before it; without one only a 2-pixel design margin remains.
  const double left = s.caption.isEmpty() ? 2 * scale : 48 * scale;
  p.fillRect(QRectF(left, 2 * scale, w - left - 2 * scale, h - 4 * scale), kWhite);
  if (!s.caption.isEmpty())
    draw::text(p, QRectF(4 * scale, 0, left - 6 * scale, h), s.caption, c.farbe3, h * 0.45, true,
               Qt::AlignLeft | Qt::AlignVCenter);
}

void symbol(Canvas& cv, const BitmapEntry& s) {
  // Replaces the canvas white, so the symbol carries the page colour with it and shows no white
  // square.
  cv.image.fill(kPage);
  draw::glyph(cv.p, s.glyph, cv.r.adjusted(0.5, 0.5, -0.5, -0.5), QColor(60, 76, 188));
}

// Selection-box icons: the box copies the mask with AND and the icon with OR, so the mask is
// black where the icon shows and white elsewhere, and the icon is black outside its shape.
void filterIcon(Canvas& cv, const BitmapEntry& s) {
  QPainter& p = cv.p;
  // Smoothed edges would give in-between values, and AND and OR would turn those into stray
  // colours around the shape. Each pixel has to be fully inside or fully outside.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  const bool mask = s.state == BitmapState::Mask;
  cv.image.fill(mask ? kWhite : QColor(0, 0, 0));
  // Black is the ink of the mask. Outside the shape, screen AND white OR black leaves the screen
  // as it was; inside, screen AND black OR ink gives the ink.
  QColor ink = QColor(0, 0, 0);
  if (s.state == BitmapState::Active) ink = QColor(0, 70, 210);
  if (s.state == BitmapState::Inactive) ink = QColor(140, 140, 150);
  // Mask and icons must use the same glyph and the same box, or their outlines would not coincide
  // when combined.
  draw::glyph(p, s.glyph, cv.r.adjusted(0.5, 0.5, -0.5, -0.5), ink);
}

void mark(Canvas& cv, const BitmapEntry& s) {
  QColor c(40, 90, 220);
  if (s.glyph == Glyph::Cross) c = QColor(210, 40, 40);
  if (s.glyph == Glyph::Tick) c = QColor(20, 150, 60);
  // Tested last because it overrides the colours just chosen by glyph.
  if (s.name.startsWith("design_")) c = QColor(20, 30, 120);  // the design's dark-blue tick and cross
  draw::glyph(cv.p, s.glyph, cv.r, c);
}

void separator(Canvas& cv) {
  cv.p.fillRect(cv.r, kWhite);
  // Rounding up gives the grey the larger half: 2 of 3 rows, and the single row of a rule one
  // pixel high.
  cv.p.fillRect(QRectF(0, 0, cv.r.width(), std::ceil(cv.r.height() / 2)), QColor(190, 192, 206));
}

// Draws a calendar leaf into r for both calendar pictures. It leaves the painter without a pen and
// with the band colour as brush, so a caller that draws shapes afterwards must set its own.
void calendarSheet(QPainter& p, const QRectF& r, const QColor& band) {
  p.setPen(QPen(QColor(150, 150, 160), 1));
  p.setBrush(kWhite);
  p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  // Comes after the sheet and covers its top 30 percent; the number is then centred in the
  // remaining 70.
  p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3));
  draw::text(p, r.adjusted(0, r.height() * 0.3, 0, 0), "24", QColor(40, 40, 60), r.height() * 0.55, true);
}

void calendarHeader(Canvas& cv, const BitmapEntry& s) {
  QPainter& p = cv.p;
  const double h = cv.r.height(), w = cv.r.width();
  QLinearGradient g(cv.r.topLeft(), cv.r.topRight());
  g.setColorAt(0, QColor(214, 120, 30));
  g.setColorAt(1, QColor(255, 224, 136));
  p.fillRect(cv.r, g);
  // The sheet ends at 0.86 heights and the texts start at 1.05, so they stay clear of each other
  // at any size.
  calendarSheet(p, QRectF(h * 0.2, h * 0.12, h * 0.66, h * 0.76), QColor(200, 50, 40));
  draw::text(p, QRectF(h * 1.05, h * 0.1, w - h * 1.2, h * 0.5), s.caption, kWhite, h * 0.36, true,
             Qt::AlignLeft | Qt::AlignVCenter);
  draw::text(p, QRectF(h * 1.05, h * 0.55, w - h * 1.2, h * 0.3),
             "Ereignisse, Namenstage, Geburts- und Todestage", QColor(90, 40, 0), h * 0.16, false,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void calendarLauncher(Canvas& cv, const BitmapEntry& s) {
  QPainter& p = cv.p;
  const double h = cv.r.height(), w = cv.r.width();
  vertical(p, cv.r, QColor(255, 240, 196), QColor(255, 224, 136));
  p.fillRect(QRectF(0, h - 1, w, 1), QColor(214, 150, 60));
  calendarSheet(p, QRectF(h * 0.12, h * 0.1, h * 0.75, h * 0.8), QColor(200, 50, 40));
  draw::text(p, QRectF(h, h * 0.08, w - h * 1.1, h * 0.5), s.caption, QColor(120, 50, 0), h * 0.34, true,
             Qt::AlignLeft | Qt::AlignVCenter);
  draw::text(p, QRectF(h, h * 0.52, w - h * 1.1, h * 0.36), "Was geschah an einem Tag Ihrer Wahl?",
             QColor(120, 70, 20), h * 0.22, false, Qt::AlignLeft | Qt::AlignVCenter);
}

void backgroundGraphic(Canvas& cv, const SectionColours& c, const QString& programTitle) {
  QPainter& p = cv.p;
  const double h = cv.r.height(), w = cv.r.width();
  QLinearGradient g(cv.r.topLeft(), cv.r.bottomRight());
  g.setColorAt(0, mix(c.farbe1, kWhite, 0.55));
  g.setColorAt(1, c.farbe1);
  p.fillRect(cv.r, g);
  p.setPen(Qt::NoPen);
  QColor circle = c.farbe2;
  // Six discs climb from lower left to upper right: centres go from 12 to 77 percent of the width
  // and from 75 up to 40 percent of the height, while radii shrink from 35 to 20 percent of the
  // height.
  for (int i = 0; i < 6; ++i) {
    circle.setAlphaF(0.08f + 0.03f * float(i));
    p.setBrush(circle);
    p.drawEllipse(QPointF(w * (0.12 + 0.13 * i), h * (0.75 - 0.07 * i)), h * (0.35 - 0.03 * i),
                  h * (0.35 - 0.03 * i));
  }
  // An open book as the sign of the encyclopedia.
  const QRectF book(w * 0.12, h * 0.25, w * 0.42, h * 0.36);
  p.setPen(QPen(c.farbe3, std::max(1.5, h / 160)));
  p.setBrush(kWhite);
  // Both pages share this point and the fold above it, so the two polygons meet without a gap.
  const QPointF spine(book.center().x(), book.bottom());
  p.drawPolygon(QPolygonF({book.topLeft() + QPointF(0, h * 0.04),
                           QPointF(book.center().x(), book.top() + h * 0.07), spine, book.bottomLeft()}));
  p.drawPolygon(QPolygonF({QPointF(book.center().x(), book.top() + h * 0.07),
                           book.topRight() + QPointF(0, h * 0.04), book.bottomRight(), spine}));
  p.setPen(QPen(mix(c.farbe2, kWhite, 0.3), std::max(1.0, h / 240)));
  for (int i = 1; i < 7; ++i) {
    // Dividing by 8.5 keeps all six lines on the page: at a height of 400 the book is 144 high,
    // and the last line starts about 130 below its top and dips 4 more towards the fold, still
    // above the lower edge.
    const double y = book.top() + h * 0.07 + i * book.height() / 8.5;
    p.drawLine(QPointF(book.left() + w * 0.02, y), QPointF(book.center().x() - w * 0.02, y + h * 0.01));
    p.drawLine(QPointF(book.center().x() + w * 0.02, y + h * 0.01), QPointF(book.right() - w * 0.02, y));
  }
  draw::text(p, QRectF(w * 0.06, h * 0.7, w * 0.55, h * 0.12), programTitle, c.farbe3, h * 0.09, true);
  draw::text(p, QRectF(w * 0.06, h * 0.82, w * 0.55, h * 0.07), "Wissen in Wort, Bild und Ton", c.farbe3,
             h * 0.045, false);
}

void splash(Canvas& cv, const SectionColours& c, const QString& programTitle) {
  QPainter& p = cv.p;
  const double h = cv.r.height(), w = cv.r.width();
  QRadialGradient g(QPointF(w * 0.5, h * 0.35), w * 0.7);
  g.setColorAt(0, c.farbe2);
  g.setColorAt(1, mix(c.farbe3, QColor(0, 0, 0), 0.5));
  p.fillRect(cv.r, g);
  p.setPen(QPen(c.farbe1, 2));
  p.setBrush(Qt::NoBrush);
  // This frame keeps its inset and line width in pixels, while the texts and the glyph grow with
  // the picture.
  p.drawRect(cv.r.adjusted(8, 8, -9, -9));
  draw::glyph(p, Glyph::Text, QRectF(w / 2 - h * 0.1, h * 0.12, h * 0.2, h * 0.2), kWhite);
  draw::text(p, QRectF(w * 0.06, h * 0.38, w * 0.88, h * 0.2), programTitle, kWhite, h * 0.14, true);
  draw::text(p, QRectF(w * 0.06, h * 0.6, w * 0.88, h * 0.1), "Das multimediale Nachschlagewerk",
             mix(c.farbe1, kWhite, 0.5), h * 0.06, false);
  draw::text(p, QRectF(w * 0.06, h * 0.78, w * 0.88, h * 0.08), "Das Lexikon wird gestartet ...", c.farbe1,
             h * 0.05, false);
}

void categoryBand(QImage& image, int id, const QString& caption) {
  static const QColor hues[] = {QColor(170, 90, 40), QColor(40, 130, 90),  QColor(60, 140, 40),
                                QColor(50, 90, 180), QColor(150, 60, 150), QColor(200, 120, 20)};
  // The remainder of a negative number is negative in C++, so 6 is added before the second
  // remainder. An id of -1 gives 5 and an id of 6 gives 0, and the index stays inside the six
  // hues.
  const QColor hue = hues[((id % 6) + 6) % 6];
  // This painter is local and ends when the function returns, before the caller converts the
  // image.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, image.width(), image.height());
  p.fillRect(r, kWhite);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, hue);
  g.setColorAt(1, mix(hue, kWhite, 0.75));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(1, 2, -1, -2), r.height() * 0.3, r.height() * 0.3);
  draw::text(p, r.adjusted(r.height() * 0.5, 0, -r.height() * 0.5, 0), "Kategorie: " + caption, kWhite,
             r.height() * 0.5, true, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// In every row the colours run from light (farbe1) to dark (farbe3). The painters rely on that
// order when they set white text on the darker ones or farbe3 on the light one.
SectionColours defaultSectionColours(const QString& key) {
  static const QMap<QString, SectionColours> table = {
      {"Kernbuch", {QColor(171, 207, 247), QColor(102, 153, 217), QColor(0, 55, 165)}},
      {"Computerlex", {QColor(170, 222, 214), QColor(70, 160, 150), QColor(0, 95, 90)}},
      {"Englischlex", {QColor(242, 196, 196), QColor(200, 100, 100), QColor(140, 20, 30)}},
      {"Fremdwortlex", {QColor(214, 200, 238), QColor(140, 110, 200), QColor(75, 40, 140)}},
      {"Laenderlex", {QColor(196, 226, 178), QColor(110, 170, 80), QColor(40, 100, 20)}},
      {"Personenlex", {QColor(250, 214, 170), QColor(220, 140, 60), QColor(150, 70, 0)}},
      {"Tierlex", {QColor(214, 220, 160), QColor(150, 160, 60), QColor(85, 95, 10)}},
      {"Medizinlex", {QColor(180, 222, 238), QColor(70, 160, 200), QColor(0, 90, 130)}},
      {"Boersenlex", {QColor(238, 226, 160), QColor(190, 160, 40), QColor(115, 90, 0)}},
      {"Olympialex", {QColor(190, 206, 240), QColor(90, 120, 200), QColor(20, 40, 130)}},
  };
  // An unknown or empty key gets the same three colours as "Kernbuch", so a caller never has to
  // handle a missing section.
  return table.value(key, SectionColours{QColor(171, 207, 247), QColor(102, 153, 217), QColor(0, 55, 165)});
}

// A set in the style replaces the default as a whole; single colours are not merged.
SectionColours MediaStyle::coloursOf(const QString& key) const {
  auto it = colours.find(key);
  return it != colours.end() ? *it : defaultSectionColours(key);
}

QImage paintBitmap(const BitmapEntry& s, bool large, const MediaStyle& style) {
  const QSize size = bitmapSize(s, large);
  // Quiz bands are recognised by name before the kind is looked at, and their size is fixed, so
  // large has no effect on them. "schrift3.bmp" loses its 7 leading letters and its extension and
  // yields 3; a rest that is no number yields 0.
  if (s.name.startsWith("schrift"))
    return paintQuizCategory(s.name.mid(7).section('.', 0, 0).toInt(), s.caption);
  Canvas cv(size);
  const SectionColours c = style.coloursOf(s.section);
  // There is no default branch: a kind added without a case here would come out as a plain white
  // bitmap.
  switch (s.kind) {
    case BitmapKind::Button:
      button(cv, s, c);
      break;
    case BitmapKind::BarButton:
      barButton(cv, s);
      break;
    case BitmapKind::Heading:
      heading(cv, s);
      break;
    case BitmapKind::Banner:
      banner(cv, s, c, style.programTitle);
      break;
    case BitmapKind::Bar:
      bar(cv.p, cv.r);
      break;
    case BitmapKind::Field:
      field(cv, s, c);
      break;
    case BitmapKind::Separator:
      separator(cv);
      break;
    case BitmapKind::Symbol:
      symbol(cv, s);
      break;
    case BitmapKind::FilterIcon:
      filterIcon(cv, s);
      break;
    case BitmapKind::Mark:
      mark(cv, s);
      break;
    case BitmapKind::Picture:
      if (s.name == "start.bmp")
        splash(cv, c, style.programTitle);
      else if (s.name == "s_grafik.bmp")
        backgroundGraphic(cv, c, style.programTitle);
      else if (s.name == "kalendarium_oben.bmp")
        calendarHeader(cv, s);
      else
        calendarLauncher(cv, s);  // s_kalenderblatt.bmp
      break;
  }
  // Closes the painter so that all drawing is finished before the image is read for conversion.
  cv.p.end();
  return cv.image.convertToFormat(QImage::Format_RGB888);
}

QImage paintQuizCategory(int categoryId, const QString& caption) {
  QImage image(417, 35, QImage::Format_RGB32);
  // Category ids count from 1 and the hues from 0, so category 1 takes the first hue and category
  // 7 takes it again.
  categoryBand(image, categoryId - 1, caption);
  return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace tools
