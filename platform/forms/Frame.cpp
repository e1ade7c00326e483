/*
 * Draws a captioned box: the setters store a value and request a repaint, and paintEvent() layers
 * background, border and caption in that order.
 */
#include "platform/forms/Frame.h"

#include <QPainter>
#include <QRegularExpression>

#include "platform/draw/Color.h"
#include "platform/forms/Screen.h"

namespace plat {

Frame::Frame(QWidget* container) : Control(container) {}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Frame::setBorderStyle(int style) {
  borderStyle_ = style;
  update();
}

void Frame::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* frame = qobject_cast<const Frame*>(&other)) {
    caption_ = frame->caption_;
    borderStyle_ = frame->borderStyle_;
  }
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(BackColor()));
  const TextMetrics metrics(textFont(), 1440.0 / Screen::TwipsPerPixelY());
  QString shown = caption_;
  // Drops an "&" that has no "&" after it: "&File" gives "File" and "A&&B" gives "A&B".
  shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  // Half a line down, so the border's top edge runs behind the middle of the caption.
  const int top = caption_.isEmpty() ? 0 : metrics.lineHeight() / 2;
  if (borderStyle_ == 1) {
    const QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
  }
  if (caption_.isEmpty()) return;
  const int x = 8;
  const int w = metrics.width(shown) + 4;
  // Blanks the border behind the caption with two spare pixels on either side, so it must follow
  // the border drawing.
  p.fillRect(QRect(x - 2, 0, w, metrics.lineHeight()), toQColor(BackColor()));
  p.setPen(isEnabled() ? toQColor(ForeColor()) : QColor(128, 128, 128));
  metrics.draw(p, QPointF(x, 0), shown);
}

}  // namespace plat
