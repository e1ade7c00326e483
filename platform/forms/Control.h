// The base of every control of the forms layer: a QWidget with VB's common
// properties (geometry in the container's units, Tag, ToolTipText, Visible,
// Enabled, font, colours, mouse pointer, z-order, hWnd) and VB's events
// (Click, mouse, keys, focus, ...), delivered guarded to handlers that the
// window code binds. Events of a control-array element carry its index.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/draw/Canvas.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Geometry.h"

namespace plat {

class Form;

// The handlers of one control. Mouse coordinates are in the control's units
// (a picture box's own ScaleMode, else its container's); Button is the
// button pressed (MouseDown/MouseUp) or the buttons held (MouseMove): 1 left,
// 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt. KeyCode and KeyAscii are
// by reference: setting them to 0 swallows the key, another value replaces it.
struct ControlEvents {
  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus, Resize, MouseEnter, MouseLeave, Timer;
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int&KeyCode, int Shift)> KeyDown, KeyUp;
  std::function<void(int& KeyAscii)> KeyPress;
};

// The same handlers for a control array: each receives the element's index first.
struct IndexedControlEvents {
  std::function<void(int Index)> Click, DblClick, Change, GotFocus, LostFocus, Resize, MouseEnter, MouseLeave,
      Timer;
  std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int Index, int&KeyCode, int Shift)> KeyDown, KeyUp;
  std::function<void(int Index, int& KeyAscii)> KeyPress;
};

class Control : public QWidget {
  Q_OBJECT

 public:
  explicit Control(QWidget* container = nullptr);

  // --- identity ---
  QString Name() const { return objectName(); }
  // Index within its control array; -1 for a single control.
  int Index() const { return index_; }
  qintptr hWnd() const { return Props(const_cast<Control*>(this)).hWnd(); }
  // The form it lies on (nullptr for a control outside any form).
  Form* form() const;

