// VB's Timer control: fires its Timer event every Interval milliseconds while
// Enabled (Interval 0 stops it). Changing Interval or enabling it starts the
// count anew. Precise timing (Qt::PreciseTimer) for the 10 ms repeats. A tick
// that comes while the previous Timer handler still runs (it let events run)
// is skipped, so a handler never runs inside itself. Never visible; it
// stops when its form unloads.
#pragma once

#include <QTimer>

#include "platform/forms/Control.h"

namespace plat {

class Timer : public Control {
  Q_OBJECT

 public:
  explicit Timer(QWidget* container = nullptr);

  int Interval() const { return interval_; }
  void setInterval(int ms);
  // The timer's own Enabled (not the widget's: a disabled form keeps its timers running).
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isRunning() const { return timer_.isActive(); }

  void setVisible(bool) override { QWidget::setVisible(false); }
  void copyFrom(const Control& other) override;

 private:
  void restart();
  void tick();

  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
  bool ticking_ = false;
};

}  // namespace plat
