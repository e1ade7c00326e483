/*
 * Paints entries of the bitmap list and stores each result as BMP. Two writers walk the whole list
 * and pick entries by folder kind; the third paints a single quiz band. All of them save through
 * saveBmp(), so folder creation and error reporting lie in saveImage(). The first failure throws
 * and ends the walk, and files written before it stay in place.
 */
#include "tools/media/BitmapWriter.h"

#include <QDir>

#include "tools/media/FileOutput.h"

namespace tools {

void saveBmp(const QImage& image, const QString& path) {
  // Qt writes 24 bits per pixel for an image without alpha channel.
  saveImage(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

int writeWindowBitmaps(const QString& installDir, const MediaStyle& style) {
  const QDir root(installDir);
  int written = 0;
  for (const BitmapEntry& s : bitmapList()) {
    if (s.folder == BitmapFolder::Resolution) {
      saveBmp(paintBitmap(s, false, style), root.filePath("Support_800x600/" + s.name));
      saveBmp(paintBitmap(s, true, style), root.filePath("Support_1024x768/" + s.name));
      // One entry gives two files here, as the result counts files and not entries.
      written += 2;
    } else if (s.folder == BitmapFolder::Support) {
      saveBmp(paintBitmap(s, false, style), root.filePath("Support/" + s.name));
      ++written;
    }
  }
  return written;
}

int writeDesignPictures(const QString& dir, bool large, const MediaStyle& style) {
  int written = 0;
  for (const BitmapEntry& s : bitmapList()) {
    if (s.folder != BitmapFolder::Design) continue;
    // Design pictures have no resolution folders; painting one as such gives the larger size.
    BitmapEntry entry = s;
    if (large) entry.folder = BitmapFolder::Resolution;
    saveBmp(paintBitmap(entry, large, style), QDir(dir).filePath(s.name));
    ++written;
  }
  return written;
}

void writeQuizCategoryBitmap(const QString& supportDir, int categoryId, const QString& caption) {
  saveBmp(paintQuizCategory(categoryId, caption),
          QDir(supportDir).filePath(QString("schrift%1.bmp").arg(categoryId)));
}

}  // namespace tools
