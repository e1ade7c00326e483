// What the encyclopedia hands to the 3D viewer: QT_VR.TXT in the installation
// folder, one line of ANSI text "title;path", the path a Windows path below a
// drive of the drive map.
#pragma once

#include <QString>

namespace tools::viewer {

struct ViewerObject {
  QString title;
  QString windowsPath;  // as written
  QString file;         // mapped to this machine's file system
  QString error;        // a German message when the object cannot be shown
};

// Reads <folder>/QT_VR.TXT. Title and path may both hold ";": the path is
// what follows the ";" before a path start (a drive letter and colon, or a
// separator), the first such whose path names a file when there are several.
ViewerObject readViewerObject(const QString& folder);

}  // namespace tools::viewer
