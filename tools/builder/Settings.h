// The installation's settings: the keys of Installation.ini with the sample's
// values, the file itself, and the rows every installation needs to start
// (`Programm`, `Lexikon_Medienauswahl`, `Lexikon_Farben`) with the Windows
// folder, the drive folders and the disc markers.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace tools {

class InstallationBuilder;

// [Installation] of Installation.ini, key and value, in file order.
std::vector<std::pair<QString, QString>> defaultSettings();

// Writes folder/Installation.ini (UTF-8, readable by its owner only): the
// settings and the drive map [Laufwerke] (C: the folder Laufwerk_C, D: the
// CD-ROM drive with the disc folder CD1).
void writeInstallationIni(const QString& folder, const std::vector<std::pair<QString, QString>>& settings);

// The folders the drive map names, relative to the installation folder.
inline constexpr const char* kHardDiskFolder = "Laufwerk_C";
inline constexpr const char* kDiscFolder = "CD1";

// The section key of each colour index 0 to 9 of `Lexikon_Farben`.
QString sectionOfColourIndex(int index);

void addDefaultSettingsRows(InstallationBuilder& b);

}  // namespace tools
