// The export dialog's files: every type written and read back, the
// overwrite question, a file held elsewhere, and cancelling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/datastore.h"
#include "testing/file_readers.h"
#include "testing/foreign_lock.h"
#include "w_dw_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::String;

w_dw_export& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dw_export&>(w); }

// How the user starts one export: a type button or, for the codes no
// button sets, the code put in is_type; then the export button.
struct Start {
  const char* button;  // nullptr: set `code`
  // Filled in even where a button is given, because the tests build their expected texts and
  // failure messages from it.
  const char* code;
};

// Only adds steps to the script; nothing is exported until Open runs the dialog. Calls can
// therefore be chained to make several exports in one session.
void Export(rt::ui::WindowScript& script, const Start& start) {
  if (start.button) {
    script.Click(start.button);
  } else {
    // The step runs later than this call, so the lambda keeps its own copy of the code.
    const std::string code = start.code;
    script.Do("choose " + code, [code](rt::ui::Window& w) { Dialog(w).is_type = code; });
  }
  script.Click("cb_1");
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(ExportDialogTest, EveryTypeIsWrittenAndReadsBack) {
  struct Case {
    Start start;
    const char* chosen;  // what the user types in the save dialog
    const char* file;    // the file written, under C:
    const char* filter;  // the save dialog's
    std::string message;  // "title: text"
    std::function<void(const std::string& file)> check;
  };
  // The tail of the success message for all types but Excel, whose message names no file.
  const std::string kPath = "\r\n文件为：C:\\out\\";
  // Why a file was not read back: its reader is not installed here.
  std::vector<std::string> unread;
  // Shared by both PDF types. A missing reader is noted in `unread` and is no failure, since it
  // says nothing about the file written.
  const auto pdf = [&](const std::string& f) {
    std::string why;
    const auto text = rt::testing::PdfText(Host(f), &why);
    if (!text) return unread.push_back(why);
    EXPECT_TRUE(Has(*text, "帕萨特")) << *text;
    EXPECT_TRUE(Has(*text, "226,500.50")) << *text;
  };
  // A name typed without an extension gets the type's own, as "C:\out\a" becomes a.TXT, while a
  // name that has one is kept, even h.xlsx under a *.XLS filter. DB2 loses its digit in the
  // extension and the texts.
  const std::vector<Case> cases = {
      {{"rb_4", "TXT"}, "C:\\out\\a", "out/a.TXT", "TXT文件 (*.TXT),*.TXT", "保存为TXT文件成功！" + kPath + "a.TXT",
       [&](const std::string& f) {
         // The text file is in code page 936, with tabs between the columns and a header line
         // first, so it is converted before the search.
         EXPECT_TRUE(Has(rt::FromCp936(Bytes(f)), "车架号\t车型\t价格\t售出日期\r\nLSVAU2180N2000001\t帕萨特\t189000\t2024-03-01"));
       }},
      {{"rb_5", "PSR"}, "C:\\out\\b.psr", "out/b.psr", "PSR文件 (*.PSR),*.PSR", "保存为PSR文件成功！" + kPath + "b.psr",
       [&](const std::string& f) {
         rt::dw::DataStore loaded;
         std::string error;
         // The saved report must load as a definition that brings its rows along: two of them,
         // with the empty date of the second still null.
         ASSERT_EQ(loaded.engine().SetDefinition(Bytes(f), &error), 1) << error;
         ASSERT_EQ(loaded.engine().RowCount(), 2);
         EXPECT_EQ(loaded.engine().GetItemString(2, "model").str(), "迈腾");
         EXPECT_TRUE(loaded.engine().GetItem(2, "sold").IsNull());
       }},
      {{"rb_6", "HTM"}, "C:\\out\\c.htm", "out/c.htm", "HTM文件 (*.HTM),*.HTM", "保存为HTM文件成功！" + kPath + "c.htm",
       [&](const std::string& f) {
         EXPECT_TRUE(Has(Bytes(f), "<table")) << Bytes(f);
         // The page may be in UTF-8 or in code page 936; either is accepted.
         EXPECT_TRUE(Has(Bytes(f), "帕萨特") || Has(rt::FromCp936(Bytes(f)), "帕萨特"));
       }},
      {{"rb_11", "WKS"}, "C:\\out\\d.wks", "out/d.wks", "WKS文件 (*.WKS),*.WKS", "保存为WKS文件成功！" + kPath + "d.wks",
       [&](const std::string& f) { EXPECT_EQ(Bytes(f).substr(0, 6), std::string("\0\0\2\0\4\4", 6)); }},
      {{nullptr, "XML"}, "C:\\out\\e.xml", "out/e.xml", "XML文件 (*.XML),*.XML", "保存为XML文件成功！" + kPath + "e.xml",
       [&](const std::string& f) {
         EXPECT_TRUE(Has(Bytes(f), "<?xml")) << Bytes(f);
         EXPECT_TRUE(Has(Bytes(f), "LSVAU2180N2000002"));
       }},
      {{nullptr, "SQL"}, "C:\\out\\f.sql", "out/f.sql", "SQL文件 (*.SQL),*.SQL", "保存为SQL文件成功！" + kPath + "f.sql",
       [&](const std::string& f) { EXPECT_TRUE(Has(rt::FromCp936(Bytes(f)), "INSERT INTO")) << Bytes(f); }},
      {{nullptr, "DB2"}, "C:\\out\\g", "out/g.DB", "DB文件 (*.DB),*.DB", "保存为DB文件成功！" + kPath + "g.DB",
       [&](const std::string& f) { EXPECT_EQ(static_cast<unsigned char>(Bytes(f)[0]), 2u); }},  // dBASE II
      {{"rb_1", "excel"}, "C:\\out\\h.xlsx", "out/h.xlsx", "Excel file (*.XLS),*.XLS", "文件导出成功！",
       [&](const std::string& f) {
         std::string why;
         const auto book = rt::testing::ReadWorkbook(Host(f), &why);
         if (!book) return unread.push_back(why);
         // Rows and columns count from 0 and the header takes row 0, so this is the second
         // record's model. The cell is asserted first because the next line dereferences it.
         ASSERT_NE(book->At(2, 1), nullptr);
         EXPECT_EQ(book->At(2, 1)->value, "迈腾");
       }},
      {{nullptr, "pdf1"}, "C:\\out\\i", "out/i.PDF", "PDF文件 (*.PDF),*.PDF", "保存为PDF文件成功！" + kPath + "i.PDF",
       pdf},
      {{nullptr, "pdf2"}, "C:\\out\\j.pdf", "out/j.pdf", "PDF文件 (*.PDF),*.PDF", "保存为PDF文件成功！" + kPath + "j.pdf",
       pdf},
  };
  // All ten exports run in one opening of the dialog, so anything one type leaves behind would
  // show in the next.
  auto& script = user().When("w_dw_export");
  std::vector<std::optional<std::string>> answers;
  for (const Case& c : cases) {
    Export(script, c.start);
    // The answers are used up in the order the save dialogs appear, so they must be gathered in
    // the same order as the exports.
    answers.emplace_back(c.chosen);
  }
  user().AnswerFileDialogs(answers);
  Open();
  const std::vector<std::string> boxes = Boxes();
  // Both counts are asserted because the loop uses one index for cases, message boxes and file
  // dialogs alike.
  ASSERT_EQ(boxes.size(), cases.size());
  ASSERT_EQ(user().file_dialogs().size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string code = c.start.code;
    const bool excel = code == "excel";
    const bool pdf_type = code == "pdf1" || code == "pdf2";
    const std::string format = code == "DB2" ? "DB" : code;
    const rt::ui::ShownFileDialog& asked = user().file_dialogs()[i];
    EXPECT_TRUE(asked.save) << code;
    EXPECT_EQ(asked.title, excel ? "请输入要保存的文件名称" : "选择保存文件") << code;
    // Excel passes a plain "xls", while the other types pass a label such as "TXT文件", and both PDF
    // codes share one.
    EXPECT_EQ(asked.extension, excel ? "xls" : pdf_type ? "PDF文件" : format + "文件") << code;
    EXPECT_EQ(asked.filter, c.filter) << code;
    EXPECT_EQ(boxes[i], (excel ? "提示: " : "提示信息: ") + c.message) << code;
    EXPECT_EQ(user().message_boxes()[i].icon, rt::ui::Icon::kInformation) << code;
    EXPECT_EQ(user().message_boxes()[i].buttons, rt::ui::Buttons::kOK) << code;
    // Asserted before the check runs, since the checks read the file's bytes, one of them by
    // index.
    ASSERT_TRUE(std::filesystem::exists(Host(c.file))) << c.file;
    c.check(c.file);
  }
  EXPECT_EQ(Current(), home_);
  // The dialog is still open with the last type chosen.
  EXPECT_EQ(user().dialog_visible, std::vector<bool>({true, true, true, true, true, true, true, false, true, true}));
  // The skip waits until the end, so a missing reader never hides a failure in the other types;
  // only the first reason is reported.
  if (!unread.empty()) GTEST_SKIP() << "not read back: " << unread.front();
}

TEST_F(ExportDialogTest, TheXslFoPdfSettingsStayOnTheGridAndPrintToTheSpooler) {
  // The XSL-FO export comes first on purpose: the second one then shows what the grid keeps. The
  // answers follow that order.
  user().AnswerFileDialogs({"C:\\out\\two.pdf", "C:\\out\\one.pdf"});
  user().When("w_dw_export")
      .Do("export with XSL-FO",
          [](rt::ui::Window& w) { w.TriggerEvent("ue_export_pdf", {rt::Any(rt::Integer(2))}); })
      .Do("export with the grid's settings",
          [](rt::ui::Window& w) { w.TriggerEvent("ue_export_pdf", {rt::Any(rt::Integer(1))}); });
  Open();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"提示信息: 保存为PDF文件成功！\r\n文件为：C:\\out\\two.pdf",
                                               "提示信息: 保存为PDF文件成功！\r\n文件为：C:\\out\\one.pdf"}));
  // Both changes come from the first export. The second sends none, so it still uses XSLFOP, and
  // prints as well.
  EXPECT_EQ(rt::testing::Sent(grid.engine()),
            (std::vector<std::string>{"Modify: Export.PDF.Method = XSLFOP! ", "Modify: Export.PDF.xslfop.Print='Yes'"}));
  EXPECT_EQ(grid.Describe("Export.PDF.Method").str(), "XSLFOP!");
  // Both saves printed, to the spooler's folder.
  EXPECT_EQ(Bytes("out/one.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Bytes("spool/0001-datawindow.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Bytes("spool/0002-datawindow.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(user().print_dialogs().empty());
}

TEST_F(ExportDialogTest, ACodeWithoutAFormatWritesNothing) {
  // The file is there beforehand, so an overwrite question or an emptied file would be noticed.
  folder_.Write("c/out/x.ABC", "old");
  user().AnswerFileDialogs({"C:\\out\\x.ABC"});
  user().When("w_dw_export").Do("export ABC", [](rt::ui::Window& w) {
    // The code goes straight to the event, past is_type and the export button.
    w.TriggerEvent("export_other", {rt::Any(String("ABC"))});
  });
  Open();
  ASSERT_EQ(user().file_dialogs().size(), 1u);
  EXPECT_EQ(user().file_dialogs()[0].filter, "ABC文件 (*.ABC),*.ABC");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"提示信息: 保存为ABC文件失败！"});  // and no question
  EXPECT_EQ(Bytes("out/x.ABC"), "old");
}

