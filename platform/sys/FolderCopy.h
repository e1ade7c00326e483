// Copying files and folder trees: each file is written beside its target and
// takes its place only once it is complete, so a copy that fails leaves the
// file that was there whole. Paths as the programs build them (Paths.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace plat {

// Copies a regular file onto `target`, replacing it (a read-only one too) only
// when the copy is complete. False when it cannot be read or written.
bool copyFile(const QString& source, const QString& target);

// The space the regular files below `source` take at `target` as its file
// system allocates it: each file's size rounded up to whole blocks, one
// block for each folder still to be made, less the blocks of the files of
// the same place that they would replace.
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
// xcopy /S /R /H /Y does. Links are not followed. Files whose names match one
// of the wildcard patterns `last` (letter case aside) are copied after all
// others, so that they stand at the target only once the rest is complete.
// Stops at the first file that fails, reporting a full disk apart from other
// failures, and then removes the files and folders this copy created (files
// it replaced keep their new, complete content). `between` runs after every
// piece written, so that the caller can let events run.
TreeCopyResult copyTree(const QString& source, const QString& target, const QStringList& last = {},
                        const std::function<void()>& between = {});

}  // namespace plat
