// A loaded picture (BMP, JPG, GIF, PNG): what LoadPicture gives and what a
// picture box's Picture property and PaintPicture take. Sizes are pixels.
#pragma once

#include <QImage>
#include <QString>

namespace plat {

class Picture {
 public:
  Picture() = default;  // no picture ("Nothing")
  // Takes the image as it is; device pixel ratio is set to 1.
  explicit Picture(QImage image);

  bool isNull() const { return image_.isNull(); }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  QSize size() const { return image_.size(); }
  // RGB32 for opaque pictures, ARGB32_Premultiplied for pictures with
  // transparency (GIF, PNG); painting lets the background show through.
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

// Loads a picture from a path as the programs build it (mapped inside, see
// Files.h). The format is taken from the content, not from the file name. The
// empty path gives the null picture, as LoadPicture("") does. Only a regular
// file of at most kMaxPictureFileBytes is read.
// Throws plat::Error: number 53 with "Die Datei „<path>“ wurde nicht gefunden."
// when there is no such file, 75 or 7 as readFile for a file that is no
// regular one or too large, number 481 with "Die Datei „<path>“ kann nicht
// geladen werden." when it is no readable picture.
Picture loadPicture(const QString& path);

}  // namespace plat
