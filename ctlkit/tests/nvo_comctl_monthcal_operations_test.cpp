#include <gtest/gtest.h>

#include <vector>

#include "date_controls_fixture.h"
#include "nvo_comctl_monthcal.h"

namespace {

using rt::Boolean;
using rt::DateTime;
using rt::Long;

class MonthCalOperationsTest : public ctlkit::testing::DateControlsTest {
 protected:
  nvo_comctl_monthcal Made(int32_t style = 0) {
    nvo_comctl_monthcal cal;
    cal.of_create(parent, Long(style), Long(0), Long(0));
    return cal;
  }
};

TEST_F(MonthCalOperationsTest, TheSelectedDayTravelsAsADate) {
  nvo_comctl_monthcal cal = Made();
  EXPECT_EQ(cal.of_getcursel(), At(2024, 1, 31));  // today, the time of day 0
  EXPECT_EQ(cal.of_setcursel(At(2024, 3, 5, 10, 20, 30)), Boolean(true));
  EXPECT_EQ(cal.of_getcursel(), At(2024, 3, 5));
  EXPECT_EQ(cal.of_setcursel(DateTime::Null()), Boolean(false));
  EXPECT_EQ(cal.of_setcursel(At(1600, 12, 31)), Boolean(false));
  EXPECT_EQ(cal.of_getcursel(), At(2024, 3, 5));
}

TEST_F(MonthCalOperationsTest, AMultiSelectCalendarHasASpanInstead) {
  nvo_comctl_monthcal cal = Made(2);
  EXPECT_TRUE(cal.of_getcursel().IsNull());
  EXPECT_EQ(cal.of_setcursel(At(2024, 1, 2)), Boolean(false));
  EXPECT_EQ(cal.of_getmaxselcount(), Long(7));
  EXPECT_EQ(cal.of_setselrange(At(2024, 1, 2), At(2024, 1, 8)), Boolean(true));
  DateTime start, end;
  cal.of_getselrange(start, end);
  EXPECT_EQ(start, At(2024, 1, 2));
  EXPECT_EQ(end, At(2024, 1, 8));
  EXPECT_EQ(cal.of_setselrange(At(2024, 1, 2), At(2024, 1, 9)), Boolean(false));
  EXPECT_EQ(cal.of_setmaxselcount(Long(10)), Boolean(true));
  EXPECT_EQ(cal.of_setselrange(At(2024, 1, 2), At(2024, 1, 9)), Boolean(true));
  // A single-selection calendar refuses both.
  nvo_comctl_monthcal single = Made();
  EXPECT_EQ(single.of_setmaxselcount(Long(10)), Boolean(false));
  single.of_getselrange(start, end);
  EXPECT_EQ(start, DateTime());
  EXPECT_EQ(end, DateTime());
}

TEST_F(MonthCalOperationsTest, WithoutAWindowEachOperationAnswersItsFixedValue) {
  nvo_comctl_monthcal cal;
  DateTime a = At(2000, 1, 1), b = At(2000, 1, 1);
  EXPECT_TRUE(cal.of_getcursel().IsNull());
  EXPECT_EQ(cal.of_gettoday(), DateTime());
  cal.of_getselrange(a, b);
  EXPECT_EQ(a, DateTime());
  EXPECT_EQ(b, DateTime());
  a = b = At(2000, 1, 1);
  cal.of_getrange(a, b);
  EXPECT_EQ(a, DateTime());
  EXPECT_EQ(b, DateTime());
  a = b = At(2000, 1, 1);
  EXPECT_EQ(cal.of_getmonthrange(a, b), Long(-1));
  EXPECT_EQ(a, DateTime());
  EXPECT_EQ(cal.of_getmaxselcount(), Long(-1));
  EXPECT_EQ(cal.of_getcolor(Long(0)), Long(-1));
  EXPECT_EQ(cal.of_getfirstdayofweek(), Long(0));
  EXPECT_EQ(cal.of_getmonthdelta(), Long(0));
  EXPECT_EQ(cal.of_hittest(), Long(0));
  for (const Boolean r : {cal.of_setcursel(At(2024, 1, 1)), cal.of_setmaxselcount(Long(3)),
                          cal.of_setselrange(At(2024, 1, 1), At(2024, 1, 2)),
                          cal.of_setrange(Long(3), At(2024, 1, 1), At(2024, 1, 2)), cal.of_setdaystate()}) {
    EXPECT_EQ(r, Boolean(false));
  }
  cal.of_settoday(At(2024, 1, 1));  // nothing to do, nothing fails
  cal.of_setcolor(Long(0), Long(255));
  cal.of_setfirstdayofweek(Long(0));
  cal.of_setmonthdelta(Long(2));
}

TEST_F(MonthCalOperationsTest, TodayFirstDayRangeMonthsColoursAndHitTest) {
  nvo_comctl_monthcal cal = Made();
  EXPECT_EQ(cal.of_gettoday(), At(2024, 1, 31));
  cal.of_settoday(At(2023, 7, 1, 8, 0, 0));
  EXPECT_EQ(cal.of_gettoday(), At(2023, 7, 1));
  cal.of_settoday(DateTime::Null());
  rt::Clock::Set(At(2024, 2, 2, 9, 0, 0));
  EXPECT_EQ(cal.of_gettoday(), At(2024, 2, 2));  // the system's date again

  EXPECT_EQ(cal.of_getfirstdayofweek(), Long(-1));
  cal.of_setfirstdayofweek(Long(0));
  EXPECT_EQ(cal.of_getfirstdayofweek(), Long(0));
  cal.of_setfirstdayofweek(Long(6));  // the locale's own
  EXPECT_EQ(cal.of_getfirstdayofweek(), Long(-1));

  EXPECT_EQ(cal.of_setrange(Long(1), At(2024, 1, 10), At(2024, 1, 20)), Boolean(true));
  DateTime low, high;
  cal.of_getrange(low, high);
  EXPECT_EQ(low, At(2024, 1, 10));
  EXPECT_EQ(high, DateTime());
  EXPECT_EQ(cal.of_setcursel(At(2024, 1, 9)), Boolean(false));
  EXPECT_EQ(cal.of_setcursel(At(2024, 1, 21)), Boolean(true));  // no maximum
  EXPECT_EQ(cal.of_setrange(Long(3), At(2024, 1, 10), At(2024, 1, 20)), Boolean(true));
  cal.of_getrange(low, high);
  EXPECT_EQ(high, At(2024, 1, 20));
  EXPECT_EQ(cal.of_getcursel(), At(2024, 1, 20));
  EXPECT_EQ(cal.of_setrange(Long(0), DateTime::Null(), DateTime::Null()), Boolean(true));

  DateTime first, last;
  EXPECT_EQ(cal.of_getmonthrange(first, last), Long(3));
  EXPECT_EQ(first, At(2023, 12, 31));
  EXPECT_EQ(last, At(2024, 2, 10));
  EXPECT_EQ(cal.of_hittest(), Long(0x20001));

  cal.of_setcolor(Long(4), Long(0x00FF00));
  EXPECT_EQ(cal.of_getcolor(Long(4)), Long(0x00FF00));
  EXPECT_EQ(cal.of_getcolor(Long(9)), Long(-1));
  EXPECT_EQ(cal.of_getmonthdelta(), Long(1));
  cal.of_setmonthdelta(Long(3));
  EXPECT_EQ(cal.of_getmonthdelta(), Long(3));
  EXPECT_EQ(cal.of_setdaystate(), Boolean(false));
}

}  // namespace
