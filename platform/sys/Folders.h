// Folders as the programs list them: the subfolders of a folder (for the save
// dialog's folder rows) and the user's documents folder (where a printout goes
// as a PDF when no printer is set up). Paths are taken as the programs build
// them and mapped inside (Paths.h).
#pragma once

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

}  // namespace plat
