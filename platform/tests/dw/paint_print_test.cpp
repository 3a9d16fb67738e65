// Print jobs of data stores and grid controls: one PDF per job in the
// output folder, the cancel dialog, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "dw/paint/print_spooler.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "tests/dw/paint_fixture.h"

namespace rt::dw {
namespace {

// Fixture that sends print jobs to a folder of the test's own and lists what arrived there. Print
// dialogs are answered and recorded by the scripted user of the base class.
class PrintJobs : public ::rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    folder_.AllowHostAccess();
    // The print settings are shared by the whole program, so they are set again for each test. The
    // spool folder itself isn't created here: the first job has to make it.
    paint::Printing().output_folder = (folder_ / "spool").string();
  }
  // The job files, sorted.
  std::vector<std::string> Jobs() const {
    std::vector<std::string> names;
    // With the error code a missing folder yields an empty list instead of an exception. Tests in
    // which nothing is printed depend on that.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "spool", ec)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  // A failed ASSERT leaves this helper but not the test that called it.
  void Fill(DataWindowMembers& grid) {
    ASSERT_EQ(grid.Create(String(std::string(testing::kCarGrid))).value(), 1);
    ASSERT_GT(grid.ImportString(String(testing::CarRows(12))).value(), 0);
  }
  ::rt::testing::TempFolder folder_{"print"};
};

TEST_F(PrintJobs, EachJobIsOnePdfNamedAfterItsNumberAndGrid) {
  DataStore store;
  Fill(store);
  EXPECT_EQ(store.Call("print").as<Integer>().value(), 1);
  // Both calls, without an argument and with false, print without a dialog, which the last check
  // of the test confirms.
  EXPECT_EQ(store.Call("print", {Any(Boolean(false))}).as<Integer>().value(), 1);
  DataWindow control;
  Fill(control);
  EXPECT_EQ(control.Modify("datawindow.print.documentname='车辆 清单/2024'").str(), "");
  EXPECT_EQ(control.Call("print").as<Integer>().value(), 1);
  // Numbers run on across data stores and controls. The document name takes the place of the
  // default one, with its slash turned into an underscore and its blank kept.
  EXPECT_EQ(Jobs(), (std::vector<std::string>{"0001-datastore.pdf", "0002-datastore.pdf", "0003-车辆 清单_2024.pdf"}));
  EXPECT_EQ(folder_.Read("spool/0001-datastore.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(user().print_dialogs().empty());
}

TEST_F(PrintJobs, AnXslFoPdfSaveThatAsksToPrintAlsoSpoolsAJob) {
  struct Case {
    const char* settings;
    bool printed;
  };
  // A job needs both the XSL-FO method and a print setting of yes. Yes with another method, the
  // method alone, or an explicit no saves the file and prints nothing.
  const Case kCases[] = {
      {"Export.PDF.Method = XSLFOP!  Export.PDF.xslfop.Print='Yes'", true},
      {"Export.PDF.Method = XSLFOP! ", false},
      {"Export.PDF.Method = Distill!  Export.PDF.xslfop.Print='Yes'", false},
      {"Export.PDF.Method = XSLFOP!  Export.PDF.xslfop.Print='no'", false},
  };
  for (const Case& c : kCases) {
    DataStore store;
    Fill(store);
    ASSERT_EQ(store.Modify(String(c.settings)).str(), "") << c.settings;
    const std::filesystem::path out = folder_ / "out.pdf";
    EXPECT_EQ(store.SaveAs(String(out.string()), SaveAsType::kPdf, Boolean(true)).value(), 1) << c.settings;
    EXPECT_EQ(folder_.Read("out.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(Jobs(), c.printed ? std::vector<std::string>{"0001-datawindow.pdf"} : std::vector<std::string>{})
        << c.settings;
    // Clears the jobs before the next case, so its list starts empty and a printed job is number
    // 0001 again.
    std::filesystem::remove_all(folder_ / "spool");
  }
  EXPECT_TRUE(user().print_dialogs().empty());
}

TEST_F(PrintJobs, NumbersSkipFilesAlreadyThere) {
  // The file has the very name the first job would get. The job must move on to 0002 and leave the
  // old content as it was.
  folder_.Write("spool/0001-datastore.pdf", "an earlier run");
  DataStore store;
  Fill(store);
  EXPECT_EQ(store.Print().value(), 1);
  EXPECT_EQ(Jobs(), (std::vector<std::string>{"0001-datastore.pdf", "0002-datastore.pdf"}));
  EXPECT_EQ(folder_.Read("spool/0001-datastore.pdf"), "an earlier run");
}

TEST_F(PrintJobs, CancelInTheDialogEndsTheJobWithoutAFile) {
  DataStore store;
  Fill(store);
  // Queues a single answer, and true means cancel. The first dialog uses it up.
  user().AnswerPrintDialogs({true});
  EXPECT_EQ(store.Call("print", {Any(Boolean(true))}).as<Integer>().value(), -1);
  EXPECT_TRUE(Jobs().empty());
  EXPECT_EQ(store.PrintWithDialog(true).value(), 1);  // no answer left: the job prints
  // Both dialogs were recorded, the cancelled one too, though only the second left a file.
  ASSERT_EQ(user().print_dialogs().size(), 2u);
  EXPECT_EQ(user().print_dialogs()[0].document, "datastore");
  EXPECT_TRUE(user().print_dialogs()[0].cancelled);
  EXPECT_FALSE(user().print_dialogs()[1].cancelled);
  EXPECT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(user().transcript(),
            (std::vector<std::string>{"print dialog \"datastore\" -> cancel", "print dialog \"datastore\" -> print"}));
}

TEST_F(PrintJobs, TheDocumentNameNeverLeavesTheOutputFolder) {
  DataStore store;
  Fill(store);
  folder_.Write("outside/keep.txt", "k");
  std::filesystem::create_directories(folder_ / "spool");
  // Links named as a job file would be if a name's bytes were taken whole.
  std::filesystem::create_directory_symlink(folder_ / "outside", folder_ / "spool" / "0001-\xC0");
  std::filesystem::create_directory_symlink(folder_ / "outside", folder_ / "spool" / "0002-\xE4\xB8");
  struct Case {
    std::string document, file;
  };
  // A valid character that isn't allowed becomes one underscore, and broken UTF-8 becomes one per
  // byte. "\xE4\xB8/evil" thus gives two for the bytes and one for the slash, while the control
  // \xC2\x85 gives one. A leading dot is replaced too. Literals are split after \x01 and \x85
  // because the b or d that follows would be read as another hex digit.
  const std::vector<Case> cases = {
      {"\xC0/evil", "0001-__evil.pdf"},
      {"\xE4\xB8/evil", "0002-___evil.pdf"},     // a three-byte lead cut short by '/'
      {"\xE4\xB8", "0003-__.pdf"},               // and by the end of the name
      {"a\x01" "b\tc\x7F\xC2\x85" "d", "0004-a_b_c__d.pdf"},  // C0, DEL and C1 controls
      {"..\\..\\x", "0005-_._.._x.pdf"},
      {"\xED\xA0\x80\xF0\x82\x82\xAC", "0006-_______.pdf"},  // a surrogate, an overlong form
      {"车辆/清单", "0007-车辆_清单.pdf"},
  };
  for (const Case& c : cases) {
    // Goes straight to the spooler, so the raw bytes of the name reach it without passing through
    // a script string.
    ASSERT_EQ(paint::PrintSpooler::Get().Print(store.engine(), c.document, false), 1) << c.document;
    EXPECT_EQ(paint::PrintSpooler::Get().last_file(), folder_ / "spool" / c.file);
  }
  std::vector<std::string> outside;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "outside")) {
    outside.push_back(entry.path().filename().string());
  }
  // The file put there beforehand is still alone, so no job was written through the links.
  EXPECT_EQ(outside, std::vector<std::string>{"keep.txt"});
}

TEST_F(PrintJobs, FailuresAnswerMinusOne) {
  DataStore empty;
  EXPECT_EQ(empty.Print().value(), -1);  // no definition
  DataStore store;
  Fill(store);
  paint::Printing().output_folder = "C:\\bad|folder";
  EXPECT_EQ(store.Print().value(), -1);
  folder_.Write("file", "x");
  // The output folder is an ordinary file here, so no job can be created inside it.
  paint::Printing().output_folder = (folder_ / "file").string();
  EXPECT_EQ(store.Print().value(), -1);
  EXPECT_TRUE(Jobs().empty());
}

}  // namespace
}  // namespace rt::dw
