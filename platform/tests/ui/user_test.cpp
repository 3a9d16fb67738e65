/*
 * Tests message boxes, file dialogs, popup menus and window scripts with a ScriptedUser in place
 * of a person. A test queues answers or steps on that object, calls the ordinary functions, and
 * then reads back what was shown from its records and transcript. While it is alive the functions
 * ask it without being passed a reference. When it is destroyed, steps that never ran are reported
 * to a handler, which by default fails the test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desktop.h"
#include "ui/file_dialog.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"

namespace rt::ui {
namespace {

using testing::Journal;
using testing::Note;

using UserTest = testing::UiTest;

TEST_F(UserTest, MessageBoxesAreRecordedAndAnsweredFromTheQueueThenByTheirDefault) {
  struct Case {
    const char* title;
    const char* text;
    Icon icon;
    Buttons buttons;
    int default_button;
    int answer;
    std::string transcript;
  };
  // The cases depend on their order, since they draw on one queue. The fourth takes the answer 9,
  // which fits neither of its two buttons, and falls back to its default, 2; the fifth finds the
  // queue empty and does the same.
  const std::vector<Case> cases = {
      {"系统错误", "参数传递错误!", Icon::kStopSign, Buttons::kOK, 1, 1,
       "messagebox \"系统错误\" \"参数传递错误!\" StopSign! OK! -> 1"},
      {"提示", "确定删除吗?", Icon::kQuestion, Buttons::kYesNo, 2, 1,
       "messagebox \"提示\" \"确定删除吗?\" Question! YesNo! -> 1"},
      {"保存", "保存修改?", Icon::kExclamation, Buttons::kYesNoCancel, 1, 3,
       "messagebox \"保存\" \"保存修改?\" Exclamation! YesNoCancel! -> 3"},
      {"重试", "连接失败", Icon::kInformation, Buttons::kRetryCancel, 2, 2,  // answer 9 is no button
       "messagebox \"重试\" \"连接失败\" Information! RetryCancel! -> 2"},
      {"x", "y", Icon::kNone, Buttons::kAbortRetryIgnore, 2, 2,  // the queue ran out
       "messagebox \"x\" \"y\" None! AbortRetryIgnore! -> 2"},
  };
  ScriptedUser user;
  user.AnswerMessageBoxes({1, 1, 3, 9});
  for (const Case& c : cases) {
    EXPECT_EQ(MessageBox(c.title, c.text, c.icon, c.buttons, Integer(static_cast<int16_t>(c.default_button))).value(),
              c.answer);
    const ShownMessageBox& shown = user.message_boxes().back();
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.buttons, c.buttons);
    EXPECT_EQ(user.transcript().back(), c.transcript);
  }
  // A null title gives a null result and shows no box, so the number recorded stays at the number
  // of cases.
  EXPECT_TRUE(MessageBox(String::Null(), "text").IsNull());
  EXPECT_EQ(user.message_boxes().size(), cases.size());
  // By name, as another library calls it.
  EXPECT_EQ(runtime().CallGlobal("messagebox", {String("a"), String("b"), String("stopsign"), String("OKCancel!"),
                                                Integer(2)})
                .as<Integer>()
                .value(),
            2);
  // Icon and button names are accepted in any case and with or without the exclamation mark; the
  // call by name above passed "stopsign".
  EXPECT_EQ(user.message_boxes().back().icon, Icon::kStopSign);
  EXPECT_EQ(IconFromName("Question!"), Icon::kQuestion);
  EXPECT_EQ(ButtonsFromName("yesno"), Buttons::kYesNo);
  EXPECT_FALSE(IconFromName("Smile!"));
}

TEST_F(UserTest, WithoutAScriptedUserTheDefaultButtonIsChosen) {
  EXPECT_EQ(MessageBox("t", "x", Icon::kQuestion, Buttons::kYesNo, Integer(2)).value(), 2);
  // A pair of buttons has no seventh, so the first is taken as the default.
  EXPECT_EQ(MessageBox("t", "x", Icon::kQuestion, Buttons::kYesNo, Integer(7)).value(), 1);
  String path = "", file = "";
  // With nobody to answer, the dialog counts as cancelled.
  EXPECT_EQ(GetFileOpenName("打开", path, file).value(), 0);
}

TEST_F(UserTest, FileDialogsTakeTheQueuedAnswers) {
  ScriptedUser user;
  // One entry is used per dialog, in order; nullopt stands for pressing cancel.
  user.AnswerFileDialogs({"C:\\data\\报表.xls", std::nullopt, "D:\\out\\export", "D:\\out.d\\报表", "D:\\db", "D:\\a.b"});
  String path = "", file = "";
  EXPECT_EQ(GetFileOpenName("打开", path, file, "xls", "Excel (*.xls),*.xls").value(), 1);
  EXPECT_EQ(path.str(), "C:\\data\\报表.xls");
  EXPECT_EQ(file.str(), "报表.xls");
  EXPECT_EQ(GetFileSaveName("另存为", path, file, "txt").value(), 0);
  EXPECT_EQ(path.str(), "C:\\data\\报表.xls");  // untouched when cancelled
  EXPECT_EQ(GetFileSaveName("另存为", path, file, "txt").value(), 1);
  // The name came without an extension, so the default one is added, both to the path and to the
  // file name.
  EXPECT_EQ(path.str(), "D:\\out\\export.txt");
  EXPECT_EQ(file.str(), "export.txt");
  // The extension's leading letters and digits, three at most.
  EXPECT_EQ(GetFileSaveName("另存为", path, file, "PDF文件").value(), 1);
  // The dot in the folder "out.d" is not taken for an extension of the file.
  EXPECT_EQ(path.str(), "D:\\out.d\\报表.PDF");
  EXPECT_EQ(GetFileSaveName("另存为", path, file, "DB文件").value(), 1);
  // "DB文件" begins with just two usable letters, so the added extension is "DB".
  EXPECT_EQ(path.str(), "D:\\db.DB");
  EXPECT_EQ(GetFileSaveName("另存为", path, file, "文本文件").value(), 1);
  // This name already has an extension, and "文本文件" has no leading letters to offer, so the path
  // stays as typed.
  EXPECT_EQ(path.str(), "D:\\a.b");
  ASSERT_EQ(user.file_dialogs().size(), 6u);
  EXPECT_TRUE(user.file_dialogs()[2].save);
  EXPECT_EQ(user.file_dialogs()[3].extension, "PDF文件");
  EXPECT_EQ(user.file_dialogs()[0].filter, "Excel (*.xls),*.xls");
  EXPECT_EQ(user.transcript()[1], "save dialog \"另存为\" -> cancel");
  String null_path = String::Null();
  // A null path is refused with -1, which callers can tell from the 0 of a cancelled dialog.
  EXPECT_EQ(GetFileOpenName("打开", null_path, file).value(), -1);
}

// A popup menu whose items ask their window to act.
class m_t_grid_item : public Menu {
  RT_DECLARE_CLASS(m_t_grid_item)

 public:
  Long clicked() override {
    Note(ClassName().str() + " clicked on " + (ParentWindow() ? ParentWindow()->Title.str() : "no window"));
    // The request goes by event name, so the item needs to know nothing about the window's class.
    if (ParentWindow()) ParentWindow()->TriggerEvent("ue_request", {ClassName()});
    return Long(0);
  }
};
RT_DEFINE_CLASS(m_t_grid_item, "menu") {}

class m_t_grid : public Menu {
  RT_DECLARE_CLASS(m_t_grid)

 public:
  // The body runs after the member initializers below, so both references are already bound to
  // their items here.
  m_t_grid() {
    m_hidden.Visible = false;
    m_disabled.Enabled = false;
  }
  m_t_grid_item& m_sort = AddItem<m_t_grid_item>("m_sort", "排序\tCtrl+S");
  m_t_grid_item& m_filter = AddItem<m_t_grid_item>("m_filter", "过滤(&F)");
  // Members are initialized in the order they are declared, so m_filter has to stand above this
  // line, which adds an item to it.
  m_t_grid_item& m_condition = m_filter.AddItem<m_t_grid_item>("m_condition", "条件过滤");
  m_t_grid_item& m_hidden = AddItem<m_t_grid_item>("m_hidden", "隐藏");
  m_t_grid_item& m_disabled = AddItem<m_t_grid_item>("m_disabled", "禁用");
};
RT_DEFINE_CLASS(m_t_grid, "menu") {}

class w_t_grid : public Window {
  RT_DECLARE_CLASS(w_t_grid)

 public:
  w_t_grid() { Title = "车辆档案"; }
  Long ue_request(String what) {
    Note("window asked to " + what.str());
    return Long(0);
  }
};
// Registering the event under its name is what lets the menu item's TriggerEvent reach the method.
RT_DEFINE_CLASS(w_t_grid, "window") { c.Event("ue_request", &w_t_grid::ue_request); }

// A choice can be a caption, an item's name, or "&" with an access key. The disabled item can be
// picked, and is recorded as chosen, but its clicked does not run. An empty choice closes the menu
// without picking.
TEST_F(UserTest, PopupMenuRunsTheChosenItemsClickedWithItsParentWindowSet) {
  struct Case {
    std::string choice;
    std::vector<std::string> journal;
    std::string chosen;
  };
  const std::vector<Case> cases = {
      {"排序", {"m_sort clicked on 车辆档案", "window asked to m_sort"}, "排序"},
      {"m_condition", {"m_condition clicked on 车辆档案", "window asked to m_condition"}, "条件过滤"},
      {"禁用", {}, "禁用"},
      {"", {}, ""},
      // Pressing an access key, either case; a key no item has picks nothing.
      {"&f", {"m_filter clicked on 车辆档案", "window asked to m_filter"}, "过滤(F)"},
      {"&x", {}, ""},
  };
  Ref<w_t_grid> w;
  Open(w);
  Ref<Menu> menu = Ref<Menu>::FromLife(runtime().Create("m_t_grid").life());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Journal().clear();
    // A new user for each case, so that exactly one popup is on record below.
    ScriptedUser user;
    user.ChoosePopupItems({c.choice});
    // The result is 1 even when nothing was picked; -1 is kept for a menu with no items.
    EXPECT_EQ(menu->PopMenu(Integer(100), Integer(200)).value(), 1);
    EXPECT_EQ(Journal(), c.journal);
    ASSERT_EQ(user.popups().size(), 1u);
    EXPECT_EQ(user.popups()[0].chosen, c.chosen);
    // The invisible item is missing, the disabled one is listed, and the nested one is indented by
    // two spaces.
    EXPECT_EQ(user.popups()[0].items, (std::vector<std::string>{"排序", "过滤(F)", "  条件过滤", "禁用"}));
    EXPECT_EQ(menu->ParentWindow().get(), w.get());
  }
  // Only direct items count: the condition item belongs to m_filter, and the hidden one is
  // included.
  EXPECT_EQ(menu->Item().UpperBound().value(), 4);
  EXPECT_EQ(menu->FindItem("m_filter.m_condition")->Caption(), "条件过滤");
  Ref<Menu> empty = Ref<Menu>::FromLife(runtime().Create("menu").life());
  EXPECT_EQ(empty->PopMenu(Integer(0), Integer(0)).value(), -1);
}

TEST_F(UserTest, MenuCaptionsDropTheAccessMarkersAndWhatFollowsTheTab) {
  struct Case {
    const char* text;
    const char* caption;
  };
  // A single "&" is dropped, even at the very end, and a doubled one leaves one behind: "R&&D"
  // becomes "R&D".
  const std::vector<Case> cases = {
      {"排序\tCtrl+S", "排序"}, {"过滤(&F)", "过滤(F)"}, {"R&&D", "R&D"}, {"末尾&", "末尾"}, {"&&", "&"},
  };
  Ref<Menu> menu = Ref<Menu>::FromLife(runtime().Create("menu").life());
  for (const Case& c : cases) {
    menu->Text = c.text;
    EXPECT_EQ(menu->Caption(), c.caption) << c.text;
  }
}

// The first opening uses up the script for w_t_grid, so the second falls to the one for "window",
// the parent class. The click on a missing control is recorded as an error instead of ending the
// run.
TEST_F(UserTest, WindowScriptsAreTakenPerOpeningAndReportStepsThatCannotBeDone) {
  ScriptedUser user;
  user.When("w_t_grid").Do("first", [](Window&) { Note("first window"); });
  user.When("window").Do("second", [](Window&) { Note("second window"); }).Click("no_such_control");
  Ref<w_t_grid> a, b;
  Open(a);
  Open(b);
  EXPECT_EQ(RunEventLoop(), 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"first window", "second window"}));
  ASSERT_EQ(user.errors().size(), 1u);
  EXPECT_NE(user.errors()[0].find("no_such_control"), std::string::npos);
  EXPECT_EQ(user.transcript().front(), "window w_t_grid \"车辆档案\" Main!");
}

// Act runs one step, "done", which leaves "left" to be reported; "maybe" is exempt as an optional
// step and w_maybe as an optional script. A script no window used gets a line of its own besides
// its steps.
TEST_F(UserTest, WhatNeverRanIsReportedUnlessOptional) {
  std::vector<std::string> reported;
  UnfinishedScriptHandler previous =
      SetUnfinishedScriptHandler([&](const std::vector<std::string>& lines) { reported = lines; });
  {
    ScriptedUser user;
    user.When("w_t_grid").Do("done", [](Window&) {}).Do("left", [](Window&) {}).Do("maybe", [](Window&) {}).OptionalStep();
    user.When("w_never").Click("cb_ok");
    user.When("w_maybe").Optional().Click("cb_ok");
    Ref<w_t_grid> a;
    Open(a);
    ASSERT_TRUE(user.Act(*a));
    EXPECT_EQ(user.Unfinished(), (std::vector<std::string>{"w_never: no window used this script",
                                                           "w_never: step never ran: click cb_ok",
                                                           "w_t_grid: step never ran: left"}));
  }
  // The report was made when the user went out of scope just above.
  EXPECT_EQ(reported.size(), 3u);
  // The handler refers to the local vector, so the earlier one must be back in place before this
  // test returns.
  SetUnfinishedScriptHandler(previous);
  {
    ScriptedUser finished;
    finished.When("w_maybe").Optional();
  }
  EXPECT_EQ(reported.size(), 3u);
}

TEST_F(UserTest, AStepThatNeverRanFailsTheTest) {
  // The macro expects exactly one non-fatal failure containing the given text. No window is
  // opened, so the step's own ADD_FAILURE stays silent and the failure comes from the user's
  // destruction at the end of the block.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUser user;
        user.When("w_t_grid").Do("check", [](Window&) { ADD_FAILURE() << "never reached"; });
      },
      "w_t_grid: step never ran: check");
}

}  // namespace
}  // namespace rt::ui
