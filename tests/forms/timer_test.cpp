// Timers: interval changes while running, enabling, interval 0, no nested
// ticks, and no ticks after the form unloaded. Waits are bounded and assert
// only what must happen eventually (or what cannot happen at all).
#include <QElapsedTimer>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

namespace {

class frm_Uhr : public Form {
 public:
  frm_Uhr() : Form("frm_Uhr") {
    Timer1.Timer = [this] {
      ++ticks;
      if (letEventsRun) {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        QTest::qWait(30);  // long enough for further ticks to fall due
        --depth;
      }
    };
  }
  Ctl<Timer> Timer1{this, "Timer1"};
  int ticks = 0;
  bool letEventsRun = false;
  int depth = 0;
  int maxDepth = 0;

 protected:
  void Design() override { Timer1->setInterval(10000); }
};

// Lets events run until the condition holds or two seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 2000) QTest::qWait(5);
  return condition();
}

}  // namespace

TEST_F(FormsTest, ChangingTheIntervalOfARunningTimerRestartsItWithTheNewOne) {
  frm_Uhr f;
  Timer* t = f.Timer1;
  EXPECT_TRUE(t->isRunning());  // runs from the load on, shown or not
  EXPECT_FALSE(t->isVisible());
  // At 10 s no tick could come within the wait; at 10 ms they must.
  t->setInterval(10);
  EXPECT_TRUE(waitFor([&] { return f.ticks >= 3; }));
}

TEST_F(FormsTest, DisabledTimersAndIntervalZeroDoNotTick) {
  frm_Uhr f;
  Timer* t = f.Timer1;
  t->setEnabled(false);
  t->setInterval(5);
  EXPECT_FALSE(t->isRunning());
  QTest::qWait(50);
  EXPECT_EQ(f.ticks, 0);
  t->setEnabled(true);
  EXPECT_TRUE(waitFor([&] { return f.ticks >= 1; }));
  t->setInterval(0);
  EXPECT_FALSE(t->isRunning());
  EXPECT_TRUE(t->Enabled());
  // A disabled form keeps its timers running.
  f.setEnabled(false);
  t->setInterval(5);
  const int before = f.ticks;
  EXPECT_TRUE(waitFor([&] { return f.ticks > before; }));
}

TEST_F(FormsTest, ATimerHandlerThatLetsEventsRunIsNotEnteredAgain) {
  frm_Uhr f;
  f.letEventsRun = true;
  f.Timer1->setInterval(2);
  EXPECT_TRUE(waitFor([&] { return f.ticks >= 3; }));
  EXPECT_EQ(f.maxDepth, 1);
}

TEST_F(FormsTest, UnloadingTheFormStopsItsTimers) {
  frm_Uhr f;
  f.Timer1->setInterval(5);
  ASSERT_TRUE(waitFor([&] { return f.ticks >= 1; }));
  f.Unload();
  const int ticks = f.ticks;
  QTest::qWait(50);
  EXPECT_EQ(f.ticks, ticks);
  EXPECT_FALSE(f.isLoaded());  // a tick's handler would have loaded it again
}
