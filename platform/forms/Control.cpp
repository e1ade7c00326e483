/*
 * Turns Qt's input events into VB events and calls the bound handlers. An event arrives at the
 * control itself or, through eventFilter, at a child widget; its position, buttons and keys are
 * translated to VB values, and a fire method picks the slot from the array table if one is bound,
 * else from the single table. Keys pass the form's preview before the control's own handlers, and
 * a handler may swallow or replace them. The flags pressed_, afterDoubleClick_ and resending_
 * carry state from one event to the next, and detached_ silences everything. The rest keeps font,
 * colours, pointer and container in step with the Qt widget.
 */
#include "platform/forms/Control.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/core/Ansi.h"
#include "platform/draw/Color.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Screen.h"
#include "platform/forms/VbConstants.h"

namespace plat {

namespace {

// Dynamic property that marks windowless controls, so that stackAsLightweight can tell them from
// windowed siblings.
const char* const kLightweight = "_plat_lightweight";

// Runs a handler on a copy, so that a handler which rebinds its own slot
// (a reload of the form runs the design again) does not destroy itself.
template <class F, class... A>
void call(const F& handler, A&&... args) {
  if (!handler) return;
  F copy = handler;
  runHandler([&] { copy(std::forward<A>(args)...); });
}

}  // namespace

Control::Control(QWidget* container)
    : QWidget(container), foreColor_(sysColor::ButtonText), backColor_(sysColor::ButtonFace) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // During construction this runs the base version only; a derived control must pass the font to
  // its inner widget in its own constructor.
  applyFont();
}

Form* Control::form() const {
  auto* w = qobject_cast<FormWindow*>(window());
  return w ? w->form() : nullptr;
}

void Control::setContainer(QWidget* container) {
  if (!container || container == parentWidget()) return;
  // Position is read in the old container's units and reused as a number, while the size is held
  // in pixels and converted. Left 10 stays 10 in whatever unit now applies; a width of 100 pixels
  // remains 100 pixels.
  const double left = Left();
  const double top = Top();
  const int widthPx = width();
  const int heightPx = height();
  const bool hidden = isHidden();
  setParent(container);
  const ScaleMode mode = containerScaleMode(this);
  Move(left, top, fromPixelsX(widthPx, mode), fromPixelsY(heightPx, mode));
  // Qt hides a widget when its parent changes, so one that was not hidden must be shown again.
  if (!hidden) show();
}

void Control::setTextFont(const Font& font) {
  font_ = font;
  // Like the single font setters below, this ends in the virtual applyFont, through which derived
  // controls update their inner widgets.
  applyFont();
}

void Control::setFontName(const QString& name) {
  font_.name = name;
  applyFont();
}

void Control::setFontSize(double points) {
  font_.size = points;
  applyFont();
}

void Control::setFontBold(bool on) {
  font_.bold = on;
  applyFont();
}

void Control::setFontItalic(bool on) {
  font_.italic = on;
  applyFont();
}

void Control::setFontUnderline(bool on) {
  font_.underline = on;
  applyFont();
}

void Control::setForeColor(long color) {
  foreColor_ = color;
  applyColors();
}

void Control::setBackColor(long color) {
  backColor_ = color;
  applyColors();
}

void Control::setMousePointer(int pointer) {
  pointer_ = pointer;
  if (pointer == vbDefault)
    unsetCursor();
  else
    setCursor(cursorFor(pointer, mouseIcon_));
}

void Control::setMouseIcon(const QPixmap& icon) {
  mouseIcon_ = icon;
  // With another pointer in use the icon is only stored, and takes effect once vbCustom is set.
  if (pointer_ == vbCustom) setMousePointer(vbCustom);
}

void Control::applyFont() {
  setFont(TextMetrics::qfontFor(font_));
  update();
}

