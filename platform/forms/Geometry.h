// VB geometry and the common properties for any widget placed on a form: a
// control's Left/Top/Width/Height are in its container's scale units (twips
// or pixels), kept exactly as set (fractions included) and rounded to whole
// pixels only where the widget is placed. Works on our controls and on
// widgets written elsewhere (rich-text box, video area) alike.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/draw/Canvas.h"

namespace plat {

// The units in which w's own Left/Top/Width/Height are measured: the scale mode
// of its container (a picture box or form: its ScaleMode; a frame: twips).
// A top-level widget is measured in twips of the screen; a widget inside a
// container of another kind in pixels.
ScaleMode containerScaleMode(const QWidget* w);

// Units <-> pixels for one axis of the screen.
double toPixelsX(double value, ScaleMode mode);
double toPixelsY(double value, ScaleMode mode);
double fromPixelsX(double px, ScaleMode mode);
double fromPixelsY(double px, ScaleMode mode);

// The common VB properties of one widget, as a light handle: props(w).setLeft(120).
class Props {
 public:
  explicit Props(QWidget* widget) : w_(widget) {}

  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  // VB's Move left, [top, width, height]: omitted values stay.
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);

  QString Tag() const;
  void setTag(const QString& tag);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  // The control's own Visible/Enabled (true on a form that is not shown yet).
  bool Visible() const;
  void setVisible(bool on);
  bool Enabled() const;
  void setEnabled(bool on);
  // 0 brings it to the front of its siblings, 1 sends it to the back.
  void ZOrder(int position = 0);
  qintptr hWnd() const;

  QWidget* widget() const { return w_; }

 private:
  QRectF twips() const;  // the exact placement, re-derived where the widget moved
  void place(const QRectF& twips);
  void moveParts(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                 std::optional<double> height);
  QWidget* w_;
};

inline Props props(QWidget* widget) { return Props(widget); }

// The whole pixel rectangle (in the parent's coordinates) of a placement in twips.
QRect pixelRectOf(const QWidget* w, const QRectF& twips);
// Where the (0, 0) of w's children lies inside w (inside a border).
QPoint clientOriginOf(const QWidget* w);

// Raises a top-level window and gives it the focus (where the window system can).
void bringToFront(QWidget* window);

// Win32's SetParent: makes child a child of newParent at the same pixel
// position (its coordinate numbers are kept, now in the new parent), keeping
// its visibility; child moves with newParent from then on.
void SetParent(QWidget* child, QWidget* newParent);
void SetParent(qintptr child, qintptr newParent);

}  // namespace plat
