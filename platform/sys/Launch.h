// Starting other programs and handing pages to the default browser. A program
// gets its arguments as a list, never through a shell, and runs detached.
// Tests install a recorder, which takes the calls instead of the system.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace plat {

// The program file: a path (through the path mapper) that is an executable
// file, or a bare name found on the search path; empty when there is none.
// A name ending in ".exe" ("service.exe") also finds the file without it.
QString findProgram(const QString& program);

// Starts the program detached with the arguments, in `workingDir` (through
// the path mapper; empty: the current folder). False when it is not found or
// does not start.
bool startProgram(const QString& program, const QStringList& args = {}, const QString& workingDir = {});

// The program that opens web pages (what FindExecutableA gives for an HTML
// file): xdg-open, else the first program of $BROWSER found; empty when none.
QString findBrowser();

// Opens a web address ("http://...", "https://...", "mailto:...") or a local
// page (any other text, through the path mapper) in the default browser.
// False when no browser takes it.
bool openInBrowser(const QString& pageOrAddress);

// What the user is told when openInBrowser found no browser to start.
QString noBrowserMessage();

// While it lives, startProgram records its calls here instead of starting
// anything, and answers `succeed`.
class ProgramStartRecorder {
 public:
  struct Start {
    QString program;  // after the path mapper (and the ".exe" fallback)
    QStringList arguments;
    QString workingDir;
  };
  explicit ProgramStartRecorder(bool succeed = true);
  ~ProgramStartRecorder();
  ProgramStartRecorder(const ProgramStartRecorder&) = delete;
  ProgramStartRecorder& operator=(const ProgramStartRecorder&) = delete;

  const QList<Start>& starts() const { return starts_; }

 private:
  friend bool startProgram(const QString&, const QStringList&, const QString&);
  QList<Start> starts_;
  bool succeed_;
  ProgramStartRecorder* previous_;
};

// While it lives, the browser calls are recorded here: findBrowser answers
// "browser" when `browserInstalled`, else empty, and openInBrowser records
// the address and answers `browserInstalled`.
class BrowserRecorder {
 public:
  explicit BrowserRecorder(bool browserInstalled = true);
  ~BrowserRecorder();
  BrowserRecorder(const BrowserRecorder&) = delete;
  BrowserRecorder& operator=(const BrowserRecorder&) = delete;

  const QList<QUrl>& opened() const { return opened_; }

 private:
  friend QString findBrowser();
  friend bool openInBrowser(const QString&);
  QList<QUrl> opened_;
  bool installed_;
  BrowserRecorder* previous_;
};

}  // namespace plat
