// Writing files for the media writers: folders created on demand, and every failure reported as
// plat::Error with a German message naming the file. Outside tools run with an argument list and
// a bounded wait.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tools {

// Creates the folder that will hold path; throws plat::Error.
void makeParentFolder(const QString& path);

// Saves an image in the given format ("BMP", "JPG", "PNG"); quality -1 is the format's default.
void saveImage(const QImage& image, const QString& path, const char* format, int quality = -1);

// Writes bytes to a file, replacing it.
void writeBytes(const QString& path, const QByteArray& bytes);

// Runs a program with arguments and waits at most timeoutMs; throws plat::Error when it cannot
// start, takes too long or exits with a failure (with the tool's error output in the message).
void runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

// Whether ffmpeg runs on this machine and offers the encoder (for example "libmp3lame").
bool ffmpegHasEncoder(const QString& encoder);

}  // namespace tools
