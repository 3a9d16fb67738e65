// Dates, times and date-times, each of which can be null, and the date
// arithmetic of the runtime. The initial date is 1900-01-01 (what a text
// that is no date converts to); times are kept to the microsecond.
#pragma once

#include <cstdint>
#include <functional>

#include "core/nullable.h"

namespace rt {

class Date {
 public:
  Date() = default;  // 1900-01-01
  Date(int year, int month, int day);  // an invalid date gives 1900-01-01
  static Date Null();
  static bool Valid(int year, int month, int day);

  bool IsNull() const { return null_; }
  void SetNull() { *this = Null(); }
  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  // Days since 0001-01-01 (proleptic Gregorian); the basis of the arithmetic.
  int32_t Serial() const;
  static Date FromSerial(int32_t serial);

  friend bool operator==(const Date& a, const Date& b) { return Both(a, b) && a.Serial() == b.Serial(); }
  friend bool operator!=(const Date& a, const Date& b) { return Both(a, b) && a.Serial() != b.Serial(); }
  friend bool operator<(const Date& a, const Date& b) { return Both(a, b) && a.Serial() < b.Serial(); }
  friend bool operator>(const Date& a, const Date& b) { return Both(a, b) && a.Serial() > b.Serial(); }
  friend bool operator<=(const Date& a, const Date& b) { return Both(a, b) && a.Serial() <= b.Serial(); }
  friend bool operator>=(const Date& a, const Date& b) { return Both(a, b) && a.Serial() >= b.Serial(); }

 private:
  static bool Both(const Date& a, const Date& b) { return !a.null_ && !b.null_; }
  int16_t year_ = 1900;
  int8_t month_ = 1;
  int8_t day_ = 1;
  bool null_ = false;
};

class Time {
 public:
  Time() = default;  // 00:00:00
  Time(int hour, int minute, int second, int microsecond = 0);  // invalid gives 00:00:00
  static Time Null();
  static bool Valid(int hour, int minute, int second, int microsecond = 0);

  bool IsNull() const { return null_; }
  void SetNull() { *this = Null(); }
  int hour() const { return static_cast<int>(us_ / 3600000000LL); }
  int minute() const { return static_cast<int>(us_ / 60000000LL % 60); }
  int second() const { return static_cast<int>(us_ / 1000000LL % 60); }
  int microsecond() const { return static_cast<int>(us_ % 1000000LL); }
  int64_t MicrosecondsOfDay() const { return us_; }
  static Time FromMicroseconds(int64_t us);  // taken modulo one day

  friend bool operator==(const Time& a, const Time& b) { return Both(a, b) && a.us_ == b.us_; }
  friend bool operator!=(const Time& a, const Time& b) { return Both(a, b) && a.us_ != b.us_; }
  friend bool operator<(const Time& a, const Time& b) { return Both(a, b) && a.us_ < b.us_; }
  friend bool operator>(const Time& a, const Time& b) { return Both(a, b) && a.us_ > b.us_; }
  friend bool operator<=(const Time& a, const Time& b) { return Both(a, b) && a.us_ <= b.us_; }
  friend bool operator>=(const Time& a, const Time& b) { return Both(a, b) && a.us_ >= b.us_; }

 private:
  static bool Both(const Time& a, const Time& b) { return !a.null_ && !b.null_; }
  int64_t us_ = 0;
  bool null_ = false;
};

class DateTime {
 public:
  DateTime() = default;  // 1900-01-01 00:00:00
  DateTime(const Date& d, const Time& t = Time());  // null when either is null
  static DateTime Null();

  bool IsNull() const { return null_; }
  void SetNull() { *this = Null(); }
  const Date& date() const { return date_; }
  const Time& time() const { return time_; }

  friend bool operator==(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) == 0; }
  friend bool operator!=(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) != 0; }
  friend bool operator<(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) < 0; }
  friend bool operator>(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) > 0; }
  friend bool operator<=(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) <= 0; }
  friend bool operator>=(const DateTime& a, const DateTime& b) { return Both(a, b) && Cmp(a, b) >= 0; }

 private:
  static bool Both(const DateTime& a, const DateTime& b) { return !a.null_ && !b.null_; }
  static int Cmp(const DateTime& a, const DateTime& b);
  Date date_;
  Time time_;
  bool null_ = false;
};

// A date-time as one count of microseconds since 0001-01-01 00:00:00: the
// day serial times a day's microseconds plus the time of day. It orders like
// the value. A null date-time counts as its date and time; test for null
// first.
constexpr int64_t kMicrosecondsPerDay = 86400LL * 1000000LL;
constexpr int64_t TotalMicroseconds(int32_t serial, int64_t microseconds_of_day) {
  return int64_t{serial} * kMicrosecondsPerDay + microseconds_of_day;
}
int64_t TotalMicroseconds(const DateTime& dt);
// The inverse (never null). A day outside 0001..9999 gives the initial date,
// with the time of day kept.
DateTime FromTotalMicroseconds(int64_t us);

// Date arithmetic. Null in, null out.
Long DaysAfter(const Date& from, const Date& to);
Date RelativeDate(const Date& d, const Long& days);
Time RelativeTime(const Time& t, const Long& seconds);  // stops at 00:00:00 and 23:59:59
LongLong SecondsAfter(const Time& from, const Time& to);
Integer DayNumber(const Date& d);  // 1 = Sunday .. 7 = Saturday
Integer Year(const Date& d);
Integer Month(const Date& d);
Integer Day(const Date& d);
Integer Hour(const Time& t);
Integer Minute(const Time& t);
Integer Second(const Time& t);

// The platform clock: the machine's local time unless a test or the demo has
// set it. While set it stands still until advanced.
class Clock {
 public:
  static DateTime Now();
  static void Set(const DateTime& now);
  static void Advance(int64_t microseconds);
  static void UseSystemTime();
  // Called after every Set and Advance (the windows layer ticks its timers).
  static void OnAdvance(std::function<void()> hook);
};

Date Today();
Time Now();

}  // namespace rt
