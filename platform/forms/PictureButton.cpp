/*
 * Draws a button from a normal and a hover picture and turns pointer and key input into button
 * events. hovered_ links the two: entering or moving over the button sets it, leaving, disabling
 * or hiding clears it, and paintEvent chooses the picture by it. The free functions at the end
 * work on a window's dialog buttons; they collect the usable ones anew on each call, so a button
 * hidden or disabled meanwhile drops out.
 */
#include "platform/forms/PictureButton.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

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

void PictureButton::setDefault(bool on) {
  default_ = on;
  // TabFocus without click focus: a mouse click leaves the focus where it was. Both flags are
  // tested, so a button that loses Default but is still Cancel stays reachable by Tab.
  setFocusPolicy(isDialogButton() ? Qt::TabFocus : Qt::NoFocus);
}

void PictureButton::setCancel(bool on) {
  cancel_ = on;
  setFocusPolicy(isDialogButton() ? Qt::TabFocus : Qt::NoFocus);
}

void PictureButton::press() {
  if (!isEnabled() || !isVisible()) return;
  // The press may unload the window; the rest of the click then goes nowhere.
  const QPointer<PictureButton> self(this);
  fireMouseDown(1, 0, 0, 0);
  if (self && !self->isDetached()) self->fireMouseUp(1, 0, 0, 0);
  if (self && !self->isDetached()) self->fireClick();
}

void PictureButton::fitToPicture() {
  if (!normal_.isNull() && size() != normal_.size()) resize(normal_.size());
}

void PictureButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* b = qobject_cast<const PictureButton*>(&other)) {
    hover_ = b->hover_;
    // The setters are used here so that focus policy and size follow the copied values.
    setDefault(b->default_);
    setCancel(b->cancel_);
    setPicture(b->normal_);
  }
}

void PictureButton::paintEvent(QPaintEvent*) {
  const Picture& shown = hovered_ && !hover_.isNull() ? hover_ : normal_;
  if (shown.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, shown.image());
  if (hasFocus()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect's outline reaches one pixel past the rectangle's right and bottom edge, hence 4
    // there against 3. On a 20 x 20 button the line runs from 3 to 16, leaving 3 pixels on each
    // side.
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

void PictureButton::enter() {
  // Moves call this repeatedly; the hovered_ test makes MouseEnter fire once per stay.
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
  // A hidden button leaves wherever the pointer is.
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
  // Cleared here without MouseLeave; the leaveEvent that follows later finds hovered_ false and
  // fires nothing either.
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

namespace plat {

namespace {

// The window's dialog buttons that can be pressed now, in the order of their creation.
QList<PictureButton*> dialogButtons(QWidget* window) {
  // isVisibleTo ignores whether the window itself is shown yet, so the buttons of a dialog that is
  // just opening count as well.
  QList<PictureButton*> buttons;
  for (PictureButton* b : window->findChildren<PictureButton*>())
    if (b->isDialogButton() && b->isVisibleTo(window) && b->isEnabled()) buttons << b;
  return buttons;
}

PictureButton* firstWith(const QList<PictureButton*>& buttons, bool (PictureButton::*property)() const) {
  for (PictureButton* b : buttons)
    if ((b->*property)()) return b;
  return nullptr;
}

}  // namespace

bool dialogKey(QWidget* window, const QKeyEvent* e) {
  if (!window || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const QList<PictureButton*> buttons = dialogButtons(window);
  if (buttons.isEmpty()) return false;
  auto* focused = qobject_cast<PictureButton*>(window->focusWidget());
  // A focused button that is hidden, disabled or no dialog button counts as no focus, and Enter
  // goes to the default button.
  if (!buttons.contains(focused)) focused = nullptr;
  PictureButton* pressed = nullptr;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      pressed = focused ? focused : firstWith(buttons, &PictureButton::Default);
      break;
    case Qt::Key_Space:
      pressed = focused;
      break;
    case Qt::Key_Escape:
      pressed = firstWith(buttons, &PictureButton::Cancel);
      break;
    default:
      break;
  }
  if (!pressed) return false;
  // Key repeats are consumed without pressing, so holding Enter presses once. The handlers may
  // delete the button, so it is not touched after press().
  if (!e->isAutoRepeat()) pressed->press();
  return true;
}

bool stepDialogFocus(QWidget* window, bool next) {
  const QList<PictureButton*> buttons = window ? dialogButtons(window) : QList<PictureButton*>();
  if (buttons.isEmpty()) return false;
  const qsizetype at = buttons.indexOf(qobject_cast<PictureButton*>(window->focusWidget()));
  const qsizetype n = buttons.size();
  // Without a focused dialog button the step starts at the first or last one. Going back adds n -
  // 1 because at - 1 could turn negative: with 3 buttons, back from 0 gives (0 + 2) % 3 = 2, and
  // forward from 2 gives 0.
  const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
  buttons[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// The window must not be null, as dialogButtons searches its children. Without a default button
// the focus stays as it is.
void focusDefaultButton(QWidget* window) {
  if (PictureButton* b = firstWith(dialogButtons(window), &PictureButton::Default))
    b->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace plat
