// The program-wide frame around event handlers: every handler runs guarded,
// so an error that escapes it is shown ("Fehler" and its text) and the
// program goes on; End() ends the program at once; DoEvents() lets pending
// events run. plat::Application is the QApplication of both programs.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace plat {

// Thrown by End() so that no further statement of the running handler runs.
// Not a std::exception: the error-ignoring helpers must not swallow it.
struct ProgramEnd {};

// Ends the program at once: every loaded form is destroyed without asking its
// QueryUnload/Unload handlers, every modal showing returns, the application's
// event loop is told to quit, and ProgramEnd is thrown. The handler guard
// swallows it; code outside any handler (a program's Main) catches it.
[[noreturn]] void End();
bool isEnding();
// Tests that exercise End() reset the state afterwards.
void resetEndForTests();

// Lets pending window events run (timers, paints, input), as VB's DoEvents.
// Handlers may run inside it, this one's own included. Throws ProgramEnd when
// one of them ended the program.
void DoEvents();

// Runs an event handler: an escaping error is shown by showError, ProgramEnd is
// dropped. Every event of the forms layer reaches window code through it.
void runHandler(const std::function<void()>& handler);
// How many handlers run right now (nested through DoEvents and modal showings).
int runningHandlers();

// The top-level error report: a modal message box titled "Fehler" with the
// error's text. Goes to the test hook like every modal box.
void showError(const std::exception& error);

// The QApplication of both programs: an exception that escapes any event
// (also from code outside the forms layer) is shown by showError instead of
// ending the program. The program ends as a VB program does: by End(), or
// when the last loaded form has unloaded (hiding windows ends nothing).
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // Quits soon when no form is loaded any more (called after each unload).
  static void quitWhenNoFormIsLoaded();
};

}  // namespace plat
