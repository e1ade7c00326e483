#include "platform/sys/FolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/sys/Paths.h"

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
    if (out.write(piece) != piece.size() || !out.flush())
      return out.error() == QFileDevice::ResourceError ? Outcome::DiskFull : Outcome::Failed;
    if (between) between();
  }
  if (out.commit()) return Outcome::Done;
  return out.error() == QFileDevice::ResourceError ? Outcome::DiskFull : Outcome::Failed;
}

// The regular files below the folder, relative to it, in name order.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    if (info.isFile() && !info.isSymLink()) files << QDir(folder).relativeFilePath(info.filePath());
  }
  files.sort();
  return files;
}

}  // namespace

bool copyFile(const QString& source, const QString& target) {
  return copyMapped(mapPath(source), mapPath(target), {}) == Outcome::Done;
}

qint64 treeCopyBytes(const QString& source, const QString& target) {
  const QString from = mapPath(source), to = mapPath(target);
  qint64 bytes = 0;
  for (const QString& file : filesBelow(from)) {
    bytes += QFileInfo(QDir(from).filePath(file)).size();
    const QFileInfo existing(QDir(to).filePath(file));
    if (existing.isFile()) bytes -= existing.size();
  }
  return bytes;
}

TreeCopyResult copyTree(const QString& source, const QString& target, const std::function<void()>& between) {
  const QString from = mapPath(source), to = mapPath(target);
  TreeCopyResult result;
  for (const QString& file : filesBelow(from)) {
    const QString destination = QDir(to).filePath(file);
    Outcome outcome = QDir().mkpath(QFileInfo(destination).path()) ? Outcome::Done : Outcome::Failed;
    if (outcome == Outcome::Done) outcome = copyMapped(QDir(from).filePath(file), destination, between);
    if (outcome != Outcome::Done) {
      result.status =
          outcome == Outcome::DiskFull ? TreeCopyResult::Status::DiskFull : TreeCopyResult::Status::Failed;
      result.file = file;
      return result;
    }
    ++result.files;
  }
  return result;
}

}  // namespace plat
