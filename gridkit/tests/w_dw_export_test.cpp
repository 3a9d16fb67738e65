// The export dialog: its window, the type buttons, the export button's
// dispatch, leaving, and the Excel export.
#include "w_dw_export.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/library.h"
#include "dw/datastore.h"
#include "ole/word_document.h"
#include "testing/docx_package.h"
#include "testing/file_readers.h"
#include "ui/input.h"
#include "w_dw_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::String;

// The cast to a reference throws std::bad_cast when a script is attached to a window of another
// class, so no step can go on reading members of the wrong object.
w_dw_export& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dw_export&>(w); }

// The Word export needs its grid on a window.
class w_t_export_host : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_export_host)

 public:
  rt::dw::DataWindow& dw_1 = AddControl<rt::dw::DataWindow>("dw_1");
};
RT_DEFINE_CLASS(w_t_export_host, "window") {}

// The checks sit in a script step because the dialog is modal: it can be examined only while Open
// is still running.
TEST_F(ExportDialogTest, TheWindowAsItOpens) {
  user().When("w_dw_export").Do("look at the dialog", [&](rt::ui::Window& w) {
    w_dw_export& d = Dialog(w);
    EXPECT_EQ(d.Title.str(), "数据导出");
    EXPECT_EQ(d.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_TRUE(d.TitleBar.value() && d.ControlMenu.value() && d.Center.value());
    EXPECT_EQ(d.Icon.str(), "AppIcon!");
    EXPECT_EQ(d.BackColor.value(), 67108864);
    EXPECT_EQ(d.Width.value(), 1947);
    EXPECT_EQ(d.Height.value(), 884);
    // The code starts empty although the dialog has type buttons; this is the state in which the
    // export button refuses to export.
    EXPECT_EQ(d.is_type.str(), "");
    EXPECT_EQ(d.idw_data.get(), &grid);
    struct Control {
      const char* name;
      const char* text;
      int x, y, width, height;
      bool visible;
    };
    // Listed in the order of ControlArray and compared index by index, so a control added or moved
    // in the dialog needs its row at the same place here.
    const std::vector<Control> kControls = {
        {"rb_11", "WKS(Lotus 1-2-3 format)", 128, 384, 713, 60, true},
        {"rb_10", "SQL(Syntax )", 987, 256, 603, 60, false},
        {"rb_7", "XML文档", 987, 180, 603, 60, false},
        {"rb_6", "HTM文档", 987, 96, 603, 60, true},
        {"rb_5", "PSR报表", 128, 288, 603, 60, true},
        {"rb_4", "文本文档", 128, 192, 603, 60, true},
        {"rb_1", "EXCEL文档", 128, 96, 402, 60, true},
        {"cb_2", "&X退出", 1586, 644, 302, 88, true},
        {"cb_1", "&E导出", 1243, 644, 302, 88, true},
        {"gb_1", "导出类型选择", 32, 28, 1861, 588, true},
    };
    std::vector<rt::ui::DragObject*> controls;
    for (const auto& c : d.ControlArray()) controls.push_back(dynamic_cast<rt::ui::DragObject*>(c.get()));
    // The loop indexes controls by the size of kControls, so a shorter array must stop here.
    // Inside the lambda, ASSERT leaves only this step; Open and the check after it still run.
    ASSERT_EQ(controls.size(), kControls.size());
    for (size_t i = 0; i < kControls.size(); ++i) {
      const Control& k = kControls[i];
      ASSERT_NE(controls[i], nullptr);
      rt::ui::DragObject& c = *controls[i];
      EXPECT_EQ(c.ClassName().str(), k.name);
      EXPECT_EQ(c.Text.str(), k.text) << k.name;
      EXPECT_EQ(std::vector<int>({c.X.value(), c.Y.value(), c.Width.value(), c.Height.value()}),
                std::vector<int>({k.x, k.y, k.width, k.height}))
          << k.name;
      EXPECT_EQ(c.Visible.value(), k.visible) << k.name;
      EXPECT_EQ(c.FaceName.str(), "宋体") << k.name;
      EXPECT_EQ(c.TextSize.value(), -9) << k.name;
      EXPECT_EQ(c.Weight.value(), 400) << k.name;
      EXPECT_EQ(c.FontCharSet.value(), 134) << k.name;
      EXPECT_EQ(c.FontPitch, rt::ui::FontPitch::kVariable) << k.name;
      // The cast is null for the two command buttons and the group box, so the radio button checks
      // pass them by.
      if (auto* rb = dynamic_cast<rt::ui::RadioButton*>(&c)) {
        EXPECT_FALSE(rb->Checked.value()) << k.name;
        EXPECT_EQ(rb->TextColor.value(), 33554432) << k.name;
        EXPECT_EQ(rb->BackColor.value(), 67108864) << k.name;
      }
    }
    EXPECT_EQ(d.gb_1.TextColor.value(), 33554432);
    EXPECT_EQ(std::vector<int>({d.gb_1.TabOrder.value(), d.cb_1.TabOrder.value(), d.cb_2.TabOrder.value()}),
              std::vector<int>({10, 20, 30}));
    // Enter therefore reaches cb_1 and Escape reaches cb_2, which the tests that press those keys
    // depend on.
    EXPECT_TRUE(d.cb_1.Default.value() && !d.cb_1.Cancel.value());
    EXPECT_TRUE(d.cb_2.Cancel.value() && !d.cb_2.Default.value());
  });
  Open();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ExportDialogTest, TheTypeButtonsSetTheirCodesAndTheCodeStays) {
  std::vector<std::string> codes;
  auto& script = user().When("w_dw_export");
  // All five clicks go into one script and so into one open dialog. Each new code must replace the
  // one before, and rb_11, clicked last, is the only button left checked.
  for (const char* button : {"rb_1", "rb_4", "rb_5", "rb_6", "rb_11"}) {
    // The step runs later, during Open. It uses only codes, which is still alive then; the loop
    // variable button would be gone.
    script.Click(button).Do("read the code", [&](rt::ui::Window& w) { codes.push_back(Dialog(w).is_type.str()); });
  }
  script.Do("read the buttons", [&](rt::ui::Window& w) {
    w_dw_export& d = Dialog(w);
    EXPECT_TRUE(d.rb_11.Checked.value());
    EXPECT_FALSE(d.rb_1.Checked.value() || d.rb_4.Checked.value() || d.rb_5.Checked.value() || d.rb_6.Checked.value());
    // The hidden buttons hold their codes for a script.
    d.rb_7.TriggerEvent("clicked");
    codes.push_back(d.is_type.str());
    d.rb_10.TriggerEvent("clicked");
    codes.push_back(d.is_type.str());
  });
  Open();
  // Five codes come from clicks and two from triggered events. The lower-case "excel" among
  // upper-case codes matters, because the dialog compares codes exactly.
  EXPECT_EQ(codes, (std::vector<std::string>{"excel", "TXT", "PSR", "HTM", "WKS", "XML", "SQL"}));
}

// Enter presses the default button and the click presses it again, so two equal boxes show both
// that the key works and that the first refusal left the dialog open.
TEST_F(ExportDialogTest, ExportWithNoTypeChosenOnlySaysSo) {
  user().When("w_dw_export").Press(rt::ui::Key::kEnter).Click("cb_1");
  Open();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"提示: 请选择要导出的数据类型！", "提示: 请选择要导出的数据类型！"}));
  ASSERT_EQ(user().message_boxes().size(), 2u);
  EXPECT_EQ(user().message_boxes()[0].icon, rt::ui::Icon::kInformation);
  EXPECT_EQ(user().message_boxes()[0].buttons, rt::ui::Buttons::kOK);
  EXPECT_TRUE(user().file_dialogs().empty());
  // The grid has been traced since SetUp, so an empty list means that the refused export did not
  // touch it.
  EXPECT_EQ(rt::testing::Sent(grid.engine()), std::vector<std::string>{});
}