// The file exports that ask before overwriting, one of each kind, with a
// file each may write.
struct FileExport {
  Start start;
  const char* file;
};
// One export for each way of writing: Excel, PDF and the plain types.
const std::vector<FileExport> kFileExports = {
    {{"rb_1", "excel"}, "old.xls"}, {{nullptr, "pdf1"}, "old.pdf"}, {{"rb_4", "TXT"}, "old.txt"}};

TEST_F(ExportDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  for (const auto& [start, file] : kFileExports) {
    // 2 is No and 1 is Yes. The file is written anew on every pass, so the result of one cannot
    // leak into the next.
    for (const int answer : {2, 1}) {
      const std::string relative = std::string("out/") + file;
      folder_.Write("c/" + relative, "old");
      user().AnswerFileDialogs({std::string("C:\\out\\") + file});
      user().AnswerMessageBoxes({answer});
      auto& script = user().When("w_dw_export");
      Export(script, start);
      // The list of shown boxes grows over all openings in the test, so each pass looks only at
      // what was added after this mark.
      const size_t before = user().message_boxes().size();
      Open();
      ASSERT_GT(user().message_boxes().size(), before);
      const rt::ui::ShownMessageBox& question = user().message_boxes()[before];
      EXPECT_EQ(question.title + ": " + question.text, "提示: 文件已存在是否覆盖？");
      EXPECT_EQ(question.icon, rt::ui::Icon::kInformation);
      EXPECT_EQ(question.buttons, rt::ui::Buttons::kYesNo);
      // No is the default, so pressing Enter by reflex does not overwrite the file.
      EXPECT_EQ(question.default_button, 2);
      // A Yes brings the question and then the result; a No ends with the question alone.
      EXPECT_EQ(user().message_boxes().size() - before, answer == 1 ? 2u : 1u) << start.code;
      if (answer == 2) {
        EXPECT_EQ(Bytes(relative), "old") << start.code;
      } else {
        EXPECT_NE(Bytes(relative), "old") << start.code;
      }
      EXPECT_EQ(Current(), home_) << start.code;
    }
  }
}

