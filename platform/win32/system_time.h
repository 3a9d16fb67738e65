// The SYSTEMTIME record the month calendar and the date-time picker take,
// alone or as a pair (a range: the start or minimum, then the end or
// maximum). A script's SYSTEMTIME has the fields wyear, wmonth,
// wdayofweek, wday, whour, wminute, wsecond and wmilliseconds; a script's
// pair is an array of two of them. Only 1601-01-01 to 9999-12-31 with a
// valid time of day is a date the controls take; the day of the week is
// never read and always written.
#pragma once

#include <cstdint>

#include "core/datetime.h"
#include "core/value.h"

namespace rt::win32 {

struct SystemTime {
  uint16_t year = 0, month = 0, day_of_week = 0, day = 0;
  uint16_t hour = 0, minute = 0, second = 0, milliseconds = 0;
};
struct SystemTimePair {
  SystemTime first, second;
};

bool ReadRecord(const Any& record, SystemTime* out);
void WriteRecord(const SystemTime& st, const Any& record);
// False for anything but an array of at least two records.
bool ReadRecord(const Any& array, SystemTimePair* out);
void WriteRecord(const SystemTimePair& pair, const Any& array);

bool IsValidSystemTime(const SystemTime& st);
// Both for a valid record only (test first); the date drops the time.
Date DateOf(const SystemTime& st);
DateTime DateTimeOf(const SystemTime& st);
// wDayOfWeek 0 Sunday .. 6 Saturday; the time of day 0 for a date.
SystemTime SystemTimeOf(const Date& d);
SystemTime SystemTimeOf(const DateTime& dt);

}  // namespace rt::win32