TEST_F(ExportDialogTest, TheDialogLeavesByItsButtonEscAndTheCloseBox) {
  for (int way = 0; way < 3; ++way) {
    bool still_open = false;
    auto& script = user().When("w_dw_export");
    if (way == 0) script.Click("cb_2");
    if (way == 1) script.Press(rt::ui::Key::kEscape);
    if (way == 2) script.CloseBox();
    // If the dialog closes as it should, this step is never reached, hence the optional mark; if
    // the dialog stays, the step runs and sets still_open.
    script.Do("see it gone", [&](rt::ui::Window&) { still_open = true; }).OptionalStep();
    Open();
    EXPECT_FALSE(still_open) << way;
  }
  EXPECT_TRUE(rt::message().StringParm.empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ExportDialogTest, AnythingButAGridClosesTheDialogWithAMessage) {
  rt::Ref<rt::PowerObject> store = runtime().Create("datastore");
  for (const rt::Any& parm : {rt::Any(String("d_vehicle_list")), rt::Any(store), rt::Any()}) {
    // The dialog closes before these clicks can happen, so the script is optional. Were it to stay
    // open, the clicks would lead to a file dialog, which the last check rules out.
    user().When("w_dw_export").Click("rb_1").Click("cb_1").Optional();
    Open(parm);
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>(3, "系统错误: 参数传递错误!"));
  for (const rt::ui::ShownMessageBox& box : user().message_boxes()) {
    EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign);  // as the other grid dialogs
    EXPECT_EQ(box.buttons, rt::ui::Buttons::kOK);
  }
  EXPECT_TRUE(user().file_dialogs().empty());
}

