// Draws the window bitmaps of the list in one style: bars and banners in calm gradients, buttons
// with German captions or symbols, the pointed-at state highlighted, section colours where a
// bitmap belongs to a section. Needs a QGuiApplication (the offscreen platform will do) for fonts.
#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>

#include "tools/media/BitmapList.h"

namespace tools {

// The three colours of a section as table Lexikon_Farben holds them: colour 1 for boxes and
// highlight, colour 2 for the scroll thumb, colour 3 for links and the extra column's texts.
struct SectionColours {
  QColor farbe1;
  QColor farbe2;
  QColor farbe3;
};

// The calm colours this installation's sections get unless the builder passes its own.
SectionColours defaultSectionColours(const QString& sectionKey);

struct MediaStyle {
  QString programTitle = "Lexikon";
  QMap<QString, SectionColours> colours;  // by section key ("Kernbuch", "Tierlex", ...)

  // The section's colours from `colours`, else the default ones; the empty key gives the frame's.
  SectionColours coloursOf(const QString& sectionKey) const;
};

// The bitmap as an RGB image of bitmapSize(entry, large).
QImage paintBitmap(const BitmapEntry& entry, bool large, const MediaStyle& style);

// Picture of the quiz window's category band "schrift" & B_ID & ".bmp" (417 x 35) for any
// category, for quizzes whose B_ID values are not those of the list.
QImage paintQuizCategory(int categoryId, const QString& caption);

}  // namespace tools
