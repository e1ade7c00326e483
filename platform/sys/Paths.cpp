#include "platform/sys/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <algorithm>

#include "platform/sys/Drives.h"

namespace plat {
namespace {

// Directory listings, valid while the directory's inode and change time stay
// the same, so a file created since is seen at once.
struct Listing {
  ino_t inode = 0;
  timespec mtime{};
  QStringList names;  // sorted
};

QMutex listingMutex;
QHash<QString, Listing> listings;

bool exists(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString matchInDirectory(const QString& dir, const QString& name) {
  const QByteArray native = QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  QMutexLocker lock(&listingMutex);
  auto it = listings.find(dir);
  if (it == listings.end() || it->inode != st.st_ino || it->mtime.tv_sec != st.st_mtim.tv_sec ||
      it->mtime.tv_nsec != st.st_mtim.tv_nsec) {
    if (listings.size() > 512) listings.clear();
    Listing l{st.st_ino, st.st_mtim, {}};
    if (DIR* d = ::opendir(native.constData())) {
      while (const dirent* e = ::readdir(d)) l.names.append(QFile::decodeName(e->d_name));
      ::closedir(d);
    }
    std::sort(l.names.begin(), l.names.end());
    it = listings.insert(dir, l);
  }
  for (const QString& n : it->names)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
  return {};
}

// Where a drive letter that the drive map lacks leads: nothing can be read or created there.
const QString kNoDriveRoot = QStringLiteral("/dev/null/");

QString joined(const QString& dir, const QString& name) {
  if (dir.isEmpty()) return name;
  return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

}  // namespace

QString displayPath(const QString& path) {
  const QString mapped = mapPath(path);
  // A drive the map lacks has no place on this machine: it is named as the program built it.
  return mapped.startsWith(kNoDriveRoot) ? path : mapped;
}

QString mapPath(const QString& path) {
  QString p = path;
  p.replace(u'\\', u'/');
  QString root;
  const bool drive = p.size() >= 2 && p[1] == u':' && p[0].unicode() < 128 && p[0].isLetter() &&
                     (p.size() == 2 || p[2] == u'/');
  if (drive) {
    root = driveFolder(p[0]);
    if (root.isEmpty()) root = kNoDriveRoot + p[0].toUpper() + u':';
    p.remove(0, 2);
  } else if (p.startsWith(u'/')) {
    root = QStringLiteral("/");
  }
  // Below a root "." and ".." are resolved by name, as Windows does, and ".."
  // stops at the root; a relative path keeps them for the file system.
  const bool absolute = drive || p.startsWith(u'/');
  struct Step {
    QString result;
    bool onDisk;
  };
  QList<Step> steps{{root, true}};
  for (const QString& name : p.split(u'/', Qt::SkipEmptyParts)) {
    const Step& last = steps.constLast();
    if (absolute && name == u'.') continue;
    if (absolute && name == QLatin1String("..")) {
      if (steps.size() > 1) steps.removeLast();
      continue;
    }
    const QString exact = joined(last.result, name);
    if (last.onDisk && name != u'.' && name != QLatin1String("..") && !exists(exact)) {
      const QString real = matchInDirectory(last.result, name);
      steps.append({real.isEmpty() ? exact : joined(last.result, real), !real.isEmpty()});
    } else {
      steps.append({exact, last.onDisk});
    }
  }
  QString result = steps.constLast().result;
  if (p.endsWith(u'/') && !result.endsWith(u'/')) result += u'/';
  return result;
}

}  // namespace plat
