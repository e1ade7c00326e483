// The events of a declared widget that is no plat::Control (a rich-text box):
// its changed() signal is the Change event, delivered guarded as a control's
// events are. Such a widget reports no other event, so a declaration that
// sets another handler for it is refused at load with an error, rather than
// its handler never running.
#pragma once

#include <QString>

class QWidget;

namespace plat {

struct ControlEvents;
struct IndexedControlEvents;

// Binds a single control's handlers, or an array element's (which receive index).
// Throws plat::Error when a handler is set that the widget cannot report.
void bindWidgetEvents(QWidget* widget, const QString& name, const ControlEvents* events);
void bindWidgetEvents(QWidget* widget, const QString& name, const IndexedControlEvents* events, int index);
// After its declaration ended or its element unloaded: the widget fires no more events.
void detachWidgetEvents(QWidget* widget);

}  // namespace plat
