// VB's graphical controls Shape (rectangle, square, oval, circle, rounded
// rectangle and square; border and fill) and Line (from X1, Y1 to X2, Y2 in
// the container's units). Both lie under the windowed controls and let the
// mouse through to what is beneath them.
#pragma once

#include "platform/forms/Control.h"

namespace plat {

class Shape : public Control {
  Q_OBJECT

 public:
  enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

  explicit Shape(QWidget* container = nullptr);

  int ShapeKind() const { return kind_; }
  void setShape(int kind);
  long BorderColor() const { return borderColor_; }
  void setBorderColor(long color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int px);
  // 0 transparent (no border), 1 solid.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // 0 transparent, 1 opaque (BackColor inside).
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  // VB's FillStyle: 0 solid (FillColor inside), 1 transparent.
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);
  long FillColor() const { return fillColor_; }
  void setFillColor(long color);

  void copyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int kind_ = Rectangle;
  long borderColor_;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  int backStyle_ = 0;
  int fillStyle_ = 1;
  long fillColor_ = 0;
};

class LineControl : public Control {
  Q_OBJECT

 public:
  explicit LineControl(QWidget* container = nullptr);

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  void setPoints(double x1, double y1, double x2, double y2);
  long BorderColor() const { return borderColor_; }
  void setBorderColor(long color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int px);

  void copyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void place();
  QPointF endPx(double x, double y) const;

  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  long borderColor_;
  int borderWidth_ = 1;
};

}  // namespace plat
