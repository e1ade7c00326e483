/*
 * Reads, writes, checks and removes files whose paths pass through mapPath first, and reports
 * failures of reading and writing as Error with a German text that shows the caller's path.
 * writeFile fills a temporary beside the target and renames it into place, so the old content
 * stays until the new one is complete. OutputFile instead writes straight into the file, piece by
 * piece. The system calls report through errno, which has to be read before another call changes
 * it.
 */
#include "platform/sys/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>

#include "platform/core/Error.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WriteHooks.h"

namespace plat {
namespace {

constexpr int kOutOfMemory = 7;
constexpr int kBadFileName = 52;
constexpr int kFileNotFound = 53;
constexpr int kFileAccessError = 75;

// stat follows links, so the callers judge the file a link leads to; a dangling link gives nullopt
// like a missing file.
std::optional<struct stat> statOf(const QString& mapped) {
  struct stat st {};
  if (mapped.isEmpty() || ::stat(QFile::encodeName(mapped).constData(), &st) != 0) return std::nullopt;
  return st;
}

// Closes the descriptor on every way out.
struct Descriptor {
  // Negative when opening failed; then there is nothing to close.
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// Folders, devices and FIFOs do not count as files here.
bool fileExists(const QString& path) {
  const auto st = statOf(mapPath(path));
  return st && S_ISREG(st->st_mode);
}

std::optional<FileStamp> fileStamp(const QString& path) {
  const auto st = statOf(mapPath(path));
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  // Cuts the time to whole milliseconds: 5 s and 123456789 ns give 5123.
  const qint64 ms = qint64(st->st_mtim.tv_sec) * 1000 + st->st_mtim.tv_nsec / 1000000;
  return FileStamp{qint64(st->st_size), QDateTime::fromMSecsSinceEpoch(ms)};
}

// Returns the whole content or throws; a file of exactly maxBytes is still accepted. The buffer
// starts from the reported size and grows when more arrives.
QByteArray readFile(const QString& path, qint64 maxBytes) {
  const QString mapped = mapPath(path);
  // Non-blocking, so that opening a FIFO without a writer does not wait.
  const Descriptor file{mapped.isEmpty() ? -1
                                         : ::open(QFile::encodeName(mapped).constData(),
                                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    // With an empty mapped path open was not called and errno tells nothing, hence the separate
    // test.
    if (errno == ENOENT || errno == ENOTDIR || mapped.isEmpty())
      throw Error(QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(displayPath(path)),
                  kFileNotFound);
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(displayPath(path)),
                kFileAccessError);
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the check holds for the very file that is read even
  // if the name is given to another one meanwhile.
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
    throw Error(QStringLiteral("„%1“ ist keine gewöhnliche Datei und kann nicht gelesen werden.")
                    .arg(displayPath(path)),
                kFileAccessError);
  const auto tooLarge = [&] {
    return Error(QStringLiteral("Die Datei „%1“ ist zu groß (mehr als %2 MB).")
                     .arg(displayPath(path))
                     .arg(maxBytes >> 20),
                 kOutOfMemory);
  };
  // Refuses a file known to be too large before any memory is taken for it.
  if (st.st_size > maxBytes) throw tooLarge();
  QByteArray bytes;
  // The spare byte lets the last read meet the end without growing the buffer: for 100 bytes, the
  // first read can fill 100 of 101 and the next returns 0.
  bytes.resize(qsizetype(st.st_size) + 1);
  qint64 filled = 0;
  // Up to one byte beyond the cap, so that a file that grew meanwhile is noticed.
  while (filled <= maxBytes) {
    // Doubling stops at maxBytes + 1. The loop ends once that many bytes are in, so read is never
    // asked for 0 bytes, which would look like the end of the file.
    if (filled == bytes.size()) bytes.resize(qsizetype(std::min<qint64>(bytes.size() * 2, maxBytes + 1)));
    const ssize_t n = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
    // A signal interrupted the call before any data came; just try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw Error(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(displayPath(path)),
                  kFileAccessError);
    if (n == 0) break;
    filled += n;
  }
  if (filled > maxBytes) throw tooLarge();
  bytes.truncate(qsizetype(filled));
  return bytes;
}

namespace {

Error cannotWrite(const QString& path) {
  return Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(path)),
               kErrPathFileAccess);
}

Error diskFull(const QString& path) {
  return Error(QStringLiteral("Der Datenträger ist voll („%1“).").arg(displayPath(path)), kErrDiskFull);
}

// The folder of the drive a Windows path starts with, or empty.
QString driveFolderOf(const QString& path) {
  if (path.size() < 2 || path[1] != u':' || !path[0].isLetter()) return {};
  return driveFolder(path[0]);
}

// The path with every link of its existing part resolved.
QString realPath(const QString& path) {
  // canonicalFilePath gives nothing for a missing file, so missing parts are moved to rest until a
  // folder exists. If /a/link leads to /b, "/a/link/new.txt" becomes "/b/new.txt".
  QString existing = QDir::cleanPath(path), rest;
  while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
    rest.prepend(u'/' + QFileInfo(existing).fileName());
    existing = QFileInfo(existing).path();
  }
  return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

// Where a write of the path goes: the file itself, or where the link it names
// leads. A link that leads out of its drive's folder is not followed,
// whether its target exists or not.
QString writeTarget(const QString& path, const QString& mapped) {
  QString target = mapped;
  for (int depth = 0; QFileInfo(target).isSymLink(); ++depth) {
    // Links that lead in a circle would never end; after 40 steps the write is given up.
    if (depth == 40) throw cannotWrite(path);
    target = QFileInfo(target).symLinkTarget();
  }
  const QString drive = driveFolderOf(path);
  if (target == mapped || drive.isEmpty()) return target;
  // Both sides are resolved, so a link in the drive's own folder path causes no false mismatch.
  const QString inside = realPath(drive), real = realPath(target);
  // The added slash keeps a folder with a longer name out: "/x/cd10/a" does not lie inside
  // "/x/cd1".
  if (real != inside && !real.startsWith(inside + u'/'))
    throw Error(QStringLiteral("Die Datei „%1“ ist eine Verknüpfung aus dem Laufwerk hinaus und wird nicht "
                               "beschrieben.")
                    .arg(displayPath(path)),
                kErrPathFileAccess);
  return target;
}

// The temporaries of writeFile: hidden, beside their file, named after it.
const char kTemporarySuffix[] = ".tmp";
// For "/d/a.txt" this gives "/d/.a.txt~XXXXXX.tmp". Staying in the target's folder keeps both on
// one file system, which rename needs.
QString temporaryPattern(const QString& target) {
  const QFileInfo info(target);
  return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("~XXXXXX") +
         QLatin1String(kTemporarySuffix);
}

// Temporaries of an earlier write of the file that was killed before its end.
void removeStaleTemporaries(const QString& target) {
  const QFileInfo info(target);
  // Has to match what temporaryPattern and mkstemps produce, six letters or digits in place of the
  // X's. The file name is escaped, so its dots match only dots.
  const QRegularExpression ours(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                QStringLiteral("~[A-Za-z0-9]{6}\\.tmp$"));
  const QDir folder(info.path());
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (ours.match(name).hasMatch()) QFile::remove(folder.filePath(name));
}

// mkstemps makes its file for the owner alone; a new file should get the mode of an ordinary
// create instead, for example 0644 with a mask of 022.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Looks at errno, so call it directly after the failed call.
bool isFull() { return errno == ENOSPC || errno == EDQUOT; }

}  // namespace

// Either the file holds all the bytes afterwards or an Error is thrown and the old file is still
// in place.
void writeFile(const QString& path, const QByteArray& bytes) {
  const QString mapped = mapPath(path);
  if (path.isEmpty() || mapped.isEmpty()) throw cannotWrite(path);
  // Writing to the link's target keeps the link; a rename onto the link itself would replace it by
  // a plain file.
  const QString target = writeTarget(path, mapped);
  const QByteArray native = QFile::encodeName(target);
  struct stat existing {};
  const bool replaces = ::stat(native.constData(), &existing) == 0;
  // A file marked read-only is not replaced, though its folder (or root) would let us.
  if (replaces &&
      (S_ISDIR(existing.st_mode) || !(existing.st_mode & 0222) || ::access(native.constData(), W_OK) != 0))
    throw cannotWrite(path);
  removeStaleTemporaries(target);
  // mkstemps puts the final name into this buffer, and the suffix length it gets leaves out the
  // closing zero (5 - 1 = 4). cleanup keeps a bare pointer into the buffer, so it must not change
  // or go away before cleanup does.
  QByteArray temporary = QFile::encodeName(temporaryPattern(target));
  const Descriptor out{::mkstemps(temporary.data(), int(sizeof kTemporarySuffix) - 1)};
  if (out.fd < 0) throw isFull() ? diskFull(path) : cannotWrite(path);
  // Removes the temporary on every way out but the one that puts it in place.
  std::unique_ptr<const char, void (*)(const char*)> cleanup(temporary.constData(),
                                                             [](const char* p) { ::unlink(p); });
  // A replaced file hands its permission bits on to the new one.
  if (::fchmod(out.fd, replaces ? existing.st_mode & 07777 : newFileMode()) != 0) throw cannotWrite(path);
  for (qsizetype done = 0; done < bytes.size();) {
    // At most 1 MiB at a time, with takeSpace asked before each piece. A short write is no error:
    // done moves on by what was taken and the loop goes on from there.
    const qsizetype piece = std::min<qsizetype>(bytes.size() - done, 1 << 20);
    if (!detail::takeSpace(piece)) throw diskFull(path);
    ssize_t n = 0;
    do n = ::write(out.fd, bytes.constData() + done, size_t(piece));
    while (n < 0 && errno == EINTR);
    if (n <= 0) throw isFull() ? diskFull(path) : cannotWrite(path);
    done += n;
  }
  // The data is on the disk before the file takes the old one's place.
  if (::fsync(out.fd) != 0) throw isFull() ? diskFull(path) : cannotWrite(path);
  // At this point the temporary is complete and the target still has its old content.
  detail::beforeReplace(target);
  // rename swaps the name in one step, so a reader opens either the old file or the new one. If it
  // fails, cleanup removes the temporary.
  if (::rename(temporary.constData(), native.constData()) != 0) throw cannotWrite(path);
  cleanup.release();
}

// True when nothing is there to remove, also for an empty path; false for a folder. lstat and
// unlink act on a link itself, so its target stays.
bool removeFile(const QString& path) {
  const QByteArray native = QFile::encodeName(mapPath(path));
  struct stat st {};
  if (native.isEmpty() || ::lstat(native.constData(), &st) != 0) return true;
  return !S_ISDIR(st.st_mode) && ::unlink(native.constData()) == 0;
}

// Judges the text alone. Subfolders are allowed, as in "a\b.txt"; a colon, a leading slash or a
// ".." part such as in "a\..\b.txt" is not.
bool isNameInsideFolder(const QString& name) {
  if (name.trimmed().isEmpty() || name.contains(u':')) return false;
  if (name.startsWith(u'\\') || name.startsWith(u'/')) return false;
  static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
  for (const QString& part : name.split(separators))
    if (part.trimmed() == QLatin1String("..")) return false;
  return true;
}

QString fileInFolder(const QString& folder, const QString& name) {
  if (!isNameInsideFolder(name))
    throw Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(name), kBadFileName);
  // Adds a backslash only where the folder does not end in a slash of either kind.
  return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder + name : folder + u'\\' + name;
}

OutputFile::OutputFile() = default;
OutputFile::~OutputFile() = default;

// Empties an existing file at once. A file still open from before is closed first, and after a
// failure the object counts as not open.
void OutputFile::open(const QString& path) {
  path_ = path;
  file_ = std::make_unique<QFile>(mapPath(path));
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file_.reset();
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(path)),
                kErrPathFileAccess);
  }
}

void OutputFile::write(const QByteArray& bytes) {
  if (!file_)
    throw Error(QStringLiteral("Die Datei „%1“ ist nicht geöffnet.").arg(displayPath(path_)),
                kErrPathFileAccess);
  if (!detail::takeSpace(bytes.size())) throw diskFull(path_);
  // The flush hands the bytes to the system now, so a full disk shows up in this call and not at
  // closing, where nothing would report it.
  if (file_->write(bytes) == bytes.size() && file_->flush()) return;
  if (file_->error() == QFileDevice::ResourceError) throw diskFull(path_);
  throw cannotWrite(path_);
}

// Destroying the QFile closes it. A second call does nothing, and a later write throws until open
// succeeds again.
void OutputFile::close() { file_.reset(); }

}  // namespace plat
