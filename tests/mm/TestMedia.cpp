/*
 * Builds small test files in memory and writes them in one go. The wave writer computes the
 * samples first, because the header before them has to state their size, and hands the finished
 * bytes to writeBytes.
 */
#include "TestMedia.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace mmtest {
namespace {
void appendLe32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}
void appendLe16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}
}  // namespace

bool writeSineWave(const QString& path, int ms) {
  constexpr quint32 rate = 22050;
  // For 300 ms this gives 6615 samples, or 13230 bytes of data.
  const quint32 samples = rate * quint32(ms) / 1000;
  QByteArray data;
  for (quint32 i = 0; i < samples; ++i)
    appendLe16(data, quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))));
  QByteArray wav = "RIFF";
  // Counts all that follows this field: 4 bytes WAVE, 24 format chunk, 8 data header, then the
  // samples.
  appendLe32(wav, 36 + data.size());
  wav += "WAVEfmt ";
  appendLe32(wav, 16);
  appendLe16(wav, 1);         // PCM
  appendLe16(wav, 1);         // mono
  appendLe32(wav, rate);      // sample rate
  appendLe32(wav, rate * 2);  // bytes per second
  appendLe16(wav, 2);         // block align
  appendLe16(wav, 16);        // bits per sample
  wav += "data";
  appendLe32(wav, data.size());
  wav += data;
  return writeBytes(path, wav);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace mmtest