TEST_F(ExportDialogTest, CodesAreComparedExactly) {
  // "EXCEL" is no Excel export: the other formats' event takes it and finds
  // no format.
  user().AnswerFileDialogs({"C:\\out\\cars.xls"});
  // The code is set directly because no type button gives "EXCEL" in capitals; rb_1 gives "excel".
  user().When("w_dw_export").Do("set the code", [](rt::ui::Window& w) { Dialog(w).is_type = "EXCEL"; }).Click("cb_1");
  Open();
  ASSERT_EQ(user().file_dialogs().size(), 1u);
  EXPECT_EQ(user().file_dialogs()[0].title, "选择保存文件");
  // The unknown code itself is used for both the description and the pattern of the file filter.
  EXPECT_EQ(user().file_dialogs()[0].filter, "EXCEL文件 (*.EXCEL),*.EXCEL");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"提示信息: 保存为EXCEL文件失败！"});
  EXPECT_FALSE(std::filesystem::exists(Host("out/cars.xls")));
}

TEST_F(ExportDialogTest, ExcelIsWrittenWhileTheDialogIsHidden) {
  ASSERT_EQ(grid.Modify("DataWindow.Print.Preview='yes'").str(), "");
  // Clearing the trace after Preview is switched on keeps the test's own Modify out of the exact
  // list of calls compared below.
  grid.engine().ClearTrace();
  // Redraw is off beforehand, so finding it on at the end shows that the export turned it on and
  // not merely that it was never changed.
  grid.SetRedraw(false);
  bool shown_after = false;
  // The chosen name has no extension; the workbook is looked for as 车辆.xls below, so the export
  // has to add it.
  user().AnswerFileDialogs({"C:\\out\\车辆"});
  user().When("w_dw_export").Click("rb_1").Click("cb_1").Do("look again", [&](rt::ui::Window& w) {
    shown_after = w.Visible.value();
  });
  Open();
  ASSERT_EQ(user().file_dialogs().size(), 1u);
  EXPECT_EQ(user().file_dialogs()[0].title, "请输入要保存的文件名称");
  EXPECT_EQ(user().file_dialogs()[0].filter, "Excel file (*.XLS),*.XLS");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"提示: 文件导出成功！"});
  EXPECT_EQ(user().dialog_visible, std::vector<bool>{false});
  EXPECT_TRUE(shown_after);
  // SetUp left C:\elsewhere as the current directory and the file went to C:\out, so ending in
  // home_ shows a deliberate change to gs_currentpath.
  EXPECT_EQ(Current(), home_);
  // Out of print preview for the save and back in it, redraw on.
  EXPECT_EQ(rt::testing::Sent(grid.engine()),
            (std::vector<std::string>{"Describe: DataWindow.Print.Preview", "Modify: DataWindow.Print.Preview='no'",
                                      "Modify: DataWindow.Print.Preview='yes'"}));
  EXPECT_EQ(grid.Describe("DataWindow.Print.Preview").str(), "yes");
  EXPECT_TRUE(grid.redraw());
  std::string why;
  const auto book = rt::testing::ReadWorkbook(Host("out/车辆.xls"), &why);
  // Without a readable workbook only the cell checks are skipped; everything above has already
  // been checked.
  if (!book) GTEST_SKIP() << why;
  // Four headings plus two rows of four cells, less the second car's empty sold date: 4 + 8 - 1 =
  // 11.
  ASSERT_EQ(book->cells.size(), 4u + 7u);
  EXPECT_EQ(book->At(0, 3)->value, "售出日期");
  EXPECT_EQ(book->At(1, 1)->value, "帕萨特");
  // Row and column count from 0, so this is the second car's price. The cell holds the plain
  // number, not the grid's "#,##0.00" display text.
  EXPECT_EQ(book->At(2, 2)->value, "226500.5");
  EXPECT_EQ(book->At(1, 3)->kind, 'd');
}

// What a Word export through the export button left: whether the dialog
// showed again, and the live objects before and after.
struct WordExport {
  size_t live_before = 0, live_after = 0;
  bool shown_after = false;
};

class ExportToWordTest : public ExportDialogTest {
 protected:
  // Opens the dialog with `parm`; the user runs `first`, chooses Word and
  // presses the export button.
  WordExport ExportToWord(const rt::Any& parm, const std::function<void()>& first = [] {}) {
    // The steps write to this local by reference, which works because the modal Open returns only
    // after they have run.
    WordExport run;
    user()
        .When("w_dw_export")
        .Do("choose Word",
            [&](rt::ui::Window& d) {
              // Runs before the objects are counted, so anything it destroys is not mistaken for
              // an effect of the export.
              first();
              // None of the type buttons gives "word", so the code is set on the dialog directly.
              Dialog(d).is_type = "word";
              run.live_before = runtime().LiveObjects();
            })
        .Click("cb_1")
        .Do("look again", [&](rt::ui::Window& d) {
          run.live_after = runtime().LiveObjects();
          run.shown_after = d.Visible.value();
        });
    Open(parm);
    return run;
  }
};

