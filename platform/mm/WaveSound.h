// Wave sounds in the manner of sndPlaySound: one channel for the whole program,
// so that starting a sound ends the one that plays; a null file ends it too.
#pragma once

#include <QString>
#include <QtGlobal>

namespace plat {

constexpr quint32 SND_SYNC = 0x0000;       // returns when the sound has ended
constexpr quint32 SND_ASYNC = 0x0001;      // returns at once
constexpr quint32 SND_NODEFAULT = 0x0002;  // no fallback sound (there is none here anyway)
constexpr quint32 SND_LOOP = 0x0008;       // repeats until the next call; needs SND_ASYNC

// Plays a RIFF wave file (a path as the programs build it, mapped inside). Any call
// first ends the sound that plays. Returns false,
// playing nothing, for a file that is missing or no wave file, for SND_LOOP without
// SND_ASYNC, for other flags, and off the user-interface thread. SND_SYNC runs events
// other than user input while it waits, as the thread would otherwise block.
bool sndPlaySound(const QString& file, quint32 flags);

}  // namespace plat
