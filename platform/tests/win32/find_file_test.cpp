/*
 * Checks wildcard searches over a drive's folders, the data that each entry found carries, and the
 * conversion between file times and calendar fields. A search starts with a first entry and a
 * handle, goes on with that handle until no entry is left, and must then be closed. The number of
 * open searches is shared state and has to return to zero.
 */
#include "win32/find_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/win32/win32_fixture.h"
#include "win32/file_attributes.h"
#include "win32/file_time.h"

namespace rt::win32 {
namespace {

using FindFileTest = testing::DriveTest;

// Runs a whole search and returns the names in the order found. The first call already fills in an
// entry, hence the loop that tests at its end. A search that finds nothing gives no handle, so
// there is nothing to close.
std::vector<std::string> Names(std::string_view path) {
  std::vector<std::string> out;
  FindData d;
  const uint32_t h = FindFirstFile(path, &d);
  if (h == kInvalidHandleValue) return out;
  do {
    out.push_back(d.name);
  } while (FindNextFile(h, &d));
  EXPECT_TRUE(FindClose(h));
  return out;
}

TEST_F(FindFileTest, ASearchListsTheMatchingEntries) {
  Write("c/d/B.txt", "12345");
  Write("c/d/a.txt", "");
  Write("c/d/c.log", "");
  std::filesystem::create_directories(root_ / "c/d/sub");
  Write("c/top.txt", "");
  struct Case {
    const char* path;
    std::vector<std::string> names;
  };
  // Names are ordered without regard to case, a.txt before B.txt, with folders sorted in among the
  // files. A path that ends in a backslash has no pattern and finds nothing.
  const std::vector<Case> cases = {
      {"C:\\d\\*.*", {".", "..", "a.txt", "B.txt", "c.log", "sub"}},
      {"C:\\d\\*.TXT", {"a.txt", "B.txt"}},
      {"C:\\d\\?.log", {"c.log"}},
      {"C:\\*.txt", {"top.txt"}},
      {"C:\\*", {"d", "top.txt"}},  // a drive's root has no "." or ".."
      {"C:\\d\\none.*", {}},
      {"C:\\missing\\*", {}},
      {"C:\\d\\", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.path), c.names) << c.path;
  // Searches that failed to start must not count as open either.
  EXPECT_EQ(OpenFileSearches(), 0u);
}

TEST_F(FindFileTest, AnEntryCarriesItsAttributesSizeAndTimes) {
  Write("c/f.bin", std::string(70000, 'z'));
  ASSERT_TRUE(SetFileAttributes("C:\\f.bin", kFileArchive | kFileHidden));
  // utimensat takes the access time first and the modification time second.
  const struct timespec times[2] = {{1000000000, 500}, {1700000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (root_ / "c/f.bin").c_str(), times, 0), 0);
  FindData d;
  const uint32_t h = FindFirstFile("C:\\f.bin", &d);
  ASSERT_NE(h, kInvalidHandleValue);
  EXPECT_EQ(d.attributes, kFileArchive | kFileHidden);
  EXPECT_EQ(d.size, 70000u);
  // File times count units of 100 nanoseconds from 1601; the constant added is the distance from
  // there to 1970.
  EXPECT_EQ(d.times.last_write, 1700000000ull * 10000000 + 116444736000000000ull);
  // The 500 nanoseconds set above are 5 of these units.
  EXPECT_EQ(d.times.last_access, 1000000000ull * 10000000 + 5 + 116444736000000000ull);
  // A path without wildcards matches one entry, so there is no next one.
  EXPECT_FALSE(FindNextFile(h, &d));
  EXPECT_TRUE(FindClose(h));
  // Once closed, the handle is refused by both calls.
  EXPECT_FALSE(FindNextFile(h, &d));
  EXPECT_FALSE(FindClose(h));
}

TEST_F(FindFileTest, FileTimesConvertToAndFromTheirCalendarFields) {
  struct Case {
    uint64_t file_time;
    SystemTime st;
  };
  // The third field is the day of the week, counted from Sunday as 0: 1 January 1601 was a Monday
  // and 1 January 1970 a Thursday. The last row is 29 February 2000, a leap day in a century year.
  const std::vector<Case> cases = {
      {0, {1601, 1, 1, 1, 0, 0, 0, 0}},
      {116444736000000000ull, {1970, 1, 4, 1, 0, 0, 0, 0}},
      {133540924281230000ull, {2024, 3, 2, 5, 6, 7, 8, 123}},
      {125962560000000000ull, {2000, 2, 2, 29, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SystemTime st;
    ASSERT_TRUE(FileTimeToSystemTime(c.file_time, &st));
    EXPECT_EQ(st.year, c.st.year);
    EXPECT_EQ(st.month, c.st.month);
    EXPECT_EQ(st.day_of_week, c.st.day_of_week) << c.file_time;
    EXPECT_EQ(st.day, c.st.day);
    EXPECT_EQ(st.hour, c.st.hour);
    EXPECT_EQ(st.minute, c.st.minute);
    EXPECT_EQ(st.second, c.st.second);
    EXPECT_EQ(st.milliseconds, c.st.milliseconds);
    // Starting from 1 shows that the first row's 0 was really stored.
    uint64_t back = 1;
    ASSERT_TRUE(SystemTimeToFileTime(c.st, &back));
    EXPECT_EQ(back, c.file_time);
  }
  uint64_t t = 7;
  // These are 29 February in a common year, a day before 1601, month 13 and hour 24.
  for (SystemTime bad : {SystemTime{2023, 2, 0, 29, 0, 0, 0, 0}, SystemTime{1600, 12, 0, 31, 0, 0, 0, 0},
                         SystemTime{2024, 13, 0, 1, 0, 0, 0, 0}, SystemTime{2024, 1, 0, 1, 24, 0, 0, 0}}) {
    EXPECT_FALSE(SystemTimeToFileTime(bad, &t));
  }
  // None of the refused conversions touched the output.
  EXPECT_EQ(t, 7u);
  SystemTime st;
  // A value with the top bit set is out of range for the conversion.
  EXPECT_FALSE(FileTimeToSystemTime(0x8000000000000000ull, &st));
  EXPECT_EQ(FileTimeLow(0x0123456789ABCDEFull), 0x89ABCDEFu);
  EXPECT_EQ(FileTimeHigh(0x0123456789ABCDEFull), 0x01234567u);
}

}  // namespace
}  // namespace rt::win32
