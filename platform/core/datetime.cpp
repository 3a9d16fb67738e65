/*
 * Computes dates and times as plain integer counts: a date becomes a day serial counted from
 * 0001-01-01, a time the microseconds since midnight, and differences, shifts and comparisons work
 * on these. Dates computed from a serial come back through DateFromSerial, which replaces years
 * outside 0001..9999 by the initial date. The arithmetic functions test for null before they
 * compute, because a null value still carries ordinary fields. The clock keeps one process-wide
 * state: either a set time or none, in which case each call reads the machine's local time. Set
 * and Advance store the new time first and then run the registered hooks.
 */
#include "core/datetime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

namespace {

constexpr int64_t kUsPerSecond = 1000000;
constexpr int64_t kUsPerDay = kMicrosecondsPerDay;
constexpr int32_t kSerialOfUnixEpoch = 719162;  // 1970-01-01

// C++ division cuts toward zero; this one rounds down, so the remainder a - q * b is never
// negative for b > 0. One microsecond before day 0 thus falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end: January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives (0 + 2) / 5 + 0 = 0, 1 January (153 * 10 +
  // 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days before dividing by 365. The last day of an era, 146096,
  // gives (146096 - 100 + 4 - 1) / 365 = 399; without them it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Out of the 0001..9999 range a serial gives the initial date, as an
// invalid date does.
Date DateFromSerial(int64_t serial) {
  const Civil c = CivilFromDays(serial - kSerialOfUnixEpoch);
  // The range test comes before the year is narrowed to int.
  if (c.year < 1 || c.year > 9999) return Date();
  return Date(static_cast<int>(c.year), c.month, c.day);
}

DateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  const int64_t secs = FloorDiv(us, kUsPerSecond);
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm lt{};
  localtime_r(&t, &lt);
  // A leap second can read as 60, which Time would reject and turn into 00:00:00, so it is held at
  // 59.
  return DateTime(Date(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday),
                  Time(lt.tm_hour, lt.tm_min, std::min(lt.tm_sec, 59), static_cast<int>(us - secs * kUsPerSecond)));
}

struct ClockState {
  // Empty while the machine's clock is in use.
  std::optional<DateTime> frozen;
  std::vector<std::function<void()>> hooks;
};

ClockState& State() {
  // Built on first use, so a hook can be registered even while other static objects are being
  // initialized.
  static ClockState state;
  return state;
}

void RunHooks() {
  // A copy: a hook may register another one.
  const auto hooks = State().hooks;
  for (const auto& h : hooks) h();
}

}  // namespace

// Total microseconds

int64_t TotalMicroseconds(const DateTime& dt) {
  return TotalMicroseconds(dt.date().Serial(), dt.time().MicrosecondsOfDay());
}

DateTime FromTotalMicroseconds(int64_t us) {
  // A negative count still yields a valid time of day: -1 gives day -1 and 23:59:59.999999, and as
  // that day is before 0001 the date becomes 1900-01-01.
  const int64_t days = FloorDiv(us, kUsPerDay);
  return DateTime(DateFromSerial(days), Time::FromMicroseconds(us - days * kUsPerDay));
}

// Date

Date::Date(int year, int month, int day) {
  if (!Valid(year, month, day)) return;
  year_ = static_cast<int16_t>(year);
  month_ = static_cast<int8_t>(month);
  day_ = static_cast<int8_t>(day);
}

Date Date::Null() {
  Date d;
  d.null_ = true;
  return d;
}

bool Date::Valid(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return day <= kDays[month - 1] + (month == 2 && IsLeap(year));
}

int32_t Date::Serial() const {
  return static_cast<int32_t>(DaysFromCivil(year_, month_, day_) + kSerialOfUnixEpoch);
}

Date Date::FromSerial(int32_t serial) { return DateFromSerial(serial); }

// Time

Time::Time(int hour, int minute, int second, int microsecond) {
  if (!Valid(hour, minute, second, microsecond)) return;
  // 60LL makes the sum 64-bit; a day's microseconds do not fit in 32 bits.
  us_ = ((hour * 60LL + minute) * 60 + second) * kUsPerSecond + microsecond;
}

