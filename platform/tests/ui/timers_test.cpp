/*
 * Tests window timers and timing objects on a clock the tests move by hand. The fixture freezes
 * the clock at a fixed time, and Advance delivers the ticks that fall due before it returns, so no
 * test waits. Handlers write to the journal, which the tests count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/library.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desktop.h"
#include "ui/timers.h"

namespace rt::ui {
namespace {

using testing::Journal;
using testing::Note;

class w_t_clock : public Window {
  RT_DECLARE_CLASS(w_t_clock)

 public:
  Long timer() override {
    Note("window tick");
    // Stops the timer from inside its own handler. The default stop_after of -1 never matches,
    // since ticks only counts up from 0.
    if (++ticks == stop_after) Timer(Double(0.0));
    return Long(0);
  }
  int ticks = 0;
  int stop_after = -1;
};
RT_DEFINE_CLASS(w_t_clock, "window") {}

class n_t_timing : public Timing {
  RT_DECLARE_CLASS(n_t_timing)

 public:
  Long timer() override {
    Note("timing tick");
    return Long(0);
  }
};
RT_DEFINE_CLASS(n_t_timing, "timing") {}

class TimersTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Clock::Set(DateTime(Date(2026, 5, 1), Time(9, 0, 0)));
  }
  // The clock is global, so it goes back to system time before the next test.
  void TearDown() override {
    Clock::UseSystemTime();
    UiTest::TearDown();
  }
  // The clock moves in whole microseconds: 0.5 seconds becomes 500000.
  static void Advance(double seconds) { Clock::Advance(static_cast<int64_t>(seconds * 1e6)); }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
  }
};

TEST_F(TimersTest, WindowTimersTickOncePerIntervalOfTheClockUntilStopped) {
  Ref<w_t_clock> w;
  Open(w);
  EXPECT_EQ(w->Timer(Double(1.0)).value(), 1);
  struct Step {
    double advance;
    int ticks;
  };
  // Running totals are 0.5, 1.0, 3.5, 3.9 and 4.0 seconds. The 2.5 second step crosses two whole
  // seconds and so delivers two ticks in one call.
  for (const Step& s : std::vector<Step>{{0.5, 0}, {0.5, 1}, {2.5, 3}, {0.4, 3}, {0.1, 4}}) {
    Advance(s.advance);
    EXPECT_EQ(w->ticks, s.ticks) << s.advance;
  }
  w->Timer(Double(0.0));
  Advance(5);
  EXPECT_EQ(w->ticks, 4);
  EXPECT_EQ(w->Timer(Double(-1.0)).value(), -1);

  // A handler that stops its timer ends the ticks still due.
  w->stop_after = 6;
  w->Timer(Double(1.0));
  // Ten ticks would fall due, but the handler stops the timer at the second, when the total goes
  // from 4 to 6.
  Advance(10);
  EXPECT_EQ(w->ticks, 6);

  // A clock set back starts the interval again; a closed window ticks no more.
  w->Timer(Double(1.0));
  Clock::Set(DateTime(Date(2026, 5, 1), Time(8, 0, 0)));
  Advance(0.9);
  EXPECT_EQ(w->ticks, 6);
  Advance(0.2);
  EXPECT_EQ(w->ticks, 7);
  Close(*w);
  Advance(5);
  // Counted in the journal, which does not depend on the closed window.
  EXPECT_EQ(Count("window tick"), 7);
}

TEST_F(TimersTest, TimingObjectsRecurUntilStopAndAreDroppedWhenDestroyed) {
  Ref<PowerObject> t = runtime().Create("n_t_timing");
  Timing& timing = Deref<Timing>(t);
  // A zero interval is refused here, whereas for a window's Timer it means stop.
  EXPECT_EQ(timing.Start(Double(0.0)).value(), -1);
  EXPECT_EQ(timing.Stop().value(), -1);
  EXPECT_EQ(timing.Start(Double(0.5)).value(), 1);
  EXPECT_TRUE(timing.Running().value());
  EXPECT_EQ(timing.Interval().value(), 0.5);
  // Ticks fall at 0.5 and 1.0; the remaining 0.2 seconds is short of a third.
  Advance(1.2);
  EXPECT_EQ(Count("timing tick"), 2);
  EXPECT_EQ(timing.Stop().value(), 1);
  Advance(3);
  EXPECT_EQ(Count("timing tick"), 2);
  timing.Start(Double(1.0));
  // Destroyed while still running: the pending timer must go with the object.
  runtime().Destroy(t);
  Advance(3);
  EXPECT_EQ(Count("timing tick"), 2);
  // By name, as a script starts it.
  Ref<PowerObject> other = runtime().Create("n_t_timing");
  other->Call("start", {Double(2.0)});
  Advance(4);
  EXPECT_EQ(Count("timing tick"), 4);
  EXPECT_EQ(other->GetProperty("running").as<Boolean>().value(), true);
}

}  // namespace
}  // namespace rt::ui
