// Files as the programs reach them. Every function takes a path as the
// programs build it (Windows style: drive letters of the drive map,
// backslashes, any letter case; an absolute local path works as well) and
// maps it itself (Paths.h). Reading opens regular files only, so a FIFO or a
// device such as /dev/zero is refused instead of blocking or reading without
// end, and reads no more than a cap fit for the kind of file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace plat {

// Caps for reading a whole file: texts (help pages, RTF, HTML, INI) and pictures.
inline constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;
inline constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// Whether the path names a regular file (not a folder, FIFO or device).
bool fileExists(const QString& path);

// Size and time of change of a regular file; nullopt for anything else.
struct FileStamp {
  qint64 size = 0;
  QDateTime modified;
};
std::optional<FileStamp> fileStamp(const QString& path);

// The whole content of a regular file of at most maxBytes. Throws plat::Error
// with a German message naming `path`: 53 when there is no such file, 75 when
// it is no regular file or cannot be read, 7 when it is larger than maxBytes.
QByteArray readFile(const QString& path, qint64 maxBytes = kMaxTextFileBytes);

// Writes the bytes as the file's whole content, replacing it at once (an
// earlier content stays whole when writing fails or the program is killed).
// The bytes go first into a hidden temporary beside the file
// (".<name>~XXXXXX.tmp"); one that a killed write left behind is removed by
// the next write of that name. A read-only file is not replaced. A link is
// written through, unless the path starts with a drive letter and the link
// leads out of that drive's folder (whether its target exists or not).
// Throws plat::Error: kErrDiskFull "Der Datenträger ist voll („<path>“)." when
// the disk is full, else 75 "Die Datei „<path>“ kann nicht geschrieben werden."
// (or, for such a link, a text that says so).
void writeFile(const QString& path, const QByteArray& bytes);

// Deletes the file; true when none is left. A missing file is no error.
bool removeFile(const QString& path);

// The error numbers of file failures that callers tell apart.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrPathFileAccess = 75;

// A file written from its start as the bytes come (a download), its old
// content dropped when it is opened. Failures throw plat::Error:
// kErrDiskFull when the disk is full, else kErrPathFileAccess.
class OutputFile {
 public:
  OutputFile();
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void open(const QString& path);
  void write(const QByteArray& bytes);
  void close();
  bool isOpen() const { return file_ != nullptr; }

 private:
  std::unique_ptr<QFile> file_;
  QString path_;
};

// Whether a file name that comes from data (a database, markup, a request)
// stays inside the folder it is joined to: not empty, no drive or colon, no
// leading separator, no ".." part (either separator counts).
bool isNameInsideFolder(const QString& name);
// The folder joined with such a name by a backslash; throws plat::Error 52
// "Der Dateiname „<name>“ ist nicht zulässig." for a name that may leave it.
QString fileInFolder(const QString& folder, const QString& name);

}  // namespace plat