TEST_F(ExportDialogTest, AYesToAnExcelSaveThatFailsKeepsTheOldFile) {
  std::string source = "release 9;\ntable(";
  // An .xls sheet holds at most 256 columns, so 257 make the save fail after the user has already
  // agreed to overwrite.
  for (int c = 0; c < 257; ++c) source += "column=(type=long name=c" + std::to_string(c) + " ) ";
  ASSERT_TRUE(rt::testing::Define(grid.engine(), source + ")\n", "1\n"));
  folder_.Write("c/out/wide.xls", "old");
  user().AnswerFileDialogs({"C:\\out\\wide.xls"});
  user().AnswerMessageBoxes({1});
  user().When("w_dw_export").Click("rb_1").Click("cb_1");
  Open();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"提示: 文件已存在是否覆盖？", "提示: 文件导出失败！"}));
  // The Yes alone must not cost the user the old file: it has to survive until a new one has been
  // written.
  EXPECT_EQ(Bytes("out/wide.xls"), "old");
}

TEST_F(ExportDialogTest, AFileHeldElsewhereIsLeftAloneWithOneMessage) {
  for (const auto& [start, file] : kFileExports) {
    for (int holder = 0; holder < 3; ++holder) {
      folder_.Write("c/out/held.file", "kept");
      // This program's own handle, or another program's flock or record lock.
      rt::Integer handle;
      // Declared inside the loop, so a foreign lock is let go at the end of each pass, before the
      // next one writes the file again.
      std::optional<rt::testing::ForeignLock> held;
      if (holder == 0) {
        // Even a read handle that shares the file, held by this very program, counts as the file
        // being open.
        handle = rt::FileOpen("C:\\out\\held.file", rt::FileMode::kStreamMode, rt::FileAccess::kRead,
                              rt::FileLock::kShared);
        ASSERT_GT(handle.value(), 0);
      } else {
        held.emplace(Host("out/held.file"), holder == 2 ? rt::testing::ForeignLock::kRecordWrite
                                                        : rt::testing::ForeignLock::kFlockExclusive);
        ASSERT_TRUE(held->held());
      }
      user().AnswerFileDialogs({"C:\\out\\held.file"});
      auto& script = user().When("w_dw_export");
      Export(script, start);
      const size_t before = user().message_boxes().size();
      Open();
      // Exactly one box: the file exists, yet the overwrite question must not appear, because a
      // Yes could not be carried out.
      ASSERT_EQ(user().message_boxes().size(), before + 1) << start.code << " " << holder;
      EXPECT_EQ(Boxes().back(), "提示: 文件被打开，请先关闭此文件！");
      EXPECT_EQ(Bytes("out/held.file"), "kept");
      EXPECT_EQ(Current(), home_);
      // The program's own handle is a plain number that nothing closes by itself, unlike the lock
      // object.
      if (holder == 0) rt::FileClose(handle);
    }
  }
}