// The roles that applyColors sets.
constexpr QPalette::ColorRole kForeRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
// Different widgets paint their background with different roles; setting all three makes BackColor
// show whichever one is used.
constexpr QPalette::ColorRole kBackRoles[] = {QPalette::Window, QPalette::Base, QPalette::Button};
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void Control::applyColors() {
  QPalette pal = palette();
  const QColor fore = toQColor(foreColor_);
  const QColor back = toQColor(backColor_);
  // Lists redraw their rows with the colours they already have: setting the
  // same palette again would only cost time. A colour the control only
  // inherits from its container is set all the same, so that it stays.
  const auto holds = [&](const auto& roles, const QColor& c) {
    // True only if each role is set explicitly to this colour in all three groups; one missing or
    // differing entry makes applyColors set the whole palette.
    return std::all_of(std::begin(roles), std::end(roles), [&](auto role) {
      return std::all_of(std::begin(kGroups), std::end(kGroups),
                         [&](auto g) { return pal.isBrushSet(g, role) && pal.color(g, role) == c; });
    });
  };
  if (holds(kForeRoles, fore) && holds(kBackRoles, back)) return;
  for (auto role : kForeRoles) pal.setColor(role, fore);
  for (auto role : kBackRoles) pal.setColor(role, back);
  setPalette(pal);
  update();
}

void Control::copyFrom(const Control& other) {
  setTextFont(other.font_);
  // Both colours are stored first, so that one applyColors call covers them.
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  applyColors();
  // The icon must come before the pointer, because setMousePointer builds a custom cursor from the
  // stored icon.
  mouseIcon_ = other.mouseIcon_;
  setMousePointer(other.pointer_);
  setToolTip(other.toolTip());
  setTag(other.Tag());
  setEnabled(other.Enabled());
  setFocusPolicy(other.focusPolicy());
  // The numbers are copied as units, not pixels, so size and place match only where both
  // containers use the same scale. Handlers and index are not copied; they are bound separately.
  Move(other.Left(), other.Top(), other.Width(), other.Height());
  hide();
}

// Only the pointer is kept, so the table must outlive its use here; null returns to the control's
// own table.
void Control::bindEvents(const ControlEvents* events) { events_ = events ? events : &own_; }

void Control::bindArrayEvents(const IndexedControlEvents* events, int index) {
  // While this is not null it takes precedence over the single table. It is not owned either.
  arrayEvents_ = events;
  index_ = index;
}

void Control::detach() {
  detached_ = true;
  // The search goes through all levels, so controls nested in inner containers fall silent too.
  for (Control* child : findChildren<Control*>()) child->detached_ = true;
}

void Control::stackAsLightweight() {
  setProperty(kLightweight, true);
  QWidget* parent = parentWidget();
  if (!parent) return;
  // Qt lists child widgets from the bottom of the stack upwards, so the first windowed sibling is
  // the lowest. With label A, text box B, button C and this new label D, D goes under B: A, D, B,
  // C. Without a windowed sibling the order stays as it is.
  for (QObject* sibling : parent->children()) {
    auto* w = qobject_cast<QWidget*>(sibling);
    if (w && w != this && !w->isWindow() && !w->property(kLightweight).toBool()) {
      stackUnder(w);
      return;
    }
  }
}

QPointF Control::toUnits(QPointF pixelPos) const {
  // Measured from inside the border: with an origin of (2, 2), pixel (12, 7) becomes (10, 5)
  // before conversion, and a point on the left or top border turns negative.
  const QPointF p = pixelPos - clientOrigin();
  const ScaleMode mode = ownScaleMode();
  return QPointF(fromPixelsX(p.x(), mode), fromPixelsY(p.y(), mode));
}

void Control::fire(std::function<void()> ControlEvents::*single,
                   std::function<void(int)> IndexedControlEvents::*indexed) {
  if (detached_) return;
  // An array element with an empty slot does not fall back to the single table; the event is then
  // dropped.
  if (arrayEvents_)
    call(arrayEvents_->*indexed, index_);
  else
    call(events_->*single);
}

