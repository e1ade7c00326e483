#include "platform/forms/PictureButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace plat {

PictureButton::PictureButton(QWidget* container) : Control(container) { setAttribute(Qt::WA_Hover); }

void PictureButton::setPicture(const Picture& normal) {
  normal_ = normal;
  fitToPicture();
  update();
}

void PictureButton::setHoverPicture(const Picture& hover) {
  hover_ = hover;
  update();
}

void PictureButton::loadPictures(const QString& normalPath, const QString& hoverPath) {
  setPicture(loadPicture(normalPath));
  setHoverPicture(loadPicture(hoverPath));
}

void PictureButton::fitToPicture() {
  if (!normal_.isNull() && size() != normal_.size()) resize(normal_.size());
}

void PictureButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* b = qobject_cast<const PictureButton*>(&other)) {
    hover_ = b->hover_;
    setPicture(b->normal_);
  }
}

void PictureButton::paintEvent(QPaintEvent*) {
  const Picture& shown = hovered_ && !hover_.isNull() ? hover_ : normal_;
  if (shown.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, shown.image());
}

void PictureButton::enter() {
  if (!isEnabled() || hovered_) return;
  hovered_ = true;
  update();
  fireMouseEnter();
}

void PictureButton::enterEvent(QEnterEvent* e) {
  Control::enterEvent(e);
  enter();
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
  // A move over the button also counts as entering: while another widget held
  // the capture the window system's enter was not delivered.
  if (rect().contains(e->position().toPoint())) enter();
  Control::mouseMoveEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
  Control::leaveEvent(e);
  if (!hovered_) return;
  hovered_ = false;
  update();
  fireMouseLeave();
}

void PictureButton::leaveUnlessUnderPointer() {
  if (!hovered_ || (isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))) return;
  QEvent leave(QEvent::Leave);
  leaveEvent(&leave);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (isEnabled()) Control::mousePressEvent(e);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  if (isEnabled()) Control::mouseReleaseEvent(e);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* e) {
  // Quick presses step as often as they come: each is a press and a click.
  if (isEnabled()) Control::mousePressEvent(e);
}

void PictureButton::changeEvent(QEvent* e) {
  Control::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !isEnabled() && hovered_) {
    hovered_ = false;
    update();
  }
}

}  // namespace plat

namespace plat {

void PictureButton::hideEvent(QHideEvent* e) {
  Control::hideEvent(e);
  hovered_ = false;
}

}  // namespace plat
