/*
 * Checks a user object whose window belongs to a system class, here the common controls' month
 * calendar, and the script function send. Opening the window creates the control. A click on a day
 * then travels as a button-up message through MappedEvent to the scripted clicked event, which
 * records its arguments. The clock is fixed in January 2024 so that the days clicked lie in the
 * month shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/user_object.h"
#include "ui/window.h"
#include "win32/common_controls.h"
#include "win32/externals.h"
#include "win32/month_calendar.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

// An external user object of the common controls' calendar class whose
// clicked event is mapped to the left-button-up message.
class u_t_calendar : public ui::UserObject {
  RT_DECLARE_CLASS(u_t_calendar)

 public:
  u_t_calendar() {
    Kind = ui::UserObjectKind::kExternalVisual;
    WindowClass = "sysmonthcal32";
    LibraryName = "COMCTL32.DLL";
    Style = 0x46000004u;
    // In layout units: 1221 * 7 / 32 is 267 pixels across and 584 / 4 is 146 down, the client size
    // the test expects.
    Width = Integer(1221);
    Height = Integer(584);
  }
  Long clicked(ULong flags, Integer x, Integer y) {
    clicks.push_back({flags.value(), x.value(), y.value()});
    return Long(0);
  }
  // Null means that the message raises no event. The name returned has to be the one registered
  // for the class below.
  const char* MappedEvent(uint32_t message) const override { return message == kWmLButtonUp ? "clicked" : nullptr; }
  struct Click {
    uint32_t flags;
    int x, y;
  };
  std::vector<Click> clicks;
};
RT_DEFINE_CLASS(u_t_calendar, "userobject") { c.Event("clicked", &u_t_calendar::clicked); }

class w_t_calendar : public ui::Window {
  RT_DECLARE_CLASS(w_t_calendar)

 public:
  // The control is added while the window is constructed, so it already exists when Open creates
  // the windows.
  u_t_calendar& uo_cal = AddControl<u_t_calendar>("uo_cal");
};
RT_DEFINE_CLASS(w_t_calendar, "window") {}

class ExternalUserObjects : public testing::RuntimeTest {
 protected:
  void SetUp() override { Clock::Set(DateTime(Date(2024, 1, 31), Time(9, 0, 0))); }
  void TearDown() override {
    Clock::UseSystemTime();
    testing::RuntimeTest::TearDown();
  }
};

TEST_F(ExternalUserObjects, AnExternalObjectsWindowIsOfItsSystemClassAndRaisesItsMappedEvent) {
  Ref<w_t_calendar> w;
  ASSERT_EQ(ui::Open(w).value(), 1);
  const Handle h = HandleOf(w->uo_cal);
  ASSERT_NE(MonthCalendarOf(h), nullptr);  // comctl32's classes registered on first use
  // The object's own style bits are kept as given, and being visible adds kWsVisible.
  EXPECT_EQ(static_cast<uint32_t>(GetWindowLong(h, kGwlStyle)), 0x46000004u | kWsVisible);
  EXPECT_EQ(GetParent(h), HandleOf(*w));
  Rect r;
  ASSERT_TRUE(GetClientRect(h, &r));
  EXPECT_EQ(r, (Rect{0, 0, 267, 146}));
  Rect min;
  SendMessage(h, kMcmGetMinReqRect, 0, MessageParam::Native(min));
  EXPECT_EQ(min.right, 202);  // with week numbers

  ASSERT_TRUE(ClickCalendarDay(h, Date(2024, 1, 12)));
  ASSERT_EQ(w->uo_cal.clicks.size(), 1u);  // once, on the release
  // The middle of the cell, (160, 66) in pixels, in layout units.
  EXPECT_EQ(MonthCalendarOf(h)->CellOf(Date(2024, 1, 12)), (Rect{148, 58, 172, 74}));
  // The cell's middle is ((148 + 172) / 2, (58 + 74) / 2) = (160, 66). In layout units that is 160
  // * 32 / 7 = 731, rounded down, and 66 * 4 = 264.
  EXPECT_EQ(w->uo_cal.clicks[0].x, 731);
  EXPECT_EQ(w->uo_cal.clicks[0].y, 264);
  EXPECT_EQ(MonthCalendarOf(h)->selection_start(), Date(2024, 1, 12));
  // Other messages raise nothing.
  SendMessage(h, kWmLButtonDown, 1, MakeLParam(10, 10));
  EXPECT_EQ(w->uo_cal.clicks.size(), 1u);
}

TEST_F(ExternalUserObjects, SendByNameHandsTextsAndRecordsToTheClass) {
  DeclareExternals();
  // The windows here are created directly, so the class has to be registered first.
  ASSERT_TRUE(InitCommonControlsEx(kIccDateClasses));
  const Handle owner = CreateWindowEx(0, kMonthCalClass, 0, 0, 0, 10, 10, 0, 0, 0, 0);
  // For this child window the argument after the parent is its control id, 5, which the next check
  // reads back.
  const Handle cal = CreateWindowEx(0, kMonthCalClass, kWsChild, 0, 0, 10, 10, owner, 5, 0, 0);
  EXPECT_EQ(GetWindowLong(cal, kGwlId), 5);
  EXPECT_EQ(GetWindowLong(owner, kGwlId), 0);
  std::vector<Any> args = {Long(static_cast<int32_t>(cal)), ULong(kMcmSetColor), Long(1), Long(0x0000FF)};
  runtime().CallGlobal("send", args);
  std::vector<Any> get = {Long(static_cast<int32_t>(cal)), ULong(kMcmGetColor), Long(1), Long(0)};
  EXPECT_EQ(runtime().CallGlobal("send", get).as<Long>().value(), 0x0000FF);
  // The message wants a record to fill. A text in its place must give 0, as must the null window
  // handle below.
  std::vector<Any> text = {Long(static_cast<int32_t>(cal)), ULong(kMcmGetCurSel), Long(0), String("no record")};
  EXPECT_EQ(runtime().CallGlobal("send", text).as<Long>().value(), 0);
  std::vector<Any> none = {Long(0), ULong(kMcmGetColor), Long(1), Long(0)};
  EXPECT_EQ(runtime().CallGlobal("send", none).as<Long>().value(), 0);
}

}  // namespace
}  // namespace rt::win32