TEST_F(ExportDialogTest, CancellingTheSaveDialogEndsEveryExportSilently) {
  const std::vector<Start> starts = {{"rb_1", "excel"}, {nullptr, "pdf1"}, {nullptr, "pdf2"}, {"rb_4", "TXT"},
                                     {"rb_5", "PSR"},   {"rb_6", "HTM"},   {"rb_11", "WKS"},  {nullptr, "DB1"}};
  auto& script = user().When("w_dw_export");
  // No file answers are queued, so every save dialog is cancelled, and the eight exports follow
  // one another in one session.
  for (const Start& start : starts) Export(script, start);
  // Looks at the folder while the dialog is still open, so a return to it that happens only on
  // closing would not be enough.
  script.Do("see where it is", [&](rt::ui::Window&) { EXPECT_EQ(Current(), home_); });
  Open();
  EXPECT_EQ(user().file_dialogs().size(), starts.size());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Current(), home_);
  // The eighth start is DB1, which shows the same DB filter as DB2 does: the digit stays out of
  // the user's sight.
  EXPECT_EQ(user().file_dialogs()[7].filter, "DB文件 (*.DB),*.DB");
  // A cancelled XSL-FO export sets nothing on the grid.
  EXPECT_EQ(rt::testing::Sent(grid.engine()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridkit_test
