// The windows of later subsystems that the main window opens (search dialogs,
// article tools, topic page, start page, calendar, paper manager, info box).
// Until such a window stands, the main window hands its request to this one
// hook instead; tests install the hook to observe the requests, and the lead
// wires each request to its window once the window exists.
#pragma once

#include <QString>
#include <functional>

namespace plat {
class Form;
}

namespace mainwindow {

struct WindowRequest {
  QString window;               // the window's name, e.g. "frm_Filtern", "frm_Startseite"
  QString procedure;            // what is asked of it: "ShowModal", "Show", "Startseite_Refresh", ...
  QString argument;             // a value the procedure takes (a page name), else empty
  plat::Form* owner = nullptr;  // owner of a modal showing; nullptr for none
};

// The hook; its result says whether the window was there and did what was
// asked. Without a hook every request does nothing and gives false.
inline std::function<bool(const WindowRequest&)> laterWindowHook;

// Passes one request to the hook.
bool openLaterWindow(const QString& window, const QString& procedure, plat::Form* owner = nullptr,
                     const QString& argument = {});

}  // namespace mainwindow
