/*
 * Checks a month calendar wrapper against real window handles below the fixture's parent window.
 * Several tests follow the handle through its life: creation, adoption of another window, sharing
 * by a copy, and destruction, after which the object answers -1 until it creates again. Another
 * converts between datetimes and the systemtime structure, which needs no window. The last one
 * goes through the runtime by class name, where by-reference results come back in the argument
 * vector.
 */
#include "nvo_comctl_monthcal.h"

#include <gtest/gtest.h>

#include <vector>

#include "date_controls_fixture.h"
#include "win32/month_calendar.h"

namespace {

using rt::Boolean;
using rt::DateTime;
using rt::Long;
using rt::win32::Rect;
using St = nvo_comctl_monthcal::systemtime;

class MonthCalWrapperTest : public ctlkit::testing::DateControlsTest {};

TEST_F(MonthCalWrapperTest, CreatesOneWindowAtItsPlaceWithTheMinimumSize) {
  nvo_comctl_monthcal cal;
  EXPECT_EQ(cal.ilhandle, Long(-1));
  const Long h = cal.of_create(parent, Long(4), Long(30), Long(40));
  ASSERT_NE(h, Long(0));
  // While a window is held, another create answers its handle and ignores the new arguments; the
  // rectangle below is still at 30, 40.
  EXPECT_EQ(cal.of_create(parent, Long(0), Long(0), Long(0)), h);
  EXPECT_EQ(cal.of_gethandle(), h);
  EXPECT_EQ(PlaceOf(h), (Rect{30, 40, 30 + 202, 40 + 156}));
  const auto window = static_cast<rt::win32::Handle>(h.value());
  // The caller passed only style 4, so the bits 0x50000000 are added during creation.
  EXPECT_EQ(rt::win32::GetWindowLong(window, rt::win32::kGwlStyle), 0x50000004);
  EXPECT_EQ(rt::win32::GetWindowLong(window, rt::win32::kGwlId), 100);
  // Starting from 9 shows that the zeros for left and top are really written by the call.
  Long l = 9, t = 9, r = 9, b = 9;
  EXPECT_EQ(cal.of_getminreqrect(l, t, r, b), Boolean(true));
  EXPECT_EQ(std::vector<int32_t>({l.value(), t.value(), r.value(), b.value()}), std::vector<int32_t>({0, 0, 202, 156}));
}

TEST_F(MonthCalWrapperTest, FailuresAndTheStatesWithoutAWindow) {
  nvo_comctl_monthcal cal;
  EXPECT_EQ(cal.of_create(Long(0), Long(0), Long(1), Long(1)), Long(0));  // a child needs a parent
  EXPECT_EQ(cal.of_gethandle(), Long(-1));
  EXPECT_EQ(cal.of_create(Long(0x7777), Long(0), Long(1), Long(1)), Long(0));
  Long l = 5, t = 5, r = 5, b = 5;
  // Without a window the call fails but still writes its arguments: the fives become zeros.
  EXPECT_EQ(cal.of_getminreqrect(l, t, r, b), Boolean(false));
  EXPECT_EQ(std::vector<int32_t>({l.value(), t.value(), r.value(), b.value()}), std::vector<int32_t>({0, 0, 0, 0}));
  EXPECT_EQ(cal.of_destroy(), Boolean(true));

  const Long first = cal.of_create(parent, Long(0), Long(0), Long(0));
  EXPECT_EQ(cal.of_destroy(), Boolean(true));
  // After a destroy the getter answers -1 while ilhandle keeps the old number, so the field alone
  // does not tell whether a window exists.
  EXPECT_EQ(cal.of_gethandle(), Long(-1));
  EXPECT_EQ(cal.ilhandle, first);  // kept
  const Long second = cal.of_create(parent, Long(0), Long(0), Long(0));
  EXPECT_NE(second, Long(0));
  EXPECT_NE(second, first);
}

TEST_F(MonthCalWrapperTest, AdoptingAHandle) {
  nvo_comctl_monthcal cal, other;
  const Long held = cal.of_create(parent, Long(0), Long(0), Long(0));
  const Long next = other.of_create(parent, Long(0), Long(0), Long(0));
  cal.of_sethandle(Long(0x7777));  // no window: nothing changes
  EXPECT_EQ(cal.of_gethandle(), held);
  cal.of_sethandle(held);  // the same handle: the window stays
  EXPECT_EQ(cal.of_gethandle(), held);
  cal.of_sethandle(next);  // another window: the one held goes
  EXPECT_EQ(cal.of_gethandle(), next);
  EXPECT_EQ(cal.iswindow(held), Boolean(false));
}

TEST_F(MonthCalWrapperTest, ACopyDrivesTheSameWindow) {
  nvo_comctl_monthcal cal;
  const Long h = cal.of_create(parent, Long(0), Long(0), Long(0));
  // The copy takes over the handle and creates no window of its own, so a destroy through either
  // object ends the window for both.
  nvo_comctl_monthcal copy = cal;
  EXPECT_EQ(copy.of_gethandle(), h);
  EXPECT_EQ(copy.of_setcursel(At(2024, 1, 5)), Boolean(true));
  EXPECT_EQ(cal.of_getcursel(), At(2024, 1, 5));
  EXPECT_EQ(copy.of_destroy(), Boolean(true));
  EXPECT_EQ(cal.of_gethandle(), Long(-1));
}

TEST_F(MonthCalWrapperTest, ConvertsBetweenDatetimesAndSystemTimes) {
  nvo_comctl_monthcal cal;
  St st;
  // Set beforehand to show that both fields are overwritten. The weekday comes back as 0 although
  // 29 February 2024 was a Thursday, so it is not computed.
  st.wdayofweek = 5u;
  st.wmilliseconds = 999u;
  cal.of_getsystemtime(At(2024, 2, 29, 13, 45, 30), st);
  const std::vector<uint32_t> fields = {st.wyear.value(),   st.wmonth.value(),  st.wdayofweek.value(),
                                        st.wday.value(),    st.whour.value(),   st.wminute.value(),
                                        st.wsecond.value(), st.wmilliseconds.value()};
  EXPECT_EQ(fields, (std::vector<uint32_t>{2024, 2, 0, 29, 13, 45, 30, 0}));
  EXPECT_EQ(cal.of_getdatetime(st), At(2024, 2, 29, 13, 45, 30));
  struct Case {
    uint32_t year, month, day, hour, dayofweek, ms;
    DateTime expected;
  };
  // Date and time fall back separately. 29 February 2023 does not exist, so the date becomes
  // 1900-01-01 while 13:45:30 stays; month 13 with hour 25 loses both; year 70000 loses only the
  // date. Weekday 3 and 500 milliseconds in the first case have no effect.
  for (const Case& c : std::vector<Case>{{2024, 2, 29, 13, 3, 500, At(2024, 2, 29, 13, 45, 30)},
                                         {2023, 2, 29, 13, 0, 0, At(1900, 1, 1, 13, 45, 30)},
                                         {2024, 13, 1, 25, 0, 0, At(1900, 1, 1)},
                                         {70000, 1, 1, 0, 0, 0, At(1900, 1, 1, 0, 45, 30)}}) {
    St in;
    in.wyear = c.year;
    in.wmonth = c.month;
    in.wday = c.day;
    in.whour = c.hour;
    in.wminute = 45u;
    in.wsecond = 30u;
    in.wdayofweek = c.dayofweek;
    in.wmilliseconds = c.ms;
    if (c.hour > 23) in.wminute = 0u, in.wsecond = 0u;
    EXPECT_EQ(cal.of_getdatetime(in), c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
  St null_field;
  // One null field is enough to make the whole result null.
  null_field.wday = rt::ULong::Null();
  EXPECT_TRUE(cal.of_getdatetime(null_field).IsNull());
  // The structure still holds 2024 and 29 from the first conversion, so the zeros below prove that
  // a null datetime clears it.
  cal.of_getsystemtime(DateTime::Null(), st);
  EXPECT_EQ(st.wyear, rt::ULong(0u));
  EXPECT_EQ(st.wday, rt::ULong(0u));
}

TEST_F(MonthCalWrapperTest, ReachableByNameWithItsByReferenceArguments) {
  rt::Ref<rt::PowerObject> cal = runtime().Create("nvo_comctl_monthcal");
  ASSERT_TRUE(cal);
  EXPECT_EQ(cal->GetProperty("ilhandle").as<Long>(), Long(-1));
  EXPECT_EQ(cal->GetProperty("mcht_titlebtnprev").as<Long>(), Long(0x02010003));
  EXPECT_EQ(cal->GetProperty("mcm_setmonthdelta").as<Long>(), Long(0x1014));
  const Long h = cal->Call("of_create", {parent, Long(0), Long(1), Long(2)}).as<Long>();
  EXPECT_NE(h, Long(0));
  std::vector<rt::Any> rect = {Long(0), Long(0), Long(0), Long(0)};
  EXPECT_EQ(cal->Call("of_getminreqrect", rect).as<Boolean>(), Boolean(true));
  // With style 0 the minimum width is 180, against 202 with style 4 in the first test; the height
  // is 156 in both.
  EXPECT_EQ(rect[2].as<Long>(), Long(180));
  EXPECT_EQ(rect[3].as<Long>(), Long(156));
  EXPECT_EQ(cal->Call("of_hittest").as<Long>(), Long(0x20001));
}

}  // namespace
