/*
 * Measures and draws text in whole pixels, with either a real face or a fixed-cell test font. The
 * constructor settles mode, font and line metrics once; width(), height() and draw() then work
 * from those values, so what is drawn agrees with what was measured. Line breaks are handled by
 * splitLines() for both measures, while draw() expects a single line. The test switch is shared by
 * the whole program but is read only when a TextMetrics or QFont is made.
 */
#include "platform/draw/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {

bool testFont = false;

int roundPx(double v) { return int(std::lround(v)); }

// Fonts are sized in points; measuring needs a device of the wanted resolution.
const QImage& deviceFor(double dpi) {
  // One 1x1 image per resolution is kept, keyed by dots per metre: 96 dpi gives 3780. A later
  // insertion may move the entries, so the returned reference is meant for immediate use.
  static QHash<int, QImage> devices;
  const int dotsPerMeter = roundPx(dpi / 0.0254);
  auto it = devices.find(dotsPerMeter);
  if (it == devices.end()) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    it = devices.insert(dotsPerMeter, device);
  }
  return *it;
}

QFont qfontOf(const Font& font, bool test) {
  QFont f(test ? QStringLiteral("Liberation Mono") : TextMetrics::familyFor(font.name));
  // Qt rejects point sizes of zero or less, so these become 1 point.
  f.setPointSizeF(font.size > 0 ? font.size : 1.0);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

}  // namespace

// The initialisers depend on the member order in the class: test_ must be set before qfont_, and
// qfont_ before fm_. Changing the test switch later leaves this object in the mode it was made in.
TextMetrics::TextMetrics(const Font& font, double dpi)
    : font_(font), dpi_(dpi), test_(testFont), qfont_(qfontOf(font, test_)), fm_(qfont_, &deviceFor(dpi)) {
  if (test_) {
    charWidth_ = testCharWidth(font.size, dpi);
    lineHeight_ = testLineHeight(font.size, dpi);
    // A line height of 13 gives 9.75, so the baseline lies 10 pixels down.
    ascent_ = roundPx(0.75 * lineHeight_);
    return;
  }
  // The sum is rounded once, not each part, so lineHeight_ can differ by a pixel from separately
  // rounded ascent and descent.
  lineHeight_ = std::max(1, roundPx(fm_.ascent() + fm_.descent()));
  ascent_ = roundPx(fm_.ascent());
}

int TextMetrics::width(const QString& text) const {
  int widest = 0;
  if (test_) {
    for (const QString& line : splitLines(text)) widest = std::max(widest, int(line.size()) * charWidth_);
    return widest;
  }
  for (const QString& line : splitLines(text))
    widest = std::max(widest, roundPx(fm_.horizontalAdvance(line)));
  return widest;
}

// A trailing break counts as a further empty line: "a" plus CR LF is two lines high.
int TextMetrics::height(const QString& text) const { return int(splitLines(text).size()) * lineHeight_; }

void TextMetrics::draw(QPainter& painter, QPointF topLeft, const QString& line) const {
  // Point sizes follow the device's dpi; scale them so the pixels match ours.
  QFont f = qfont_;
  const double deviceDpi = painter.device()->logicalDpiY();
  // For example, 12 points measured at 96 dpi become 3.84 points on a 300 dpi device; both are 16
  // pixels high.
  f.setPointSizeF(qfont_.pointSizeF() * dpi_ / deviceDpi);
  painter.save();
  painter.setFont(f);
  painter.setBackgroundMode(Qt::TransparentMode);
  if (!test_) {
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_), line);
    painter.restore();
    return;
  }
  // One glyph per cell, squeezed to the cell width, so the picture matches the
  // measure; underline and strike-out run unbroken under the whole line.
  const bool underline = f.underline(), strikeOut = f.strikeOut();
  f.setUnderline(false);
  f.setStrikeOut(false);
  painter.setFont(f);
  const QFontMetricsF fm(f, painter.device());
  const double advance = fm.horizontalAdvance(QLatin1Char('M'));
  // An advance of 8 pixels in a 5 pixel cell gives a factor of 0.625.
  const double squeeze = advance > 0 ? charWidth_ / advance : 1.0;
  const QPointF baseline(topLeft.x(), topLeft.y() + ascent_);
  for (qsizetype i = 0; i < line.size(); ++i) {
    painter.save();
    // Moving before scaling keeps the cell positions in unscaled pixels; only the glyph itself is
    // squeezed.
    painter.translate(baseline.x() + double(i) * charWidth_, baseline.y());
    painter.scale(squeeze, 1.0);
    painter.drawText(QPointF(0, 0), QString(line.at(i)));
    painter.restore();
  }
  const double thickness = std::max(1.0, std::round(fm.lineWidth()));
  const double lineWidth = double(line.size()) * charWidth_;
  const QColor ink = painter.pen().color();
  if (underline)
    painter.fillRect(QRectF(baseline.x(), baseline.y() + std::round(fm.underlinePos()), lineWidth, thickness),
                     ink);
  // strikeOutPos() is a distance above the baseline, hence the minus, while underlinePos() counts
  // downwards.
  if (strikeOut)
    painter.fillRect(QRectF(baseline.x(), baseline.y() - std::round(fm.strikeOutPos()), lineWidth, thickness),
                     ink);
  painter.restore();
}

QFont TextMetrics::qfontFor(const Font& font) { return qfontOf(font, testFont); }

void TextMetrics::prepare(const std::vector<Font>& fonts, double dpi) {
  static const QString letters = QStringLiteral(
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
      "abcdefghijklmnopqrstuvwxyz{|}~\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u2013\u201e\u201c");
  for (const Font& font : fonts) {
    const TextMetrics m(font, dpi);
    // The width is dropped; measuring is done for its effect on Qt's font caches.
    m.width(letters);
  }
}

void TextMetrics::useTestFont(bool on) { testFont = on; }

bool TextMetrics::testFontInUse() { return testFont; }

int TextMetrics::testCharWidth(double sizePt, double dpi) {
  return std::max(1, roundPx(sizePt * 0.6 * dpi / 96.0));
}

int TextMetrics::testLineHeight(double sizePt, double dpi) {
  return std::max(1, roundPx(sizePt * dpi / 72.0 * 1.15));
}

QString TextMetrics::familyFor(const QString& windowsName) {
  static const QHash<QString, QString> families = {
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("verdana"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
  };
  // Only the lookup key is trimmed and lower-cased; an unlisted name comes back exactly as given.
  return families.value(windowsName.trimmed().toLower(), windowsName);
}

QStringList TextMetrics::splitLines(const QString& text) {
  // CR LF must stand first in the pattern, otherwise each pair would count as two breaks and add
  // an empty line.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks);
}

}  // namespace plat
