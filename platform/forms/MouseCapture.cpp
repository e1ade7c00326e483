#include "platform/forms/MouseCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "platform/core/Handles.h"
#include "platform/forms/PictureButton.h"

namespace plat {

namespace {

// Redirects the mouse events of other widgets to the capturing one. Installed
// once; it costs one pointer test per event while nothing holds the capture.
class CaptureFilter : public QObject {
 public:
  QPointer<QWidget> capture;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!capture || watched == capture || !watched->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        break;
      // Other widgets do not notice the pointer while one holds the capture.
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::HoverMove:
        return true;
      default:
        return false;
    }
    auto* m = static_cast<QMouseEvent*>(event);
    const QPointF global = m->globalPosition();
    const QPointF local = capture->mapFromGlobal(global);
    QMouseEvent redirected(event->type(), local, local, global, m->button(), m->buttons(), m->modifiers(),
                           m->pointingDevice());
    QPointer<QWidget> target = capture;
    QCoreApplication::sendEvent(target, &redirected);
    return true;
  }
};

CaptureFilter& filter() {
  static CaptureFilter* f = [] {
    auto* created = new CaptureFilter;
    qApp->installEventFilter(created);
    return created;
  }();
  return *f;
}

}  // namespace

void SetCapture(QWidget* widget) {
  CaptureFilter& f = filter();
  if (f.capture == widget) return;
  if (f.capture) f.capture->releaseMouse();
  f.capture = widget;
  // The window system's grab also brings the moves outside the program's
  // windows (the offscreen platform has none and only warns).
  if (widget && widget->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen"))
    widget->grabMouse();
}

void SetCapture(qintptr hWnd) { SetCapture(qobject_cast<QWidget*>(objectOf(hWnd))); }

void ReleaseCapture() {
  CaptureFilter& f = filter();
  if (!f.capture) return;
  f.capture->releaseMouse();
  f.capture = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* b = qobject_cast<PictureButton*>(w)) b->leaveUnlessUnderPointer();
}

QWidget* GetCapture() { return filter().capture.data(); }

}  // namespace plat
