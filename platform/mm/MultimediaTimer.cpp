/*
 * Gives each timer its own thread, which sleeps until the next due time and then calls back. A
 * registry maps ids to threads; its mutex guards the map, while each timer's own mutex guards the
 * stop flag. An entry leaves the map either through a kill, which joins the thread, or when a
 * one-shot timer retires itself.
 */
#include "platform/mm/MultimediaTimer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace plat {
namespace {
using Clock = std::chrono::steady_clock;

struct TimerState {
  quint32 id = 0;
  std::chrono::milliseconds period{};
  bool periodic = false;
  TimerCallback callback = nullptr;
  quintptr user = 0;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
};

struct RunningTimer {
  std::shared_ptr<TimerState> state;
  std::thread thread;
};

class TimerRegistry {
 public:
  quint32 start(std::shared_ptr<TimerState> state);
  quint32 kill(quint32 id);
  // A one-shot timer's thread hands itself back when it has fired.
  void retire(const std::shared_ptr<TimerState>& state);

 private:
  std::mutex mutex_;
  std::unordered_map<quint32, RunningTimer> timers_;
  quint32 lastId_ = 0;
};

// Never destroyed: a timer thread may still retire while the program exits.
TimerRegistry& registry() {
  static auto* instance = new TimerRegistry;
  return *instance;
}

void runTimer(const std::shared_ptr<TimerState>& state) {
  auto next = Clock::now() + state->period;
  std::unique_lock lock(state->mutex);
  for (;;) {
    if (state->wake.wait_until(lock, next, [&] { return state->stopping; })) return;
    // The callback may kill its own timer, which locks this same mutex; holding it here would
    // deadlock.
    lock.unlock();
    state->callback(state->id, state->user);
    lock.lock();
    if (!state->periodic) break;
    next += state->period;
    // With a period of 10 and next now 110, a clock at 118 still fires at once and keeps the
    // schedule, but at 125 the schedule restarts from 125.
    if (const auto now = Clock::now(); next + state->period < now) next = now;  // fell behind: no burst
  }
  lock.unlock();
  registry().retire(state);
}

quint32 TimerRegistry::start(std::shared_ptr<TimerState> state) {
  std::lock_guard lock(mutex_);
  do {
    ++lastId_;
  } while (lastId_ == 0 || timers_.count(lastId_));
  state->id = lastId_;
  RunningTimer& timer = timers_[lastId_];
  timer.state = state;
  // Started under mutex_, so a timer that fires at once cannot retire before its thread is stored.
  timer.thread = std::thread(runTimer, state);
  return lastId_;
}

quint32 TimerRegistry::kill(quint32 id) {
  RunningTimer timer;
  {
    std::lock_guard lock(mutex_);
    const auto it = timers_.find(id);
    if (it == timers_.end()) return MMSYSERR_INVALPARAM;
    // Taken out of the map first, so the join below runs without mutex_, which a retiring thread
    // needs.
    timer = std::move(it->second);
    timers_.erase(it);
  }
  {
    std::lock_guard lock(timer.state->mutex);
    // Set under the timer's mutex so the wake-up cannot slip in between the thread's check and its
    // sleep.
    timer.state->stopping = true;
  }
  timer.state->wake.notify_all();
  if (timer.thread.get_id() == std::this_thread::get_id())
    timer.thread.detach();  // killed by its own callback
  else
    timer.thread.join();
  return TIMERR_NOERROR;
}

void TimerRegistry::retire(const std::shared_ptr<TimerState>& state) {
  std::lock_guard lock(mutex_);
  const auto it = timers_.find(state->id);
  // The state is compared as well because the id may have been given out again.
  if (it == timers_.end() || it->second.state != state) return;  // being killed: the killer joins
  it->second.thread.detach();
  timers_.erase(it);
}
}  // namespace

quint32 timeSetEvent(quint32 delayMs, quint32 /*resolutionMs*/, TimerCallback callback, quintptr user,
                     quint32 flags) {
  if (delayMs < 1 || delayMs > 1000000 || !callback || (flags & ~TIME_PERIODIC)) return 0;
  auto state = std::make_shared<TimerState>();
  state->period = std::chrono::milliseconds(delayMs);
  state->periodic = flags & TIME_PERIODIC;
  state->callback = callback;
  state->user = user;
  return registry().start(std::move(state));
}

quint32 timeKillEvent(quint32 timerId) { return registry().kill(timerId); }

}  // namespace plat
