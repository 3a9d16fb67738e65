// Windows file times: FILETIME counts 100-nanosecond intervals since
// 1 January 1601 UTC; SYSTEMTIME holds its calendar fields. A file's
// creation time is its birth time where the file system keeps one, else
// its last change of contents.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt::win32 {

struct SystemTime {
  uint16_t year = 0, month = 0, day_of_week = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
};

struct FileTimes {
  uint64_t creation = 0, last_access = 0, last_write = 0;
};

uint32_t FileTimeLow(uint64_t t);
uint32_t FileTimeHigh(uint64_t t);

// False past year 30827, as Windows refuses.
bool FileTimeToSystemTime(uint64_t file_time, SystemTime* out);
// False for fields out of range (the day of the week is not read).
bool SystemTimeToFileTime(const SystemTime& st, uint64_t* out);

// The times of the entry itself (a link not followed); nullopt when missing.
std::optional<FileTimes> HostFileTimes(const std::filesystem::path& host);

// "yyyy-mm-dd hh:mm:ss" (UTC) of the file's last write; "" when the path is
// bad or missing. The outside library timeaux's of_GetFileTime.
std::string LastWriteText(std::string_view path);

}  // namespace rt::win32
