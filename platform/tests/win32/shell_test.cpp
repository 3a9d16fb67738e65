/*
 * Checks the answers of the shell layer about the temporary folder and about file associations, by
 * direct call and through the external-function path that scripts use. The tests run on drives C:
 * and D: mapped to host folders under root_, so a Windows path in an answer can be checked as a
 * host file. Apart from the default-folder test, they steer the code by writing to the shared
 * Shell() state and then calling. The fixture clears that state after each test.
 */
#include "win32/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "ui/reset.h"
#include "win32/externals.h"
#include "win32_fixture.h"

namespace rt::win32 {
namespace {

namespace fs = std::filesystem;

class ShellTest : public testing::DriveTest {
 protected:
  // Without the reset, a temp_path or an association set by one test would still hold for the next
  // one in the same process. The base class then closes the open files.
  void TearDown() override {
    ResetShell();
    DriveTest::TearDown();
  }
  // The arguments go by reference because the called entry writes its output into them; the tests
  // read the answer back from the same vector.
  Any Call(std::string_view library, std::string_view entry, std::vector<Any>& args) {
    DeclareExternals();
    return Runtime::Get().CallExternal(library, entry, args);
  }
};

TEST_F(ShellTest, TheDefaultTemporaryFolderIsTheUsersOwn) {
  const std::optional<std::string> path = TempPath();
  ASSERT_TRUE(path.has_value());
  const std::string head = "C:\\Documents and Settings\\", tail = "\\Local Settings\\Temp\\";
  // Strictly greater, so the user name between head and tail has at least one character and the
  // size subtraction below cannot wrap around.
  ASSERT_GT(path->size(), head.size() + tail.size());
  EXPECT_EQ(path->substr(0, head.size()), head);
  EXPECT_EQ(path->substr(path->size() - tail.size()), tail);
  const std::string user = path->substr(head.size(), path->size() - head.size() - tail.size());
  EXPECT_EQ(user.find_first_of("\\/:"), std::string::npos);
  const fs::path host = root_ / "c" / "Documents and Settings" / user / "Local Settings" / "Temp";
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a directory would fail the S_ISDIR check.
  ASSERT_EQ(::lstat(host.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(TempPath(), path);  // made once, found again
}

TEST_F(ShellTest, TheSettingNamesTheFolder) {
  struct Case {
    const char* setting;
    std::optional<std::string> path;
  };
  fs::create_directories(root_ / "c" / "real");
  fs::create_symlink(root_ / "c" / "real", root_ / "c" / "linked");
  Write("c/plain", "x");
  // The setting changes on each round and the answer must follow it, so a path found earlier may
  // not be reused. A missing final backslash is added, and a missing folder such as D:\work\temp
  // is created.
  for (const Case& c : std::vector<Case>{{"C:\\tmp", "C:\\tmp\\"},
                                         {"D:\\work\\temp\\", "D:\\work\\temp\\"},
                                         {"C:\\linked\\", std::nullopt},          // a link
                                         {"C:\\linked\\inner\\", std::nullopt},   // through a link
                                         {"C:\\plain\\", std::nullopt},           // a file
                                         {"C:\\a|b\\", std::nullopt},             // malformed
                                         {"\\\\server\\share\\", std::nullopt}}) {
    Shell().temp_path = c.setting;
    EXPECT_EQ(TempPath(), c.path) << c.setting;
  }
  EXPECT_TRUE(fs::is_directory(root_ / "d" / "work" / "temp"));
  // The refused path through the link must leave no folder behind at the link's target.
  EXPECT_FALSE(fs::exists(root_ / "c" / "real" / "inner"));
  ui::Reset();
  EXPECT_EQ(Shell().temp_path, "");
}

TEST_F(ShellTest, GetTempPathAnswersTheLengthOrTheSizeNeeded) {
  Shell().temp_path = "C:\\临时\\";
  const uint32_t bytes = 8;  // C:\ and two characters of two bytes, and "\"
  // The path alone fills all 8 bytes, leaving no room for the closing zero. The call therefore
  // answers 9, the size needed with the zero, and leaves the buffer as it was; with 260 bytes it
  // answers 8, the length without it.
  std::vector<Any> args = {Long(static_cast<int32_t>(bytes)), String("unchanged")};
  EXPECT_EQ(Call("kernel32", "GetTempPathA", args).as<Long>().value(), static_cast<int32_t>(bytes + 1));
  EXPECT_EQ(args[1].as<String>().str(), "unchanged");
  args = {Long(260), String(std::string(260, ' '))};
  EXPECT_EQ(Call("kernel32", "GetTempPathA", args).as<Long>().value(), static_cast<int32_t>(bytes));
  EXPECT_EQ(args[1].as<String>().str(), "C:\\临时\\");
  Shell().temp_path = "C:\\a|b\\";
  args = {Long(260), String("unchanged")};
  EXPECT_EQ(Call("kernel32", "GetTempPathA", args).as<Long>().value(), 0);
  EXPECT_EQ(args[1].as<String>().str(), "unchanged");
}

TEST_F(ShellTest, FindExecutableAnswersTheAssociationOfAnExistingFile) {
  Shell().associations[".html"] = "C:\\Program Files\\Browser\\browser.exe";
  Write("c/pages/a.html", "");
  Write("c/pages/B.HTML", "");
  Write("c/pages/notes.txt", "");
  Write("c/pages/noext", "");
  struct Case {
    const char* file;
    const char* directory;
    int32_t code;
  };
  // A relative name is looked up in the given directory, while a full path ignores it. The
  // extension matches in either case, and the file must exist before its association counts:
  // missing.html has a known extension but still answers file not found.
  for (const Case& c : std::vector<Case>{{"a.html", "C:\\pages", kFindExecutableFound},
                                         {"a.html", "C:\\pages\\", kFindExecutableFound},
                                         {"B.HTML", "C:\\pages", kFindExecutableFound},
                                         {"C:\\pages\\a.html", "D:\\", kFindExecutableFound},
                                         {"notes.txt", "C:\\pages", kSeErrNoAssociation},
                                         {"noext", "C:\\pages", kSeErrNoAssociation},
                                         {"missing.html", "C:\\pages", kSeErrFileNotFound},
                                         {"a.html", "", kSeErrFileNotFound},  // the current directory, C:\ .
                                         {"", "C:\\pages", kSeErrFileNotFound},
                                         {"a|.html", "C:\\pages", kSeErrPathNotFound}}) {
    // Starts non-empty to show that a failed lookup clears the result instead of leaving the old
    // text.
    std::string result = "old";
    EXPECT_EQ(FindExecutable(c.file, c.directory, &result), c.code) << c.file << " in " << c.directory;
    EXPECT_EQ(result, c.code == kFindExecutableFound ? "C:\\Program Files\\Browser\\browser.exe" : "") << c.file;
  }
  // The same lookup through the external entry, with the library named with and without ".dll". On
  // failure the script's 260 blanks become an empty string.
  std::vector<Any> args = {String("a.html"), String("C:\\pages"), String(std::string(260, ' '))};
  EXPECT_EQ(Call("shell32.dll", "FindExecutableA", args).as<Long>().value(), kFindExecutableFound);
  EXPECT_EQ(args[2].as<String>().str(), "C:\\Program Files\\Browser\\browser.exe");
  args = {String("notes.txt"), String("C:\\pages"), String(std::string(260, ' '))};
  EXPECT_EQ(Call("shell32", "FindExecutableA", args).as<Long>().value(), kSeErrNoAssociation);
  EXPECT_EQ(args[2].as<String>().str(), "");
}

}  // namespace
}  // namespace rt::win32
