/*
 * Finds a window by title and activates it, trying the program's own widgets before it starts an
 * external tool, and wraps pointer, beep and wait calls of Qt. The external look-up runs its tools
 * one after the other and blocks the caller meanwhile. The pointer's count lives in one static
 * variable, without a lock.
 */
#include "platform/sys/Desktop.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace plat {
namespace {

constexpr int kToolTimeoutMs = 2000;

// True only when the tool started, ended within the time limit and returned exit code 0. A tool
// that hangs is killed and given another half second to end; output is left untouched then.
bool run(const QString& tool, const QStringList& args, QByteArray* output = nullptr) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(kToolTimeoutMs)) {
    p.kill();
    p.waitForFinished(500);
    return false;
  }
  if (output) *output = p.readAllStandardOutput();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool ownWindowToFront(const QString& title, bool stayOnTop) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowTitle() != title) continue;
    if (stayOnTop && !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
      w->show();  // changing the flags hides the window
    }
    w->raise();
    w->activateWindow();
    return true;
  }
  return false;
}

// xdotool reads the name as a regular expression, so special characters get a backslash: "a.b"
// becomes "a\.b" and matches no "axb".
QString extendedRegexEscaped(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) out += u'\\';
    out += c;
  }
  return out;
}

bool otherWindowToFront(const QString& title, bool stayOnTop) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
  if (!wmctrl.isEmpty()) {
    // -F makes wmctrl compare the whole title exactly. xdotool is tried only when wmctrl is not
    // installed, not when it finds nothing.
    if (!run(wmctrl, {QStringLiteral("-F"), QStringLiteral("-a"), title})) return false;
    if (stayOnTop)
      run(wmctrl, {QStringLiteral("-F"), QStringLiteral("-r"), title, QStringLiteral("-b"),
                   QStringLiteral("add,above")});
    return true;
  }
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) return false;
  QByteArray ids;
  // The anchors turn xdotool's search within names into a match of the whole title.
  const QString pattern = u'^' + extendedRegexEscaped(title) + u'$';
  if (!run(xdotool,
           {QStringLiteral("search"), QStringLiteral("--limit"), QStringLiteral("1"),
            QStringLiteral("--name"), pattern},
           &ids))
    return false;
  const QString id = QString::fromLatin1(ids).trimmed();
  if (id.isEmpty()) return false;
  run(xdotool, {QStringLiteral("windowactivate"), id});
  return true;
}

int& cursorCount() {
  static int count = 0;
  return count;
}

}  // namespace

bool bringWindowToFront(const QString& title, bool stayOnTop) {
  return ownWindowToFront(title, stayOnTop) || otherWindowToFront(title, stayOnTop);
}

int ShowCursor(bool show) {
  int& count = cursorCount();
  if (show) {
    // Only the crossing between 0 and -1 touches Qt's stack of override cursors, so at most one
    // blank cursor is pushed. Two hides and two shows give -1 (push), -2, -1, 0 (pop).
    if (++count == 0) QGuiApplication::restoreOverrideCursor();
  } else {
    if (--count == -1) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
  }
  return count;
}

void Beep() { QApplication::beep(); }

void Sleep(int ms) {
  // The test also keeps a negative value from turning into a huge unsigned wait.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace plat
