// Copying files and folder trees: each file is written beside its target and
// takes its place only once it is complete, so a copy that fails leaves the
// file that was there whole. Paths as the programs build them (Paths.h).
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace plat {

// Copies a regular file onto `target`, replacing it (a read-only one too) only
// when the copy is complete. False when it cannot be read or written.
bool copyFile(const QString& source, const QString& target);

// The bytes the regular files below `source` add at `target`: their sizes,
// less the sizes of the files of the same place that they would replace.
qint64 treeCopyBytes(const QString& source, const QString& target);

struct TreeCopyResult {
  enum class Status { Done, DiskFull, Failed };
  Status status = Status::Done;
  int files = 0;  // files copied completely
  QString file;   // the file that could not be copied (as found below `source`)
};

// Copies every regular file below `source` to the same place below `target`,
// creating the folders it needs (a folder without files is left out) and
// replacing files of the same name, read-only and hidden ones included, as
// xcopy /S /R /H /Y does. Links are not followed. Stops at the first file that
// fails, reporting a full disk apart from other failures. `between` runs after
// every piece written, so that the caller can let events run.
TreeCopyResult copyTree(const QString& source, const QString& target,
                        const std::function<void()>& between = {});

}  // namespace plat
