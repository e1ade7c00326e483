// The path mapper: the programs build Windows paths (backslashes, drive
// letters, names in a letter case that need not match the disk); every file
// access goes through mapPath, which turns such a path into the real one.
#pragma once

#include <QString>

namespace plat {

// Backslashes become slashes and runs of separators one; a leading drive
// letter ("D:\", "d:", "D:/") becomes the folder of that drive (Drives.h);
// each further name is matched without regard to case against what exists
// on disk, the exact spelling first, then the first match in name order.
// From the first name that does not exist on, the given spelling is kept, so
// that writing the result creates the file under that name. A trailing
// separator stays. In an absolute path (a drive letter or a leading
// separator) "." and ".." are resolved by name as Windows does, and ".."
// never climbs above the root: "C:\..\x" is C:'s folder's "x". A relative
// path keeps them. An already mapped path maps to itself. A drive letter that
// the drive map lacks maps below /dev/null, where nothing can be read or
// created. The platform's file functions call it themselves; callers hand
// them the path as they build it.
QString mapPath(const QString& path);

// A path as a message shows it: as the file system writes it, through the
// path mapper ("/opt/Lexikon\Support\x.bmp" becomes "/opt/Lexikon/Support/x.bmp",
// "C:\Support\x.bmp" the file in C:'s folder); a drive letter the drive map
// lacks stays as given.
QString displayPath(const QString& path);

}  // namespace plat
