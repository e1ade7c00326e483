/*
 * Lays out and paints a caption, optionally sizing the label to it. shownText() resolves the
 * ampersands, wrapText() breaks the result into lines, and both fit() and paintEvent() rely on
 * these two, so the measured size agrees with what is drawn. Setters that affect the size call
 * fit(), which does nothing unless AutoSize is on.
 */
#include "platform/forms/Label.h"

#include <QPainter>
#include <QRegularExpression>

#include "platform/draw/Color.h"
#include "platform/forms/Screen.h"
#include "platform/forms/VbConstants.h"

namespace plat {

namespace {

TextMetrics metricsOf(const Font& font) { return TextMetrics(font, 1440.0 / Screen::TwipsPerPixelY()); }

// The longest prefix of word (at least one character) that fits widthPx.
qsizetype fittingPrefix(const QString& word, const TextMetrics& metrics, int widthPx) {
  // Starting at one character guarantees progress for the loop in wrapText(), even if that
  // character is too wide.
  qsizetype n = 1;
  while (n < word.size() && metrics.width(word.left(n + 1)) <= widthPx) ++n;
  return n;
}

}  // namespace

QStringList wrapText(const QString& text, const TextMetrics& metrics, int widthPx) {
  // CR LF stands first in the pattern so that the pair counts as one break, not two.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  QStringList lines;
  for (const QString& paragraph : text.split(breaks)) {
    if (widthPx <= 0 || metrics.width(paragraph) <= widthPx) {
      lines.append(paragraph);
      continue;
    }
    QString line;
    // Tells an empty line from one that began with an empty word, so leading blanks survive
    // wrapping.
    bool lineStarted = false;
    for (QString word : paragraph.split(QLatin1Char(' '))) {
      const QString candidate = lineStarted ? line + QLatin1Char(' ') + word : word;
      if (metrics.width(candidate) <= widthPx) {
        line = candidate;
        lineStarted = true;
        continue;
      }
      // The word does not fit behind the current line, so that line is closed and the word cut
      // until its rest fits. With room for four equally wide characters, "ab abcdefghi" gives
      // "ab", "abcd", "efgh" and "i"; the "i" stays open for following words.
      if (lineStarted) lines.append(line);
      while (word.size() > 1 && metrics.width(word) > widthPx) {
        const qsizetype n = fittingPrefix(word, metrics, widthPx);
        lines.append(word.left(n));
        word = word.mid(n);
      }
      line = word;
      lineStarted = true;
    }
    lines.append(line);
  }
  return lines;
}

Label::Label(QWidget* container) : Control(container) {
  stackAsLightweight();
  // Qt paints no background of its own, so with a transparent BackStyle whatever lies beneath
  // stays visible.
  setAttribute(Qt::WA_NoSystemBackground);
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  fit();
  update();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  fit();
}

void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  fit();
  update();
}

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  update();
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Label::setBorderStyle(int style) {
  borderStyle_ = style;
  fit();
  update();
}

void Label::setUseMnemonic(bool on) {
  useMnemonic_ = on;
  fit();
  update();
}

void Label::applyFont() {
  Control::applyFont();
  fit();
}

void Label::copyFrom(const Control& other) {
  // Copied ahead of the base part, so a fit() triggered from there, by a font change or a resize,
  // already works with the new caption and flags.
  if (auto* label = qobject_cast<const Label*>(&other)) {
    caption_ = label->caption_;
    autoSize_ = label->autoSize_;
    wordWrap_ = label->wordWrap_;
    alignment_ = label->alignment_;
    backStyle_ = label->backStyle_;
    borderStyle_ = label->borderStyle_;
    useMnemonic_ = label->useMnemonic_;
  }
  Control::copyFrom(other);
}

// Scans left to right, consuming "&&" as a pair: "Save && E&xit" gives "Save & Exit". A lone "&"
// at the end is dropped.
QString Label::shownText() const {
  if (!useMnemonic_) return caption_;
  QString shown;
  shown.reserve(caption_.size());
  for (qsizetype i = 0; i < caption_.size(); ++i) {
    if (caption_.at(i) != QLatin1Char('&')) {
      shown.append(caption_.at(i));
    } else if (i + 1 < caption_.size() && caption_.at(i + 1) == QLatin1Char('&')) {
      shown.append(QLatin1Char('&'));
      ++i;
    }
  }
  return shown;
}

// Wraps whether or not WordWrap is on; that flag decides how fit() sizes the label.
QStringList Label::shownLines() const { return wrapText(shownText(), metricsOf(textFont()), lineWidthPx()); }

int Label::textWidthPx(const QString& text) const { return metricsOf(textFont()).width(text); }

int Label::lineWidthPx() const { return width() - 2 * (borderStyle_ == 1 ? 1 : 0); }

void Label::fit() {
  // resize() can come back here through resizeEvent(); fitting_ stops that recursion.
  if (!autoSize_ || fitting_) return;
  fitting_ = true;
  const TextMetrics metrics = metricsOf(textFont());
  const int b = borderStyle_ == 1 ? 1 : 0;
  QSize fitted;
  if (wordWrap_) {
    // The width is kept and the height follows the line count: three lines of 13 pixels with a
    // border give 41. An empty caption still counts as one line.
    const auto lines = wrapText(shownText(), metrics, width() - 2 * b);
    fitted = QSize(width(), int(lines.size()) * metrics.lineHeight() + 2 * b);
  } else {
    const QString text = shownText();
    fitted = QSize(metrics.width(text) + 2 * b, metrics.height(text) + 2 * b);
  }
  if (fitted != size()) resize(fitted);
  fitting_ = false;
}

void Label::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  // A new width can change the line breaks and thus the height. Without WordWrap the fitted size
  // does not depend on the current width.
  if (wordWrap_) fit();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = borderStyle_ == 1 ? 1 : 0;
  if (backStyle_ == 1) p.fillRect(rect(), toQColor(BackColor()));
  if (b) {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const TextMetrics metrics = metricsOf(textFont());
  p.setPen(isEnabled() ? toQColor(ForeColor()) : QColor(128, 128, 128));
  p.setClipRect(rect().adjusted(b, b, -b, -b));
  const int inner = width() - 2 * b;
  int y = b;
  for (const QString& line : shownLines()) {
    const int w = metrics.width(line);
    int x = b;
    // For a 100-pixel label with a border, inner is 98; a 40-pixel line starts at 59 when
    // right-justified and at 30 when centred.
    if (alignment_ == vbRightJustify) x = b + inner - w;
    if (alignment_ == vbCenter) x = b + (inner - w) / 2;
    metrics.draw(p, QPointF(x, y), line);
    y += metrics.lineHeight();
  }
}

}  // namespace plat
