/*
 * Loads picture files into images of two fixed pixel formats. loadPicture() reads the whole file,
 * tries the direct BMP reader first and falls back to Qt's reader; both results go through the
 * Picture constructor, which settles format and pixel ratio.
 */
#include "platform/draw/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/core/Error.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"

namespace plat {

Picture::Picture(QImage image) : image_(std::move(image)) {
  if (image_.isNull()) return;
  // A palette image with a transparent entry also counts as having alpha, so a transparent GIF
  // keeps its see-through pixels.
  const auto format = image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image_.format() != format) image_.convertTo(format);
  image_.setDevicePixelRatio(1.0);
}

namespace {

// An uncompressed bottom-up 24-bit BMP, what the installations ship, read
// directly: the general reader takes several times as long for the same
// pixels. Anything else (other depths, compression, a short file) gives the
// null image and goes to the general reader.
QImage readBmp24(const QByteArray& bytes) {
  constexpr qsizetype kHeaders = 14 + 40;
  // The fixed header fields read below end at byte 34, so this size check covers them all.
  if (bytes.size() < kHeaders || !bytes.startsWith("BM")) return QImage();
  const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
  const auto u16 = [data](int at) { return qFromLittleEndian<quint16>(data + at); };
  const auto u32 = [data](int at) { return qFromLittleEndian<quint32>(data + at); };
  const qint64 offset = u32(10), header = u32(14);
  const qint64 width = qint32(u32(18)), height = qint32(u32(22));
  if (header < 40 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0) return QImage();
  // A negative height means rows stored top-down, which the row flip below does not handle.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return QImage();
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and occupy 16.
  const qint64 stride = (width * 3 + 3) & ~qint64(3);
  if (offset < 14 + header || offset + stride * height > bytes.size()) return QImage();
  QImage image(int(width), int(height), QImage::Format_RGB32);
  if (image.isNull()) return QImage();
  for (int y = 0; y < int(height); ++y) {
    const uchar* bgr = data + offset + stride * (height - 1 - y);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < int(width); ++x, bgr += 3) row[x] = qRgb(bgr[2], bgr[1], bgr[0]);
  }
  return image;
}

}  // namespace

Picture loadPicture(const QString& path) {
  if (path.isEmpty()) return Picture();
  QByteArray bytes = readFile(path, kMaxPictureFileBytes);
  if (QImage bmp = readBmp24(bytes); !bmp.isNull()) return Picture(std::move(bmp));
  // The buffer works on bytes without copying, so bytes must outlive the reader.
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
