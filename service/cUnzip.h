// The unzip object of one extraction: the archive and target folder as
// properties, the entry list of the list runs (Directory) and the extract run
// (Unzip), which reports each unpacked file through Progress. Both runs check
// the archive first: an archive that fails a check lists no entries and
// unpacks nothing (Verweigert says why). Entries are unpacked without their
// folder names.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/sys/ZipArchive.h"

class cUnzip {
 public:
  // --- options ---
  bool OverwriteExisting() const { return overwrite_; }
  void setOverwriteExisting(bool on) { overwrite_ = on; }
  const QString& ZipFile() const { return zipFile_; }
  // Setting the archive empties the entry list.
  void setZipFile(const QString& sFile);
  const QString& UnzipFolder() const { return folder_; }
  void setUnzipFolder(const QString& sFolder) { folder_ = sFolder; }

  // --- entries of the list runs, 1 to FileCount ---
  int FileCount() const { return int(entries_.size()); }
  QString Filename(int lIndex) const;
  // The entry's folder inside the archive with "\" between names; empty at the top.
  QString FileDirectory(int lIndex) const;
  quint64 FileSize(int lIndex) const;
  quint32 FileCRC(int lIndex) const;
  QString FileCompressionMethod(int lIndex) const;
  bool FileEncrypted(int lIndex) const;
  bool FileSelected(int lIndex) const;
  void setFileSelected(int lIndex, bool on);

  // Lists the archive's entries and adds them to the list (a second call adds
  // them again). A missing archive raises plat::Error 53; an archive that is
  // none or fails a check adds nothing.
  void Directory();
  // Unpacks the selected entries into UnzipFolder (all of them, or none when
  // the archive fails a check). True when the files were written.
  bool Unzip();
  // Why the last run refused the archive; empty when it did not.
  const QString& Verweigert() const { return refused_; }

  // One event per unpacked file, with the library-style text of the step.
  std::function<void(int lCount, const QString& sMsg)> Progress;

 private:
  struct Entry {
    plat::ZipEntry zip;
    bool selected = true;
  };
  const Entry& entry(int lIndex) const;

  QString zipFile_;
  QString folder_;
  bool overwrite_ = false;
  QList<Entry> entries_;
  QString refused_;
};
