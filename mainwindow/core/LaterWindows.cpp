/*
 * Packs a request for the installed hook and returns its answer; calling an empty std::function
 * would throw.
 */
#include "mainwindow/core/LaterWindows.h"

namespace mainwindow {

bool openLaterWindow(const QString& window, const QString& procedure, plat::Form* owner,
                     const QString& argument) {
  if (!laterWindowHook) return false;
  return laterWindowHook(WindowRequest{window, procedure, argument, owner});
}

}  // namespace mainwindow