void Control::fireMouse(int kind, int button, int shift, double x, double y) {
  if (detached_) return;
  using Single = std::function<void(int, int, double, double)> ControlEvents::*;
  using Indexed = std::function<void(int, int, int, double, double)> IndexedControlEvents::*;
  // kind is the index into both tables: 0 down, 1 move, 2 up. The order must match the numbers
  // passed by fireMouseDown, fireMouseMove and fireMouseUp.
  static constexpr Single singles[] = {&ControlEvents::MouseDown, &ControlEvents::MouseMove,
                                       &ControlEvents::MouseUp};
  static constexpr Indexed indexed[] = {&IndexedControlEvents::MouseDown, &IndexedControlEvents::MouseMove,
                                        &IndexedControlEvents::MouseUp};
  if (arrayEvents_)
    call(arrayEvents_->*indexed[kind], index_, button, shift, x, y);
  else
    call(events_->*singles[kind], button, shift, x, y);
}

int Control::fireKey(int kind, int keyCode, int shift) {
  if (detached_) return keyCode;
  Form* f = form();
  // When this control is the form's own surface, the preview already was the form's handler, so
  // the key goes no further and is not reported twice.
  const bool surface = f && f->surfaceIfLoaded() == this;
  if (f && (surface || f->KeyPreview())) {
    // The control's handler sees what the preview left: if the preview turns 65 into 66, the
    // handler gets 66; if it sets 0, the handler does not run and 0 is returned.
    keyCode = f->previewKey(kind, keyCode, shift);
    if (keyCode == 0 || surface) return keyCode;
  }
  int code = keyCode;
  if (arrayEvents_) {
    const auto& h = kind == 0 ? arrayEvents_->KeyDown : arrayEvents_->KeyUp;
    // std::ref carries the local through call's forwarding, so that a change made by the handler
    // comes back in the result.
    if (h) call(h, index_, std::ref(code), shift);
  } else {
    const auto& h = kind == 0 ? events_->KeyDown : events_->KeyUp;
    if (h) call(h, std::ref(code), shift);
  }
  return code;
}

int Control::fireKeyPress(int keyAscii) {
  if (detached_) return keyAscii;
  Form* f = form();
  const bool surface = f && f->surfaceIfLoaded() == this;
  if (f && (surface || f->KeyPreview())) {
    // Kind 2 stands for KeyPress in the form's preview, next to 0 for KeyDown and 1 for KeyUp;
    // there is no shift state to pass.
    keyAscii = f->previewKey(2, keyAscii, 0);
    if (keyAscii == 0 || surface) return keyAscii;
  }
  int ascii = keyAscii;
  if (arrayEvents_)
    call(arrayEvents_->KeyPress, index_, std::ref(ascii));
  else
    call(events_->KeyPress, std::ref(ascii));
  return ascii;
}

void Control::mousePressEvent(QMouseEvent* e) {
  // Set before the handler runs, so that a release processed inside it (through DoEvents) still
  // finds the press.
  pressed_ = true;
  afterDoubleClick_ = false;
  const QPointF p = toUnits(e->position());
  fireMouseDown(vbButton(e->button()), vbShift(e->modifiers()), p.x(), p.y());
  e->accept();
}

void Control::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = toUnits(e->position());
  fireMouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), p.x(), p.y());
  e->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF p = toUnits(e->position());
  fireMouseUp(vbButton(e->button()), vbShift(e->modifiers()), p.x(), p.y());
  // MouseUp comes before Click. A whole double click gives MouseDown, MouseUp, Click, MouseDown,
  // DblClick, MouseUp.
  const bool click = pressed_ && !afterDoubleClick_ && rect().contains(e->position().toPoint());
  // While another button is still held, the press remains open.
  if (e->buttons() == Qt::NoButton) pressed_ = false;
  afterDoubleClick_ = false;
  if (click) fireClick();
  e->accept();
}

