// Drive letters as the programs see them. [Laufwerke] of Installation.ini
// maps a letter to a type and a folder ("D=CDROM;CD1": type Festplatte,
// CDROM or Wechsellaufwerk (a removable drive such as a USB stick), the folder
// relative to the installation folder; a CD-ROM drive without a folder is a
// drive without a disc). Without an entry for C:, C: is
// the user's home folder; when the file names no CD-ROM drive, the mounted
// media under /media and /run/media serve as CD-ROM drives D:, E:, ... in
// the order of their folders.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace plat {

// The values of GetDriveTypeA.
enum class DriveType : int {
  Unknown = 0,
  NoRootDir = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6
};

struct Drive {
  QChar letter;  // upper case
  DriveType type;
  QString folder;  // empty for a CD-ROM drive without a disc
};

// The drives there are, in letter order.
QList<Drive> drives();
// The type of a drive root such as "D:\", "d:" or "D:/"; NoRootDir for a
// letter without a drive and for anything that is no drive root.
DriveType driveType(const QString& root);
// The folder that stands for the drive, or empty.
QString driveFolder(QChar letter);

struct DiskSpace {
  quint64 freeToCaller;  // bytes the program may still use
  quint64 total;
  quint64 free;
};
// The space of the drive of a root such as "C:\" (as GetDiskFreeSpaceExA);
// nullopt when there is no such drive or its folder cannot be read.
std::optional<DiskSpace> diskSpace(const QString& root);

}  // namespace plat
