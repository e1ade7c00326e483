// The multimedia timer in the manner of timeSetEvent: a callback at precise
// millisecond intervals on a thread of its own, paced by the steady clock.
#pragma once

#include <QtGlobal>

namespace plat {

constexpr quint32 TIME_ONESHOT = 0x0000;
constexpr quint32 TIME_PERIODIC = 0x0001;
constexpr quint32 TIMERR_NOERROR = 0;
constexpr quint32 MMSYSERR_INVALPARAM = 11;

// Runs on the timer's own thread, the only code of the program outside the
// user-interface thread: it may touch atomics and nothing else (no Qt object, no
// widget, no mciSendString or sndPlaySound, which refuse to work there), and must
// return at once.
using TimerCallback = void (*)(quint32 timerId, quintptr user);

// Calls callback(id, user) after delayMs and, with TIME_PERIODIC, every delayMs from
// then on, on a fixed schedule that does not drift; a tick that comes late is not
// repeated. resolutionMs is accepted and ignored: ticks are as precise as the system
// can sleep. Returns the timer's id, or 0 for a delay outside 1 to 1000000 ms, no
// callback or an unknown flag.
quint32 timeSetEvent(quint32 delayMs, quint32 resolutionMs, TimerCallback callback, quintptr user,
                     quint32 flags);

// Ends the timer. Once it returns no further call starts and none is running, except
// when called from inside the callback itself, which then finishes first. Returns
// TIMERR_NOERROR, or MMSYSERR_INVALPARAM for an id that is not running (a one-shot
// timer that has fired included).
quint32 timeKillEvent(quint32 timerId);

}  // namespace plat
