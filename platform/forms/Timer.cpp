/*
 * Drives a QTimer from the stored interval and enabled state: restart() starts or stops it after a
 * change, and tick() passes its timeouts on to the event.
 */
#include "platform/forms/Timer.h"

namespace plat {

Timer::Timer(QWidget* container) : Control(container) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::tick);
  QWidget::setVisible(false);
}

void Timer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  restart();
}

void Timer::setEnabled(bool on) {
  // Setting the same value again must not begin the count anew.
  if (on == enabled_) return;
  enabled_ = on;
  restart();
}

void Timer::restart() {
  // A QTimer with interval 0 would fire without pause, so 0 stops it instead.
  if (enabled_ && interval_ > 0 && !isDetached())
    timer_.start(interval_);
  else
    timer_.stop();
}

void Timer::tick() {
  if (isDetached()) {
    timer_.stop();
    return;
  }
  if (ticking_) return;
  ticking_ = true;
  fireTimer();
  ticking_ = false;
}

void Timer::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* t = qobject_cast<const Timer*>(&other)) {
    interval_ = t->interval_;
    enabled_ = t->enabled_;
    restart();
  }
}

}  // namespace plat
