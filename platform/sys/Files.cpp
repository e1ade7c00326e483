#include "platform/sys/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>

#include "platform/core/Error.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {

constexpr int kOutOfMemory = 7;
constexpr int kBadFileName = 52;
constexpr int kFileNotFound = 53;
constexpr int kFileAccessError = 75;

std::optional<struct stat> statOf(const QString& mapped) {
  struct stat st {};
  if (mapped.isEmpty() || ::stat(QFile::encodeName(mapped).constData(), &st) != 0) return std::nullopt;
  return st;
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool fileExists(const QString& path) {
  const auto st = statOf(mapPath(path));
  return st && S_ISREG(st->st_mode);
}

std::optional<FileStamp> fileStamp(const QString& path) {
  const auto st = statOf(mapPath(path));
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  const qint64 ms = qint64(st->st_mtim.tv_sec) * 1000 + st->st_mtim.tv_nsec / 1000000;
  return FileStamp{qint64(st->st_size), QDateTime::fromMSecsSinceEpoch(ms)};
}

QByteArray readFile(const QString& path, qint64 maxBytes) {
  const QString mapped = mapPath(path);
  // Non-blocking, so that opening a FIFO without a writer does not wait.
  const Descriptor file{mapped.isEmpty() ? -1
                                         : ::open(QFile::encodeName(mapped).constData(),
                                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR || mapped.isEmpty())
      throw Error(QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(displayPath(path)),
                  kFileNotFound);
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(displayPath(path)),
                kFileAccessError);
  }
  struct stat st {};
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
  if (st.st_size > maxBytes) throw tooLarge();
  QByteArray bytes;
  bytes.resize(qsizetype(st.st_size) + 1);
  qint64 filled = 0;
  // Up to one byte beyond the cap, so that a file that grew meanwhile is noticed.
  while (filled <= maxBytes) {
    if (filled == bytes.size()) bytes.resize(qsizetype(std::min<qint64>(bytes.size() * 2, maxBytes + 1)));
    const ssize_t n = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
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

void writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(mapPath(path));
  // The flush reports a full disk before the file takes the old one's place.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
      !file.flush() || !file.commit())
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(path)),
                kFileAccessError);
}

bool removeFile(const QString& path) {
  const QByteArray native = QFile::encodeName(mapPath(path));
  struct stat st {};
  if (native.isEmpty() || ::lstat(native.constData(), &st) != 0) return true;
  return !S_ISDIR(st.st_mode) && ::unlink(native.constData()) == 0;
}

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
  return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder + name : folder + u'\\' + name;
}

OutputFile::OutputFile() = default;
OutputFile::~OutputFile() = default;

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
  if (file_->write(bytes) == bytes.size() && file_->flush()) return;
  if (file_->error() == QFileDevice::ResourceError)
    throw Error(QStringLiteral("Der Datenträger ist voll („%1“).").arg(displayPath(path_)), kErrDiskFull);
  throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(path_)),
              kErrPathFileAccess);
}

void OutputFile::close() { file_.reset(); }

}  // namespace plat
