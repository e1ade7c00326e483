/*
 * Draws a short test film frame by frame and has ffmpeg encode it as MPEG-1 or Windows Media. The
 * two public writers differ only in the codec and container arguments they pass to encode. That
 * checks the options, collects the frames as raw RGB in a temporary folder, adds a synthesized
 * melody if wanted and runs ffmpeg on both. Frames depend only on the options, their index and the
 * frame count.
 */
#include "tools/media/Videos.h"

#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

#include "platform/core/Error.h"
#include "tools/media/Drawing.h"
#include "tools/media/FileOutput.h"
#include "tools/media/Sounds.h"

namespace tools {
namespace {

void check(const VideoOptions& v) {
  // Width and height must be even because yuv420p stores one colour sample for each 2 x 2 block of
  // pixels.
  const bool sizeOk = v.size.width() >= 64 && v.size.height() >= 48 && v.size.width() <= 1920 &&
                      v.size.height() <= 1080 && v.size.width() % 2 == 0 && v.size.height() % 2 == 0;
  if (!sizeOk)
    throw plat::Error(
        QString("Die Videogröße %1 x %2 ist nicht möglich.").arg(v.size.width()).arg(v.size.height()));
  // MPEG-1 video knows only a fixed set of frame rates; these three belong to it.
  if (v.framesPerSecond != 24 && v.framesPerSecond != 25 && v.framesPerSecond != 30)
    throw plat::Error(
        QString("%1 Bilder pro Sekunde sind nicht möglich (24, 25 oder 30).").arg(v.framesPerSecond));
  if (v.durationMs < 200 || v.durationMs > 60000)
    throw plat::Error(QString("Die Videolänge von %1 ms ist nicht möglich.").arg(v.durationMs));
}

QImage frame(const VideoOptions& v, int index, int count) {
  QImage image(v.size, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // t runs from 0 on the first frame to exactly 1 on the last, hence count - 1; the max avoids
  // dividing by zero for a single frame.
  const double w = v.size.width(), h = v.size.height(), t = double(index) / std::max(1, count - 1);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, draw::mix(QColor(30, 50, 130), QColor(20, 110, 120), t));
  g.setColorAt(1, draw::mix(QColor(90, 30, 110), QColor(30, 40, 80), t));
  p.fillRect(image.rect(), g);
  // The ball crosses from 10 to 90 percent of the width. The absolute sine over one full turn
  // makes two hops, from 0.55 of the height up to 0.30 at t = 0.25 and 0.75.
  const double x = w * (0.1 + 0.8 * t), y = h * (0.55 - 0.25 * std::abs(std::sin(t * 6.283)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 60));
  p.drawEllipse(QPointF(x, y), h * 0.08, h * 0.08);
  draw::text(p, QRectF(w * 0.05, h * 0.06, w * 0.9, h * 0.18), v.title, QColor(255, 255, 255), h * 0.11,
             true);
  // Real time, unlike t: with 63 frames at 25 per second the last one is at 62 / 25 = 2.48 s and
  // shows "2,5 s".
  const double seconds = double(index) / v.framesPerSecond;
  draw::text(p, QRectF(w * 0.05, h * 0.78, w * 0.9, h * 0.1),
             QString::number(seconds, 'f', 1).replace('.', ',') + " s", QColor(220, 230, 255), h * 0.07,
             false);
  p.fillRect(QRectF(w * 0.05, h * 0.9, w * 0.9 * t, h * 0.03), QColor(255, 200, 60));
  return image;
}

// codecArguments must begin with "-c:v" and the video encoder's name, since element 1 is used for
// the encoder test and the error text.
void encode(const QString& path, const VideoOptions& v, const QStringList& codecArguments) {
  check(v);
  if (!ffmpegHasEncoder(codecArguments.at(1)))
    throw plat::Error(QString("Das Video %1 kann nicht erzeugt werden: ffmpeg mit dem Kodierer %2 fehlt.")
                          .arg(path, codecArguments.at(1)));
  QTemporaryDir temp;
  if (!temp.isValid()) throw plat::Error("Es konnte kein temporärer Ordner angelegt werden.");
  // Rounds to whole frames, halves upwards: 2500 ms at 25 per second is 62.5 and becomes 63. The
  // shortest film, 200 ms at 24, still has 5.
  const int count = int(std::lround(v.durationMs / 1000.0 * v.framesPerSecond));
  QByteArray raw;
  raw.reserve(count * v.size.width() * v.size.height() * 3);
  for (int i = 0; i < count; ++i) {
    const QImage f = frame(v, i, count);
    // Copied row by row because QImage pads its rows to multiples of 4 bytes: at width 322 a row
    // has 966 bytes of pixels but takes 968. The padding would shift each following row for
    // ffmpeg.
    for (int y = 0; y < f.height(); ++y)
      raw.append(reinterpret_cast<const char*>(f.constScanLine(y)), f.width() * 3);
  }
  const QString frames = temp.filePath("bilder.rgb");
  writeBytes(frames, raw);
  // Raw video has no header, so pixel format, size and rate must be given, and before "-i",
  // because ffmpeg applies options to the next file named. The rgb24 format matches the byte order
  // of Format_RGB888.
  QStringList args = {"-nostdin",
                      "-hide_banner",
                      "-loglevel",
                      "error",
                      "-y",
                      "-f",
                      "rawvideo",
                      "-pix_fmt",
                      "rgb24",
                      "-s",
                      QString("%1x%2").arg(v.size.width()).arg(v.size.height()),
                      "-r",
                      QString::number(v.framesPerSecond),
                      "-i",
                      frames};
  if (v.withAudio) {
    const QString sound = temp.filePath("ton.wav");
    writeBytes(sound, wavFile(synthesize(SoundKind::Melody, v.durationMs, 392.0)));
    args << "-i" << sound;
  }
  // From here on the options belong to the output, so they must follow both inputs and precede the
  // target path.
  args << "-pix_fmt"
       << "yuv420p" << codecArguments;
  if (!v.withAudio) args << "-an";
  args << "-map_metadata"
       << "-1"
       << "-fflags"
       << "+bitexact"
       << "-flags:v"
       << "+bitexact"
       << "-flags:a"
       << "+bitexact";
  makeParentFolder(path);
  args << QFileInfo(path).absoluteFilePath();
  runTool("ffmpeg", args, 120000);
}

}  // namespace

void writeMpegVideo(const QString& path, const VideoOptions& options) {
  QStringList codecs = {"-c:v", "mpeg1video", "-b:v", "900k"};
  // The melody is synthesized at 22050 Hz, a rate MPEG-1 audio does not have, so ffmpeg resamples
  // it to 44100.
  if (options.withAudio)
    codecs << "-c:a"
           << "mp2"
           << "-b:a"
           << "128k"
           << "-ar"
           << "44100";
  encode(path, options,
         codecs << "-f"
                << "mpeg");
}

void writeWmvVideo(const QString& path, const VideoOptions& options) {
  QStringList codecs = {"-c:v", "wmv2", "-b:v", "700k"};
  if (options.withAudio)
    codecs << "-c:a"
           << "wmav2"
           << "-b:a"
           << "64k"
           << "-ar"
           << "44100";
  // The container is named outright, so the format does not depend on the suffix of path.
  encode(path, options,
         codecs << "-f"
                << "asf");
}

}  // namespace tools
