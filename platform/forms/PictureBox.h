// VB's PictureBox: a drawing surface and a container for other controls.
// It owns a plat::Canvas (persistent image, temporary layer, font, colours,
// current position) and shows its composited image, repainting whenever the
// canvas changes. Also the client area of every form.
#pragma once

#include <optional>

#include "platform/draw/Canvas.h"
#include "platform/forms/Control.h"

namespace plat {

class PictureBox : public Control {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* container = nullptr);

  // The drawing state, for what the methods below do not cover (BitBlt, ScrollDC).
  // Both keep the canvas at the box's inner size first, also while the box
  // is not shown yet (Qt delivers resize events only at the first showing).
  Canvas& canvas() const;

  // --- properties ---
  bool AutoRedraw() const { return canvas().autoRedraw(); }
  void setAutoRedraw(bool on) { canvas().setAutoRedraw(on); }
  // With AutoSize the box takes its picture's size (plus the border).
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  // 0 none (the default here: the designs name the boxes that have one),
  // 1 fixed single (a sunken border of 2 pixels inside the box).
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // Units of the drawing methods, the mouse events and the controls inside.
  // The scale mode does not depend on the size: reading it resizes no canvas.
  ScaleMode scaleMode() const { return canvas_.scaleMode(); }
  void setScaleMode(ScaleMode mode) { canvas().setScaleMode(mode); }
  // Inner size in the box's own units.
  double ScaleWidth() const { return canvas().scaleWidth(); }
  double ScaleHeight() const { return canvas().scaleHeight(); }
  // The background picture (drawn at (0, 0); setting it erases the drawing).
  const Picture& picture() const { return canvas().picture(); }
  void setPicture(const Picture& picture);
  // The persistent image as a picture (VB's Image property).
  Picture Image() const { return canvas().image(); }

  // --- drawing, in the box's units (see Canvas) ---
  void Cls() { canvas().cls(); }
  void Print(const QString& text, bool newline = true) { canvas().print(text, newline); }
  double TextWidth(const QString& text) const { return canvas().textWidth(text); }
  double TextHeight(const QString& text = QString()) const { return canvas().textHeight(text); }
  double CurrentX() const { return canvas().currentX(); }
  double CurrentY() const { return canvas().currentY(); }
  void setCurrentX(double x) { canvas().setCurrentX(x); }
  void setCurrentY(double y) { canvas().setCurrentY(y); }
  void Line(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt) {
    canvas().line(x1, y1, x2, y2, color);
  }
  void LineTo(double x2, double y2, std::optional<long> color = std::nullopt) {
    canvas().lineTo(x2, y2, color);
  }
  // Line ..., B and Line ..., BF.
  void Box(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt) {
    canvas().box(x1, y1, x2, y2, color);
  }
  void FillBox(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt) {
    canvas().fillBox(x1, y1, x2, y2, color);
  }
  void PaintPicture(const Picture& pic, double x, double y, std::optional<double> w = std::nullopt,
                    std::optional<double> h = std::nullopt, double srcX = 0, double srcY = 0,
                    std::optional<double> srcW = std::nullopt, std::optional<double> srcH = std::nullopt) {
    canvas().paintPicture(pic, x, y, w, h, srcX, srcY, srcW, srcH);
  }
  FillStyle fillStyle() const { return canvas().fillStyle(); }
  void setFillStyle(FillStyle style) { canvas().setFillStyle(style); }
  long FillColor() const { return canvas().fillColor(); }
  void setFillColor(long color) { canvas().setFillColor(color); }
  int DrawWidth() const { return canvas().drawWidth(); }
  void setDrawWidth(int px) { canvas().setDrawWidth(px); }

  // A picture box's BackColor erases its drawing, as in VB.
  void setForeColor(long color) override;
  void setBackColor(long color) override;

  ScaleMode childScaleMode() const override { return canvas_.scaleMode(); }
  QPoint clientOrigin() const override { return QPoint(border(), border()); }
  void copyFrom(const Control& other) override;

 protected:
  ScaleMode ownScaleMode() const override { return canvas_.scaleMode(); }
  void applyFont() override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int border() const { return borderStyle_ == 1 ? 2 : 0; }
  QSize innerSize() const { return size() - QSize(2 * border(), 2 * border()); }
  void fitToPicture();

  mutable Canvas canvas_;
  bool autoSize_ = false;
  int borderStyle_ = 0;
};

}  // namespace plat
