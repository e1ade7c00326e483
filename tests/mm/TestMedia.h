// Media files that the multimedia tests write for themselves.
#pragma once

#include <QString>

namespace mmtest {

// A mono 16-bit PCM wave file of a 440 Hz tone lasting ms milliseconds.
bool writeSineWave(const QString& path, int ms);
// A file of the given bytes (for names and contents that are not media).
bool writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace mmtest
