// WIN.INI, SYSTEM.INI and other INI files read and written as the Windows
// profile functions do (GetProfileStringA and friends), on Windows-1252 text:
// section and key names without regard to case, a default for a missing key,
// and a write that changes only the line of its key (see IniFile.h).
// The Windows folder is the setting Windows_Verzeichnis (relative to the
// installation folder). Without it there is none: nothing outside the folders
// that Installation.ini names is read or written.
#pragma once

#include <QList>
#include <QString>

namespace plat {

// The Windows folder, without a trailing slash (GetWindowsDirectoryA); empty
// when Installation.ini names none.
QString windowsDirectory();
// Its "system32" or "system" folder, whichever exists, else "system32"
// (GetSystemDirectoryA); empty without a Windows folder.
QString systemDirectory();

// The file a profile function works on: a bare name ("system.ini") lies in
// the Windows folder (empty without one, so that it is read as missing and
// not written); any other name goes through the path mapper.
QString profileFile(const QString& file);

// The value, or `defaultValue` without its trailing blanks when the file,
// section or key is missing. Files are named as the programs build them and
// read as readFile reads texts (Files.h); one that cannot be read counts as missing.
QString getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file);
// Writes the value, creating the key, the section or the file as needed.
// False when the file cannot be written (the Windows call's 0).
bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

struct ProfileEntry {
  QString section, key, value;
};
// Sets every value in one write of the file, so that the file holds either
// all of them or, when it cannot be written (false), none.
bool writePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file);

// The same on WIN.INI of the Windows folder.
QString getProfileString(const QString& section, const QString& key, const QString& defaultValue);
bool writeProfileString(const QString& section, const QString& key, const QString& value);

}  // namespace plat
