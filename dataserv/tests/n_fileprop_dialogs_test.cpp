/*
 * Drives the open, save and folder dialogs of n_fileprop with answers queued in the scripted user.
 * A test sets fields such as filter, initialdir and flags, queues one answer per dialog, calls the
 * method, then checks the return value, the fields it filled and the dialog as the user saw it.
 * Answers are used in the order they were queued, and the object keeps its fields between calls,
 * so the order of calls within a test matters. The fixture also checks after each test that the
 * memory taken for the dialogs was given back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileprop_fixture.h"
#include "win32/folder_browse.h"
#include "win32/local_memory.h"

namespace {

using fileprop_testing::FilePropTest;
using rt::String;

class FileDialogsTest : public FilePropTest {
 protected:
  void SetUp() override {
    FilePropTest::SetUp();
    // Counted after the base set-up, so blocks that were already live are not charged to the test.
    blocks_before_ = rt::win32::LiveLocalBlocks();
  }
  // Every memory block and item list a dialog took is given back.
  void TearDown() override {
    // Compared before the base tear-down runs, so its own work cannot change the count.
    EXPECT_EQ(rt::win32::LiveLocalBlocks(), blocks_before_);
    EXPECT_EQ(rt::win32::LiveItemLists(), 0u);
    FilePropTest::TearDown();
  }
  std::vector<std::string> Files() {
    std::vector<std::string> out;
    for (const String& f : fp().files) out.push_back(f.str());
    return out;
  }
  size_t blocks_before_ = 0;
};

TEST_F(FileDialogsTest, TheFilterReachesTheDialogAsItsPairs) {
  struct Case {
    const char* filter;
    const char* shown;
  };
  // The pairs are separated by tabs, and the dialog records them with commas. A tab at the end
  // adds no empty entry, so "A\t*.a\t" is shown as "A,*.a", and a text without a pattern passes
  // through as it is.
  const std::vector<Case> cases = {
      {"文本 (*.txt)\t*.txt\tAll\t*.*", "文本 (*.txt),*.txt,All,*.*"},
      {"Only one", "Only one"},
      {"", ""},
      {"A\t*.a\t", "A,*.a"},
  };
  for (const Case& c : cases) {
    fp().filter = String(c.filter);
    // Two cancels, one for each dialog below; a cancelled dialog still records the filter it was
    // shown with.
    user().AnswerFileDialogs({std::nullopt, std::nullopt});
    EXPECT_FALSE(fp().of_getfileopenname().value());
    EXPECT_FALSE(fp().of_savedialog().value());
  }
  ASSERT_EQ(user().file_dialogs().size(), 2 * cases.size());
  // Each case shows the open dialog and then the save dialog, so case 3 is found at indexes 6 and
  // 7.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(user().file_dialogs()[2 * i].filter, cases[i].shown) << i;
    EXPECT_EQ(user().file_dialogs()[2 * i + 1].filter, cases[i].shown) << i;
  }
}

TEST_F(FileDialogsTest, OneChosenFileGivesItsFolderAndName) {
  struct Case {
    const char* answer;
    const char* pathname;
    const char* file;
  };
  // The folder comes without a closing backslash, even for a root, where it is just "C:". Forward
  // slashes and a small drive letter are normalized: "d:/报表/年度.xls" gives "D:\\报表".
  const std::vector<Case> cases = {
      {"C:\\data\\a.txt", "C:\\data", "a.txt"},
      {"C:\\a.txt", "C:", "a.txt"},
      {"d:/报表/年度.xls", "D:\\报表", "年度.xls"},
      {"b.txt", "C:\\start", "b.txt"},  // a bare name lies in the initial folder
  };
  fp().initialdir = String("C:\\start");
  fp().title = String("打开");
  for (const Case& c : cases) {
    user().AnswerFileDialogs({c.answer});
    EXPECT_TRUE(fp().of_getfileopenname().value()) << c.answer;
    EXPECT_EQ(fp().pathname.str(), c.pathname);
    EXPECT_EQ(Files(), std::vector<std::string>{c.file});
    EXPECT_EQ(fp().filecount.value(), 1);
    EXPECT_EQ(fp().filename.str(), c.file);
  }
  EXPECT_EQ(user().file_dialogs()[0].title, "打开");
  EXPECT_EQ(user().file_dialogs()[0].directory, "C:\\start");
  EXPECT_FALSE(user().file_dialogs()[0].save);
}

TEST_F(FileDialogsTest, SeveralFilesNeedMultiSelectAndExplorer) {
  fp().flags = n_fileprop::ofn_allowmultiselect + n_fileprop::ofn_explorer;
  user().ChooseFiles({"C:\\data\\a.txt", "C:\\data\\b.txt"});
  EXPECT_TRUE(fp().of_getfileopenname().value());
  EXPECT_EQ(fp().pathname.str(), "C:\\data");
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(fp().filecount.value(), 2);
  EXPECT_EQ(fp().filename.str(), "a.txt");
  EXPECT_TRUE(user().file_dialogs()[0].multiple);

  // Without both flags, or from two folders, the dialog gives nothing.
  user().ChooseFiles({"C:\\data\\x.txt", "C:\\other\\y.txt"});
  EXPECT_FALSE(fp().of_getfileopenname().value());
  // With the explorer flag gone the dialog is shown for a single file, so an answer of two files
  // counts as a failure.
  fp().flags = n_fileprop::ofn_allowmultiselect;
  user().ChooseFiles({"C:\\data\\a.txt", "C:\\data\\b.txt"});
  EXPECT_FALSE(fp().of_getfileopenname().value());
  EXPECT_FALSE(user().file_dialogs()[2].multiple);
  // A failed call resets the count, while pathname still holds the folder from the first,
  // successful call.
  EXPECT_EQ(fp().filecount.value(), 0);
  EXPECT_EQ(fp().pathname.str(), "C:\\data");
}

TEST_F(FileDialogsTest, ACancelledOpenClearsTheFilesAndKeepsTheFolder) {
  // The first answer fills the fields, so the cancel that follows has something to clear.
  user().AnswerFileDialogs({"C:\\data\\a.txt", std::nullopt});
  EXPECT_TRUE(fp().of_getfileopenname().value());
  EXPECT_FALSE(fp().of_getfileopenname().value());
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(fp().filecount.value(), 0);
  EXPECT_EQ(fp().filename.str(), "");
  EXPECT_EQ(fp().pathname.str(), "C:\\data");
}

TEST_F(FileDialogsTest, TheSaveDialogAddsTheSelectedPairsExtensionToABareName) {
  struct Case {
    const char* filter;
    const char* typed;
    int pair;  // left selected by the user
    const char* filename;
  };
  // The extension comes from the pattern of the selected pair: "report" with pair 1 takes "*.txt"
  // and becomes "report.txt", while a name that has an extension keeps it. The closing tab decides
  // whether the last pair counts: with it, pair 2 supplies ".csv".
  const std::vector<Case> cases = {
      {"Text\t*.txt\tAll\t*.*", "report", 1, "report.txt"},
      {"Text\t*.txt\tAll\t*.*", "report.doc", 1, "report.doc"},
      {"Text\t*.txt\tAll\t*.*", "report.doc", 2, "report.doc"},
      {"Text\t*.txt\tAll\t*.*", "report", 2, "report"},  // the last pair has no recorded pattern
      {"Text\t*.txt\tCsv\t*.csv\t", "报表", 2, "报表.csv"},
      {"", "plain", 1, "plain"},
  };
  fp().initialdir = String("C:\\out");
  for (const Case& c : cases) {
    fp().filter = String(c.filter);
    // Cleared because the save dialog proposes the name left by the case before.
    fp().filename = String("");
    user().ChooseFiles({c.typed}, c.pair);
    EXPECT_TRUE(fp().of_savedialog().value()) << c.typed;
    EXPECT_EQ(fp().filename.str(), c.filename) << c.filter << " " << c.typed;
    EXPECT_EQ(fp().pathname.str(), "C:\\out");
  }
  EXPECT_TRUE(user().file_dialogs()[0].save);
}

TEST_F(FileDialogsTest, TheSaveDialogProposesTheLastNameAndACancelEmptiesIt) {
  fp().filename = String("old.txt");
  fp().pathname = String("C:\\kept");
  // The chosen file replaces both fields. The cancel then empties filename but leaves pathname at
  // "D:".
  user().AnswerFileDialogs({"D:\\new.txt", std::nullopt});
  EXPECT_TRUE(fp().of_savedialog().value());
  EXPECT_EQ(fp().filename.str(), "new.txt");
  EXPECT_EQ(fp().pathname.str(), "D:");
  EXPECT_FALSE(fp().of_savedialog().value());
  EXPECT_EQ(fp().filename.str(), "");
  EXPECT_EQ(fp().pathname.str(), "D:");
  ASSERT_EQ(user().file_dialogs().size(), 2u);
  EXPECT_EQ(user().file_dialogs()[0].path, "old.txt");
  // The second dialog proposes the name that the first one stored.
  EXPECT_EQ(user().file_dialogs()[1].path, "new.txt");
}

TEST_F(FileDialogsTest, BothDialogsOpenWithTheGivenPairAndLeaveFilterIndexAlone) {
  fp().filter = String("A\t*.a\tB\t*.b");
  fp().filterindex = rt::Integer(2);
  // The user leaves pair 1 selected here, yet filterindex stays 2, so the save dialog also opens
  // on pair 2.
  user().ChooseFiles({"C:\\x.b"}, 1);
  user().AnswerFileDialogs({"C:\\y"});
  EXPECT_TRUE(fp().of_getfileopenname().value());
  EXPECT_TRUE(fp().of_savedialog().value());
  EXPECT_EQ(user().file_dialogs()[0].opened_filter_index, 2);
  EXPECT_EQ(user().file_dialogs()[1].opened_filter_index, 2);
  EXPECT_EQ(fp().filterindex.value(), 2);
  EXPECT_EQ(fp().filename.str(), "y");  // pair 2 is the last: no pattern recorded
}

TEST_F(FileDialogsTest, TextsLongerThanTheirBlocksAreCut) {
  // The folder is cut to 259 characters, the three of "C:\\" and 256 more, and the file name is
  // cut to 259 as well. The title stops at 253 because a character that does not fit is dropped
  // whole, not split.
  fp().initialdir = String("C:\\" + std::string(400, 'd'));
  fp().title = String(std::string(253, 't') + "标题");  // the Chinese character would need bytes 254 and 255
  fp().filename = String(std::string(300, 'f'));
  user().AnswerFileDialogs({std::nullopt, std::nullopt});
  fp().of_savedialog();
  fp().of_getfileopenname();
  for (const rt::ui::ShownFileDialog& d : user().file_dialogs()) {
    EXPECT_EQ(d.directory, "C:\\" + std::string(256, 'd'));
    EXPECT_EQ(d.title, std::string(253, 't'));
  }
  // The name is checked only for the save dialog, which runs first; its cancel empties filename
  // before the open dialog is shown.
  EXPECT_EQ(user().file_dialogs()[0].path, std::string(259, 'f'));
  // Null texts count as empty.
  fp().title = String::Null();
  fp().initialdir = String::Null();
  fp().filter = String::Null();
  user().AnswerFileDialogs({"C:\\n.txt"});
  EXPECT_TRUE(fp().of_getfileopenname().value());
  EXPECT_EQ(user().file_dialogs()[2].title, "");
}

TEST_F(FileDialogsTest, AFilterTooLargeForMemoryShowsTheFailureBox) {
  // At 16,777,216 characters the allocation fails before a dialog is shown. Each method then shows
  // its own box, the open one in Chinese and the save one in English.
  fp().filter = String(std::string(16 << 20, 'x'));
  fp().filename = String("kept");
  EXPECT_FALSE(fp().of_getfileopenname().value());
  EXPECT_FALSE(fp().of_savedialog().value());
  EXPECT_TRUE(user().file_dialogs().empty());
  ASSERT_EQ(user().message_boxes().size(), 2u);
  EXPECT_EQ(user().message_boxes()[0].title, "错误");
  EXPECT_EQ(user().message_boxes()[0].text, "分配内存失败!");
  EXPECT_EQ(user().message_boxes()[1].title, "Error");
  EXPECT_EQ(user().message_boxes()[1].text, "Cannot alloc requested memory!");
  for (const auto& box : user().message_boxes()) EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign);
  // Unlike a cancel, this failure leaves filename as it was.
  EXPECT_EQ(fp().filename.str(), "kept");
}

TEST_F(FileDialogsTest, TheFolderDialogAnswersTheChosenFolderOrNothing) {
  MakeFolder("c/data/报表");
  Write("c/data/file.txt");
  struct Case {
    std::optional<std::string> answer;
    const char* result;
  };
  // The drive letter is raised, slashes are turned and a closing one is dropped, except for a
  // root, which stays "C:\\". A cancel, a missing folder, a file and a server share all give an
  // empty string.
  const std::vector<Case> cases = {
      {"C:\\data\\报表", "C:\\data\\报表"}, {"c:/DATA/", "C:\\DATA"},  {"C:\\", "C:\\"},
      {std::nullopt, ""},                     {"C:\\missing", ""},       {"C:\\data\\file.txt", ""},
      {"\\\\server\\share", ""},
  };
  for (const Case& c : cases) {
    user().AnswerFileDialogs({c.answer});
    // The first argument is an empty reference, so the dialog has to work without an owner object.
    EXPECT_EQ(object_->Call("of_browseforfolder", {rt::Any(rt::Ref<rt::PowerObject>()), rt::Any(String("选择"))})
                  .as<String>()
                  .str(),
              c.result)
        << c.answer.value_or("cancel");
  }
  EXPECT_TRUE(user().file_dialogs()[0].folder);
  EXPECT_EQ(user().file_dialogs()[0].title, "选择");
}

}  // namespace