Time Time::Null() {
  Time t;
  t.null_ = true;
  return t;
}

bool Time::Valid(int hour, int minute, int second, int microsecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         microsecond >= 0 && microsecond < kUsPerSecond;
}

Time Time::FromMicroseconds(int64_t us) {
  Time t;
  // % keeps the sign of its left side, so a day is added and the remainder taken again: -1 becomes
  // 23:59:59.999999.
  t.us_ = ((us % kUsPerDay) + kUsPerDay) % kUsPerDay;
  return t;
}

// DateTime

DateTime::DateTime(const Date& d, const Time& t) : date_(d), time_(t), null_(d.IsNull() || t.IsNull()) {}

DateTime DateTime::Null() {
  // Only the outer flag is set: date() and time() of this value are the initial ones and not null
  // themselves, so test the date-time, not its parts.
  DateTime dt;
  dt.null_ = true;
  return dt;
}

int DateTime::Cmp(const DateTime& a, const DateTime& b) {
  const int64_t x = TotalMicroseconds(a), y = TotalMicroseconds(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Arithmetic

Long DaysAfter(const Date& from, const Date& to) {
  if (from.IsNull() || to.IsNull()) return Long::Null();
  return to.Serial() - from.Serial();
}

Date RelativeDate(const Date& d, const Long& days) {
  if (d.IsNull() || days.IsNull()) return Date::Null();
  // Added in 64 bits, so a large day count cannot overflow before the range check.
  return DateFromSerial(static_cast<int64_t>(d.Serial()) + days.value());
}

Time RelativeTime(const Time& t, const Long& seconds) {
  if (t.IsNull() || seconds.IsNull()) return Time::Null();
  const int64_t us = t.MicrosecondsOfDay() + seconds.value() * kUsPerSecond;
  if (us < 0) return Time(0, 0, 0);
  if (us >= kUsPerDay) return Time(23, 59, 59);
  return Time::FromMicroseconds(us);
}

LongLong SecondsAfter(const Time& from, const Time& to) {
  if (from.IsNull() || to.IsNull()) return LongLong::Null();
  // Whole seconds, cut toward zero: 1.9 seconds count as 1, and as -1 in the other direction.
  return (to.MicrosecondsOfDay() - from.MicrosecondsOfDay()) / kUsPerSecond;
}

Integer DayNumber(const Date& d) {
  if (d.IsNull()) return Integer::Null();
  // Serial 0, a Monday, gives 1 % 7 + 1 = 2; serial 6, a Sunday, gives 7 % 7 + 1 = 1.
  return static_cast<int16_t>((d.Serial() + 1) % 7 + 1);  // 0001-01-01 was a Monday
}

Integer Year(const Date& d) { return d.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(d.year())); }
Integer Month(const Date& d) { return d.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(d.month())); }
Integer Day(const Date& d) { return d.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(d.day())); }
Integer Hour(const Time& t) { return t.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(t.hour())); }
Integer Minute(const Time& t) { return t.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(t.minute())); }
Integer Second(const Time& t) { return t.IsNull() ? Integer::Null() : Integer(static_cast<int16_t>(t.second())); }

// Clock

DateTime Clock::Now() { return State().frozen ? *State().frozen : SystemNow(); }

void Clock::Set(const DateTime& now) {
  State().frozen = now;
  RunHooks();
}

// A null set time stays null.
void Clock::Advance(int64_t microseconds) {
  auto& frozen = State().frozen;
  // The first Advance on a running clock stops it at the present moment; it then stands still
  // until UseSystemTime.
  if (!frozen) frozen = SystemNow();
  if (!frozen->IsNull()) frozen = FromTotalMicroseconds(TotalMicroseconds(*frozen) + microseconds);
  RunHooks();
}

// Hooks stay registered and are not called here.
void Clock::UseSystemTime() { State().frozen.reset(); }

void Clock::OnAdvance(std::function<void()> hook) { State().hooks.push_back(std::move(hook)); }

// Today and Now each read the clock. Code that needs a matching pair should call Clock::Now once,
// or midnight may pass between the two.
Date Today() { return Clock::Now().date(); }
Time Now() { return Clock::Now().time(); }

}  // namespace rt
