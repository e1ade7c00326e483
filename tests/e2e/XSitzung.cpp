/*
 * Runs a private X server with a window manager and drives programs on it through command line
 * tools. The constructor starts the server, reads the display number it reports, builds the
 * environment from it and then waits until the window manager answers. Starting programs, sending
 * input, taking screenshots and asking for windows all use that environment, so a caller checks
 * laeuft() first. Each query runs its tool as a new process with a time limit. The long-running
 * processes are kept in starting order, which the destructor reverses.
 */
#include "XSitzung.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

QString werkzeug(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

}  // namespace

QString XSitzung::fehlt() {
  QStringList f;
  for (const char* w : {"Xvfb", "openbox", "xdotool", "import", "xprop"})
    if (werkzeug(w).isEmpty()) f << QString::fromLatin1(w);
  return f.join(QStringLiteral(", "));
}

XSitzung::XSitzung(int breite, int hoehe) {
  // The server picks a free display itself and writes its number to standard
  // output once it accepts clients, so two sessions never race for one display.
  auto x = std::make_unique<QProcess>();
  x->start(werkzeug("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(breite).arg(hoehe),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QByteArray nummer;
  // Generous waits: on a machine busy with other test runs a server and its window manager
  // may take many seconds to come up.
  if (x->waitForStarted(5000))
    warten(
        [&] {
          x->waitForReadyRead(100);
          // The number may come in pieces, so they are gathered until the newline: "1" could be
          // the start of "10". A server that has ended stops the wait early.
          nummer += x->readAllStandardOutput();
          return nummer.endsWith('\n') || x->state() == QProcess::NotRunning;
        },
        20000);
  // Stored before the early return below so that the destructor also ends a server that gave no
  // number.
  prozesse_.push_back(std::move(x));
  bool gelesen = false;
  const int n = nummer.trimmed().toInt(&gelesen);
  if (!gelesen) return;
  env_ = QProcessEnvironment::systemEnvironment();
  env_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
  // Qt programs must use this X display even where the tests run in a Wayland session.
  env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
  QProcess& wm = starten(werkzeug("openbox"), QStringLiteral("/"));
  // The window manager answers for the desktops once it manages windows.
  laeuft_ = wm.state() == QProcess::Running &&
            warten(
                [&] {
                  QProcess p;
                  p.setProcessEnvironment(env_);
                  p.start(werkzeug("xdotool"), {QStringLiteral("get_desktop")});
                  p.waitForFinished(2000);
                  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
                },
                30000);
}

XSitzung::~XSitzung() {
  // Programs first, the server last.
  for (auto it = prozesse_.rbegin(); it != prozesse_.rend(); ++it) {
    QProcess& p = **it;
    if (p.state() == QProcess::NotRunning) continue;
    p.terminate();
    if (!p.waitForFinished(3000)) {
      p.kill();
      p.waitForFinished(2000);
    }
  }
}

// The reference stays valid for the life of the session: the vector holds pointers, so growing it
// does not move the QProcess. A failed start is not reported here; the constructor looks at
// state() for that.
QProcess& XSitzung::starten(const QString& programm, const QString& ordner, const QStringList& argumente,
                            const QString& ausgabe) {
  auto p = std::make_unique<QProcess>();
  p->setProcessEnvironment(env_);
  p->setWorkingDirectory(ordner);
  p->setProcessChannelMode(QProcess::MergedChannels);
  if (!ausgabe.isEmpty()) p->setStandardOutputFile(ausgabe);
  p->start(programm, argumente);
  p->waitForStarted(5000);
  prozesse_.push_back(std::move(p));
  return *prozesse_.back();
}

QString XSitzung::xdotool(const QStringList& argumente) const {
  QProcess p;
  p.setProcessEnvironment(env_);
  p.start(werkzeug("xdotool"), argumente);
  if (!p.waitForFinished(5000)) p.kill();
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

void XSitzung::klick(int x, int y) {
  xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
  xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void XSitzung::tippen(const QString& text) {
  xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

void XSitzung::taste(const QString& name) { xdotool({QStringLiteral("key"), name}); }

QImage XSitzung::bild() const {
  QProcess p;
  p.setProcessEnvironment(env_);
  p.start(werkzeug("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  if (!p.waitForFinished(10000)) p.kill();
  // Output that cannot be read as PNG gives a null image.
  return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

QStringList XSitzung::fenster(const QString& titel) const {
  // xdotool takes the name as a regular expression; the anchors keep "Lexikon" from also finding
  // "Lexikon AutoUpdate".
  const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QLatin1Char('^') + titel + QLatin1Char('$')});
  return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList XSitzung::fenster_in_der_Leiste() const {
  const auto xprop = [&](const QStringList& argumente) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(werkzeug("xprop"), argumente);
    if (!p.waitForFinished(5000)) p.kill();
    return QString::fromLatin1(p.readAllStandardOutput());
  };
  QStringList titel;
  // xprop puts the ids after a "#", separated by commas.
  const QString liste = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}).section(u'#', 1);
  for (const QString& id : liste.split(u',', Qt::SkipEmptyParts)) {
    const QString angaben = xprop(
        {QStringLiteral("-id"), id.trimmed(), QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_STATE")});
    // From WM_NAME(STRING) = "Lexikon" this takes the text between the first two quotes.
    if (!angaben.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) titel << angaben.section(u'"', 1, 1);
  }
  return titel;
}

bool XSitzung::warten(const std::function<bool()>& bedingung, int ms) {
  // The condition is tested before the time, so it runs at least once, and once more after the
  // last pause even if the time ran out meanwhile.
  for (QDeadlineTimer frist(ms);; QThread::msleep(100)) {
    if (bedingung()) return true;
    if (frist.hasExpired()) return false;
  }
}
