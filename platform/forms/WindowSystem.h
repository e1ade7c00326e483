// Which of Qt's window-system platforms a program runs on. The programs place
// their windows at given screen positions and bring an outside program's
// window to the front, which a Wayland compositor does not allow; so where a
// Wayland session also offers X (XWayland), they run on X. The user's own
// choice (QT_QPA_PLATFORM) always stands.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace plat {

struct WindowSystemChoice {
  QByteArray platform;  // the QT_QPA_PLATFORM to set; empty: leave it as it is
  QString notice;       // a German note for standard error; empty: none
};

WindowSystemChoice chooseWindowSystem(const QProcessEnvironment& env);

// Applies the choice for this process's environment, before the application
// object exists; the note is printed once.
void prepareWindowSystem();

// The icon every window of the program carries: the PNG resources
// <base>_16.png … <base>_256.png (those that exist). Set before the
// application object is made, which applies it.
void setProgramIcon(const QString& resourceBase);

}  // namespace plat
