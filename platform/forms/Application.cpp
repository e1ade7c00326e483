/*
 * Runs the program's event handling and its ending. End() sets a lasting flag and throws
 * ProgramEnd to unwind the running code; runHandler() and notify() stop that exception and show
 * other standard exceptions as an error box. Since a nested event may have swallowed ProgramEnd,
 * DoEvents() checks the flag and throws it again for its own caller.
 */
#include "platform/forms/Application.h"

#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/WindowSystem.h"

namespace plat {

namespace {

bool ending = false;
int depth = 0;

// Counting down in the destructor keeps depth right when a handler throws.
struct DepthGuard {
  DepthGuard() { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

void End() {
  // Set before the forms are discarded, so code running during that step already sees isEnding()
  // as true.
  ending = true;
  Form::discardAll();
  if (qobject_cast<Application*>(QCoreApplication::instance())) QCoreApplication::exit(0);
  throw ProgramEnd{};
}

bool isEnding() { return ending; }

void resetEndForTests() { ending = false; }

void DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (ending) throw ProgramEnd{};
}

void runHandler(const std::function<void()>& handler) {
  if (!handler) return;
  // The guard outlives the catch blocks, so the handler still counts as running while its error
  // box is open.
  DepthGuard guard;
  try {
    handler();
  } catch (const ProgramEnd&) {
  } catch (const std::exception& e) {
    showError(e);
  }
}

int runningHandlers() { return depth; }

void showError(const std::exception& error) {
  const QString text = errorText(error);
  try {
    MsgBox(text, vbOKOnly | vbCritical, QStringLiteral("Fehler"));
  } catch (const std::exception&) {
    // No box can be shown (offscreen without a test hook): the error still must not vanish.
    std::fprintf(stderr, "Fehler: %s\n", text.toLocal8Bit().constData());
  }
}

namespace {

QString& programIconBase() {
  // Created on first use, so the base can be set before the application object exists. It must be
  // set by then, because only the constructor reads it.
  static QString base;
  return base;
}

// Runs the window-system choice ahead of QApplication's constructor.
int& withWindowSystem(int& argc) {
  prepareWindowSystem();
  // Passed on as a reference because QApplication keeps referring to argc.
  return argc;
}

}  // namespace

void setProgramIcon(const QString& resourceBase) { programIconBase() = resourceBase; }

Application::Application(int& argc, char** argv) : QApplication(withWindowSystem(argc), argv) {
  // Closing the last window does not end the program; quitWhenNoFormIsLoaded() or End() does.
  setQuitOnLastWindowClosed(false);
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral("%1_%2.png").arg(programIconBase()).arg(size);
    if (!programIconBase().isEmpty() && QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  if (!icon.isNull()) setWindowIcon(icon);
}

void Application::quitWhenNoFormIsLoaded() {
  auto* app = qobject_cast<Application*>(QCoreApplication::instance());
  if (!app) return;
  // Checked once the unloading code has finished, which may load the next window.
  QMetaObject::invokeMethod(
      app,
      [] {
        if (Form::loadedForms().isEmpty()) QCoreApplication::quit();
      },
      Qt::QueuedConnection);
}

// Exceptions must not travel through Qt's event loop, so they stop here and the event is reported
// as handled.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const ProgramEnd&) {
    return true;
  } catch (const std::exception& e) {
    showError(e);
    return true;
  }
}

}  // namespace plat
