/*
 * Checks how Windows file attributes are kept on a host file system and how file operations treat
 * them. Each test works under root_, where the folders c and d serve as the drives C: and D:.
 * Files are prepared or inspected through host paths and then handled through Windows paths, so
 * both views can be compared. A file's read-only attribute lives in its mode bits, and the other
 * attributes must survive rewriting, copying and moving.
 */
#include "win32/file_attributes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/value.h"
#include "tests/win32/win32_fixture.h"
#include "win32/dir_listing.h"
#include "win32/file_operations.h"
#include "win32/profile.h"

namespace rt::win32 {
namespace {

using FileAttributesTest = testing::DriveTest;

// Keeps the permission bits only. If stat fails, the zeroed structure makes the result 0.
mode_t Mode(const std::filesystem::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

TEST_F(FileAttributesTest, ReadOnlyLivesInTheModeAndTheOthersAreKept) {
  Write("c/f.txt", "x");
  ::chmod((root_ / "c/f.txt").c_str(), 0644);
  EXPECT_EQ(GetFileAttributes("C:\\f.txt"), kFileNormal);
  ::chmod((root_ / "c/f.txt").c_str(), 0444);
  // No attribute was ever set here: read-only is derived from the missing write permission.
  EXPECT_EQ(GetFileAttributes("C:\\f.txt"), kFileReadOnly);
  struct Case {
    uint32_t set;
    uint32_t read;
    mode_t mode;
  };
  const std::vector<Case> cases = {
      {kFileHidden | kFileArchive, kFileHidden | kFileArchive, 0644},
      {kFileReadOnly | kFileSystem, kFileReadOnly | kFileSystem, 0444},
      {kFileNormal, kFileNormal, 0644},
      {kFileDirectory | kFileHidden | 0x100, kFileHidden, 0644},  // other bits are not set
  };
  // The mode is reset before each case, but the stored attributes carry over, so the kFileNormal
  // case also shows that setting it clears the system attribute of the case before.
  for (const Case& c : cases) {
    ::chmod((root_ / "c/f.txt").c_str(), 0644);
    ASSERT_TRUE(SetFileAttributes("C:\\f.txt", c.set));
    // Read through another spelling on purpose: letter case and the direction of the slash don't
    // matter.
    EXPECT_EQ(GetFileAttributes("c:/F.TXT"), c.read) << c.set;
    EXPECT_EQ(Mode(root_ / "c/f.txt"), c.mode) << c.set;
  }
}

TEST_F(FileAttributesTest, AFolderKeepsItsReadOnlyWithoutLosingItsWriteMode) {
  std::filesystem::create_directories(root_ / "c/dir");
  ASSERT_TRUE(SetFileAttributes("C:\\dir", kFileReadOnly | kFileHidden));
  EXPECT_EQ(GetFileAttributes("C:\\dir"), kFileDirectory | kFileReadOnly | kFileHidden);
  // A host folder without write permission couldn't take new entries, so the owner's write bit
  // must stay and read-only is remembered apart from the mode.
  EXPECT_EQ(Mode(root_ / "c/dir") & 0200, 0200u);
  ASSERT_TRUE(SetFileAttributes("C:\\dir", 0));
  // Being a folder is a fact about the entry, so it is still reported after all attributes are
  // cleared.
  EXPECT_EQ(GetFileAttributes("C:\\dir"), kFileDirectory);
}

TEST_F(FileAttributesTest, BadPathsHaveNoAttributes) {
  // This link leads from drive C: to drive D:, out of its own drive's root, so the path through it
  // must be refused even though x.txt exists.
  std::filesystem::create_directory_symlink(root_ / "d", root_ / "c/out");
  Write("d/x.txt", "x");
  for (const char* path : {"", "C:\\missing", "C:\\out\\x.txt", "\\\\server\\share\\x", "C:\\a|b"}) {
    EXPECT_EQ(GetFileAttributes(path), kInvalidFileAttributes) << path;
    EXPECT_FALSE(SetFileAttributes(path, kFileHidden)) << path;
  }
  // The link itself reads as normal; through it inside the root, its target counts.
  std::filesystem::create_directories(root_ / "c/real");
  std::filesystem::create_directory_symlink(root_ / "c/real", root_ / "c/in");
  ASSERT_TRUE(SetFileAttributes("C:\\real", kFileSystem));
  EXPECT_EQ(HostFileAttributes(root_ / "c/in"), kFileNormal);
  EXPECT_EQ(GetFileAttributes("C:\\in"), kFileDirectory | kFileSystem);
}

TEST_F(FileAttributesTest, AttributesStayThroughAProfileWriteAndGoWithACopy) {
  Write("c/a.ini", "[s]\r\nk=1\r\n");
  ASSERT_TRUE(SetFileAttributes("C:\\a.ini", kFileSystem | kFileHidden));
  // Changing the value rewrites the file's contents; the attributes set before must still be there
  // afterwards.
  EXPECT_EQ(SetProfileString(String("C:\\a.ini"), String("s"), String("k"), String("2")).value(), 1);
  EXPECT_EQ(Bytes("c/a.ini"), "[s]\r\nk=2\r\n");
  EXPECT_EQ(GetFileAttributes("C:\\a.ini"), kFileSystem | kFileHidden);

  Write("c/b.ini", "old");
  ASSERT_TRUE(SetFileAttributes("C:\\b.ini", kFileArchive));
  // The last argument forbids replacing an existing target, so the call fails and the old contents
  // stay.
  EXPECT_FALSE(CopyFile("C:\\a.ini", "C:\\b.ini", true));
  EXPECT_EQ(Bytes("c/b.ini"), "old");
  EXPECT_TRUE(CopyFile("C:\\a.ini", "C:\\b.ini", false));
  EXPECT_EQ(Bytes("c/b.ini"), "[s]\r\nk=2\r\n");
  // The copy takes over the source's attributes; the target's earlier kFileArchive is gone.
  EXPECT_EQ(GetFileAttributes("C:\\b.ini"), kFileSystem | kFileHidden);
  ASSERT_TRUE(SetFileAttributes("C:\\b.ini", kFileReadOnly));
  EXPECT_FALSE(CopyFile("C:\\a.ini", "C:\\b.ini", false));  // a read-only target stays
  // The move goes from one drive to the other, and the attributes have to travel along.
  EXPECT_TRUE(MoveFile("C:\\a.ini", "D:\\moved.ini"));
  EXPECT_EQ(GetFileAttributes("D:\\moved.ini"), kFileSystem | kFileHidden);
  EXPECT_FALSE(MoveFile("D:\\moved.ini", "C:\\b.ini"));  // the target exists
}

TEST_F(FileAttributesTest, FoldersAreMadeAndRemovedOneLevelAtATime) {
  EXPECT_TRUE(CreateDirectory("C:\\one"));
  EXPECT_FALSE(CreateDirectory("C:\\one"));
  // The parent folder is missing and isn't created on the way.
  EXPECT_FALSE(CreateDirectory("C:\\two\\three"));
  Write("c/one/f.txt", "x");
  // A folder that still holds a file is not removed.
  EXPECT_FALSE(RemoveDirectory("C:\\one"));
  std::filesystem::remove(root_ / "c/one/f.txt");
  EXPECT_TRUE(RemoveDirectory("C:\\one"));
  EXPECT_FALSE(RemoveDirectory("C:\\one"));
}

TEST_F(FileAttributesTest, TheDirectoryListingFollowsTheAttributes) {
  Write("c/l/plain.txt", "x");
  Write("c/l/arch.txt", "x");
  Write("c/l/hid.txt", "x");
  Write("c/l/sys.txt", "x");
  Write("c/l/ro.txt", "x");
  std::filesystem::create_directories(root_ / "c/l/sub");
  // The link points to a folder but is expected among the plain files, without brackets.
  std::filesystem::create_directory_symlink(root_ / "c/l/sub", root_ / "c/l/link");
  ASSERT_TRUE(SetFileAttributes("C:\\l\\arch.txt", kFileArchive));
  ASSERT_TRUE(SetFileAttributes("C:\\l\\hid.txt", kFileHidden | kFileArchive));
  ASSERT_TRUE(SetFileAttributes("C:\\l\\sys.txt", kFileSystem));
  ASSERT_TRUE(SetFileAttributes("C:\\l\\ro.txt", kFileReadOnly));
  struct Case {
    uint32_t type;
    std::vector<std::string> entries;
  };
  // Without flags, hidden and system files are left out while archive and read-only ones are
  // listed. With kDirExclusive, files lacking a requested attribute drop out, such as plain.txt.
  // hid.txt carries the archive attribute too, yet appears only once kDirHidden is also given.
  // Order counts in the comparison: files by name first, then folders in brackets.
  const std::vector<Case> cases = {
      {0, {"arch.txt", "link", "plain.txt", "ro.txt"}},
      {kDirHidden | kDirSystem, {"arch.txt", "hid.txt", "link", "plain.txt", "ro.txt", "sys.txt"}},
      {kDirExclusive | kDirArchive, {"arch.txt"}},
      {kDirExclusive | kDirArchive | kDirHidden, {"arch.txt", "hid.txt"}},
      {0x8037, {"arch.txt", "hid.txt", "ro.txt", "sys.txt", "[..]", "[sub]"}},
      {kDirExclusive | kDirFolders, {"[..]", "[sub]"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListDirectory("C:\\l\\*.*", c.type), c.entries) << c.type;
}

}  // namespace
}  // namespace rt::win32
