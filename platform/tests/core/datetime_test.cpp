/*
 * Checks the calendar arithmetic behind Date, Time and DateTime, and the clock that supplies the
 * current moment. Dates map to a day serial and times to microseconds of the day;
 * TotalMicroseconds joins the two into one count, and FromTotalMicroseconds splits it again.
 * Invalid parts give an initial value rather than null, while null operands pass through to the
 * result. The clock is state shared by the whole process, so its tests use a fixture that restores
 * it.
 */
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rt {
namespace {

// One second in microseconds, the unit of the clock and of the total counts.
constexpr int64_t kSecond = 1000000;

TEST(Date, SerialCountsDaysFromYearOne) {
  struct Case {
    int y, m, d;
    int32_t serial;
  };
  // Serial 0 is January 1 of year 1. For 1970, 1969 full years give 1969 * 365 = 718685 days plus
  // 492 - 19 + 4 = 477 leap days, which makes 719162.
  const std::vector<Case> cases = {
      {1, 1, 1, 0}, {1900, 1, 1, 693595}, {1970, 1, 1, 719162}, {2000, 3, 1, 730179}, {9999, 12, 31, 3652058},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    const Date d(c.y, c.m, c.d);
    EXPECT_EQ(d.Serial(), c.serial);
    const Date back = Date::FromSerial(c.serial);
    EXPECT_EQ(back.year(), c.y);
    EXPECT_EQ(back.month(), c.m);
    EXPECT_EQ(back.day(), c.d);
  }
}

TEST(Date, InvalidGivesInitialDate) {
  struct Case {
    int y, m, d;
    bool valid;
  };
  // Century years are leap years when divisible by 400, so 2000 has a February 29 and 1900 does
  // not. Years run from 1 to 9999.
  const std::vector<Case> cases = {
      {2024, 2, 29, true}, {2000, 2, 29, true}, {2023, 2, 29, false}, {1900, 2, 29, false},
      {2024, 4, 31, false}, {2024, 13, 1, false}, {2024, 0, 1, false}, {0, 1, 1, false}, {10000, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(Date::Valid(c.y, c.m, c.d), c.valid);
    const Date d(c.y, c.m, c.d);
    // An invalid date is a real value, so callers cannot detect it with IsNull; Date::Valid tells
    // them beforehand.
    EXPECT_FALSE(d.IsNull());
    if (!c.valid) {
      EXPECT_TRUE(d == Date(1900, 1, 1));
    }
  }
  EXPECT_TRUE(Date() == Date(1900, 1, 1));
}

TEST(Date, DaysAfterAndRelativeDateAcrossMonthsAndLeapYears) {
  struct Case {
    Date from;
    int32_t days;
    Date to;
  };
  const std::vector<Case> cases = {
      {Date(2024, 2, 28), 2, Date(2024, 3, 1)},   {Date(2023, 2, 28), 1, Date(2023, 3, 1)},
      {Date(2024, 1, 31), 29, Date(2024, 2, 29)}, {Date(1999, 12, 31), 1, Date(2000, 1, 1)},
      {Date(2000, 1, 1), 366, Date(2001, 1, 1)},  {Date(1900, 1, 1), 365, Date(1901, 1, 1)},
      {Date(2024, 3, 1), -1, Date(2024, 2, 29)},  {Date(2100, 3, 1), -1, Date(2100, 2, 28)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(DaysAfter(c.from, c.to).value(), c.days);
    // Swapping the arguments flips the sign: the count runs from the first date to the second.
    EXPECT_EQ(DaysAfter(c.to, c.from).value(), -c.days);
    EXPECT_TRUE(RelativeDate(c.from, c.days) == c.to);
  }
  // Out of the calendar's range gives the initial date.
  EXPECT_TRUE(RelativeDate(Date(9999, 12, 31), 1) == Date(1900, 1, 1));
}

TEST(Date, DayNumberStartsOnSunday) {
  struct Case {
    Date d;
    int16_t day;
  };
  // Days run from 1 for Sunday to 7 for Saturday. Serial 0 is a Monday, so the number equals
  // (serial + 1) % 7 + 1; for the last date, 3652059 % 7 + 1 = 6, a Friday.
  const std::vector<Case> cases = {
      {Date(2023, 1, 1), 1}, {Date(1900, 1, 1), 2}, {Date(1, 1, 1), 2},
      {Date(2024, 2, 29), 5}, {Date(9999, 12, 31), 6}, {Date(2000, 1, 1), 7},
  };
  for (const auto& c : cases) EXPECT_EQ(DayNumber(c.d).value(), c.day) << c.d.year();
}

TEST(Time, InvalidGivesMidnightAndMicrosecondsWrap) {
  EXPECT_TRUE(Time::Valid(23, 59, 59, 999999));
  // One part out of range discards the whole time, giving midnight. Second 60 is refused, so leap
  // seconds cannot be held.
  for (auto t : {Time(24, 0, 0), Time(0, 60, 0), Time(0, 0, 60), Time(-1, 0, 0), Time(0, 0, 0, 1000000)})
    EXPECT_EQ(t.MicrosecondsOfDay(), 0);
  // Unlike the constructor, FromMicroseconds wraps around the day: -1 is the last microsecond
  // before midnight, and a full day plus 5 gives 5.
  const Time last = Time::FromMicroseconds(-1);
  EXPECT_EQ(last.hour(), 23);
  EXPECT_EQ(last.second(), 59);
  EXPECT_EQ(last.microsecond(), 999999);
  EXPECT_EQ(Time::FromMicroseconds(86400 * kSecond + 5).MicrosecondsOfDay(), 5);
}

TEST(Time, RelativeTimeStopsAtTheEndsOfTheDay) {
  struct Case {
    Time t;
    int32_t seconds;
    Time want;
  };
  // RelativeTime clamps instead of wrapping. Noon is second 43200, so adding 43199 reaches 86399,
  // the last second, and adding 43200 stays there.
  const std::vector<Case> cases = {
      {Time(10, 0, 0), 3600, Time(11, 0, 0)},      {Time(19, 1, 31), -30, Time(19, 1, 1)},
      {Time(12, 0, 0), 43199, Time(23, 59, 59)},   {Time(12, 0, 0), 43200, Time(23, 59, 59)},
      {Time(23, 59, 50), 100000, Time(23, 59, 59)}, {Time(0, 0, 10), -100, Time(0, 0, 0)},
      {Time(12, 0, 0), -43200, Time(0, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_TRUE(RelativeTime(c.t, c.seconds) == c.want) << c.seconds;
}

TEST(Time, SecondsAfterAndFields) {
  EXPECT_EQ(SecondsAfter(Time(10, 0, 0), Time(9, 59, 0)).value(), -60);
  EXPECT_EQ(SecondsAfter(Time(0, 0, 0), Time(23, 59, 59)).value(), 86399);
  const Time t(13, 45, 30, 250);
  EXPECT_EQ(Hour(t).value(), 13);
  EXPECT_EQ(Minute(t).value(), 45);
  EXPECT_EQ(Second(t).value(), 30);
  const Date d(2024, 7, 15);
  EXPECT_EQ(Year(d).value(), 2024);
  EXPECT_EQ(Month(d).value(), 7);
  EXPECT_EQ(Day(d).value(), 15);
}

TEST(DateTime, NullPropagatesAndNeverCompares) {
  const Date nd = Date::Null();
  const Time nt = Time::Null();
  EXPECT_TRUE(DaysAfter(nd, Date()).IsNull());
  EXPECT_TRUE(RelativeDate(Date(), Long::Null()).IsNull());
  EXPECT_TRUE(RelativeDate(nd, 1).IsNull());
  EXPECT_TRUE(RelativeTime(nt, 1).IsNull());
  EXPECT_TRUE(SecondsAfter(Time(), nt).IsNull());
  EXPECT_TRUE(DayNumber(nd).IsNull());
  EXPECT_TRUE(Year(nd).IsNull());
  EXPECT_TRUE(Second(nt).IsNull());
  EXPECT_TRUE(DateTime(nd, Time()).IsNull());
  EXPECT_TRUE(DateTime(Date(), nt).IsNull());
  // Comparing with null is false for every operator tried here, != included, so !(a == b) cannot
  // stand in for a != b.
  EXPECT_FALSE(nd == nd);
  EXPECT_FALSE(nd != Date());
  EXPECT_FALSE(DateTime::Null() < DateTime());
  EXPECT_FALSE(DateTime::Null() >= DateTime());
}

TEST(DateTime, OrdersByDateThenTime) {
  const DateTime a(Date(2024, 1, 1), Time(23, 0, 0));
  const DateTime b(Date(2024, 1, 2), Time(1, 0, 0));
  const DateTime c(Date(2024, 1, 2), Time(1, 0, 0, 1));
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b < c);
  EXPECT_TRUE(c >= a);
  EXPECT_TRUE(b == DateTime(Date(2024, 1, 2), Time(1, 0, 0)));
}

TEST(DateTime, TotalMicrosecondsCountFromYearOne) {
  struct Case {
    DateTime dt;
    int64_t us;
  };
  // The last day has serial 3652058, so the range holds 3652059 days and its final microsecond is
  // 3652059 days minus 1.
  const std::vector<Case> cases = {
      {DateTime(Date(1, 1, 1)), 0},
      {DateTime(Date(1, 1, 1), Time(0, 0, 0, 1)), 1},
      {DateTime(Date(1, 1, 2)), kMicrosecondsPerDay},
      {DateTime(Date(1970, 1, 1), Time(12, 0, 0)), 719162 * kMicrosecondsPerDay + 12 * 3600 * kSecond},
      {DateTime(Date(9999, 12, 31), Time(23, 59, 59, 999999)), 3652059 * kMicrosecondsPerDay - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.us);
    EXPECT_EQ(TotalMicroseconds(c.dt), c.us);
    // The second overload takes the day serial and the microseconds of the day separately and must
    // agree with the first.
    EXPECT_EQ(TotalMicroseconds(c.dt.date().Serial(), c.dt.time().MicrosecondsOfDay()), c.us);
    EXPECT_TRUE(FromTotalMicroseconds(c.us) == c.dt);
  }
  // Out of range: the initial date, the time of day kept.
  EXPECT_TRUE(FromTotalMicroseconds(-1) == DateTime(Date(), Time(23, 59, 59, 999999)));
  EXPECT_TRUE(FromTotalMicroseconds(3652059 * kMicrosecondsPerDay + kSecond) == DateTime(Date(), Time(0, 0, 1)));
}

// Returns the shared clock to system time after each test. Without this, a time frozen by one test
// would leak into the next; TearDown also runs when an ASSERT ends the test early.
class ClockTest : public testing::Test {
 protected:
  void TearDown() override { Clock::UseSystemTime(); }
};

TEST_F(ClockTest, SetFreezesAndAdvanceCrossesMidnight) {
  const DateTime eve(Date(2023, 12, 31), Time(23, 59, 59));
  Clock::Set(eve);
  EXPECT_TRUE(Clock::Now() == eve);
  EXPECT_TRUE(Today() == Date(2023, 12, 31));
  EXPECT_TRUE(Now() == Time(23, 59, 59));

  // One and a half seconds after 23:59:59 is half a second into the new year, so the date must
  // carry as well.
  Clock::Advance(kSecond + kSecond / 2);
  EXPECT_TRUE(Clock::Now() == DateTime(Date(2024, 1, 1), Time(0, 0, 0, 500000)));
  Clock::Advance(-2 * kSecond);
  EXPECT_TRUE(Clock::Now() == DateTime(Date(2023, 12, 31), Time(23, 59, 58, 500000)));
  // Sixty days after December 31 is 31 days of January plus 29 of February, which ends on the leap
  // day.
  Clock::Advance(60LL * 86400 * kSecond);
  EXPECT_TRUE(Today() == Date(2024, 2, 29));
}

TEST_F(ClockTest, AdvanceFreezesTheSystemTimeFirst) {
  // Freezing at 1990 first gives the next check its meaning: a year after 2000 shows that the
  // frozen time was dropped.
  Clock::Set(DateTime(Date(1990, 6, 1)));
  Clock::UseSystemTime();
  EXPECT_GT(Today().year(), 2000);

  // The count of seconds exceeds 32 bits, hence the LL on the first factor. The 73200 days are a
  // little over 200 years, enough to pass 2200 from any date after 2000.
  Clock::Advance(200LL * 366 * 86400 * kSecond);
  const DateTime later = Clock::Now();
  EXPECT_GT(later.date().year(), 2200);
  EXPECT_TRUE(Clock::Now() == later);  // stands still
}

TEST_F(ClockTest, HooksRunAfterSetAndAdvance) {
  // The lambda shares ownership of the vector, so the hook stays valid for as long as the clock
  // keeps it, even past the end of this test.
  auto seen = std::make_shared<std::vector<DateTime>>();
  // The hook reads the clock itself, which proves that it runs after the new time is in place.
  Clock::OnAdvance([seen] { seen->push_back(Clock::Now()); });
  const DateTime start(Date(2024, 5, 1), Time(8, 0, 0));
  Clock::Set(start);
  Clock::Advance(30 * kSecond);
  Clock::UseSystemTime();  // no hook
  // ASSERT rather than EXPECT, because the lines below index the vector.
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_TRUE((*seen)[0] == start);
  EXPECT_TRUE((*seen)[1] == DateTime(Date(2024, 5, 1), Time(8, 0, 30)));
}

}  // namespace
}  // namespace rt
