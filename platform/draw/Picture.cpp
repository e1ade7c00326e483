#include "platform/draw/Picture.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/core/Error.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"

namespace plat {

Picture::Picture(QImage image) : image_(std::move(image)) {
  if (image_.isNull()) return;
  const auto format = image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image_.format() != format) image_.convertTo(format);
  image_.setDevicePixelRatio(1.0);
}

Picture loadPicture(const QString& path) {
  if (path.isEmpty()) return Picture();
  QByteArray bytes = readFile(path, kMaxPictureFileBytes);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  QImage image = reader.read();
  if (image.isNull())
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geladen werden.").arg(displayPath(path)), 481);
  return Picture(std::move(image));
}

}  // namespace plat
