// Plain file operations of the programs (VB's Kill, FileLen, Dir and Open ...
// For Binary Access Write) on paths given as the platform's other file
// functions take them.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace plat {

// The VB error numbers that callers tell apart.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrPathFileAccess = 75;

bool fileExists(const QString& path);
// The length in bytes; -1 when there is no such file.
qint64 fileLength(const QString& path);
// Deletes the file; false when it cannot be deleted (a missing file counts as deleted).
bool removeFile(const QString& path);

// A file written from its start as bytes come (the old content is dropped at
// open). Write errors throw plat::Error: kErrDiskFull when the disk is full,
// else kErrPathFileAccess.
class OutputFile {
 public:
  OutputFile();
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens (creating or truncating) the file; throws kErrPathFileAccess when it cannot.
  void open(const QString& path);
  void write(const QByteArray& bytes);
  void close();
  bool isOpen() const;

 private:
  std::unique_ptr<QFile> file_;
};

}  // namespace plat
