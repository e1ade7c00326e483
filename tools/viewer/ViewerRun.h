// Runs the f3d viewer on the object of QT_VR.TXT until the user closes it and,
// while its window comes up, gives that window the title "3D_Objekte", by
// which the encyclopedia finds it and brings it to the front.
#pragma once

#include <QString>

#include "tools/viewer/ViewerObject.h"

namespace tools::viewer {

inline const QString kViewerTitle = QStringLiteral("3D_Objekte");

// `f3d` and `xdotool` are the programs' paths; without xdotool the window
// keeps f3d's title. Returns a German message when the viewer cannot be
// started, ends with an error (a file it cannot show) or crashes; empty when
// it ended normally.
QString runViewer(const QString& f3d, const ViewerObject& object, const QString& xdotool);

}  // namespace tools::viewer
