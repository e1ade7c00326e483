// Writes the window bitmaps of the list into an installation folder: the two resolution folders
// Support_800x600 and Support_1024x768 and the pictures of Support. Failures throw plat::Error
// with a German message.
#pragma once

#include <QImage>
#include <QString>

#include "tools/media/BitmapPainter.h"

namespace tools {

// Saves an image as a 24-bit BMP file, creating the folder; throws plat::Error.
void saveBmp(const QImage& image, const QString& path);

// Writes every list entry of the folder kinds Resolution and Support below installDir
// (installDir/Support_800x600, installDir/Support_1024x768, installDir/Support).
// Returns the number of files written.
int writeWindowBitmaps(const QString& installDir, const MediaStyle& style);

// Writes the pictures that stand for the windows' design pictures (folder kind Design) into dir,
// at the 800 x 600 size or, with large, 1.28 times it. Returns the number of files written.
int writeDesignPictures(const QString& dir, bool large, const MediaStyle& style);

// Writes the category band "schrift" & categoryId & ".bmp" into supportDir, for quiz categories
// beyond those of the list.
void writeQuizCategoryBitmap(const QString& supportDir, int categoryId, const QString& caption);

}  // namespace tools
