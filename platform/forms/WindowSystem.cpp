/*
 * Decides from the environment which Qt platform to use and applies it through QT_QPA_PLATFORM.
 * Choosing is kept apart from applying: the first function only reads the environment it is given,
 * the second changes the process's own.
 */
#include "platform/forms/WindowSystem.h"

#include <cstdio>

namespace plat {

WindowSystemChoice chooseWindowSystem(const QProcessEnvironment& env) {
  const auto set = [&](const char* name) { return !env.value(QString::fromLatin1(name)).isEmpty(); };
  // A variable that is set but empty counts as not set.
  if (set("QT_QPA_PLATFORM") || !set("WAYLAND_DISPLAY")) return {};
  if (set("DISPLAY")) return {QByteArrayLiteral("xcb"), QString()};
  return {QByteArray(), QStringLiteral("Hinweis: Das Programm läuft unter Wayland ohne X-Unterstützung; "
                                       "Fensterpositionen können von den vorgesehenen abweichen.")};
}

void prepareWindowSystem() {
  const WindowSystemChoice c = chooseWindowSystem(QProcessEnvironment::systemEnvironment());
  // A second call then finds the variable set and changes nothing.
  if (!c.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", c.platform);
  static bool noted = false;
  if (!c.notice.isEmpty() && !noted) {
    noted = true;
    std::fprintf(stderr, "%s\n", c.notice.toLocal8Bit().constData());
  }
}

}  // namespace plat
