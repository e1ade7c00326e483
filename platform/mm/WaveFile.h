// Reading the header of a RIFF wave file: whether a file is one, and how long
// it plays. The wave devices accept only such files, as the Windows ones do.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace plat::mm {

bool isRiffWave(const QString& path);
// The playing time from the format and data chunks; nullopt when the header is unreadable.
std::optional<qint64> waveDurationMs(const QString& path);

}  // namespace plat::mm
