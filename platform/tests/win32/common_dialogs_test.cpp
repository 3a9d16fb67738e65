/*
 * Exercises the file dialogs, shell boxes and local memory blocks that scripts reach through
 * Windows-style calls. Records refer to blocks by 32-bit address, and each read or write through
 * such an address is checked against the block it falls in. A ScriptedUser supplies the answers to
 * the dialogs in order and records what was shown, so the tests can tell a refused call from one
 * that reached the user.
 */
#include "win32/common_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "tests/win32/win32_fixture.h"
#include "ui/scripted_user.h"
#include "win32/externals.h"
#include "win32/local_memory.h"
#include "win32/shell_boxes.h"

namespace rt::win32 {
namespace {

class CommonDialogsTest : public testing::DriveTest {
 protected:
  void TearDown() override {
    // Blocks live outside the fixture, so they are released here; a leftover would upset the count
    // of live blocks in a later test.
    ResetLocalMemory();
    DriveTest::TearDown();
  }
  // A record as the file dialogs receive it, with a file-name block of
  // `file_bytes` bytes.
  OpenFileName Record(int32_t file_bytes, int32_t max_file) {
    OpenFileName o;
    o.struct_size = 76;
    o.file = LocalAlloc(kLmemZeroInit, file_bytes);
    // Kept apart from the real block size, so that a test can build a record that claims more room
    // than it has.
    o.max_file = max_file;
    o.file_title = LocalAlloc(0, 20);
    o.max_file_title = 20;
    o.filter_index = 1;
    return o;
  }
  ui::ScriptedUser user_;
};

TEST_F(CommonDialogsTest, BlocksRefuseEveryAccessPastTheirEnd) {
  const uint32_t a = LocalAlloc(kLmemZeroInit, 4);
  const uint32_t b = LocalAlloc(0, 3);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_TRUE(WriteLocal(a, "abcd"));
  // Four bytes starting at a + 1 would end one byte past the block, so nothing is written and the
  // text stays "abcd".
  EXPECT_FALSE(WriteLocal(a + 1, "abcd"));
  EXPECT_FALSE(WriteLocal(a + 4, "x"));
  EXPECT_EQ(LocalText(a), "abcd");  // no terminator: cut at the block's end
  EXPECT_EQ(ReadLocal(a + 2, 100), "cd");
  EXPECT_EQ(LocalRoom(a + 3), 1u);
  EXPECT_EQ(LocalRoom(a + 4), 0u);
  EXPECT_EQ(LocalText(0), "");
  EXPECT_EQ(LocalAlloc(0, -1), 0u);
  // The limit is 16 MiB; one byte more gives 0, as does a negative size.
  EXPECT_EQ(LocalAlloc(0, (16 << 20) + 1), 0u);
  // LocalFree answers 0 on success and hands the address back on failure, so the second call
  // returns a.
  EXPECT_EQ(LocalFree(a), 0u);
  EXPECT_EQ(LocalFree(a), a);
  EXPECT_EQ(LocalText(a), "");
  EXPECT_EQ(LiveLocalBlocks(), 1u);
}

// The count is capped at the text plus its terminator: "ab" with size 100 copies three bytes and
// leaves the other five. A negative size copies nothing, and a copy that would overrun the block
// is dropped whole, not cut short.
TEST_F(CommonDialogsTest, MoveMemoryCopiesOnlyTheSourceTextAndItsTerminator) {
  DeclareExternals();
  const uint32_t block = LocalAlloc(0, 8);
  WriteLocal(block, "########");
  struct Case {
    const char* text;
    int32_t size;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"ab", 2, std::string("ab######")},
      {"ab", 100, std::string("ab\0#####", 8)},
      {"ab", -5, std::string("########")},
      {"abcdefghij", 10, std::string("########")},  // would pass the block's end
  };
  for (const Case& c : cases) {
    WriteLocal(block, "########");
    std::vector<Any> args = {Long(static_cast<int32_t>(block)), String(c.text), Long(c.size)};
    Runtime::Get().CallExternal("kernel32", "RtlMoveMemory", args);
    EXPECT_EQ(ReadLocal(block, 8), c.after) << c.text << " " << c.size;
  }
}

TEST_F(CommonDialogsTest, AnAnswerThatDoesNotFitLeavesTheRecordAlone) {
  // Answers are used up in order, one for each dialog shown. The record with the wrong size shows
  // none, so "C:\" is left for the last call, which fails because it names no file.
  user_.AnswerFileDialogs({"C:\\data\\long-name.txt", "C:\\a.txt", "C:\\"});
  OpenFileName small = Record(10, 10);
  EXPECT_EQ(GetOpenFileName(small), 0);
  EXPECT_EQ(small.file_offset, 0);
  EXPECT_EQ(ReadLocal(small.file, 10), std::string(10, '\0'));
  OpenFileName lying = Record(4, 400);  // the record claims more room than its block has
  // The path needs 9 bytes with its terminator. The claimed 400 would allow that, but the 4-byte
  // block does not.
  EXPECT_EQ(GetOpenFileName(lying), 0);
  OpenFileName bad_size = Record(100, 100);
  bad_size.struct_size = 60;
  EXPECT_EQ(GetOpenFileName(bad_size), 0);
  EXPECT_EQ(user_.file_dialogs().size(), 2u);  // the bad record shows nothing
  OpenFileName folder = Record(100, 100);
  EXPECT_EQ(GetSaveFileName(folder), 0);
}

TEST_F(CommonDialogsTest, TheAnswerIsWrittenAsWindowsWritesIt) {
  user_.ChooseFiles({"C:\\报表\\年度.xls"}, 2);
  user_.ChooseFiles({"C:\\d\\a", "C:\\d\\b.txt"});
  OpenFileName one = Record(100, 100);
  ASSERT_EQ(GetOpenFileName(one), 1);
  const std::string path = "C:\\\xb1\xa8\xb1\xed\\\xc4\xea\xb6\xc8.xls";  // code page 936
  EXPECT_EQ(ReadLocal(one.file, path.size() + 1), path + '\0');
  // Offsets count bytes, not characters: "C:\" is 3, the folder name 4 and the backslash 1, so the
  // name starts at 8. Four more bytes and the dot put the extension at 13.
  EXPECT_EQ(one.file_offset, 8);
  EXPECT_EQ(one.file_extension, 13);
  EXPECT_EQ(one.filter_index, 2);
  EXPECT_EQ(LocalText(one.file_title), "\xc4\xea\xb6\xc8.xls");
  OpenFileName many = Record(100, 100);
  many.flags = kOfnAllowMultiSelect | kOfnExplorer;
  ASSERT_EQ(GetOpenFileName(many), 1);
  // With several files the folder comes first, then each name, separated by zeros and closed by an
  // extra one. The explicit length is needed because the text contains zeros. The first name
  // follows "C:\d" and its zero, at offset 5.
  EXPECT_EQ(ReadLocal(many.file, 16), std::string("C:\\d\0a\0b.txt\0\0", 15) + '\0');
  EXPECT_EQ(many.file_offset, 5);
  EXPECT_EQ(many.file_extension, 0);
  EXPECT_EQ(many.filter_index, 1);
}

TEST_F(CommonDialogsTest, OnlyThePropertiesVerbIsCarriedOut) {
  Write("c/x.exe", "MZ");
  struct Case {
    const char* verb;
    const char* file;
    bool ok;
    uint32_t instance;
  };
  // Verb and path are matched without regard to case, and forward slashes are accepted. Other
  // verbs, the empty one included, are refused even though the file exists.
  const std::vector<Case> cases = {
      {"properties", "C:\\x.exe", true, kSeOpened},  {"PROPERTIES", "c:/X.EXE", true, kSeOpened},
      {"open", "C:\\x.exe", false, kSeErrNoAssociation}, {"", "C:\\x.exe", false, kSeErrNoAssociation},
      {"runas", "C:\\x.exe", false, kSeErrNoAssociation}, {"properties", "C:\\y.exe", false, kSeErrFileNotFound},
      {"properties", "", false, kSeErrFileNotFound},
  };
  for (const Case& c : cases) {
    ShellExecuteInfo info;
    info.verb = c.verb;
    info.file = c.file;
    EXPECT_EQ(ShellExecuteEx(info), c.ok) << c.verb << " " << c.file;
    EXPECT_EQ(info.instance, c.instance) << c.verb << " " << c.file;
    EXPECT_EQ(info.process, 0u);
  }
  // Just the two accepted calls showed a sheet, and "c:/X.EXE" was reported with an upper-case
  // drive and backslashes.
  EXPECT_EQ(user_.property_sheets(), (std::vector<std::string>{"C:\\x.exe", "C:\\X.EXE"}));
  EXPECT_EQ(ShellAbout(0, "App", "Other", 1), 1u);
  ASSERT_EQ(user_.message_boxes().size(), 1u);
  EXPECT_EQ(user_.message_boxes()[0].title, "App");
}

}  // namespace
}  // namespace rt::win32
