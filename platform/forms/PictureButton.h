// The two-state picture button of the windows: a normal picture, a picture
// shown while the pointer is over it, and a tooltip. It takes the size of its
// normal picture. Events, in the order a click brings them: MouseEnter (the
// pointer comes over it), MouseDown (press), MouseUp (release), Click
// (a release over the button that completes a press, also after a long
// hold), MouseLeave (the pointer goes). A disabled button fires nothing.
#pragma once

#include "platform/draw/Picture.h"
#include "platform/forms/Control.h"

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
};

}  // namespace plat
