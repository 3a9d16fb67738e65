/*
 * Exercises the application's windows, grids, tooltip and named globals on the runtime, with a
 * scripted user or the grid input helpers in place of a person. The small classes defined here
 * override events and write to one journal, and the tests compare its order with the order the
 * events must run in. The fixture empties the journal before each test, and its base resets the
 * runtime afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_functions.h"
#include "app/nvo_tooltip.h"
#include "app/rpt_s_column.h"
#include "app/u_button.h"
#include "app/u_dw.h"
#include "app/w_center.h"
#include "app/w_response.h"
#include "core/library.h"
#include "dw/grid_input.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"

namespace {

// At namespace scope because the event overrides and the tests both need it; entries would carry
// over between tests without the clear in SetUp.
std::vector<std::string> journal;

// A descendant of w_center that extends both events, and a u_button whose
// clicked the window sees.
class t_click_button : public rt::u_button {
  RT_DECLARE_CLASS(t_click_button)

 public:
  rt::Long clicked() override {
    journal.push_back("clicked");
    return rt::Long(0);
  }
};
RT_DEFINE_CLASS(t_click_button, "u_button") {}

class w_t_postopen : public rt::w_center {
  RT_DECLARE_CLASS(w_t_postopen)

 public:
  w_t_postopen() {
    // The centering check depends on this width: on a screen 4000 units wide, x must come out as
    // (4000 - 1000) / 2 = 1500.
    Width = 1000;
    Height = 500;
  }
  rt::Long open() override {
    // The ancestor runs first, so the x noted below is the one it has set, and whatever it
    // triggers is already in the journal.
    rt::w_center::open();
    journal.push_back("open continues, x=" + std::to_string(X.value()));
    return rt::Long(0);
  }
  rt::Long ue_postopen() override {
    rt::w_center::ue_postopen();
    journal.push_back("ue_postopen");
    return rt::Long(0);
  }
  // The scripted step finds the button by this name, so the two must stay the same.
  t_click_button& uob_add = AddControl<t_click_button>("uob_add");
};
RT_DEFINE_CLASS(w_t_postopen, "w_center") {}

class AppClasses : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(AppClasses, CenterWindowRunsPostOpenInsideItsOpen) {
  rt::ui::ScriptedUser user;
  // The step has to be in place before Open, which does not return while the window is up.
  user.When("w_t_postopen").Do("ue_Click by name", [](rt::ui::Window& w) {
    rt::ui::ScriptTarget(w, "uob_add").TriggerEvent("ue_Click");
  });
  rt::Ref<rt::ui::Window> w;
  EXPECT_EQ(rt::ui::Open(w, "w_t_postopen").value(), 1);  // modal: back when closed
  // Window sizes are in units and the display reports pixels, so the screen width is converted
  // before the window's width is taken off.
  const int screen = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_width)),
                                           rt::ui::ConvertType::kXPixelsToUnits)
                         .value();
  // ue_postopen stands before the rest of the descendant's open, which shows that it runs inside
  // the ancestor's open and is not queued until later. The button's ue_Click leads to clicked,
  // which comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"ue_postopen", "open continues, x=" + std::to_string((screen - 1000) / 2),
                                               "clicked"}));
  // The user's record of the window is still readable after the window has closed.
  ASSERT_EQ(user.windows().size(), 1u);
  EXPECT_EQ(user.windows()[0].type, rt::ui::WindowType::kResponse);
}

TEST_F(AppClasses, ResponseWindowCarriesItsTabPage) {
  rt::Ref<rt::ui::Window> w;
  rt::ui::ScriptedUser user;
  user.When("w_response").Do("look", [](rt::ui::Window& win) {
    // The dotted path goes through the tab control to the page inside it.
    EXPECT_NE(win.FindControl("tab_1.tabpage_1"), nullptr);
    // The string travels in the global message object, where the test reads it once Open has
    // returned.
    rt::ui::CloseWithReturn(win, rt::String("chosen"));
  });
  EXPECT_EQ(rt::ui::Open(w, "w_response").value(), 1);
  EXPECT_EQ(rt::message().StringParm.str(), "chosen");
  rt::w_popup popup;
  EXPECT_EQ(popup.WindowType, rt::ui::WindowType::kPopup);
}

TEST_F(AppClasses, GridCurrentRowFollowsClicks) {
  rt::u_dw_grid grid;
  ASSERT_EQ(grid.engine().SetDefinition(R"src(release 9;
datawindow()
detail(height=80)
table(column=(type=char(10) name=code dbname="t.code"))
column(band=detail id=1 x="0" y="0" height="60" width="200" name=code tabsequence=0 )
)src"),
            1);
  // Row 0 means append; the current row stays on the first row while the others are added.
  for (int i = 0; i < 3; ++i) grid.InsertRow(0);
  EXPECT_EQ(grid.GetRow().value(), 1);
  rt::dw::ClickGrid(grid, 3, "code");
  EXPECT_EQ(grid.GetRow().value(), 3);
  rt::dw::ClickGrid(grid, 0);  // outside the rows
  EXPECT_EQ(grid.GetRow().value(), 3);
  rt::dw::DataWindow plain;
  // The syntax carries the column over but not the rows, so plain gets its own two. It is a bare
  // DataWindow, so the row change below cannot come from u_dw_grid's scripts.
  ASSERT_EQ(plain.engine().SetDefinition(grid.Describe("DataWindow.Syntax").str()), 1);
  plain.InsertRow(0);
  plain.InsertRow(0);
  rt::dw::ClickGrid(plain, 2, "code");  // the runtime moves the row for a read-only column too
  EXPECT_EQ(plain.GetRow().value(), 2);
}

class t_free : public rt::uo_dw_free {
  RT_DECLARE_CLASS(t_free)

 public:
  // Notes both the row and the name of the clicked object, so a click on row 1 of rowclear must
  // read "buttonclicked 1 rowclear".
  rt::Long buttonclicked(rt::Long row, rt::Long, rt::Ref<rt::dw::DwObject> dwo) override {
    journal.push_back("buttonclicked " + std::to_string(row.value()) + " " + dwo->name());
    return rt::Long(0);
  }
};
RT_DEFINE_CLASS(t_free, "uo_dw_free") {}

TEST_F(AppClasses, FreeGridButtonsRaiseButtonClicked) {
  t_free grid;
  ASSERT_EQ(grid.engine().SetDefinition(R"src(release 9;
datawindow()
detail(height=80)
table(column=(type=char(10) name=code dbname="t.code"))
button(band=detail text="清除" x="300" y="0" height="60" width="100" name=rowclear action="0" )
)src"),
            1);
  grid.InsertRow(0);
  rt::dw::ClickGridButton(grid, 1, "rowclear");
  EXPECT_EQ(journal, std::vector<std::string>{"buttonclicked 1 rowclear"});
}

TEST_F(AppClasses, TooltipShowsTheRegisteredTextOfTheControlUnderThePointer) {
  rt::nvo_tooltip tip;
  rt::u_button ok, other;
  EXPECT_EQ(tip.addtool(rt::RefOf<rt::ui::DragObject>(ok), "取消并返回", 0).value(), 1);
  EXPECT_EQ(tip.relaymsg(rt::RefOf<rt::ui::DragObject>(ok)).value(), 1);
  EXPECT_EQ(tip.ShownText().str(), "取消并返回");
  // A control that was never added answers -1 and also clears the text shown for the previous one.
  EXPECT_EQ(tip.relaymsg(rt::RefOf<rt::ui::DragObject>(other)).value(), -1);
  EXPECT_EQ(tip.ShownText().str(), "");
  // A null control is refused.
  EXPECT_EQ(tip.addtool(rt::Ref<rt::ui::DragObject>(), "x", 0).value(), -1);
}

TEST_F(AppClasses, FunctionsStructureAndGlobalsByName) {
  struct Case {
    rt::String text;
    bool is_null;
  };
  // Null and the empty string count as null; a blank, a tab or a line break does not, so the
  // function does not trim.
  for (const Case& c : std::vector<Case>{{rt::String::Null(), true}, {"", true}, {" ", false}, {"\t", false},
                                         {"\r\n", false}, {"甲", false}}) {
    EXPECT_EQ(rt::f_str_isnull(c.text).value(), c.is_null) << c.text.str();
    // The same text goes through the call by name, which must agree with the direct call.
    std::vector<rt::Any> args = {c.text};
    EXPECT_EQ(runtime().CallGlobal("f_str_isnull", args).as<rt::Boolean>().value(), c.is_null);
  }
  rt::Ref<rt::PowerObject> parm = runtime().Create("rpt_s_column");
  // Assigning element 2 of an empty array grows it to two elements, though only one was written.
  rt::Deref<rt::rpt_s_column>(parm).code[2] = "model";
  EXPECT_EQ(parm->GetProperty("code").array().items.size(), 2u);

  // These globals exist before anything sets them and start as empty strings, not null.
  for (const char* g : {"gs_currentpath", "gs_searchfile", "gs_userid", "gs_employee_name", "gs_employee_no",
                        "gs_program_id", "is_电话号码", "is_预约车主姓名"}) {
    EXPECT_EQ(runtime().GetGlobal(g).as<rt::String>().str(), "") << g;
  }
  // A Long goes in and the same value is read back as an Integer.
  runtime().SetGlobal("is_shoujicount", rt::Long(3));
  EXPECT_EQ(runtime().GetGlobal("is_shoujicount").as<rt::Integer>().value(), 3);
  // A global has its declared type even before its first assignment.
  EXPECT_EQ(runtime().GetGlobal("is_预约时间").type(), rt::Type::kDateTime);
}

}  // namespace
