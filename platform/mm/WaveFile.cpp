/*
 * Walks the chunks of a RIFF file up to the data chunk and remembers the byte rate from the format
 * chunk on the way. The format chunk has to come first, or there is no result.
 */
#include "platform/mm/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace plat::mm {
namespace {
bool readRiffHeader(QFile& file) {
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}
}  // namespace

bool isRiffWave(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && readRiffHeader(file);
}

std::optional<qint64> waveDurationMs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !readRiffHeader(file)) return std::nullopt;
  quint32 byteRate = 0;
  for (;;) {
    const qint64 start = file.pos();
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("data")) {
      // Without a rate there is nothing to divide by. 88200 bytes at 44100 bytes per second give
      // 88200 * 1000 / 44100 = 2000 ms.
      if (byteRate == 0) return std::nullopt;
      // A header written while recording may claim more data than the file holds.
      return qMin<qint64>(size, file.size() - file.pos()) * 1000 / byteRate;
    }
    if (chunk.startsWith("fmt ")) {
      const QByteArray format = file.read(qMin<quint32>(size, 16));
      if (format.size() >= 12) byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
    }
    // Chunks are padded to an even size: after a 5-byte chunk at 12 the next starts at 12 + 8 + 5
    // + 1 = 26.
    const qint64 next = start + 8 + size + (size & 1);
    if (next > file.size() || !file.seek(next)) return std::nullopt;
  }
}

}  // namespace plat::mm
