// Small desktop services the windows call: bringing a window found by its
// title to the front (FindWindowA with SetWindowPos), the mouse pointer's
// display count (ShowCursor), the system beep and a plain wait (Sleep).
#pragma once

#include <QString>

namespace plat {

// Looks for a top-level window whose title is exactly `title`: first among
// this program's own windows, then, on an X11 display, among other programs'
// windows through wmctrl or xdotool when installed. Raises and activates it,
// and with `stayOnTop` keeps it above all others (own windows and wmctrl
// only). False when no such window is found; the look-up waits at most a few seconds.
bool bringWindowToFront(const QString& title, bool stayOnTop);

// Adds one to (show) or takes one from the pointer's display count, which
// starts at 0, and returns the new count; below 0 the mouse pointer is hidden
// over the program's windows.
int ShowCursor(bool show);

void Beep();
// Blocks the calling thread for `ms` milliseconds; events wait.
void Sleep(int ms);

}  // namespace plat
