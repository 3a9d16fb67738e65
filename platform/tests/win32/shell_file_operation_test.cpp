/*
 * Checks copying, moving, renaming and deleting with SHFileOperation across two drives, which the
 * fixture keeps as the folders c and d under root_. Sources and targets are passed as one path or
 * as a list built by List, and sources may hold wildcards. Tests compare the returned code, 0 for
 * success, with what is then on disk, often as a whole listing from Tree, since a refused
 * operation must leave everything in place.
 */
#include "win32/shell_file_operation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/win32/win32_fixture.h"
#include "win32/file_attributes.h"

namespace rt::win32 {
namespace {

using ShellFileOperationTest = testing::DriveTest;

// Each path ends with a zero byte and one more ends the list, so two paths a and b give a\0b\0\0.
std::string List(std::initializer_list<const char*> paths) {
  std::string out;
  for (const char* p : paths) out += std::string(p) + '\0';
  return out + '\0';
}

TEST_F(ShellFileOperationTest, SeveralSourcesGoIntoOneTargetFolder) {
  Write("c/a.txt", "a");
  Write("c/b.txt", "b");
  EXPECT_EQ(SHFileOperation(kFoCopy, List({"C:\\a.txt", "C:\\b.txt"}), List({"D:\\new"}), 0), 0u);
  EXPECT_EQ(Bytes("d/new/a.txt"), "a");
  EXPECT_EQ(Bytes("d/new/b.txt"), "b");
  EXPECT_EQ(SHFileOperation(kFoMove, List({"C:\\a.txt", "C:\\b.txt"}), List({"D:\\new"}), 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(root_ / "c/a.txt"));
  EXPECT_EQ(Bytes("d/new/b.txt"), "b");
}

// C:\copy does not exist yet, so it becomes the copy of tree itself. The hidden attribute comes
// along, but the link out is left behind. A folder copied into its own subfolder would keep
// meeting its own copy, hence the refusal.
TEST_F(ShellFileOperationTest, FoldersAreCopiedWholeButNeverIntoThemselves) {
  Write("c/tree/x/y.txt", "y");
  ASSERT_TRUE(SetFileAttributes("C:\\tree\\x", kFileHidden));
  std::filesystem::create_directory_symlink(root_ / "d", root_ / "c/tree/out");
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\tree", "C:\\copy", 0), 0u);
  EXPECT_EQ(Bytes("c/copy/x/y.txt"), "y");
  EXPECT_EQ(GetFileAttributes("C:\\copy\\x"), kFileDirectory | kFileHidden);
  // symlink_status looks at the link itself, so a copied link would be noticed even if its target
  // were gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root_ / "c/copy/out")));
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\tree", "C:\\tree\\x", 0), kFoIntoItself);
  EXPECT_EQ(SHFileOperation(kFoMove, "C:\\tree", "C:\\tree\\x", 0), kFoIntoItself);
  EXPECT_TRUE(std::filesystem::exists(root_ / "c/tree/x/y.txt"));
}

// The entries under a folder of the drives, sorted, folders ending in "/".
std::vector<std::string> Tree(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != decltype(it)(); ++it) {
    out.push_back(it->path().lexically_relative(folder).string() + (it->is_directory() ? "/" : ""));
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(ShellFileOperationTest, MultiDestFilesPairsEachSourceWithItsOwnTarget) {
  Write("c/a.txt", "a");
  Write("c/b.txt", "b");
  Write("c/data/x.txt", "x");
  Write("c/data/y.txt", "y");
  EXPECT_EQ(SHFileOperation(kFoCopy, List({"C:\\a.txt", "C:\\b.txt", "C:\\data\\*.txt"}),
                            List({"D:\\one.txt", "D:\\two.txt", "D:\\texts"}), kFofMultiDestFiles),
            0u);
  EXPECT_EQ(Tree(root_ / "d"), (std::vector<std::string>{"one.txt", "texts/", "texts/x.txt", "texts/y.txt", "two.txt"}));
  EXPECT_EQ(Bytes("d/one.txt"), "a");
  EXPECT_EQ(Bytes("d/two.txt"), "b");
  EXPECT_EQ(SHFileOperation(kFoMove, List({"C:\\a.txt", "C:\\b.txt"}), List({"D:\\texts", "D:\\b2.txt"}),
                            kFofMultiDestFiles),
            0u);
  EXPECT_EQ(Bytes("d/texts/a.txt"), "a");
  EXPECT_EQ(Bytes("d/b2.txt"), "b");
  EXPECT_EQ(Tree(root_ / "c"), (std::vector<std::string>{"data/", "data/x.txt", "data/y.txt"}));
  // A target list of another length pairs nothing.
  const std::vector<std::string> before = Tree(root_ / "d");
  EXPECT_EQ(SHFileOperation(kFoCopy, List({"C:\\data\\x.txt", "C:\\data\\y.txt"}), List({"D:\\only.txt"}),
                            kFofMultiDestFiles),
            kFoInvalidFiles);
  EXPECT_EQ(Tree(root_ / "d"), before);
}

// Each match goes to the recycle folder of its own drive, so one call can fill two of them.
// RecycleFolder accepts the wildcards * and ? in a path, but gives an empty string for a character
// such as |.
TEST_F(ShellFileOperationTest, DeleteWithUndoMovesAWildcardsMatchesToTheirDrivesRecycleFolder) {
  Write("c/dir/a.txt", "a");
  Write("c/dir/b.txt", "b");
  Write("c/dir/keep.ini", "k");
  Write("d/d.txt", "d");
  EXPECT_EQ(RecycleFolder("C:\\dir\\*.txt"), "C:\\$Recycle.Bin");
  EXPECT_EQ(RecycleFolder("d:*.t?t"), "D:\\$Recycle.Bin");
  EXPECT_EQ(RecycleFolder("C:\\dir\\a|*.txt"), "");
  EXPECT_EQ(SHFileOperation(kFoDelete, List({"C:\\dir\\*.txt", "D:\\d.txt"}), "", kFofAllowUndo), 0u);
  EXPECT_EQ(Tree(root_ / "c"), (std::vector<std::string>{"$Recycle.Bin/", "$Recycle.Bin/a.txt", "$Recycle.Bin/b.txt",
                                                         "dir/", "dir/keep.ini"}));
  EXPECT_EQ(Tree(root_ / "d"), (std::vector<std::string>{"$Recycle.Bin/", "$Recycle.Bin/d.txt"}));
  EXPECT_EQ(Bytes("c/$Recycle.Bin/a.txt"), "a");
}

// C:\dir\* matches both a.txt and sub, and sub cannot go into itself. Since a.txt is not copied
// either, all sources must be checked before the first one is touched. The pattern *.txt leaves
// sub out, and so it succeeds.
TEST_F(ShellFileOperationTest, AFolderIntoItsOwnSubfolderIsRefusedBeforeAnythingIsDone) {
  Write("c/dir/a.txt", "a");
  Write("c/dir/sub/s.txt", "s");
  const std::vector<std::string> before = Tree(root_ / "c");
  struct Case {
    uint32_t op;
    std::string from;
    uint32_t code;
  };
  const std::vector<Case> cases = {
      {kFoCopy, "C:\\dir\\*", kFoIntoItself},
      {kFoMove, "C:\\dir\\*", kFoIntoItself},
      {kFoCopy, List({"C:\\dir\\a.txt", "C:\\dir"}), kFoIntoItself},
      {kFoCopy, List({"C:\\dir\\a.txt", "C:\\dir\\sub\\s.txt"}), kFoSameFile},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SHFileOperation(c.op, c.from, "C:\\dir\\sub", 0), c.code) << c.op << " " << c.from;
    EXPECT_EQ(Tree(root_ / "c"), before);
  }
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\dir\\*.txt", "C:\\dir\\sub", 0), 0u);
  EXPECT_EQ(Bytes("c/dir/sub/a.txt"), "a");
}

// A rename onto an existing file fails instead of replacing it. Copying a file onto itself is an
// error too, unless kFofRenameOnCollision is set, which turns f.txt into "f (2).txt".
TEST_F(ShellFileOperationTest, FailuresHaveTheirCodes) {
  Write("c/f.txt", "f");
  Write("c/g.txt", "g");
  struct Case {
    uint32_t op;
    std::string from, to;
    uint32_t flags;
    uint32_t code;
  };
  const std::vector<Case> cases = {
      {0, "C:\\f.txt", "C:\\x", 0, kFoBadOperation},
      {5, "C:\\f.txt", "C:\\x", 0, kFoBadOperation},
      {kFoCopy, "C:\\f.txt", "C:\\f.txt", 0, kFoSameFile},
      {kFoRename, "C:\\f.txt", "C:\\g.txt", 0, kFoAlreadyExists},
      {kFoCopy, std::string(), "C:\\x", 0, kFoInvalidFiles},
      {kFoCopy, "C:\\f.txt", std::string(), 0, kFoInvalidFiles},
      {kFoDelete, "C:\\nope\\*.txt", "", 0, kFoFileNotFound},
      {kFoDelete, List({"C:\\f.txt", "C:\\nope.txt"}), "", 0, kFoFileNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SHFileOperation(c.op, c.from, c.to, c.flags), c.code) << c.op << " " << c.from;
  }
  EXPECT_EQ(Bytes("c/f.txt"), "f");  // a list with a missing entry does nothing
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\f.txt", "C:\\f.txt", kFofRenameOnCollision), 0u);
  EXPECT_EQ(Bytes("c/f (2).txt"), "f");
}

// A path without a drive counts as being on C:, and a network path has no recycle folder. Deleting
// the recycle folder with undo would mean moving it into itself, so it is refused and its contents
// stay.
TEST_F(ShellFileOperationTest, TheRecycleFolderBelongsToTheDrive) {
  EXPECT_EQ(RecycleFolder("d:\\x\\y.txt"), "D:\\$Recycle.Bin");
  EXPECT_EQ(RecycleFolder("y.txt"), "C:\\$Recycle.Bin");
  EXPECT_EQ(RecycleFolder("\\\\server\\x"), "");
  Write("c/$Recycle.Bin/keep.txt", "k");
  EXPECT_EQ(SHFileOperation(kFoDelete, "C:\\$Recycle.Bin", "", kFofAllowUndo), kFoIntoItself);
  EXPECT_EQ(Bytes("c/$Recycle.Bin/keep.txt"), "k");
}

}  // namespace
}  // namespace rt::win32
