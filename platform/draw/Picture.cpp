#include "platform/draw/Picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/core/Error.h"

namespace plat {

Picture::Picture(QImage image) : image_(std::move(image)) {
  if (image_.isNull()) return;
  const auto format = image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image_.format() != format) image_.convertTo(format);
  image_.setDevicePixelRatio(1.0);
}

Picture loadPicture(const QString& path) {
  if (path.isEmpty()) return Picture();
  const QFileInfo info(path);
  if (!info.isFile()) throw Error(QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(path), 53);
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  QImage image = reader.read();
  if (image.isNull()) throw Error(QStringLiteral("Die Datei „%1“ kann nicht geladen werden.").arg(path), 481);
  return Picture(std::move(image));
}

}  // namespace plat
