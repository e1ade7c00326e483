/*
 * Gives the media writers one way to put files on disk and to run outside programs. saveImage()
 * and writeBytes() call makeParentFolder() first, so callers need not prepare folders. runTool()
 * turns a failed run into an exception, while ffmpegHasEncoder() reports a missing or hanging
 * ffmpeg as false.
 */
#include "tools/media/FileOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/core/Error.h"

namespace tools {

void makeParentFolder(const QString& path) {
  const QString dir = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(dir)) throw plat::Error(QString("Der Ordner %1 konnte nicht angelegt werden.").arg(dir));
}

void saveImage(const QImage& image, const QString& path, const char* format, int quality) {
  makeParentFolder(path);
  if (image.isNull() || !image.save(path, format, quality))
    throw plat::Error(QString("Das Bild %1 konnte nicht geschrieben werden.").arg(path));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  makeParentFolder(path);
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
  // leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw plat::Error(QString("Die Datei %1 konnte nicht geschrieben werden.").arg(path));
}

void runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(10000))
    throw plat::Error(
        QString("Das Programm %1 konnte nicht gestartet werden. Ist es installiert?").arg(program));
  // A tool that reads standard input now meets its end and does not wait there until the timeout.
  process.closeWriteChannel();
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(2000);
    throw plat::Error(
        QString("Das Programm %1 wurde nach %2 Sekunden abgebrochen.").arg(program).arg(timeoutMs / 1000));
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString detail = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().left(400);
    throw plat::Error(QString("Das Programm %1 meldete einen Fehler (Code %2): %3")
                          .arg(program)
                          .arg(process.exitCode())
                          .arg(detail));
  }
}

bool ffmpegHasEncoder(const QString& encoder) {
  static QHash<QString, bool> known;
  auto it = known.find(encoder);
  if (it != known.end()) return *it;
  QProcess process;
  process.start("ffmpeg", {"-hide_banner", "-encoders"});
  bool found = false;
  if (process.waitForStarted(10000) && process.waitForFinished(20000)) {
    const QString list = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Whitespace on both sides limits the match to whole names: "mp3" is not found inside
    // "libmp3lame".
    found = list.contains(QRegularExpression("\\s" + QRegularExpression::escape(encoder) + "\\s"));
  } else {
    process.kill();
    process.waitForFinished(2000);
  }
  // A failed start or a timeout is remembered as false too, so this encoder is not asked for again
  // while the process runs.
  known.insert(encoder, found);
  return found;
}

}  // namespace tools
