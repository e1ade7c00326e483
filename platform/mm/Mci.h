// The multimedia command interface: command strings such as
//   open "C:\Lexikon\MM_Medien\Sounds\x.wav" type waveaudio alias media1
// drive one device per alias, played by the installed backend (MediaBackend.h).
#pragma once

#include <QString>
#include <QtGlobal>

#include "platform/mm/MciErrors.h"
#include "platform/mm/MciTokenizer.h"

namespace plat {

// Runs one command and returns 0 or an MCI error number (mciGetErrorString gives
// its text); returnString, when given, receives the answer ("" when there is none).
// Embed file names with mciQuote: an unquoted name with blanks does not parse. Names
// are paths as the programs build them, mapped inside (Paths.h); only a regular file opens.
//
// Commands (keywords and aliases in any case; "wait" is accepted on each):
//   open <file> [type waveaudio|mpegvideo] [alias <a>] [style child] [parent <hWnd>]
//       Without type, the extension decides (wav: waveaudio; mp3, mpg, mpeg, ...: mpegvideo).
//       parent (a handle of plat::handleOf) puts the video into that widget, filling it until
//       "put" places it, and shown from the first play; without parent a video plays
//       its sound only. The answer is
//       the device id. An alias in use gives 289; a missing file 275; a waveaudio file
//       that is not a RIFF wave, or a file the player cannot read, 296.
//   play <a> [from <ms>] [repeat] [wait]   from the current position; at the end nothing
//       plays until "from"; repeat is for mpegvideo; wait returns when it has played.
//   stop <a> | pause <a>   halt where the medium stands; play and resume go on from there.
//   resume <a>
//   close <a> | close all   a later open starts from the beginning.
//   put <a> window at <x> <y> <w> <h>   the video's place in pixels within its parent.
//   status <a> mode|position|length|ready   mode: "not ready", "playing", "paused",
//       "stopped"; position and length in milliseconds; ready: "true" or "false".
//
// open waits until the medium has loaded and "play ... wait" until it has played; both
// let events other than user input run meanwhile (a timer does not fire again inside
// its own handler, so a handler that sends the command is not re-entered).
// User-interface thread only: from any other thread (the multimedia timer's callback
// among them) every command fails with mcierr::Internal and touches nothing.
// Notification windows are not supported: callbackWindow is ignored and "notify" gives 274.
int mciSendString(const QString& command, QString* returnString = nullptr, qintptr callbackWindow = 0);

}  // namespace plat
