#include "platform/sys/FolderCopy.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

#include "platform/sys/Paths.h"
#include "platform/sys/WriteHooks.h"

namespace plat {

namespace {

constexpr qint64 kPiece = 1 << 20;

enum class Outcome { Done, DiskFull, Failed };

// Copies piece by piece into a file beside the target, then puts it in place.
Outcome copyMapped(const QString& from, const QString& to, const std::function<void()>& between) {
  QFile in(from);
  if (!QFileInfo(from).isFile() || !in.open(QIODevice::ReadOnly)) return Outcome::Failed;
  if (QFileInfo(to).isDir()) return Outcome::Failed;
  QSaveFile out(to);
  // A read-only target is replaced, not written into.
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly)) return Outcome::Failed;
  while (!in.atEnd()) {
    const QByteArray piece = in.read(kPiece);
    if (piece.isEmpty() && in.error() != QFileDevice::NoError) return Outcome::Failed;
    // Flushed piece by piece: a write error held in the buffer would otherwise
    // be lost, and commit() would put a shortened file in place.
    if (!detail::takeSpace(piece.size())) return Outcome::DiskFull;
    // A write cut short by a full disk reports the cause only on the next try.
    qint64 done = 0;
    for (qint64 n = 0; done < piece.size(); done += n)
      if ((n = out.write(piece.constData() + done, piece.size() - done)) <= 0) break;
    if (done != piece.size() || !out.flush())
      return out.error() == QFileDevice::ResourceError ? Outcome::DiskFull : Outcome::Failed;
    if (between) between();
  }
  detail::beforeReplace(to);
  if (out.commit()) return Outcome::Done;
  return out.error() == QFileDevice::ResourceError ? Outcome::DiskFull : Outcome::Failed;
}

// The regular files below the folder, relative to it, in name order, those
// matching a pattern of `last` after the others.
QStringList filesBelow(const QString& folder, const QStringList& last = {}) {
  QStringList files, later;
  QList<QRegularExpression> patterns;
  for (const QString& p : last)
    patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                   QRegularExpression::CaseInsensitiveOption);
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    if (!info.isFile() || info.isSymLink()) continue;
    const QString file = QDir(folder).relativeFilePath(info.filePath());
    const bool isLast = std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& r) {
      return r.match(info.fileName()).hasMatch();
    });
    (isLast ? later : files) << file;
  }
  files.sort();
  later.sort();
  return files + later;
}

// The block size of the file system that holds the path (or would hold it).
qint64 blockSize(const QString& path) {
  QString existing = path;
  while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
    existing = QFileInfo(existing).path();
  struct statvfs fs {};
  if (::statvfs(QFile::encodeName(existing).constData(), &fs) != 0 || fs.f_frsize == 0) return 4096;
  return qint64(fs.f_frsize);
}

qint64 allocated(qint64 size, qint64 block) { return (size + block - 1) / block * block; }

// The space a file takes now (0 for none).
qint64 allocatedNow(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return qint64(st.st_blocks) * 512;
}

// The folders from `folder` up to (not including) `top` that do not exist yet, deepest first.
QStringList missingFolders(const QString& folder, const QString& top) {
  QStringList missing;
  for (QString f = QDir::cleanPath(folder); f != QDir::cleanPath(top) && !QFileInfo::exists(f);
       f = QFileInfo(f).path()) {
    missing << f;
    if (QFileInfo(f).path() == f) break;
  }
  return missing;
}

}  // namespace

bool copyFile(const QString& source, const QString& target) {
  return copyMapped(mapPath(source), mapPath(target), {}) == Outcome::Done;
}

qint64 treeCopyBytes(const QString& source, const QString& target) {
  const QString from = mapPath(source), to = mapPath(target);
  const qint64 block = blockSize(to);
  qint64 bytes = 0;
  QSet<QString> folders;
  for (const QString& file : filesBelow(from)) {
    const QString destination = QDir(to).filePath(file);
    bytes += allocated(QFileInfo(QDir(from).filePath(file)).size(), block) - allocatedNow(destination);
    for (const QString& f : missingFolders(QFileInfo(destination).path(), QFileInfo(to).path())) folders << f;
  }
  return bytes + qint64(folders.size()) * block;
}

TreeCopyResult copyTree(const QString& source, const QString& target, const QStringList& last,
                        const std::function<void()>& between) {
  const QString from = mapPath(source), to = mapPath(target);
  TreeCopyResult result;
  QStringList created, createdFolders;
  for (const QString& file : filesBelow(from, last)) {
    const QString destination = QDir(to).filePath(file);
    const QStringList newFolders = missingFolders(QFileInfo(destination).path(), QFileInfo(to).path());
    Outcome outcome = QDir().mkpath(QFileInfo(destination).path()) ? Outcome::Done : Outcome::Failed;
    createdFolders = newFolders + createdFolders;
    const bool isNew = !QFileInfo::exists(destination) && !QFileInfo(destination).isSymLink();
    if (outcome == Outcome::Done) outcome = copyMapped(QDir(from).filePath(file), destination, between);
    if (outcome != Outcome::Done) {
      result.status =
          outcome == Outcome::DiskFull ? TreeCopyResult::Status::DiskFull : TreeCopyResult::Status::Failed;
      result.file = file;
      // What this copy added goes again, so that no half tree stays behind.
      for (const QString& f : created) QFile::remove(f);
      for (const QString& f : createdFolders) QDir().rmdir(f);
      return result;
    }
    if (isNew) created << destination;
    ++result.files;
  }
  return result;
}

}  // namespace plat
