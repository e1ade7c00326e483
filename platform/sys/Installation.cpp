/*
 * Answers settings from Installation.ini, kept parsed in one cache for the whole process. Each
 * lookup takes the mutex and has refresh compare the file with what was last loaded, so an edit on
 * disk or a new setAppPath takes effect at the next lookup. The mutex is not recursive: helpers
 * ending in Locked expect it held, while code that holds it must not call the public functions,
 * which take it themselves.
 */
#include "platform/sys/Installation.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <optional>

#include "platform/core/Error.h"
#include "platform/sys/IniFile.h"

namespace plat {
namespace {

const QString kSection = QStringLiteral("Installation");

// The fields from file to ini describe the last load and change together in refresh; overridePath
// is set apart from them, and a changed path shows up there as a different file.
struct Cache {
  QMutex mutex;
  QString overridePath;
  QString file;
  bool exists = false;
  bool readable = false;
  timespec mtime{};
  off_t size = -1;
  IniFile ini;
};

Cache& cache() {
  static Cache c;
  return c;
}

// The folder of the program as it was started: an installation holds links to
// the built programs, and the installation is where the link lies, not where
// it points (applicationDirPath follows the link).
QString startedFromFolder() {
  const QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty() && args.first().contains(QLatin1Char('/'))) {
    const QFileInfo started(args.first());
    if (started.exists()) return started.absolutePath();
  }
  return QCoreApplication::applicationDirPath();
}

QString appPathLocked(const Cache& c) {
  return c.overridePath.isEmpty() ? startedFromFolder() : c.overridePath;
}

QString fileLocked(const Cache& c) { return appPathLocked(c) + QStringLiteral("/Installation.ini"); }

QString quoted(const QString& s) { return QStringLiteral("„%1“").arg(s); }

// Brings the cached file up to date with the disk; call with the mutex held.
void refresh(Cache& c) {
  const QString file = fileLocked(c);
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(file).constData(), &st) == 0;
  // A file that is still missing needs no reload. For one that exists, nanoseconds and size are
  // compared too, so a second edit within the same second is normally noticed.
  if (file == c.file && exists == c.exists &&
      (!exists || (st.st_mtim.tv_sec == c.mtime.tv_sec && st.st_mtim.tv_nsec == c.mtime.tv_nsec &&
                   st.st_size == c.size)))
    return;
  c.file = file;
  c.exists = exists;
  c.mtime = exists ? st.st_mtim : timespec{};
  c.size = exists ? st.st_size : -1;
  QFile f(file);
  // Kept apart from exists, so that setting can tell a missing file from one that cannot be
  // opened.
  c.readable = exists && f.open(QIODevice::ReadOnly);
  c.ini = IniFile(c.readable ? f.readAll() : QByteArray(), IniFile::Encoding::Utf8);
}

}  // namespace

QString appPath() {
  QMutexLocker lock(&cache().mutex);
  return appPathLocked(cache());
}

void setAppPath(const QString& dir) {
  QMutexLocker lock(&cache().mutex);
  // Made absolute at once, so a later change of the working directory does not move it. An empty
  // dir goes back to the folder the program was started from.
  cache().overridePath = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

QString installationFile() {
  QMutexLocker lock(&cache().mutex);
  return fileLocked(cache());
}

QString setting(const QString& key) {
  Cache& c = cache();
  QMutexLocker lock(&c.mutex);
  refresh(c);
  if (!c.exists)
    throw Error(QStringLiteral("Die Einstellung %1 fehlt: Die Datei %2 wurde nicht gefunden.")
                    .arg(quoted(key), quoted(c.file)));
  if (!c.readable)
    throw Error(
        QStringLiteral("Die Einstellung %1 kann nicht gelesen werden: Die Datei %2 lässt sich nicht öffnen.")
            .arg(quoted(key), quoted(c.file)));
  const auto v = c.ini.value(kSection, key);
  // Only an absent key throws; a key with nothing after its equals sign returns an empty string.
  if (!v)
    throw Error(QStringLiteral("Die Einstellung %1 fehlt in der Datei %2.").arg(quoted(key), quoted(c.file)));
  return *v;
}

QString setting(const QString& key, const QString& fallback) {
  Cache& c = cache();
  QMutexLocker lock(&c.mutex);
  refresh(c);
  // The fallback also covers a missing or unreadable file, since the cached content is then empty.
  return c.ini.value(kSection, key).value_or(fallback);
}

QList<std::pair<QString, QString>> installationEntries(const QString& section) {
  Cache& c = cache();
  QMutexLocker lock(&c.mutex);
  refresh(c);
  return c.ini.entries(section);
}

// Backslashes are turned first, so that cleanPath can resolve the parts: with the program in
// /opt/app, ..\Data gives /opt/Data, and an empty value gives /opt/app itself.
QString installationFolder(const QString& value) {
  QString v = value;
  v.replace(u'\\', u'/');
  return QDir::cleanPath(QDir::isAbsolutePath(v) ? v : appPath() + u'/' + v);
}

}  // namespace plat
