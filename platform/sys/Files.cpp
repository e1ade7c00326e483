#include "platform/sys/Files.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/Error.h"

namespace plat {

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }

qint64 fileLength(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() ? info.size() : -1;
}

bool removeFile(const QString& path) { return !QFileInfo::exists(path) || QFile::remove(path); }

OutputFile::OutputFile() = default;
OutputFile::~OutputFile() = default;

void OutputFile::open(const QString& path) {
  file_ = std::make_unique<QFile>(path);
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file_.reset();
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(path),
                kErrPathFileAccess);
  }
}

void OutputFile::write(const QByteArray& bytes) {
  if (!file_) throw Error(QStringLiteral("Die Datei ist nicht geöffnet."), kErrPathFileAccess);
  if (file_->write(bytes) == bytes.size() && file_->flush()) return;
  const bool full = file_->error() == QFileDevice::ResourceError;
  throw Error(full ? QStringLiteral("Der Datenträger ist voll.")
                   : QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(file_->fileName()),
              full ? kErrDiskFull : kErrPathFileAccess);
}

void OutputFile::close() { file_.reset(); }

bool OutputFile::isOpen() const { return file_ != nullptr; }

}  // namespace plat
