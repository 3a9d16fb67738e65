/*
 * Runs of_searchfile over small folder trees and checks which files it puts in the list view, in
 * what order, and what it leaves in the list box and the status text. Search makes the call by
 * name with the fixture's controls, and Labels reads the list view back. The search adds to the
 * list view without emptying it, so a second search in a test shows the earlier results too. Files
 * need attributes set before they can be found, which is why the tests create them through
 * Archived or Tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"
#include "fileprop_fixture.h"
#include "ui/list_boxes.h"
#include "ui/list_view.h"
#include "ui/static_controls.h"

namespace {

using fileprop_testing::FilePropTest;
using rt::Any;
using rt::Ref;
using rt::String;

class FileSearchTest : public FilePropTest {
 protected:
  void SetUp() override {
    FilePropTest::SetUp();
    list_ = runtime().Create("listview");
    box_ = runtime().Create("listbox");
    status_ = runtime().Create("statictext");
  }
  // A file with the archive attribute, which the search lists.
  void Archived(const std::string& relative, const std::string& windows_path) {
    Write(relative);
    SetAttributes(windows_path, 32);
  }
  uint32_t Search(const std::string& path, const std::string& pattern, bool with_status = false) {
    // Without the status text the call has four arguments, with it five, so both forms of the
    // method are reached.
    std::vector<Any> args = {String(path), String(pattern), list_, box_};
    if (with_status) args.push_back(status_);
    return object_->Call("of_searchfile", args).as<rt::ULong>().value();
  }
  std::vector<std::string> Labels() {
    auto& list = rt::Deref<rt::ui::ListView>(list_);
    std::vector<std::string> out;
    // List view items count from 1. Reading the labels also checks that each item has picture 1.
    for (int i = 1; i <= list.TotalItems().value(); ++i) {
      rt::ui::ListViewItem item;
      list.GetItem(rt::Integer(static_cast<int16_t>(i)), item);
      EXPECT_EQ(item.PictureIndex.value(), 1);
      out.push_back(item.Label.str());
    }
    return out;
  }
  // Builds the traps for the search: a file without attributes, a folder whose name looks like a
  // text file (more.txt), and a link that leads to sub a second time.
  void Tree() {
    Archived("c/data/b.txt", "C:\\data\\b.txt");
    Archived("c/data/a.log", "C:\\data\\a.log");
    Write("c/data/plain.txt");  // no attribute: never found
    Write("c/data/ro.txt");
    SetAttributes("C:\\data\\ro.txt", 1);
    Archived("c/data/sub/c.txt", "C:\\data\\sub\\c.txt");
    Write("c/data/sub/deep/d.txt");
    // Hidden and system without archive; the search still has to list this file.
    SetAttributes("C:\\data\\sub\\deep\\d.txt", 2 + 4);
    Archived("c/data/more.txt/e.txt", "C:\\data\\more.txt\\e.txt");
    Archived("c/data/more.txt/f.log", "C:\\data\\more.txt\\f.log");
    std::filesystem::create_directory_symlink(Host("c/data/sub"), Host("c/data/link"));
  }
  Ref<rt::PowerObject> list_, box_, status_;
};

TEST_F(FileSearchTest, EveryMatchingFileOfTheTreeIsAddedByItsFullPath) {
  Tree();
  // A folder's files come first, in name order, then its subfolders, so ro.txt stands before
  // more.txt\\e.txt. Nothing appears under link, so the files of sub are listed once.
  const std::vector<std::string> all = {
      "C:\\data\\a.log",          "C:\\data\\b.txt",          "C:\\data\\ro.txt",       "C:\\data\\more.txt\\e.txt",
      "C:\\data\\more.txt\\f.log", "C:\\data\\sub\\c.txt", "C:\\data\\sub\\deep\\d.txt"};
  EXPECT_EQ(Search("C:\\data", "*.*"), 1u);
  EXPECT_EQ(Labels(), all);
  // Emptied by hand, or the second search would add its seven paths after the first seven.
  rt::Deref<rt::ui::ListView>(list_).DeleteItems();
  EXPECT_EQ(Search("C:\\data\\", "*.*"), 1u);
  EXPECT_EQ(Labels(), all);
  // The list box holds the last folder's listing.
  auto& box = rt::Deref<rt::ui::ListBox>(box_);
  // The last folder entered is sub\\deep, so the box shows its one file and the entry for the
  // parent folder.
  ASSERT_EQ(box.TotalItems().value(), 2);
  EXPECT_EQ(box.ItemText(rt::Integer(1)).str(), "d.txt");
  EXPECT_EQ(box.ItemText(rt::Integer(2)).str(), "[..]");
}

TEST_F(FileSearchTest, APatternFiltersFilesAndTheFoldersEntered) {
  Tree();
  // The pattern applies to folder names too: more.txt matches and is entered, while sub does not,
  // so sub\\c.txt is missing.
  EXPECT_EQ(Search("C:\\data", "*.txt"), 1u);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"C:\\data\\b.txt", "C:\\data\\ro.txt", "C:\\data\\more.txt\\e.txt"}));
}

TEST_F(FileSearchTest, AnEmptyPathSearchesTheCurrentDrivesRoot) {
  Archived("c/top.txt", "C:\\top.txt");
  Archived("c/in/low.txt", "C:\\in\\low.txt");
  EXPECT_EQ(Search("", "*.txt"), 1u);
  // The path has no drive letter because none was given. The file in the folder "in" is left out,
  // since that name does not match "*.txt".
  EXPECT_EQ(Labels(), (std::vector<std::string>{"\\top.txt"}));
}

TEST_F(FileSearchTest, NamesWithBracketsAreToldApartByWhatTheyAre) {
  // The listing shows folders in brackets, so a file named "[note]" looks just like the folder
  // note. The file must be listed and the folder entered.
  Archived("c/x[1]/[note]", "C:\\x[1]\\[note]");
  Archived("c/x[1]/note/in.txt", "C:\\x[1]\\note\\in.txt");
  Archived("c/x[1]/[..].txt", "C:\\x[1]\\[..].txt");
  EXPECT_EQ(Search("C:\\x[1]", "*"), 1u);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"C:\\x[1]\\[..].txt", "C:\\x[1]\\[note]", "C:\\x[1]\\note\\in.txt"}));
}

TEST_F(FileSearchTest, TheStatusShowsTheFolderOfTheLastFileFound) {
  Tree();
  auto& status = rt::Deref<rt::ui::StaticText>(status_);
  status.Text = String("ready");
  EXPECT_EQ(Search("C:\\data", "*.log", true), 1u);
  // The folder more.txt does not match "*.log", so its f.log is not reached from here.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"C:\\data\\a.log"}));
  EXPECT_EQ(status.Text.str(), "C:\\data\\");
  EXPECT_EQ(Search("C:\\data\\more.txt", "*.log", true), 1u);
  EXPECT_EQ(status.Text.str(), "C:\\data\\more.txt\\");
  EXPECT_EQ(Search("C:\\data\\sub", "*.log", true), 1u);
  // No log file lies in sub, so the text still names the folder of the last search that found one.
  EXPECT_EQ(status.Text.str(), "C:\\data\\more.txt\\");
  // The list view is never cleared.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"C:\\data\\a.log", "C:\\data\\more.txt\\f.log"}));
}

TEST_F(FileSearchTest, AStopLetsNothingMoreInUntilTheSearchEnds) {
  Tree();
  EXPECT_EQ(Search("C:\\data", "*.*"), 1u);
  const std::vector<std::string> first = Labels();
  ASSERT_EQ(first.size(), 7u);
  // A click handled while the search lets messages through.
  rt::Runtime::Get().PostFunction([this] { object_->Call("of_stopfilesearch"); });
  EXPECT_EQ(Search("C:\\data", "*.*"), 0u);
  EXPECT_EQ(Labels(), first);
  // The stopped search answers 0, adds nothing and resets the flag, so the next one runs in full
  // and brings the list to 7 + 7 = 14.
  EXPECT_FALSE(fp().lb_stop().value());
  EXPECT_EQ(Search("C:\\data", "*.*"), 1u);
  EXPECT_EQ(Labels().size(), 14u);
}

TEST_F(FileSearchTest, AMissingFolderAddsNothingAndANullControlIsAnError) {
  // A folder that cannot be listed is not an error: the search still answers 1 and adds nothing.
  EXPECT_EQ(Search("C:\\missing", "*.*"), 1u);
  EXPECT_EQ(Search("\\\\server\\share", "*.*"), 1u);
  EXPECT_TRUE(Labels().empty());
  EXPECT_THROW(fp().of_searchfile(String("C:\\"), String("*.*"), Ref<rt::ui::ListView>(),
                                  rt::RefOf(rt::Deref<rt::ui::ListBox>(box_))),
               rt::RuntimeError);
  // The error must not leave the stop flag set, or it could affect a later search.
  EXPECT_FALSE(fp().lb_stop().value());
}

}  // namespace