void Control::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press like the first (so quick
  // presses are not lost), then DblClick; its release fires no second Click.
  mousePressEvent(e);
  // Must follow mousePressEvent, which clears this flag.
  afterDoubleClick_ = true;
  fireDblClick();
}

bool Control::handleKeyPress(QKeyEvent* e, QObject* target) {
  // A key sent by resendKey comes through here again; letting it pass keeps the handlers from
  // running a second time.
  if (resending_) return false;
  if (dialogKey(window(), e)) return true;
  const int code = vbKeyCode(e->key());
  // Returning true means the key is used up and target must not get it. A KeyDown result of 0 also
  // prevents the KeyPress.
  if (code && fireKeyDown(code, vbShift(e->modifiers())) == 0) return true;
  const int ascii = vbKeyAscii(e);
  if (!ascii) return false;
  const int result = fireKeyPress(ascii);
  if (result == 0) return true;
  // If a handler turns "a" (97) into "A" (65), the original event is dropped and target receives a
  // new one with "A".
  if (result != ascii) {
    resendKey(target, e, result);
    return true;
  }
  return false;
}

void Control::resendKey(QObject* target, QKeyEvent* e, int keyAscii) {
  // Codes that stand for an action need the real Qt key, as widgets act on the key there; an
  // ordinary character travels in the text alone.
  int key = Qt::Key_unknown;
  if (keyAscii == vbKeyBack) key = Qt::Key_Backspace;
  if (keyAscii == vbKeyReturn) key = Qt::Key_Return;
  if (keyAscii == vbKeyEscape) key = Qt::Key_Escape;
  if (keyAscii == vbKeyTab) key = Qt::Key_Tab;
  const QString text = keyAscii < 256 ? QString(ansiChar(static_cast<unsigned char>(keyAscii))) : QString();
  // Modifiers are dropped, so a held Ctrl or Alt cannot turn the replaced character into a
  // shortcut.
  QKeyEvent changed(e->type(), key, Qt::NoModifier, text, e->isAutoRepeat());
  resending_ = true;
  // sendEvent delivers before it returns, so the flag covers just this one event.
  QCoreApplication::sendEvent(target, &changed);
  resending_ = false;
}

void Control::keyPressEvent(QKeyEvent* e) {
  handleKeyPress(e, this);
  e->accept();  // keys reach the focused control only (and the form by KeyPreview)
}

void Control::keyReleaseEvent(QKeyEvent* e) {
  // A held key produces repeated releases in Qt; only the real one at the end fires KeyUp.
  if (const int code = vbKeyCode(e->key()); code && !e->isAutoRepeat())
    fireKeyUp(code, vbShift(e->modifiers()));
  e->accept();
}

void Control::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  fire(&ControlEvents::GotFocus, &IndexedControlEvents::GotFocus);
}

void Control::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  fire(&ControlEvents::LostFocus, &IndexedControlEvents::LostFocus);
}

