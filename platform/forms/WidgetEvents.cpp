/*
 * Ties a widget's changed() signal, looked up by name at run time, to the Change handler of a
 * declaration. bindWidgetEvents() makes a small binding object as a child of the widget, and
 * bind() connects it or throws when the declaration asks for an event the widget cannot report.
 * The binding only points to the caller's event struct, so detachWidgetEvents() has to be called
 * before that struct goes away.
 */
#include "platform/forms/WidgetEvents.h"

#include <QMetaMethod>
#include <QWidget>
#include <utility>

#include "platform/core/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Control.h"

namespace plat {

namespace {

// Lives as a child of the widget; carries its changed() signal to the handler.
class WidgetEventBinding : public QObject {
  Q_OBJECT

 public:
  // One of single and indexed is null; which one is set decides whether the handler receives the
  // index. The widget owns the binding as its parent.
  WidgetEventBinding(QWidget* widget, const ControlEvents* single, const IndexedControlEvents* indexed,
                     int index)
      : QObject(widget), single_(single), indexed_(indexed), index_(index) {}

  // The connection stays, but later signals find no handler and do nothing.
  void detach() {
    single_ = nullptr;
    indexed_ = nullptr;
  }

 public slots:
  void change() {
    if (single_ && single_->Change) {
      // Works on a copy, as the handler may end the declaration, and with it the stored function,
      // while it runs.
      const auto handler = single_->Change;
      runHandler([&] { handler(); });
    } else if (indexed_ && indexed_->Change) {
      const auto handler = indexed_->Change;
      // Copied for the same reason: the binding itself may be gone before the handler returns.
      const int index = index_;
      runHandler([&] { handler(index); });
    }
  }

 private:
  const ControlEvents* single_;
  const IndexedControlEvents* indexed_;
  int index_;
};

// The name of the first handler other than Change that is set, or nullptr.
template <class Events>
const char* otherHandlerSet(const Events& e) {
  // The order here decides which event the error names when several are set.
  const std::pair<bool, const char*> handlers[] = {
      {bool(e.Click), "Click"},           {bool(e.DblClick), "DblClick"}, {bool(e.GotFocus), "GotFocus"},
      {bool(e.LostFocus), "LostFocus"},   {bool(e.Resize), "Resize"},     {bool(e.MouseEnter), "MouseEnter"},
      {bool(e.MouseLeave), "MouseLeave"}, {bool(e.Timer), "Timer"},       {bool(e.MouseDown), "MouseDown"},
      {bool(e.MouseMove), "MouseMove"},   {bool(e.MouseUp), "MouseUp"},   {bool(e.KeyDown), "KeyDown"},
      {bool(e.KeyUp), "KeyUp"},           {bool(e.KeyPress), "KeyPress"}};
  for (const auto& [set, name] : handlers)
    if (set) return name;
  return nullptr;
}

[[noreturn]] void refuse(const QString& name, const char* event) {
  throw Error(
      QStringLiteral("Das Steuerelement „%1“ meldet kein Ereignis „%2“.").arg(name, QLatin1String(event)));
}

template <class Events>
void bind(QWidget* widget, const QString& name, const Events& events, WidgetEventBinding* binding) {
  // Comes before the test for Change, so an unsupported handler is refused even when Change is not
  // set.
  if (const char* other = otherHandlerSet(events)) refuse(name, other);
  if (!events.Change) return;
  // Goes through the meta object, so any widget class with a changed() signal will do, without a
  // common base class.
  const int signal = widget->metaObject()->indexOfSignal("changed()");
  if (signal < 0) refuse(name, "Change");
  const QMetaObject* own = binding->metaObject();
  QObject::connect(widget, widget->metaObject()->method(signal), binding,
                   own->method(own->indexOfSlot("change()")));
}

}  // namespace

void bindWidgetEvents(QWidget* widget, const QString& name, const ControlEvents* events) {
  bind(widget, name, *events, new WidgetEventBinding(widget, events, nullptr, -1));
}

void bindWidgetEvents(QWidget* widget, const QString& name, const IndexedControlEvents* events, int index) {
  bind(widget, name, *events, new WidgetEventBinding(widget, nullptr, events, index));
}

void detachWidgetEvents(QWidget* widget) {
  if (!widget) return;
  // Direct children only: bindings of widgets nested inside this one keep working.
  for (auto* binding : widget->findChildren<WidgetEventBinding*>(Qt::FindDirectChildrenOnly))
    binding->detach();
}

}  // namespace plat

#include "WidgetEvents.moc"