TEST_F(ExportToWordTest, TheWordExportSendsTheGridToWordAndDropsTheExporter) {
  rt::Ref<rt::ui::Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_export_host").value(), 1);
  rt::dw::DataWindow& host_grid = dynamic_cast<w_t_export_host&>(*w).dw_1;
  ASSERT_TRUE(rt::testing::Define(host_grid.engine(), kExportCars, kExportRows));
  // The dialog is hidden when Word shows the document.
  std::vector<bool> hidden;
  // The hook looks at the desktop at the moment the document is written, then hands over to
  // WriteDocx so that a real file exists for the checks below.
  rt::ole::word::WordOutput::Get().settings().write = [&](const rt::ole::word::Document& doc,
                                                          const std::filesystem::path& file) {
    for (rt::ui::Window* open : rt::ui::Desktop::Get().OpenWindows()) {
      if (open->ClassName() == String("w_dw_export")) hidden.push_back(!open->Visible.value());
    }
    return rt::ole::word::WriteDocx(doc, file);
  };
  const WordExport run = ExportToWord(rt::Any(rt::RefOf(host_grid)));
  // One entry means one write, and true means that the dialog was hidden during it.
  EXPECT_EQ(hidden, std::vector<bool>{true});
  EXPECT_TRUE(run.shown_after);
  EXPECT_EQ(run.live_after, run.live_before);  // the exporter is gone
  EXPECT_EQ(Current(), home_);
  // Unlike the Excel export, a successful Word export tells the user nothing.
  EXPECT_TRUE(Boxes().empty());
  rt::ole::word::testing::DocxPackage docx(Host("WordDocuments/document-0001.docx"));
  ASSERT_TRUE(docx.Has("word/document.xml"));
  // The model comes from the first row and the number below from the second, so both rows must
  // have reached the document.
  EXPECT_NE(docx.Part("word/document.xml").find("帕萨特"), std::string::npos);
  EXPECT_NE(docx.Part("word/document.xml").find("LSVAU2180N2000002"), std::string::npos);
}

TEST_F(ExportToWordTest, ARuntimeErrorInTheWordExportShowsTheDialogAgainAndDropsTheExporter) {
  // The grid is gone when the exporter reaches it: a null object reference.
  rt::Ref<rt::PowerObject> made = runtime().Create("datawindow");
  // The parameter refers to a live grid when the dialog opens, so the dialog accepts it. The first
  // step then destroys the grid, which moves the failure into the export itself.
  const rt::Any target(rt::RefOf(dynamic_cast<rt::dw::DataWindow&>(*made)));
  const WordExport run = ExportToWord(target, [&] { runtime().Destroy(made); });
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  runtime().ClearErrors();
  EXPECT_TRUE(run.shown_after);
  EXPECT_EQ(run.live_after, run.live_before);
  // The directory is put right even when the export ends in a runtime error.
  EXPECT_EQ(Current(), home_);
}

TEST_F(ExportDialogTest, ANullPdfTypeKeepsTheGridsOwnSettings) {
  user().AnswerFileDialogs({"C:\\out\\null.pdf"});
  // The event is triggered by name with a null Integer, so the type buttons and the export
  // button's dispatch play no part.
  user().When("w_dw_export").Do("export with a null type", [](rt::ui::Window& w) {
    w.TriggerEvent("ue_export_pdf", {rt::Any(rt::Integer::Null())});
  });
  Open();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"提示信息: 保存为PDF文件成功！\r\n文件为：C:\\out\\null.pdf"});
  // No Modify reached the grid, which is how its own print settings are shown to be kept.
  EXPECT_EQ(rt::testing::Sent(grid.engine()), std::vector<std::string>{});
  EXPECT_EQ(Bytes("out/null.pdf").substr(0, 5), "%PDF-");
}

TEST_F(ExportDialogTest, AnExcelSaveThatFailsSaysSo) {
  // One answer for each press: the first has the wrong extension, the second names a folder that
  // does not exist. The dialog stays open with its code, so the second press needs no new choice
  // of type.
  user().AnswerFileDialogs({"C:\\out\\cars.csv", "C:\\missing\\cars.xls"});
  user().When("w_dw_export").Click("rb_1").Click("cb_1").Click("cb_1");
  Open();
  EXPECT_EQ(Boxes(), std::vector<std::string>(2, "提示: 文件导出失败！"));
  EXPECT_EQ(Current(), home_);
  EXPECT_FALSE(std::filesystem::exists(Host("out/cars.csv")));
}

}  // namespace
}  // namespace gridkit_test
