#include "win32/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/strings.h"
#include "tests/win32/win32_fixture.h"

namespace rt {
namespace {

using ProfileTest = testing::DriveTest;

// File, section and key names match without regard to case. A key stored with an empty value
// counts as present, so the last read gives the empty text and not the default.
TEST_F(ProfileTest, ChineseTextRoundTripsAndIsStoredInCodePage936) {
  EXPECT_EQ(SetProfileString("C:\\filter.ini", "d_车辆", "FilterString", "品牌='大众'").value(), 1);
  const std::string on_disk = Bytes("c/filter.ini");
  EXPECT_EQ(on_disk, ToCp936("[d_车辆]\r\nFilterString=品牌='大众'\r\n"));
  EXPECT_NE(on_disk.find("\xB3\xB5"), std::string::npos);  // 车 in code page 936
  EXPECT_EQ(on_disk.find("\xE8\xBD\xA6"), std::string::npos);  // and not in UTF-8
  EXPECT_EQ(ProfileString("C:\\filter.ini", "D_车辆", "filterstring", "").str(), "品牌='大众'");
  EXPECT_EQ(SetProfileString("c:\\FILTER.INI", "d_车辆", "FilterString", "").value(), 1);
  EXPECT_EQ(ProfileString("C:\\filter.ini", "d_车辆", "FilterString", "default").str(), "");
}

TEST_F(ProfileTest, AWriteThatFailsLeavesTheOldFileWhole) {
  ASSERT_EQ(SetProfileString("C:\\app.ini", "Main", "User", "adm").value(), 1);
  const std::string before = Bytes("c/app.ini");
  EXPECT_FALSE(std::filesystem::exists(root_ / "c/app.ini.tmp"));
  {
    // The new text cannot be written where it goes first.
    testing::FileSizeLimit limit(before.size());
    EXPECT_EQ(SetProfileString("C:\\app.ini", "Main", "User", "a longer name").value(), -1);
  }
  EXPECT_EQ(Bytes("c/app.ini"), before);
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "c")) left.push_back(entry.path());
  EXPECT_EQ(left, std::vector<std::filesystem::path>{root_ / "c/app.ini"});
}

TEST_F(ProfileTest, TheNewTextGoesToAFreshFileFollowingNoLinkAndKeepingTheMode) {
  namespace fs = std::filesystem;
  Write("c/app.ini", "[Main]\r\nUser=adm\r\n");
  fs::permissions(root_ / "c/app.ini", fs::perms::owner_read | fs::perms::owner_write);
  Write("victim.txt", "keep");
  // The link sits on the name a temporary file might take. Writing through it would change
  // victim.txt, so the new text has to go to another name, and the link itself has to stay. The
  // folder then holds two entries, app.ini and the link.
  fs::create_symlink(root_ / "victim.txt", root_ / "c/app.ini.tmp");
  EXPECT_EQ(SetProfileString("C:\\app.ini", "Main", "User", "other").value(), 1);
  EXPECT_EQ(Bytes("victim.txt"), "keep");
  EXPECT_EQ(Bytes("c/app.ini"), "[Main]\r\nUser=other\r\n");
  EXPECT_EQ(fs::symlink_status(root_ / "c/app.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ / "c/app.ini.tmp")));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "c"), fs::directory_iterator()), 2);
}

// Decoding the whole file and encoding it again would alter these bytes, so lines other than the
// changed one must be carried over raw.
TEST_F(ProfileTest, LinesNotChangedKeepTheirBytes) {
  // Not code page 936, half a character, and UTF-8.
  const std::string kept = "bad=\x80\xFF\x81\r\n;\xA1\r\nutf8=\xE5\x90\x8D\r\n";
  Write("c/app.ini", "[Main]\r\n" + kept + "User=adm\r\n");
  EXPECT_EQ(SetProfileString("C:\\app.ini", "Main", "User", "张").value(), 1);
  EXPECT_EQ(Bytes("c/app.ini"), "[Main]\r\n" + kept + "User=" + ToCp936("张") + "\r\n");
  EXPECT_EQ(SetProfileString("C:\\app.ini", "Main", "bad", "x").value(), 1);
  // The key bad is found although its value cannot be decoded. Taking kept from the semicolon on
  // drops just that first line, which the write replaced.
  EXPECT_EQ(Bytes("c/app.ini"), "[Main]\r\nbad=x\r\n" + kept.substr(kept.find(';')) + "User=" + ToCp936("张") + "\r\n");
}

// Opening a pipe that has no writer can block for good, so the kind of file has to be known before
// reading. A write must not replace the pipe with a regular file either.
TEST_F(ProfileTest, OnlyRegularFilesAreReadOrWritten) {
  ASSERT_EQ(::mkfifo((root_ / "c/pipe.ini").c_str(), 0600), 0);
  EXPECT_EQ(ProfileString("C:\\pipe.ini", "Main", "User", "dflt").str(), "dflt");
  EXPECT_EQ(ProfileInt("C:\\pipe.ini", "Main", "User", Integer(7)).value(), 7);
  EXPECT_EQ(SetProfileString("C:\\pipe.ini", "Main", "User", "x").value(), -1);
  EXPECT_TRUE(std::filesystem::is_fifo(root_ / "c/pipe.ini"));
}

// A replaced line keeps the key's spelling in the file but loses the blanks around the equals
// sign: "Level = 3" becomes "Level=5". A new key goes after the section's last entry, before the
// blank line, and a new section goes at the end of the file.
TEST_F(ProfileTest, WritesReplaceInPlaceAddToTheSectionOrAddTheSection) {
  const std::string before = "; saved filters\r\n[Main]\r\nUser=adm\r\nLevel = 3\r\n\r\n[Other]\r\nx=1\r\n";
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"MAIN", "level", "5", "; saved filters\r\n[Main]\r\nUser=adm\r\nLevel=5\r\n\r\n[Other]\r\nx=1\r\n"},
      {" main ", "Color", "红", "; saved filters\r\n[Main]\r\nUser=adm\r\nLevel = 3\r\nColor=红\r\n\r\n[Other]\r\nx=1\r\n"},
      {"New", "k", "v", before + "[New]\r\nk=v\r\n"},
      {"other", "X", "2", "; saved filters\r\n[Main]\r\nUser=adm\r\nLevel = 3\r\n\r\n[Other]\r\nx=2\r\n"},
  };
  for (const Case& c : cases) {
    Write("c/app.ini", ToCp936(before));
    EXPECT_EQ(SetProfileString("C:\\app.ini", c.section, c.key, c.value).value(), 1) << c.key;
    EXPECT_EQ(FromCp936(Bytes("c/app.ini")), c.after) << c.key;
  }
}

