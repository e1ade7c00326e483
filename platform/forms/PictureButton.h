// The two-state picture button of the windows: a normal picture, a picture
// shown while the pointer is over it, and a tooltip. It takes the size of its
// normal picture. Events, in the order a click brings them: MouseEnter (the
// pointer comes over it), MouseDown (press), MouseUp (release), Click
// (a release over the button that completes a press, also after a long
// hold), MouseLeave (the pointer goes). A disabled button fires nothing.
// A dialog's buttons take the keys a system dialog takes: Enter presses the
// default button, Escape the cancel button, and Tab moves the focus between
// them (a focused one answers Enter and Space itself).
#pragma once

#include "platform/draw/Picture.h"
#include "platform/forms/Control.h"

class QKeyEvent;

namespace plat {

class PictureButton : public Control {
  Q_OBJECT

 public:
  explicit PictureButton(QWidget* container = nullptr);

  const Picture& picture() const { return normal_; }
  void setPicture(const Picture& normal);
  const Picture& hoverPicture() const { return hover_; }
  // The pointed-at picture; without one the normal picture stays.
  void setHoverPicture(const Picture& hover);
  // Both pictures from paths as the programs build them; throws as loadPicture.
  void loadPictures(const QString& normalPath, const QString& hoverPath);
  // Whether the pointer is over the button (the pointed-at picture shows).
  bool isHovered() const { return hovered_; }
  // Leaves the pointed-at state when the pointer is not over the button: while
  // another control held the mouse capture, the window system's leave did not
  // reach it. Called when the capture is released.
  void leaveUnlessUnderPointer();

  // VB's Default and Cancel of a dialog's button; either makes the button a
  // dialog button that Tab reaches.
  bool Default() const { return default_; }
  void setDefault(bool on);
  bool Cancel() const { return cancel_; }
  void setCancel(bool on);
  bool isDialogButton() const { return default_ || cancel_; }
  // A press by key: MouseDown, MouseUp and Click with the left button, as a click brings them.
  void press();

  void copyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void fitToPicture();
  void enter();

  Picture normal_;
  Picture hover_;
  bool hovered_ = false;
  bool default_ = false;
  bool cancel_ = false;
};

// Answers a key of a window with dialog buttons (Enter, Escape, and Space on a
// focused dialog button); false when the key is none of them.
bool dialogKey(QWidget* window, const QKeyEvent* e);
// Moves the focus to the next (or previous) dialog button of the window;
// false when the window has none.
bool stepDialogFocus(QWidget* window, bool next);
// Gives the focus to the window's default button, as a dialog opens.
void focusDefaultButton(QWidget* window);

}  // namespace plat
