#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fileprop_fixture.h"

namespace {

using fileprop_testing::FilePropTest;
using rt::String;
using rt::ULong;

using ShellOperationsTest = FilePropTest;

constexpr uint32_t kNotFound = 2, kInvalidFiles = 0x7C;

ULong Owner() { return ULong(0u); }

TEST_F(ShellOperationsTest, CopyAndMoveNeverOverwriteAnExistingName) {
  Write("c/a.txt", "new");
  Write("c/b.txt", "old");
  EXPECT_EQ(fp().of_filecopy(Owner(), String("C:\\a.txt"), String("C:\\c.txt")).value(), 0u);
  EXPECT_EQ(fp().of_filecopy(Owner(), String("C:\\a.txt"), String("C:\\b.txt")).value(), 0u);
  EXPECT_EQ(fp().of_filecopy(Owner(), String("C:\\a.txt"), String("C:\\b.txt")).value(), 0u);
  EXPECT_EQ(Read("c/c.txt"), "new");
  EXPECT_EQ(Read("c/b.txt"), "old");
  EXPECT_EQ(Read("c/b (2).txt"), "new");
  EXPECT_EQ(Read("c/b (3).txt"), "new");
  EXPECT_EQ(Read("c/a.txt"), "new");

  Write("c/m.txt", "moved");
  MakeFolder("c/into");
  EXPECT_EQ(fp().of_movefile(Owner(), String("C:\\m.txt"), String("C:\\b.txt")).value(), 0u);
  EXPECT_FALSE(Exists("c/m.txt"));
  EXPECT_EQ(Read("c/b.txt"), "old");
  EXPECT_EQ(Read("c/b (4).txt"), "moved");
  EXPECT_EQ(fp().of_movefile(Owner(), String("C:\\c.txt"), String("C:\\into")).value(), 0u);
  EXPECT_EQ(Read("c/into/c.txt"), "new");
}

TEST_F(ShellOperationsTest, RenameGivesANewNameButNeverTakesAnExistingOne) {
  Write("c/r.txt", "r");
  Write("c/taken.txt", "t");
  EXPECT_EQ(fp().of_renamefile(Owner(), String("C:\\r.txt"), String("C:\\s.txt")).value(), 0u);
  EXPECT_EQ(Read("c/s.txt"), "r");
  EXPECT_FALSE(Exists("c/r.txt"));
  EXPECT_NE(fp().of_renamefile(Owner(), String("C:\\s.txt"), String("C:\\taken.txt")).value(), 0u);
  EXPECT_EQ(Read("c/s.txt"), "r");
  EXPECT_EQ(Read("c/taken.txt"), "t");
}

TEST_F(ShellOperationsTest, DeleteIsForGoodAndDeleteToTheBinKeepsTheFile) {
  Write("c/gone.txt", "g");
  Write("d/kept.txt", "k");
  EXPECT_EQ(fp().of_deletefile(Owner(), String("C:\\gone.txt")).value(), 0u);
  EXPECT_FALSE(Exists("c/gone.txt"));
  EXPECT_FALSE(Exists("c/$Recycle.Bin"));
  EXPECT_EQ(fp().of_deletefiletorubish(Owner(), String("D:\\kept.txt")).value(), 0u);
  EXPECT_FALSE(Exists("d/kept.txt"));
  EXPECT_EQ(Read("d/$Recycle.Bin/kept.txt"), "k");
  Write("d/kept.txt", "k2");
  EXPECT_EQ(fp().of_deletefiletorubish(Owner(), String("D:\\kept.txt")).value(), 0u);
  EXPECT_EQ(Read("d/$Recycle.Bin/kept (2).txt"), "k2");
  EXPECT_EQ(Attributes("D:\\$Recycle.Bin"), 16u + 2u + 4u);
}

TEST_F(ShellOperationsTest, AMissingOrRefusedSourceGivesTheShellsErrorCode) {
  std::filesystem::create_directory_symlink(folder_.path(), Host("c/out"));
  Write("c/ok.txt");
  struct Case {
    const char* from;
    uint32_t code;
  };
  const std::vector<Case> cases = {
      {"C:\\missing.txt", kNotFound},
      {"C:\\none\\*.txt", kNotFound},
      {"C:\\out\\d\\x", kInvalidFiles},  // a link that leaves the drive
      {"\\\\server\\share\\x", kInvalidFiles},
      {"", kInvalidFiles},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fp().of_filecopy(Owner(), String(c.from), String("C:\\ok2.txt")).value(), c.code) << c.from;
    EXPECT_EQ(fp().of_movefile(Owner(), String(c.from), String("C:\\ok2.txt")).value(), c.code) << c.from;
    EXPECT_EQ(fp().of_renamefile(Owner(), String(c.from), String("C:\\ok2.txt")).value(), c.code) << c.from;
    EXPECT_EQ(fp().of_deletefile(Owner(), String(c.from)).value(), c.code) << c.from;
    EXPECT_EQ(fp().of_deletefiletorubish(Owner(), String(c.from)).value(), c.code) << c.from;
  }
  // A zero byte cannot smuggle a second path into the list.
  const String two(std::string("C:\\missing.txt") + '\0' + "C:\\ok.txt");
  EXPECT_EQ(fp().of_deletefile(Owner(), two).value(), kInvalidFiles);
  EXPECT_TRUE(Exists("c/ok.txt"));
  EXPECT_FALSE(Exists("c/ok2.txt"));
}

