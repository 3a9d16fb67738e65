// Shared by the clock tests: a window holding two analog clocks, the
// platform clock stood still for the test, and the hand tips read back.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "core/datetime.h"
#include "core/library.h"
#include "testing/runtime_fixture.h"
#include "u_analog_clock.h"
#include "ui/desktop.h"
#include "ui/window.h"

namespace clock_testing {

using Tip = std::pair<int, int>;

class w_t_clock : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_clock)

 public:
  w_t_clock() {
    Width = rt::Integer(1400);
    Height = rt::Integer(800);
    rt::ui::Place(uo_clock2, 600, 0, 489, 476);
  }
  u_analog_clock& uo_clock = AddControl<u_analog_clock>("uo_clock");
  u_analog_clock& uo_clock2 = AddControl<u_analog_clock>("uo_clock2");
};

inline Tip Begin(const rt::ui::Line& l) { return {l.BeginX.value(), l.BeginY.value()}; }
inline Tip End(const rt::ui::Line& l) { return {l.EndX.value(), l.EndY.value()}; }

class ClockTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    SetNow(rt::Time(8, 15, 0));
  }
  void TearDown() override {
    rt::Clock::UseSystemTime();
    rt::testing::ScriptedUserTest::TearDown();
  }
  static void SetNow(const rt::Time& t) { rt::Clock::Set(rt::DateTime(rt::Date(2026, 12, 31), t)); }
  // Opens the window; its script runs while the test drives the loop.
  w_t_clock& OpenWindow() {
    rt::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::Open(w, "w_t_clock").value(), 1);
    window_ = rt::Ref<w_t_clock>::FromLife(w.life());
    return *window_;
  }
  static void Draw(u_analog_clock& clock, const rt::Time& t) { clock.TriggerEvent("timer", {rt::Any(t)}); }

  rt::Ref<w_t_clock> window_;
};

}  // namespace clock_testing
