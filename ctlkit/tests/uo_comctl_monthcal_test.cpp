/*
 * Checks a calendar control that sits on a test window and hands callers its calendar object. The
 * scripted descendant turns a click into an entry of Clicks(), holding the event's first argument
 * and the selection read at that moment; SetUp empties that shared list before it opens a fresh
 * window. The tests then act from both sides, through objects fetched with of_getmonthcal and
 * through the window handle, and compare what each side sees.
 */
#include "uo_comctl_monthcal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "date_controls_fixture.h"
#include "ui/desktop.h"
#include "win32/month_calendar.h"

namespace {

using rt::Boolean;
using rt::Long;

// A calendar placed on a window, its clicked event scripted by name as
// the drop-downs do it.
class w_t_with_calendar : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_with_calendar)

 public:
  rt::ui::WindowObject& uo_month = AddControl("uo_month", "u_t_scripted_monthcal");
};
RT_DEFINE_CLASS(w_t_with_calendar, "window") {}

std::vector<std::string>& Clicks() {
  static std::vector<std::string> clicks;
  return clicks;
}

RT_DESCENDANT("u_t_scripted_monthcal", "uo_comctl_monthcal", [](rt::ScriptClassBuilder& c) {
  c.ExtendEvent("clicked", [](rt::PowerObject& self, std::vector<rt::Any>& args) {
    // The selection is fetched anew inside the event, so the entry shows whether it had already
    // moved when clicked was raised.
    nvo_comctl_monthcal cal;
    dynamic_cast<uo_comctl_monthcal&>(self).of_getmonthcal(cal);
    Clicks().push_back(std::to_string(args[0].as<rt::ULong>().value()) + " " +
                       rt::ToString(rt::Any(cal.of_getcursel()), rt::String("yyyy/mm/dd")).str());
    return rt::Any(Long(0));
  });
})

class MonthCalHostTest : public ctlkit::testing::DateControlsTest {
 protected:
  void SetUp() override {
    DateControlsTest::SetUp();
    Clicks().clear();
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
  }
  uo_comctl_monthcal& Host() { return dynamic_cast<uo_comctl_monthcal&>(w->uo_month); }
  Long HandleOfHost() { return rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(Host())); }
  rt::Ref<w_t_with_calendar> w;
};

TEST_F(MonthCalHostTest, TheControlIsAnExternalCalendarOfItsClass) {
  uo_comctl_monthcal fresh;  // not constructed: no window yet
  // Without construction there is no window, and the handle stands at -1, the same value that a
  // calendar fetched after of_destroy answers.
  EXPECT_EQ(fresh.iuomonthcal.ilhandle, Long(-1));
  struct Case {
    const char* property;
    rt::Any value;
  };
  for (const Case& c : std::vector<Case>{{"classname", rt::String("sysmonthcal32")},
                                         {"libraryname", rt::String("comctl32.dll")},
                                         {"style", rt::ULong(0x46000000u)},
                                         {"width", rt::Integer(1221)},
                                         {"height", rt::Integer(584)},
                                         {"backcolor", Long(0)}}) {
    // Both sides are turned into text, so values of different types can share one table.
    EXPECT_EQ(rt::ToString(fresh.GetProperty(c.property)), rt::ToString(c.value)) << c.property;
  }
}

TEST_F(MonthCalHostTest, HandsOutCopiesBoundToItsOwnWindow) {
  nvo_comctl_monthcal first, second;
  Host().of_getmonthcal(first);
  EXPECT_EQ(first.of_gethandle(), HandleOfHost());
  EXPECT_NE(rt::win32::MonthCalendarOf(static_cast<rt::win32::Handle>(HandleOfHost().value())), nullptr);
  EXPECT_EQ(first.of_setcursel(At(2024, 1, 9)), Boolean(true));
  Host().of_getmonthcal(second);
  // A date set through the first object is read back through the second: both act on one window,
  // though they are separate objects.
  EXPECT_EQ(second.of_getcursel(), At(2024, 1, 9));
  // By name, as the application reaches it.
  std::vector<rt::Any> args = {rt::Any()};
  Host().Call("of_getmonthcal", args);
  EXPECT_EQ(rt::ArgTraits<nvo_comctl_monthcal>::From(args[0]).of_gethandle(), HandleOfHost());
}

TEST_F(MonthCalHostTest, AClickOnADayRaisesClickedOnceAfterTheSelectionMoved) {
  ASSERT_TRUE(rt::win32::ClickCalendarDay(static_cast<rt::win32::Handle>(HandleOfHost().value()), rt::Date(2024, 1, 20)));
  EXPECT_EQ(Clicks(), std::vector<std::string>{"0 2024/01/20"});
  nvo_comctl_monthcal cal;
  Host().of_getmonthcal(cal);
  EXPECT_EQ(cal.of_getcursel(), At(2024, 1, 20));
}

TEST_F(MonthCalHostTest, DestroyingTheWindowThroughACopyLeavesTheControlWithoutACalendar) {
  nvo_comctl_monthcal cal;
  Host().of_getmonthcal(cal);
  EXPECT_EQ(cal.of_destroy(), Boolean(true));
  nvo_comctl_monthcal later;
  Host().of_getmonthcal(later);
  // After the destroy, fetching still works, but the object it fills has a null selection and the
  // handle -1.
  EXPECT_TRUE(later.of_getcursel().IsNull());
  EXPECT_EQ(later.of_gethandle(), Long(-1));
}

}  // namespace
