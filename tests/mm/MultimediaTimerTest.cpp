// The multimedia timer: ticks on its own thread until it is killed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/mm/Mci.h"
#include "platform/mm/MultimediaTimer.h"
#include "platform/mm/WaveSound.h"

using namespace plat;
using namespace std::chrono_literals;

namespace {
// Runs real timers through timeSetEvent and timeKillEvent and checks how often their callbacks
// arrive. Each test keeps a Ticks on its stack and passes its address as the user value; the
// callback casts it back and records counts and results there, while the test thread polls them,
// mostly through waitFor. The fields are atomic because both threads touch them, and start values
// such as 99 or -1 mean that no result has been written yet. The Ticks must outlive its timer, or
// a late tick would write to a dead stack frame.
struct Ticks {
  std::atomic<int> count{0};
  std::atomic<quint32> id{0};
  std::atomic<int> killAt{-1};  // the tick on which the callback kills its own timer
  std::atomic<quint32> killResult{99};
  std::atomic<int> mciResult{-1};
  std::atomic<int> soundResult{-1};
};

void countTick(quint32 timerId, quintptr user) {
  auto& ticks = *reinterpret_cast<Ticks*>(user);
  const int n = ++ticks.count;
  // The count starts at 1 here, so the default killAt of -1 is not met and the timer runs on; with
  // killAt 3 the third tick kills it.
  if (n == ticks.killAt) ticks.killResult = timeKillEvent(timerId);
}

void tryMediaTick(quint32 timerId, quintptr user) {
  auto& ticks = *reinterpret_cast<Ticks*>(user);
  (void)timerId;
  if (ticks.count++ > 0) return;
  ticks.mciResult = mciSendString("close all");
  // Written after mciResult, so a test that sees soundResult change can read both.
  ticks.soundResult = sndPlaySound(QString("/nonexistent.wav"), SND_ASYNC) ? 1 : 0;
}

// Waits, bounded, until pred holds.
template <typename Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit = 5000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so one that already holds succeeds at once.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(MultimediaTimer, PeriodicTicksUntilKilled) {
  Ticks ticks;
  const quint32 id = timeSetEvent(8, 0, countTick, quintptr(&ticks), TIME_PERIODIC);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(waitFor([&] { return ticks.count >= 20; }));
  EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
  // Read after the kill has returned; the 60 ms that follow span seven periods of 8 ms, so a timer
  // still running would show.
  const int atKill = ticks.count;
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(ticks.count, atKill);
  EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST(MultimediaTimer, OneShotFiresOnce) {
  Ticks ticks;
  const quint32 id = timeSetEvent(5, 0, countTick, quintptr(&ticks), TIME_ONESHOT);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(waitFor([&] { return ticks.count >= 1; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ticks.count, 1);
  // A one-shot timer gives up its id by itself once it has fired.
  EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST(MultimediaTimer, KillFromInsideTheCallbackEndsItWithoutDeadlock) {
  Ticks ticks;
  // Set before the timer starts, because the callback reads it on another thread.
  ticks.killAt = 3;
  const quint32 id = timeSetEvent(2, 0, countTick, quintptr(&ticks), TIME_PERIODIC);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(waitFor([&] { return ticks.killResult != 99u; }));
  EXPECT_EQ(ticks.killResult, TIMERR_NOERROR);
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(ticks.count, 3);
  EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST(MultimediaTimer, SeveralTimersRunSideBySide) {
  Ticks a, b;
  const quint32 ida = timeSetEvent(3, 0, countTick, quintptr(&a), TIME_PERIODIC);
  const quint32 idb = timeSetEvent(4, 0, countTick, quintptr(&b), TIME_PERIODIC);
  ASSERT_NE(ida, 0u);
  ASSERT_NE(idb, ida);
  EXPECT_TRUE(waitFor([&] { return a.count >= 5 && b.count >= 5; }));
  EXPECT_EQ(timeKillEvent(ida), TIMERR_NOERROR);
  const int bBefore = b.count;
  EXPECT_TRUE(waitFor([&] { return b.count > bBefore; }));
  EXPECT_EQ(timeKillEvent(idb), TIMERR_NOERROR);
}

TEST(MultimediaTimer, RefusesBadArguments) {
  Ticks ticks;
  EXPECT_EQ(timeSetEvent(0, 0, countTick, quintptr(&ticks), TIME_PERIODIC), 0u);
  EXPECT_EQ(timeSetEvent(1000001, 0, countTick, quintptr(&ticks), TIME_PERIODIC), 0u);
  EXPECT_EQ(timeSetEvent(8, 0, nullptr, 0, TIME_PERIODIC), 0u);
  EXPECT_EQ(timeSetEvent(8, 0, countTick, quintptr(&ticks), 0x0010), 0u);
  EXPECT_EQ(timeKillEvent(0), MMSYSERR_INVALPARAM);
  // Gives a timer that started despite the returned 0 time to tick and be noticed.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(ticks.count, 0);
}

TEST(MultimediaTimer, MediaCallsAreRefusedOnTheTimerThread) {
  Ticks ticks;
  const quint32 id = timeSetEvent(1, 0, tryMediaTick, quintptr(&ticks), TIME_ONESHOT);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(waitFor([&] { return ticks.soundResult != -1; }));
  EXPECT_EQ(ticks.mciResult, mcierr::Internal);
  EXPECT_EQ(ticks.soundResult, 0);
}
}  // namespace
