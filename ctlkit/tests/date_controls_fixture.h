// Shared by the tests of the calendar and date-time picker classes: the
// ctlkit library loaded, the clock standing at 2024-01-31 10:20:30 and a
// parent window for the controls the wrappers create.
#pragma once

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "win32/window_manager.h"

namespace ctlkit::testing {

class DateControlsTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    rt::testing::LoadLibraries({"ctlkit"});
    rt::Clock::Set(rt::DateTime(rt::Date(2024, 1, 31), rt::Time(10, 20, 30)));
    rt::win32::RegisterWindowClass("t_date_parent", rt::win32::MessageTable<rt::win32::WindowModel>());
    parent = rt::Long(static_cast<int32_t>(rt::win32::CreateWindowEx(0, "t_date_parent", 0, 0, 0, 640, 480, 0, 0, 0, 0)));
  }
  void TearDown() override {
    rt::Clock::UseSystemTime();
    rt::testing::RuntimeTest::TearDown();
  }
  static rt::DateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return rt::DateTime(rt::Date(y, m, d), rt::Time(h, mi, s));
  }
  // Where a child window lies in its parent's client area.
  static rt::win32::Rect PlaceOf(const rt::Long& h) {
    const rt::win32::WindowRecord* w = rt::win32::FindWindowRecord(static_cast<rt::win32::Handle>(h.value()));
    return w ? w->rect : rt::win32::Rect{};
  }
  rt::Long parent = 0;
};

}  // namespace ctlkit::testing
