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

std::vector<std::string> journal;

// A descendant of w_center that extends both events, and a u_button whose
// clicked the window sees.
class t_click_button : public pb::u_button {
  PB_DECLARE_CLASS(t_click_button)

 public:
  pb::Long clicked() override {
    journal.push_back("clicked");
    return pb::Long(0);
  }
};
PB_DEFINE_CLASS(t_click_button, "u_button") {}

class w_t_postopen : public pb::w_center {
  PB_DECLARE_CLASS(w_t_postopen)

 public:
  w_t_postopen() {
    Width = 1000;
    Height = 500;
  }
  pb::Long open() override {
    pb::w_center::open();
    journal.push_back("open continues, x=" + std::to_string(X.value()));
    return pb::Long(0);
  }
  pb::Long ue_postopen() override {
    pb::w_center::ue_postopen();
    journal.push_back("ue_postopen");
    return pb::Long(0);
  }
  t_click_button& uob_add = AddControl<t_click_button>("uob_add");
};
PB_DEFINE_CLASS(w_t_postopen, "w_center") {}

class AppClasses : public pb::testing::RuntimeTest {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(AppClasses, CenterWindowRunsPostOpenInsideItsOpen) {
  pb::ui::ScriptedUser user;
  user.When("w_t_postopen").Do("ue_Click by name", [](pb::ui::Window& w) {
    pb::ui::ScriptTarget(w, "uob_add").TriggerEvent("ue_Click");
  });
  pb::Ref<pb::ui::Window> w;
  EXPECT_EQ(pb::ui::Open(w, "w_t_postopen").value(), 1);  // modal: back when closed
  const int screen = pb::ui::PixelsToUnits(pb::Integer(static_cast<int16_t>(pb::ui::Display().screen_width)),
                                           pb::ui::ConvertType::kXPixelsToUnits)
                         .value();
  EXPECT_EQ(journal, (std::vector<std::string>{"ue_postopen", "open continues, x=" + std::to_string((screen - 1000) / 2),
                                               "clicked"}));
  ASSERT_EQ(user.windows().size(), 1u);
  EXPECT_EQ(user.windows()[0].type, pb::ui::WindowType::kResponse);
}

TEST_F(AppClasses, ResponseWindowCarriesItsTabPage) {
  pb::Ref<pb::ui::Window> w;
  pb::ui::ScriptedUser user;
  user.When("w_response").Do("look", [](pb::ui::Window& win) {
    EXPECT_NE(win.FindControl("tab_1.tabpage_1"), nullptr);
    pb::ui::CloseWithReturn(win, pb::String("chosen"));
  });
  EXPECT_EQ(pb::ui::Open(w, "w_response").value(), 1);
  EXPECT_EQ(pb::message().StringParm.str(), "chosen");
  pb::w_popup popup;
  EXPECT_EQ(popup.WindowType, pb::ui::WindowType::kPopup);
}

TEST_F(AppClasses, GridCurrentRowFollowsClicks) {
  pb::u_dw_grid grid;
  ASSERT_EQ(grid.engine().SetDefinition(R"src(release 9;
datawindow()
detail(height=80)
table(column=(type=char(10) name=code dbname="t.code"))
column(band=detail id=1 x="0" y="0" height="60" width="200" name=code tabsequence=0 )
)src"),
            1);
  for (int i = 0; i < 3; ++i) grid.InsertRow(0);
  EXPECT_EQ(grid.GetRow().value(), 1);
  pb::dw::ClickGrid(grid, 3, "code");
  EXPECT_EQ(grid.GetRow().value(), 3);
  pb::dw::ClickGrid(grid, 0);  // outside the rows
  EXPECT_EQ(grid.GetRow().value(), 3);
  pb::dw::DataWindow plain;
  ASSERT_EQ(plain.engine().SetDefinition(grid.Describe("DataWindow.Syntax").str()), 1);
  plain.InsertRow(0);
  plain.InsertRow(0);
  pb::dw::ClickGrid(plain, 2, "code");  // a read-only column keeps the row
  EXPECT_EQ(plain.GetRow().value(), 1);
}

class t_free : public pb::uo_dw_free {
  PB_DECLARE_CLASS(t_free)

 public:
  pb::Long buttonclicked(pb::Long row, pb::Long, pb::Ref<pb::dw::DwObject> dwo) override {
    journal.push_back("buttonclicked " + std::to_string(row.value()) + " " + dwo->name());
    return pb::Long(0);
  }
};
PB_DEFINE_CLASS(t_free, "uo_dw_free") {}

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
  pb::dw::ClickGridButton(grid, 1, "rowclear");
  EXPECT_EQ(journal, std::vector<std::string>{"buttonclicked 1 rowclear"});
}

TEST_F(AppClasses, TooltipShowsTheRegisteredTextOfTheControlUnderThePointer) {
  pb::nvo_tooltip tip;
  pb::u_button ok, other;
  EXPECT_EQ(tip.addtool(pb::RefOf<pb::ui::DragObject>(ok), "取消并返回", 0).value(), 1);
  EXPECT_EQ(tip.relaymsg(pb::RefOf<pb::ui::DragObject>(ok)).value(), 1);
  EXPECT_EQ(tip.ShownText().str(), "取消并返回");
  EXPECT_EQ(tip.relaymsg(pb::RefOf<pb::ui::DragObject>(other)).value(), -1);
  EXPECT_EQ(tip.ShownText().str(), "");
  EXPECT_EQ(tip.addtool(pb::Ref<pb::ui::DragObject>(), "x", 0).value(), -1);
}

TEST_F(AppClasses, FunctionsStructureAndGlobalsByName) {
  struct Case {
    pb::String text;
    bool is_null;
  };
  for (const Case& c : std::vector<Case>{{pb::String::Null(), true}, {"", true}, {" ", false}, {"\t", false},
                                         {"\r\n", false}, {"甲", false}}) {
    EXPECT_EQ(pb::f_str_isnull(c.text).value(), c.is_null) << c.text.str();
    std::vector<pb::Any> args = {c.text};
    EXPECT_EQ(runtime().CallGlobal("f_str_isnull", args).as<pb::Boolean>().value(), c.is_null);
  }
  pb::Ref<pb::PowerObject> parm = runtime().Create("rpt_s_column");
  pb::Deref<pb::rpt_s_column>(parm).code[2] = "model";
  EXPECT_EQ(parm->GetProperty("code").array().items.size(), 2u);

  for (const char* g : {"gs_currentpath", "gs_searchfile", "gs_userid", "gs_employee_name", "gs_employee_no",
                        "gs_program_id", "is_电话号码", "is_预约车主姓名"}) {
    EXPECT_EQ(runtime().GetGlobal(g).as<pb::String>().str(), "") << g;
  }
  runtime().SetGlobal("is_shoujicount", pb::Long(3));
  EXPECT_EQ(runtime().GetGlobal("is_shoujicount").as<pb::Integer>().value(), 3);
  EXPECT_EQ(runtime().GetGlobal("is_预约时间").type(), pb::Type::kDateTime);
}

}  // namespace
