// Keeps a top-level window out of the desktop's task bar and pager, as a
// window that is not meant to be switched to (the black background behind
// the pages) must be. Under X11 it sets the window manager's hints for that;
// elsewhere the window flags alone stand.
#pragma once

class QWidget;

namespace plat {

// Call after the window has been shown.
void keepOutOfTaskbar(QWidget* window);

}  // namespace plat
