// The icons of the two programs, drawn in the style of the window bitmaps:
// the encyclopedia an open book on the bar-blue tile, the service program a
// gear on the same tile. Needs a QGuiApplication for the lettering.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace tools {

enum class ProgramIcon { Lexikon, Service };

// The sizes the icon is drawn at, in pixels.
const std::vector<int>& programIconSizes();

// The icon as an ARGB image of size x size with transparent corners.
QImage paintProgramIcon(ProgramIcon which, int size);

// "lexikon" or "service": the stem of the icon files ("lexikon_32.png").
QString programIconStem(ProgramIcon which);

}  // namespace tools
