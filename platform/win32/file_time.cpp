/*
 * Converts between host timestamps, 64-bit counts of 100-nanosecond ticks since 1601, and calendar
 * fields. HostFileTimes yields ticks, FileTimeToSystemTime splits them, and SystemTimeToFileTime
 * joins them again; LastWriteText chains the first two into text. The day helpers count from 1970,
 * so callers shift by kUnixEpochDays. No time zone is applied: everything is UTC.
 */
#include "win32/file_time.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#include "win32/path_map.h"

namespace rt::win32 {

namespace {

constexpr uint64_t kTicksPerSecond = 10000000;
constexpr uint64_t kTicksPerDay = kTicksPerSecond * 86400;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 134774;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe 135080, and
  // the result is 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t* y, unsigned* m, unsigned* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing. On the last day of an era, 146096,
  // they leave 145999, which gives year 399; a plain division by 365 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = static_cast<int64_t>(yoe) + era * 400 + (*m <= 2);
}

// Nanoseconds below a full tick are dropped, and a time before 1601 becomes 0. The Unix epoch
// itself gives 116444736000000000.
uint64_t FromTimespec(const struct statx_timestamp& t) {
  const int64_t ticks = (static_cast<int64_t>(t.tv_sec) + kUnixEpochDays * 86400) * static_cast<int64_t>(kTicksPerSecond) +
                        t.tv_nsec / 100;
  return ticks < 0 ? 0 : static_cast<uint64_t>(ticks);
}

}  // namespace

uint32_t FileTimeLow(uint64_t t) { return static_cast<uint32_t>(t & 0xFFFFFFFFu); }
uint32_t FileTimeHigh(uint64_t t) { return static_cast<uint32_t>(t >> 32); }

bool FileTimeToSystemTime(uint64_t file_time, SystemTime* out) {
  // Values with the top bit set are refused, and `out` is then left untouched.
  if (file_time >= 0x8000000000000000ull) return false;
  const int64_t days = static_cast<int64_t>(file_time / kTicksPerDay);
  const uint64_t rest = file_time % kTicksPerDay;
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days - kUnixEpochDays, &y, &m, &d);
  out->year = static_cast<uint16_t>(y);
  out->month = static_cast<uint16_t>(m);
  out->day = static_cast<uint16_t>(d);
  // 1 January 1601 was a Monday.
  out->day_of_week = static_cast<uint16_t>((days + 1) % 7);
  // A millisecond is 10000 ticks; the ticks below that are lost, so a round trip is exact only to
  // the millisecond.
  const uint64_t ms = rest / 10000;
  out->hour = static_cast<uint16_t>(ms / 3600000);
  out->minute = static_cast<uint16_t>(ms / 60000 % 60);
  out->second = static_cast<uint16_t>(ms / 1000 % 60);
  out->milliseconds = static_cast<uint16_t>(ms % 1000);
  return true;
}

bool SystemTimeToFileTime(const SystemTime& st, uint64_t* out) {
  static constexpr unsigned kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The lower year limit keeps the day count from going negative before it is cast to unsigned.
  // day_of_week is not looked at.
  if (st.year < 1601 || st.year > 30827 || st.month < 1 || st.month > 12 || st.day < 1 || st.hour > 23 ||
      st.minute > 59 || st.second > 59 || st.milliseconds > 999) {
    return false;
  }
  const bool leap = (st.year % 4 == 0 && st.year % 100 != 0) || st.year % 400 == 0;
  // The month was checked above, so the index is in range. 29 February passes for 2000 but not for
  // 2100.
  if (st.day > kMonthDays[st.month - 1] + (st.month == 2 && leap ? 1u : 0u)) return false;
  const int64_t days = DaysFromCivil(st.year, st.month, st.day) + kUnixEpochDays;
  const uint64_t ms = ((st.hour * 60ull + st.minute) * 60ull + st.second) * 1000ull + st.milliseconds;
  *out = static_cast<uint64_t>(days) * kTicksPerDay + ms * 10000;
  return true;
}

std::optional<FileTimes> HostFileTimes(const std::filesystem::path& host) {
  struct statx stx {};
  if (::statx(AT_FDCWD, host.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
    return std::nullopt;
  }
  FileTimes t;
  t.last_access = FromTimespec(stx.stx_atime);
  t.last_write = FromTimespec(stx.stx_mtime);
  // Not every file system records a creation time; the returned mask tells, and the last write
  // stands in for it.
  t.creation = (stx.stx_mask & STATX_BTIME) ? FromTimespec(stx.stx_btime) : t.last_write;
  return t;
}

std::string LastWriteText(std::string_view path) {
  if (path.empty()) return "";
  const std::optional<std::filesystem::path> host = PathMap::Get().ToHost(path);
  const std::optional<FileTimes> times = host ? HostFileTimes(*host) : std::nullopt;
  SystemTime st;
  // An empty path, one that does not map, a missing file and an unconvertible time all give the
  // empty text.
  if (!times || !FileTimeToSystemTime(times->last_write, &st)) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{st.year}, unsigned{st.month}, unsigned{st.day},
                unsigned{st.hour}, unsigned{st.minute}, unsigned{st.second});
  return buf;
}

}  // namespace rt::win32