// Blanks around a value and the quotes enclosing it are dropped, while blanks inside the quotes
// stay. ProfileInt reads 12 from "12abc" and falls back to 99 for "abc", which starts with no
// number.
TEST_F(ProfileTest, ReadsFallBackToTheDefaultAndIntsTakeTheLeadingNumber) {
  Write("c/app.ini", ToCp936("[Main]\r\nName = \"张 三\" \r\nCount=12abc\r\nNeg=-5\r\nWord=abc\n[Main]\nLate=1\n"));
  struct Case {
    const char* file;
    const char* section;
    const char* key;
    std::string text;
    int number;
  };
  const std::vector<Case> cases = {
      {"C:\\app.ini", "Main", "Name", "张 三", 99},
      {"C:\\app.ini", "Main", "Count", "12abc", 12},
      {"C:\\app.ini", "main", "NEG", "-5", -5},
      {"C:\\app.ini", "Main", "Word", "abc", 99},
      {"C:\\app.ini", "Main", "Late", "dflt", 99},  // only the first section of a name counts
      {"C:\\app.ini", "Main", "Missing", "dflt", 99},
      {"C:\\app.ini", "Nowhere", "Name", "dflt", 99},
      {"C:\\missing.ini", "Main", "Name", "dflt", 99},
      {"\\\\server\\share\\a.ini", "Main", "Name", "dflt", 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileString(c.file, c.section, c.key, "dflt").str(), c.text) << c.key;
    EXPECT_EQ(ProfileInt(c.file, c.section, c.key, Integer(99)).value(), c.number) << c.key;
  }
  EXPECT_TRUE(ProfileString(String::Null(), "Main", "Name", "").IsNull());
  EXPECT_TRUE(ProfileInt("C:\\app.ini", "Main", String::Null(), Integer(1)).IsNull());
}

TEST_F(ProfileTest, WritesThatWouldBreakTheFormatOrCannotBeDoneFail) {
  struct Case {
    // These are std::string and not const char* because two rows hold a zero byte inside the text,
    // which a plain C string would cut off.
    std::string file, section, key, value;
  };
  const std::vector<Case> cases = {
      {"C:\\a.ini", "", "k", "v"},          {"C:\\a.ini", "s", "", "v"},
      {"C:\\a.ini", "s", "k=x", "v"},       {"C:\\a.ini", "s]", "k", "v"},
      {"C:\\a.ini", "s", "k", "two\r\nlines"}, {"C:\\no\\such\\folder\\a.ini", "s", "k", "v"},
      {"C:\\a<b.ini", "s", "k", "v"},
      {"C:\\a.ini", "s", std::string("k\0x", 3), "v"}, {"C:\\a.ini", std::string("s\0", 2), "k", "v"},
      // Characters code page 936 has no bytes for; a byte that starts no character.
      {"C:\\a.ini", "s", "k", "笑\xF0\x9F\x98\x80"}, {"C:\\a.ini", "s", "\xF0\x9F\x98\x80", "v"},
      {"C:\\a.ini", "s\xE2\x82\xA9", "k", "v"},     {"C:\\a.ini", "s", "k", "\xC0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetProfileString(String(c.file), String(c.section), String(c.key), String(c.value)).value(), -1)
        << c.file << " " << c.section << " " << c.key << " " << c.value;
  }
  EXPECT_TRUE(SetProfileString("C:\\a.ini", "s", "k", String::Null()).IsNull());
  // None of the failed writes to this path may leave even an empty file behind.
  EXPECT_FALSE(FileExists("C:\\a.ini").value());
  // An existing file keeps its bytes.
  ASSERT_EQ(SetProfileString("C:\\b.ini", "s", "k", "笑").value(), 1);
  const std::string before = Bytes("c/b.ini");
  EXPECT_EQ(SetProfileString("C:\\b.ini", "s", "k", "\xF0\x9F\x98\x80").value(), -1);
  EXPECT_EQ(Bytes("c/b.ini"), before);
  EXPECT_EQ(ProfileString("C:\\b.ini", "s", "k", "").str(), "笑");
}

}  // namespace
}  // namespace rt
