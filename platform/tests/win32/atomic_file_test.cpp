// AtomicFile: the target changes only at Commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/temp_folder.h"
#include "win32/atomic_file.h"

namespace rt {
namespace {

// A default-constructed directory_iterator marks the end, so the distance is the number of
// entries, including any temporary file beside the target.
size_t Entries(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, TheTargetChangesOnlyAtCommit) {
  testing::TempFolder folder("rt_atomic");
  const std::filesystem::path target = folder / "a.txt";
  folder.Write("a.txt", "old");
  {
    AtomicFile out;
    ASSERT_TRUE(out.Open(target));
    // 3 << 20 is 3,145,728 bytes, enough to force data out to disk before Commit.
    EXPECT_TRUE(out.Write(std::string(3 << 20, 'x')));  // past the buffer
    EXPECT_TRUE(out.Write("tail"));
    EXPECT_EQ(folder.Read("a.txt"), "old");
    // The second entry is the uncommitted file, kept in the target's own folder until it is
    // dropped or committed.
    EXPECT_EQ(Entries(folder.path()), 2u);
  }  // dropped uncommitted
  EXPECT_EQ(folder.Read("a.txt"), "old");
  EXPECT_EQ(Entries(folder.path()), 1u);

  AtomicFile out;
  ASSERT_TRUE(out.Open(target));
  EXPECT_TRUE(out.Write("new"));
  EXPECT_TRUE(out.Put('!'));
  EXPECT_TRUE(out.Commit());
  // Commit ends the object's use: later writes and a second Commit are refused and leave the
  // target at "new!".
  EXPECT_FALSE(out.ok());
  EXPECT_FALSE(out.Write("more"));
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(folder.Read("a.txt"), "new!");
  EXPECT_EQ(Entries(folder.path()), 1u);
}

TEST(AtomicFile, RefusesWhatItCannotReplace) {
  testing::TempFolder folder("rt_atomic");
  std::filesystem::create_directories(folder / "dir");
  std::filesystem::create_symlink(folder / "dir", folder / "link");
  AtomicFile out;
  EXPECT_FALSE(out.Open(folder / "dir"));
  EXPECT_FALSE(out.Open(folder / "link"));
  EXPECT_FALSE(out.Open(folder / "missing" / "a.txt"));
  EXPECT_FALSE(out.ok());
  EXPECT_FALSE(out.Write("x"));
  EXPECT_FALSE(out.Commit());
  // Only dir and link remain, so a refused Open leaves no file behind and does not create the
  // missing folder.
  EXPECT_EQ(Entries(folder.path()), 2u);
}

}  // namespace
}  // namespace rt