void Control::forwardInputOf(QWidget* child, bool withClick) {
  // One flag serves the whole control: with several forwarded children, the last call decides.
  childClicks_ = withClick;
  child->setMouseTracking(true);
  child->installEventFilter(this);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
  auto* child = qobject_cast<QWidget*>(watched);
  if (!child || child == this) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      // The child's position is mapped to this control first, since toUnits expects pixels of the
      // control.
      const QPointF pos = child->mapTo(this, m->position());
      const QPointF p = toUnits(pos);
      const int shift = vbShift(m->modifiers());
      if (event->type() == QEvent::MouseMove) {
        fireMouseMove(vbButtons(m->buttons()), shift, p.x(), p.y());
      } else if (event->type() == QEvent::MouseButtonRelease) {
        fireMouseUp(vbButton(m->button()), shift, p.x(), p.y());
        if (childClicks_ && pressed_ && rect().contains(pos.toPoint())) fireClick();
        pressed_ = false;
      } else {
        pressed_ = true;
        fireMouseDown(vbButton(m->button()), shift, p.x(), p.y());
        if (event->type() == QEvent::MouseButtonDblClick) fireDblClick();
      }
      // False lets the child handle the mouse event as well, after the handlers have run.
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      // True here means a handler swallowed the key or a replacement was already sent. The direct
      // call to event() below goes past the event filters, and through QObject because QWidget
      // declares it protected.
      if (handleKeyPress(k, child)) return true;
      // The child takes the key here and it goes no further: a key the child
      // ignores (Return in a line edit) would otherwise bubble up to this
      // control and fire its events a second time.
      static_cast<QObject*>(child)->event(k);
      k->accept();
      return true;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (const int code = vbKeyCode(k->key()); code && !k->isAutoRepeat() && !resending_)
        return fireKeyUp(code, vbShift(k->modifiers())) == 0;
      return false;
    }
    case QEvent::FocusIn:
      // A child that serves as focus proxy holds the focus in the control's place, so the event
      // must be taken from it.
      fire(&ControlEvents::GotFocus, &IndexedControlEvents::GotFocus);
      return false;
    case QEvent::FocusOut:
      fire(&ControlEvents::LostFocus, &IndexedControlEvents::LostFocus);
      return false;
    default:
      return false;
  }
}

int vbButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return vbLeftButton;
    case Qt::RightButton:
      return vbRightButton;
    case Qt::MiddleButton:
      return vbMiddleButton;
    default:
      return 0;
  }
}

int vbButtons(Qt::MouseButtons buttons) {
  // Held buttons add up: left and right together give 1 + 2 = 3.
  return (buttons & Qt::LeftButton ? vbLeftButton : 0) | (buttons & Qt::RightButton ? vbRightButton : 0) |
         (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

int vbShift(Qt::KeyboardModifiers modifiers) {
  // Combined in the same way: Shift with Alt gives 1 + 4 = 5.
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) | (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

int vbKeyCode(int qtKey) {
  // Qt's codes for letters and digits equal their ASCII codes, with letters in upper case: "a" and
  // "A" both give 65.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // Relies on both sets numbering the function keys in sequence; F5 becomes vbKeyF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vbKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Shift:
      return vbKeyShift;
    case Qt::Key_Control:
      return vbKeyControl;
    case Qt::Key_Alt:
      return vbKeyMenu;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Space:
      return vbKeySpace;
    case Qt::Key_PageUp:
      return vbKeyPageUp;
    case Qt::Key_PageDown:
      return vbKeyPageDown;
    case Qt::Key_End:
      return vbKeyEnd;
    case Qt::Key_Home:
      return vbKeyHome;
    case Qt::Key_Left:
      return vbKeyLeft;
    case Qt::Key_Up:
      return vbKeyUp;
    case Qt::Key_Right:
      return vbKeyRight;
    case Qt::Key_Down:
      return vbKeyDown;
    case Qt::Key_Insert:
      return vbKeyInsert;
    case Qt::Key_Delete:
      return vbKeyDelete;
    default:
      // Other keys in the Latin-1 range keep their number, such as the comma with 44. Qt's special
      // keys lie far above 255, so those not listed give 0 and fire neither KeyDown nor KeyUp.
      return qtKey > 0 && qtKey < 256 ? qtKey : 0;
  }
}

int vbKeyAscii(const QKeyEvent* e) {
  const QString text = e->text();
  if (!text.isEmpty()) {
    const QChar c = text.at(0);
    // Control characters keep their number and skip the ANSI conversion; a Return whose text is
    // "\r" gives 13.
    if (c.unicode() < 32 || c.unicode() == 127) return c.unicode();
    return ansiByte(c);
  }
  // An event without text, as code may create it, still yields a character for these keys.
  switch (e->key()) {
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Escape:
      return vbKeyEscape;
    default:
      return 0;
  }
}

}  // namespace plat
