/*
 * Paints a canvas inside an optional two-pixel border and keeps that canvas as large as the area
 * within it. Changes of size, border, font and colour are handed on to the canvas, and its changed
 * signal asks for the repaint. When AutoSize is on and a picture is set, the picture determines
 * the size of the box.
 */
#include "platform/forms/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/forms/Screen.h"

namespace plat {

PictureBox::PictureBox(QWidget* container) : Control(container) {
  canvas_.setTwipsPerPixel(Screen::TwipsPerPixelX(), Screen::TwipsPerPixelY());
  canvas_.resize(size());
  canvas_.setFont(textFont());
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer clears the background, so paintEvent has to cover the whole box: two rings of
  // border lines plus the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&canvas_, &Canvas::changed, this, qOverload<>(&QWidget::update));
}

Canvas& PictureBox::canvas() const {
  if (canvas_.pixelSize() != innerSize()) canvas_.resize(innerSize());
  return canvas_;
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  fitToPicture();
}

void PictureBox::setBorderStyle(int style) {
  borderStyle_ = style == 1 ? 1 : 0;
  // A new border changes the inner size without a resize event: a 100 x 50 box goes from 100 x 50
  // to 96 x 46 inside.
  canvas_.resize(innerSize());
  fitToPicture();
  update();
}

void PictureBox::setPicture(const Picture& picture) {
  canvas().setPicture(picture);
  fitToPicture();
}

void PictureBox::fitToPicture() {
  if (!autoSize_ || canvas_.picture().isNull()) return;
  const QSize outer = canvas_.picture().size() + QSize(2 * border(), 2 * border());
  if (size() != outer) resize(outer);
}

void PictureBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  canvas_.setForeColor(ForeColor());
  canvas_.setBackColor(BackColor());
  auto* box = qobject_cast<const PictureBox*>(&other);
  if (!box) return;
  borderStyle_ = box->borderStyle_;
  autoSize_ = box->autoSize_;
  canvas_.setScaleMode(box->canvas_.scaleMode());
  canvas_.setAutoRedraw(box->canvas_.autoRedraw());
  canvas_.setFillStyle(box->canvas_.fillStyle());
  canvas_.setFillColor(box->canvas_.fillColor());
  canvas_.setDrawWidth(box->canvas_.drawWidth());
  canvas_.resize(innerSize());
  // Comes last because it may resize the box, which needs the copied border and AutoSize.
  setPicture(box->canvas_.picture());
}

void PictureBox::applyFont() {
  Control::applyFont();
  canvas_.setFont(textFont());
}

void PictureBox::setForeColor(long color) {
  Control::setForeColor(color);
  canvas_.setForeColor(color);
}

void PictureBox::setBackColor(long color) {
  Control::setBackColor(color);
  canvas_.setBackColor(color);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  // The canvas is resized before fireResize, so a handler measures the new inner size.
  canvas_.resize(innerSize());
  Control::resizeEvent(e);
  fireResize();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (border()) {
    // The sunken 3D border of a Windows picture box.
    const QRect r = rect();
    // Later lines overwrite shared corners, so the top right and bottom left pixels end up white.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(Qt::black);
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(QColor(192, 192, 192));
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
  }
  p.drawImage(border(), border(), canvas().composited());
}

}  // namespace plat
