/*
 * Translates between container units, exact twips and whole widget pixels. A Props setter goes
 * through moveParts(), which reads the current placement with twips(), replaces the given parts
 * and hands the result to place(). place() stores the exact rectangle as a property on the widget
 * and sets the rounded geometry. Since that state lives on the widget, Props handles can be
 * created and dropped freely.
 */
#include "platform/forms/Geometry.h"

#include <QGuiApplication>
#include <cmath>

#include "platform/core/Handles.h"
#include "platform/forms/Control.h"
#include "platform/forms/Screen.h"

namespace plat {

namespace {

const char* const kPlace = "_plat_place";
const char* const kTag = "_plat_tag";

// Rounds halves upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
int roundPx(double v) { return int(std::floor(v + 0.5)); }

// Placements are kept in twips; these convert to and from a scale mode's units.
double unitsX(double twips, ScaleMode mode) {
  return mode == ScaleMode::Twips ? twips : twips / Screen::TwipsPerPixelX();
}
double unitsY(double twips, ScaleMode mode) {
  return mode == ScaleMode::Twips ? twips : twips / Screen::TwipsPerPixelY();
}

double twipsX(double value, ScaleMode mode) {
  return mode == ScaleMode::Twips ? value : value * Screen::TwipsPerPixelX();
}
double twipsY(double value, ScaleMode mode) {
  return mode == ScaleMode::Twips ? value : value * Screen::TwipsPerPixelY();
}

// The widget's pixel rectangle relative to its container's client origin. It undoes the shift that
// pixelRectOf() adds, so the two must change together.
QRect actualRect(const QWidget* w) {
  if (w->isWindow()) return w->geometry();
  return w->geometry().translated(-clientOriginOf(w->parentWidget()));
}

}  // namespace

ScaleMode containerScaleMode(const QWidget* w) {
  // A window counts as having no container even when it has a parent widget, as an owned dialog
  // does.
  const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
  if (!parent) return ScaleMode::Twips;
  if (auto* c = qobject_cast<const Control*>(parent)) return c->childScaleMode();
  return ScaleMode::Pixels;
}

double toPixelsX(double value, ScaleMode mode) {
  return mode == ScaleMode::Twips ? value / Screen::TwipsPerPixelX() : value;
}
double toPixelsY(double value, ScaleMode mode) {
  return mode == ScaleMode::Twips ? value / Screen::TwipsPerPixelY() : value;
}
double fromPixelsX(double px, ScaleMode mode) {
  return mode == ScaleMode::Twips ? px * Screen::TwipsPerPixelX() : px;
}
double fromPixelsY(double px, ScaleMode mode) {
  return mode == ScaleMode::Twips ? px * Screen::TwipsPerPixelY() : px;
}

QPoint clientOriginOf(const QWidget* w) {
  if (auto* c = qobject_cast<const Control*>(w)) return c->clientOrigin();
  return QPoint();
}

QRect pixelRectOf(const QWidget* w, const QRectF& twips) {
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  const int left = roundPx(twips.x() / tx);
  const int top = roundPx(twips.y() / ty);
  // Rounds the edges, not the size, so that neighbours sharing an edge in twips share it in
  // pixels. At 15 twips per pixel, left 100 and width 100 give edges 7 and 13, so a width of 6,
  // although 100 / 15 alone would round to 7.
  const int right = roundPx((twips.x() + twips.width()) / tx);
  const int bottom = roundPx((twips.y() + twips.height()) / ty);
  QRect r(left, top, std::max(0, right - left), std::max(0, bottom - top));
  if (!w->isWindow()) r.translate(clientOriginOf(w->parentWidget()));
  return r;
}

// Starts from the widget's real geometry and puts back the stored exact values that still explain
// it. At 15 twips per pixel, a stored left of 100 rounds to pixel 7; while the widget is at 7 the
// result is 100, and once it has moved to 9 the result is 135.
QRectF Props::twips() const {
  const QVariant stored = w_->property(kPlace);
  const QRect actual = actualRect(w_);
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  QRectF r(actual.x() * tx, actual.y() * ty, actual.width() * tx, actual.height() * ty);
  if (!stored.isValid()) return r;
  // Keep each exact value whose pixel rounding still matches the widget; the
  // others were changed behind our back (picture sizing, a window manager).
  const QRectF exact = stored.toRectF();
  QRect expected = pixelRectOf(w_, exact);
  if (!w_->isWindow()) expected.translate(-clientOriginOf(w_->parentWidget()));
  // moveLeft() and moveTop() keep the size, and setWidth() and setHeight() keep the corner, so the
  // four parts are decided independently.
  if (expected.x() == actual.x()) r.moveLeft(exact.x());
  if (expected.y() == actual.y()) r.moveTop(exact.y());
  if (expected.width() == actual.width()) r.setWidth(exact.width());
  if (expected.height() == actual.height()) r.setHeight(exact.height());
  return r;
}

void Props::place(const QRectF& twips) {
  // Stored before the geometry changes, so a resize handler that reads the placement already gets
  // the new one. A change below one pixel is kept here even when the widget need not move.
  w_->setProperty(kPlace, twips);
  const QRect px = pixelRectOf(w_, twips);
  if (w_->geometry() != px) w_->setGeometry(px);
}

double Props::Left() const { return unitsX(twips().x(), containerScaleMode(w_)); }
double Props::Top() const { return unitsY(twips().y(), containerScaleMode(w_)); }
double Props::Width() const { return unitsX(twips().width(), containerScaleMode(w_)); }
double Props::Height() const { return unitsY(twips().height(), containerScaleMode(w_)); }

void Props::setLeft(double v) { moveParts(v, std::nullopt, std::nullopt, std::nullopt); }
void Props::setTop(double v) { moveParts(std::nullopt, v, std::nullopt, std::nullopt); }
void Props::setWidth(double v) { moveParts(std::nullopt, std::nullopt, v, std::nullopt); }
void Props::setHeight(double v) { moveParts(std::nullopt, std::nullopt, std::nullopt, v); }

void Props::Move(double left, std::optional<double> top, std::optional<double> width,
                 std::optional<double> height) {
  moveParts(left, top, width, height);
}

// Common path of the single setters and Move(). Parts without a value keep their exact twips, so
// setting Left repeatedly does not make Width drift. Negative sizes become 0.
void Props::moveParts(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                      std::optional<double> height) {
  const ScaleMode mode = containerScaleMode(w_);
  QRectF r = twips();
  if (left) r.moveLeft(twipsX(*left, mode));
  if (top) r.moveTop(twipsY(*top, mode));
  if (width) r.setWidth(std::max(0.0, twipsX(*width, mode)));
  if (height) r.setHeight(std::max(0.0, twipsY(*height, mode)));
  place(r);
}

QString Props::Tag() const { return w_->property(kTag).toString(); }
void Props::setTag(const QString& tag) { w_->setProperty(kTag, tag); }

QString Props::ToolTipText() const { return w_->toolTip(); }
void Props::setToolTipText(const QString& text) { w_->setToolTip(text); }

// Asks for the widget's own hidden flag; isVisible() would also be false while a parent is hidden.
bool Props::Visible() const { return !w_->isHidden(); }
void Props::setVisible(bool on) { w_->setVisible(on); }

// Qt sets this attribute when the widget itself is disabled, not when it merely inherits that from
// its parent.
bool Props::Enabled() const { return !w_->testAttribute(Qt::WA_ForceDisabled); }
void Props::setEnabled(bool on) { w_->setEnabled(on); }

void bringToFront(QWidget* window) {
  // The offscreen platform has no stacking; asking it only prints warnings.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  window->raise();
  if (window->isVisible()) window->activateWindow();
}

// Any position other than 0 sends the widget to the back.
void Props::ZOrder(int position) {
  if (position == 0) {
    if (w_->isWindow())
      bringToFront(w_);
    else
      w_->raise();
  } else {
    w_->lower();
  }
}

qintptr Props::hWnd() const { return handleOf(w_); }

void SetParent(QWidget* child, QWidget* newParent) {
  if (!child || !newParent || child->parentWidget() == newParent) return;
  // Both values are read first because setParent() hides the widget and may move it.
  const bool hidden = child->isHidden();
  const QPoint pos = child->pos();
  child->setParent(newParent);
  child->move(pos);
  if (!hidden) child->show();
}

// A handle whose object is not a widget becomes null, which the overload above ignores.
void SetParent(qintptr child, qintptr newParent) {
  SetParent(qobject_cast<QWidget*>(objectOf(child)), qobject_cast<QWidget*>(objectOf(newParent)));
}

}  // namespace plat