TEST_F(ShellOperationsTest, AWildcardSourceActsOnFilesOnly) {
  Write("c/src/a.txt", "a");
  Write("c/src/b.txt", "b");
  Write("c/src/c.log", "c");
  MakeFolder("c/src/folder.txt");
  EXPECT_EQ(fp().of_filecopy(Owner(), String("C:\\src\\*.txt"), String("C:\\dst")).value(), 0u);
  std::vector<std::string> copied;
  for (const auto& e : std::filesystem::directory_iterator(Host("c/dst"))) copied.push_back(e.path().filename());
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(fp().of_deletefile(Owner(), String("C:\\src\\*.*")).value(), 0u);
  EXPECT_TRUE(Exists("c/src/folder.txt"));
  EXPECT_FALSE(Exists("c/src/a.txt"));
  EXPECT_FALSE(Exists("c/src/c.log"));
}

TEST_F(ShellOperationsTest, TakingTheIconAwayClearsTheFolderAndDeletesItsIni) {
  for (bool with_ini : {true, false}) {
    MakeFolder("c/f");
    if (with_ini) Write("c/f/desktop.ini", "[.ShellClassInfo]\r\n");
    SetAttributes("C:\\f", 1 + 2 + 4 + 32);
    EXPECT_EQ(fp().of_setfoldericon(String("C:\\f"), rt::Boolean(false)).value(), 1);
    EXPECT_EQ(Attributes("C:\\f"), 16u);
    EXPECT_FALSE(Exists("c/f/desktop.ini"));
  }
  EXPECT_TRUE(user().file_dialogs().empty());
}

TEST_F(ShellOperationsTest, GivingAnIconCopiesTheTemplateAndWritesTheIconFile) {
  Write("e/desktop.ini", "[.ShellClassInfo]\r\nConfirmFileOp=0\r\n");
  MakeFolder("c/f");
  MakeFolder("c/g");
  SetAttributes("C:\\f", 1);
  user().AnswerFileDialogs({"C:\\icons\\car.ico", "C:\\icons\\van.exe"});
  EXPECT_EQ(fp().of_setfoldericon(String("C:\\f"), rt::Boolean(true)).value(), 1);
  EXPECT_EQ(fp().of_setfoldericon(String("C:\\g"), rt::Boolean::Null()).value(), 1);
  EXPECT_EQ(Read("c/f/desktop.ini"), "[.ShellClassInfo]\r\nConfirmFileOp=0\r\nIconFile=C:\\icons\\car.ico\r\n");
  EXPECT_EQ(Read("c/g/desktop.ini"), "[.ShellClassInfo]\r\nConfirmFileOp=0\r\nIconFile=C:\\icons\\van.exe\r\n");
  EXPECT_EQ(Attributes("C:\\f\\desktop.ini"), 4u);
  EXPECT_EQ(Attributes("C:\\f"), 16u + 1u);
  ASSERT_EQ(user().file_dialogs().size(), 2u);
  EXPECT_EQ(user().file_dialogs()[0].title, "Select File");
  EXPECT_EQ(user().file_dialogs()[0].filter, "Ico Files (*.ico),*.ico,Exe Files (*.exe),*.exe");
}

TEST_F(ShellOperationsTest, NoIconWithoutAChoiceOrATemplate) {
  MakeFolder("c/f");
  Write("c/f/desktop.ini", "mine");
  SetAttributes("C:\\f\\desktop.ini", 2 + 4);
  user().AnswerFileDialogs({std::nullopt, "C:\\a.ico"});
  EXPECT_EQ(fp().of_setfoldericon(String("C:\\f"), rt::Boolean(true)).value(), 0);
  EXPECT_EQ(Attributes("C:\\f\\desktop.ini"), 6u);
  EXPECT_EQ(fp().of_setfoldericon(String("C:\\f"), rt::Boolean(true)).value(), 0);  // no E:\desktop.ini
  EXPECT_EQ(Read("c/f/desktop.ini"), "mine");
  EXPECT_EQ(Attributes("C:\\f\\desktop.ini"), 128u);
  EXPECT_EQ(user().file_dialogs().size(), 2u);
}

TEST_F(ShellOperationsTest, TheTemplatePathIsASetting) {
  Write("d/tpl/icon.ini", "[.ShellClassInfo]\r\n");
  MakeFolder("c/f");
  n_fileprop::SetFolderIconTemplate(String("D:\\tpl\\icon.ini"));
  user().AnswerFileDialogs({"C:\\a.ico"});
  EXPECT_EQ(fp().of_setfoldericon(String("C:\\f"), rt::Boolean(true)).value(), 1);
  EXPECT_EQ(Read("c/f/desktop.ini"), "[.ShellClassInfo]\r\nIconFile=C:\\a.ico\r\n");
}

TEST_F(ShellOperationsTest, CreateFolderMakesOneNewLevel) {
  MakeFolder("c/there");
  struct Case {
    const char* path;
    bool made;
  };
  const std::vector<Case> cases = {
      {"C:\\new", true}, {"C:\\there", false}, {"C:\\no\\parent", false}, {"C:\\new\\inner", true}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fp().of_createfolder(String(c.path)).value() != 0, c.made) << c.path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(Host("c/new/inner")));
  EXPECT_FALSE(Exists("c/no"));
}

}  // namespace
