// The installation folder and its settings file Installation.ini (UTF-8,
// INI syntax): section [Installation] holds the settings of the installation
// (passwords, addresses, notices, the Windows folder), [Laufwerke] the drive
// map (see Drives.h). The file is read again whenever it changes on disk or
// the installation folder changes.
#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace plat {

// The folder of the running program, or the folder set by setAppPath.
QString appPath();
// Makes `dir` the installation folder for this process (tests, tools); an
// empty text goes back to the folder of the running program.
void setAppPath(const QString& dir);

// The full name of Installation.ini in the installation folder.
QString installationFile();

// The value of `key` in [Installation]. A missing file or key raises
// plat::Error with a German message that names both.
QString setting(const QString& key);
// The same, with `fallback` for a missing or unreadable file or key.
QString setting(const QString& key, const QString& fallback);

// The keys and values of one section of Installation.ini, in file order;
// empty when the file or section is missing.
QList<std::pair<QString, QString>> installationEntries(const QString& section);

// A folder named in Installation.ini: backslashes become slashes and a
// relative folder is taken relative to the installation folder.
QString installationFolder(const QString& value);

}  // namespace plat
