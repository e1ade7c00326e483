// A ZIP archive from outside (a download): its entries are listed only after
// every one has passed the checks, and extraction writes all of them or none.
// Checked: names (no absolute paths, drive letters, "..", backslashes or
// control characters, a NUL byte in the stored name included), kinds (no
// links or devices), encryption, compression methods, sizes against caps,
// duplicate names, and while unpacking the actual sizes and CRC-32 against
// what the archive declares. Paths are taken as the programs build them and
// mapped inside (Paths.h).
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "platform/core/Error.h"

namespace plat {

struct ZipEntry {
  QString name;  // path inside the archive, "/" between folders
  quint64 size = 0;
  quint64 compressedSize = 0;
  quint32 crc = 0;
  QString method;  // "Stored", "Deflated", ...
  bool encrypted = false;
  QDateTime modified;
};

struct ZipLimits {
  int maxEntries = 1000;
  quint64 maxEntrySize = quint64(256) << 20;
  quint64 maxTotalSize = quint64(512) << 20;
};

// An archive that fails a check; the text names the entry and the reason.
class ZipRefused : public Error {
 public:
  using Error::Error;
};

// The error number of a missing archive (VB's "file not found").
inline constexpr int kZipFileNotFound = 53;  // as plat::kErrFileNotFound

// The file entries of the archive (folder entries are left out). Throws
// Error kZipFileNotFound for a missing file and ZipRefused for a file that
// is no archive or fails a check.
QList<ZipEntry> listZip(const QString& path, const ZipLimits& limits = {});

// Unpacks the named entries (all when `names` is empty) into `folder` without
// their folder names, after listZip's checks; `progress` hears each file's
// name as it is unpacked. Everything is first written beside the target and
// moved into place only when every entry has unpacked with its declared size
// and CRC; on any failure nothing is left in `folder` (ZipRefused, or Error
// when a file cannot be written). Without `overwrite` existing files stay.
// Returns the names of the files written.
QStringList extractZip(const QString& path, const QString& folder, const QStringList& names, bool overwrite,
                       const ZipLimits& limits = {},
                       const std::function<void(const QString&)>& progress = {});

}  // namespace plat
