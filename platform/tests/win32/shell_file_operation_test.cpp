#include "win32/shell_file_operation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/win32/win32_fixture.h"
#include "win32/file_attributes.h"

namespace rt::win32 {
namespace {

using ShellFileOperationTest = testing::DriveTest;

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

TEST_F(ShellFileOperationTest, FoldersAreCopiedWholeButNeverIntoThemselves) {
  Write("c/tree/x/y.txt", "y");
  ASSERT_TRUE(SetFileAttributes("C:\\tree\\x", kFileHidden));
  std::filesystem::create_directory_symlink(root_ / "d", root_ / "c/tree/out");
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\tree", "C:\\copy", 0), 0u);
  EXPECT_EQ(Bytes("c/copy/x/y.txt"), "y");
  EXPECT_EQ(GetFileAttributes("C:\\copy\\x"), kFileDirectory | kFileHidden);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root_ / "c/copy/out")));
  EXPECT_EQ(SHFileOperation(kFoCopy, "C:\\tree", "C:\\tree\\x", 0), kFoIntoItself);
  EXPECT_EQ(SHFileOperation(kFoMove, "C:\\tree", "C:\\tree\\x", 0), kFoIntoItself);
  EXPECT_TRUE(std::filesystem::exists(root_ / "c/tree/x/y.txt"));
}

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