  // --- geometry, in the container's scale units ---
  double Left() const { return props().Left(); }
  double Top() const { return props().Top(); }
  double Width() const { return props().Width(); }
  double Height() const { return props().Height(); }
  void setLeft(double v) { props().setLeft(v); }
  void setTop(double v) { props().setTop(v); }
  void setWidth(double v) { props().setWidth(v); }
  void setHeight(double v) { props().setHeight(v); }
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt) {
    props().Move(left, top, width, height);
  }
  QWidget* Container() const { return parentWidget(); }
  // VB's Set .Container: moves the control into another container, keeping
  // its Left and Top values (now in the new container's units).
  void setContainer(QWidget* container);

  // --- common properties ---
  QString Tag() const { return props().Tag(); }
  void setTag(const QString& tag) { props().setTag(tag); }
  QString ToolTipText() const { return toolTip(); }
  void setToolTipText(const QString& text) { setToolTip(text); }
  bool Visible() const { return !isHidden(); }
  bool Enabled() const { return props().Enabled(); }
  void ZOrder(int position = 0) { props().ZOrder(position); }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }
  // Repaints at once.
  void Refresh() { repaint(); }

  // --- font (fractional point sizes; Windows names map to Liberation) ---
  const Font& textFont() const { return font_; }
  void setTextFont(const Font& font);
  QString FontName() const { return font_.name; }
  double FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);

  // --- colours, Windows RGB values or system colours (Color.h) ---
  long ForeColor() const { return foreColor_; }
  long BackColor() const { return backColor_; }
  virtual void setForeColor(long color);
  virtual void setBackColor(long color);

  // --- mouse pointer (vbDefault, vbArrow, vbIbeam, vbHourglass, vbArrowQuestion, vbCustom) ---
  int MousePointer() const { return pointer_; }
  void setMousePointer(int pointer);
  void setMouseIcon(const QPixmap& icon);

  // The handlers of a control that no declaration (Ctl, ControlArray) owns;
  // controls created through a declaration use the declaration's handlers.
  ControlEvents& events() { return own_; }

  // --- for containers and the forms layer ---
  // The units of the controls inside this one.
  virtual ScaleMode childScaleMode() const { return containerScaleMode(this); }
  // Where the children's (0, 0) lies (inside a border), in pixels.
  virtual QPoint clientOrigin() const { return QPoint(); }
  // Copies the design properties of another element of the same control
  // array (VB's Load of an array element). The copy starts hidden.
  virtual void copyFrom(const Control& other);

  void bindEvents(const ControlEvents* events);
  void bindArrayEvents(const IndexedControlEvents* events, int index);
  // After its form unloaded: the control fires no more events.
  void detach();
  bool isDetached() const { return detached_; }

  // Fires an event as the user would (also for tests and code that calls a
  // handler the way VB code calls Liste_Click).
  void fireClick() { fire(&ControlEvents::Click, &IndexedControlEvents::Click); }
  void fireDblClick() { fire(&ControlEvents::DblClick, &IndexedControlEvents::DblClick); }
  void fireChange() { fire(&ControlEvents::Change, &IndexedControlEvents::Change); }
  void fireResize() { fire(&ControlEvents::Resize, &IndexedControlEvents::Resize); }
  void fireMouseEnter() { fire(&ControlEvents::MouseEnter, &IndexedControlEvents::MouseEnter); }
  void fireMouseLeave() { fire(&ControlEvents::MouseLeave, &IndexedControlEvents::MouseLeave); }
  void fireTimer() { fire(&ControlEvents::Timer, &IndexedControlEvents::Timer); }
  void fireMouseDown(int button, int shift, double x, double y) { fireMouse(0, button, shift, x, y); }
  void fireMouseMove(int button, int shift, double x, double y) { fireMouse(1, button, shift, x, y); }
  void fireMouseUp(int button, int shift, double x, double y) { fireMouse(2, button, shift, x, y); }
  // Key events run the form's key preview first; the result is the key
  // after the handlers (0: swallowed).
  int fireKeyDown(int keyCode, int shift) { return fireKey(0, keyCode, shift); }
  int fireKeyUp(int keyCode, int shift) { return fireKey(1, keyCode, shift); }
  int fireKeyPress(int keyAscii);

 protected:
  Props props() const { return Props(const_cast<Control*>(this)); }
  // The units of this control's mouse coordinates.
  virtual ScaleMode ownScaleMode() const { return containerScaleMode(this); }
  // Mouse position (widget pixels) in this control's units.
  QPointF toUnits(QPointF pixelPos) const;
  // Applies font and colours to the widget; controls that paint themselves extend these.
  virtual void applyFont();
  virtual void applyColors();
  // VB's windowless controls (labels, shapes, lines) lie under the windowed
  // ones of the same container; call from their constructor.
  void stackAsLightweight();
  // Delivers the mouse, key and focus events of a child widget (the editor
  // inside a text box) as this control's events; the child still handles
  // them. withClick: a press and release inside also fire Click.
  void forwardInputOf(QWidget* child, bool withClick);

  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Whether a release completes a click (pressed here, released inside).
  bool pressed_ = false;

 private:
  void fire(std::function<void()> ControlEvents::*single,
            std::function<void(int)> IndexedControlEvents::*indexed);
  void fireMouse(int kind, int button, int shift, double x, double y);
  int fireKey(int kind, int keyCode, int shift);
  bool handleKeyPress(QKeyEvent* e, QObject* target);
  // Sends a key event that a handler changed to target, unfiltered.
  void resendKey(QObject* target, QKeyEvent* e, int keyAscii);

  ControlEvents own_;
  const ControlEvents* events_ = &own_;
  const IndexedControlEvents* arrayEvents_ = nullptr;
  int index_ = -1;
  bool detached_ = false;
  bool resending_ = false;
  bool childClicks_ = false;
  bool afterDoubleClick_ = false;
  Font font_;
  long foreColor_;
  long backColor_;
  int pointer_ = 0;
  QPixmap mouseIcon_;
};

// VB's mouse button and shift values of Qt's.
int vbButton(Qt::MouseButton button);
int vbButtons(Qt::MouseButtons buttons);
int vbShift(Qt::KeyboardModifiers modifiers);
// The VB key code (KeyDown) of a Qt key; 0 for keys VB has no code for.
int vbKeyCode(int qtKey);
// The KeyAscii (ANSI character code) of a key event, 0 when it types nothing.
int vbKeyAscii(const QKeyEvent* e);

}  // namespace plat
