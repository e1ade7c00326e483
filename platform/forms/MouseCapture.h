// Explicit mouse capture (Win32's SetCapture/ReleaseCapture/GetCapture):
// while a widget holds the capture, every mouse move, press and release of
// the program reaches it, in its own coordinates, also where the pointer is
// outside it (negative coordinates included) or over another widget. Events
// that arrive through the window system and events sent to other widgets
// directly (as Qt Test does) are both redirected; other widgets see no
// pointer entering or leaving meanwhile.
#pragma once

#include <QWidget>

namespace plat {

void SetCapture(QWidget* widget);
void SetCapture(qintptr hWnd);
void ReleaseCapture();
// The widget holding the capture, or nullptr.
QWidget* GetCapture();

}  // namespace plat
