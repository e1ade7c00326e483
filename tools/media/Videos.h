// Video writers for MM_Medien\Videos: an MPEG-1 system stream (".mpg", what the video window and
// the service program's MPEG test play) and a Windows Media file (".wmv", the service program's
// WMV test). The frames are drawn here (title, a moving ball, a running time bar) and encoded by
// ffmpeg; the sound track is a melody of our own. Failures throw plat::Error.
#pragma once

#include <QSize>
#include <QString>

namespace tools {

struct VideoOptions {
  QString title;
  int durationMs = 2500;
  QSize size{320, 240};  // the video window's picture area
  bool withAudio = true;
  int framesPerSecond = 25;
};

void writeMpegVideo(const QString& path, const VideoOptions& options);
void writeWmvVideo(const QString& path, const VideoOptions& options);

}  // namespace tools
