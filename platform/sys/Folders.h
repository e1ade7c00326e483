// Folders as the programs list them: the subfolders of a folder (for the save
// dialog's folder rows) and the user's documents folder (where a printout goes
// as a PDF when no printer is set up). Paths are taken as the programs build
// them and mapped inside (Paths.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plat {

// The subfolders of `folder` in name order (case-insensitive), each as
// `folder` with a separating backslash and the subfolder's name. Throws
// plat::Error 71 "Das Laufwerk ist nicht bereit." when the folder cannot be
// read (a drive without a disc, a folder that is gone).
QStringList subfolders(const QString& folder);

// The user's documents folder (a real path), created when missing; the home
// folder when there is none.
QString documentsFolder();

// Whether the path names a regular file (not a folder, FIFO or device).
bool fileExists(const QString& path);
// Writes the bytes as the file's whole content, replacing it at once (an
// earlier content stays whole when writing fails). Throws plat::Error 75.
void writeFile(const QString& path, const QByteArray& bytes);
// Deletes the file; true when none is left. A missing file is no error.
bool removeFile(const QString& path);

}  // namespace plat
