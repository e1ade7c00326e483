/*
 * Starts programs and opens pages in a browser, as detached processes that get their arguments in
 * a list. Two file-level pointers name the recorder in force; startProgram, findBrowser and
 * openInBrowser look there first and, when one is set, start nothing and answer from it. Otherwise
 * a path goes through mapPath, the executable is looked up, and QProcess::startDetached runs it.
 * The pointers are plain globals without a lock, so recorders must not come or go while another
 * thread calls in here.
 */
#include "platform/sys/Launch.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/sys/Paths.h"

namespace plat {
namespace {

ProgramStartRecorder* programRecorder = nullptr;
BrowserRecorder* browserRecorder = nullptr;

// The colon catches names with a drive letter; what counts as a path is mapped and not looked up
// on the search path.
bool isPath(const QString& program) {
  return program.contains(u'/') || program.contains(u'\\') || program.contains(u':');
}

// A target such as "C:\Hilfe\index.htm" fails the pattern, is mapped and becomes a file URL.
QUrl browserUrl(const QString& target) {
  static const QRegularExpression web(QStringLiteral("^(https?|ftp)://|^mailto:"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QString t = target.trimmed();
  if (web.match(t).hasMatch()) return QUrl(t);
  return QUrl::fromLocalFile(mapPath(t));
}

// The mapped program path; "X.exe" falls back to "X" when only that exists,
// as the programs name each other with the extension of their old platform.
QString programFile(const QString& program) {
  const QString mapped = mapPath(program);
  if (QFileInfo(mapped).isFile() || !mapped.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
    return mapped;
  // The shortened name is mapped anew, because its letter case on disk may differ from the one
  // given.
  const QString bare = mapPath(program.left(program.size() - 4));
  return QFileInfo(bare).isFile() ? bare : mapped;
}

}  // namespace

// Recorders form a stack: previous_ takes the old pointer before the body replaces it, so they
// must be destroyed in reverse order of construction.
ProgramStartRecorder::ProgramStartRecorder(bool succeed) : succeed_(succeed), previous_(programRecorder) {
  programRecorder = this;
}

ProgramStartRecorder::~ProgramStartRecorder() { programRecorder = previous_; }

BrowserRecorder::BrowserRecorder(bool browserInstalled)
    : installed_(browserInstalled), previous_(browserRecorder) {
  browserRecorder = this;
}

BrowserRecorder::~BrowserRecorder() { browserRecorder = previous_; }

QString findProgram(const QString& program) {
  if (program.trimmed().isEmpty()) return {};
  if (!isPath(program)) return QStandardPaths::findExecutable(program);
  const QFileInfo info(programFile(program));
  return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

bool startProgram(const QString& program, const QStringList& args, const QString& workingDir) {
  const QString dir = workingDir.isEmpty() ? QString() : mapPath(workingDir);
  if (programRecorder) {
    // Recorded before a lookup, so a test can name a program that is not installed.
    programRecorder->starts_.append({isPath(program) ? programFile(program) : program, args, dir});
    return programRecorder->succeed_;
  }
  const QString file = findProgram(program);
  if (file.isEmpty()) return false;
  return QProcess::startDetached(file, args, dir);
}

QString findBrowser() {
  if (browserRecorder) return browserRecorder->installed_ ? QStringLiteral("browser") : QString();
  // xdg-open stands for the desktop's file association, as FindExecutableA does.
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty()) return xdgOpen;
  // An entry may carry arguments, of which only the first word is kept: "viewer --new:other" tries
  // "viewer", then "other".
  for (const QString& candidate : qEnvironmentVariable("BROWSER").split(u':', Qt::SkipEmptyParts)) {
    const QString found = QStandardPaths::findExecutable(candidate.section(u' ', 0, 0));
    if (!found.isEmpty()) return found;
  }
  return {};
}

bool openInBrowser(const QString& pageOrAddress) {
  const QUrl url = browserUrl(pageOrAddress);
  if (browserRecorder) {
    // The address is recorded even when the answer is false.
    browserRecorder->opened_.append(url);
    return browserRecorder->installed_;
  }
  const QString browser = findBrowser();
  // One argument, no shell; a web address or a file URL never starts with "-".
  return !browser.isEmpty() && QProcess::startDetached(browser, {url.toString(QUrl::FullyEncoded)});
}

QString noBrowserMessage() {
  return QStringLiteral(
      "Es konnte kein Internet-Browser gestartet werden.\r\nBitte richten Sie einen Standard-Browser ein "
      "und versuchen Sie es erneut.");
}

}  // namespace plat
