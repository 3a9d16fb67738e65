/*
 * Drives the value filter dialog as a user would and checks its layout, its condition rows and
 * what it leaves on the grid. Opening takes the grid's filter off and remembers it; OK writes a
 * new filter from the rows and returns a readable text, while Cancel and the close box put the old
 * filter back and return an empty string. Scripts are queued first and played by Open(), so
 * expectations about the dialog run inside them and those about the grid mostly after it. The grid
 * and the default user come from the shared fixture; two tests create their own user to count
 * message boxes per case.
 */
#include "w_value_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/message.h"
#include "dw/datastore.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "value_filter_fixture.h"

namespace value_filter_test {
namespace {

const rt::EmbeddedObject kObjects[] = {{"d_vf_models", kModels}, {"", {}}};
// Objects at namespace scope in one source file are initialised in the order they are written, so
// kObjects has to stay above this line.
const rt::ObjectResources kRegistered(kObjects);

using rt::Any;
using rt::String;
using rt::testing::Sent;
using rt::dw::GridChoose;
using rt::ui::Window;

// One row of each class, chosen by the user: what most tests start from.
const std::vector<Choice> kTwoConditions = {{"名称", "等于", "jetta", "且"}, {"价格", "大于", "90000", ""}};
// The exact text the dialog writes, spaces included. The char value is quoted and the number is
// not. Other tests set this same text beforehand, and the dialog reads it back into two rows.
const char* kTwoFilter = "(name    = 'jetta') And (price    > 90000)";
// Built from labels rather than column names and from 且 rather than And; this is what Open()
// returns after OK.
const char* kTwoLabel = "名称 等于 jetta 且 价格 大于 90000";

class ValueFilterDialog : public ValueFilterTest {};

TEST_F(ValueFilterDialog, WindowAndControls) {
  user().When("w_value_filter").Do("look", [](Window& w) {
    w_value_filter& d = Dialog(w);
    EXPECT_EQ(w.Title.str(), "表格过滤");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_TRUE(w.TitleBar.value());
    EXPECT_TRUE(w.ControlMenu.value());
    EXPECT_EQ(w.Width.value(), 2432);
    EXPECT_EQ(w.Height.value(), 1160);
    // Each control becomes one string: class, text, position, size, tab order, font with size and
    // weight. An empty text leaves two spaces in a row, as after gb_1. The array order is not the
    // tab order: dw_filter comes fourth but has tab order 10, the lowest.
    Strings controls;
    for (const auto& c : w.ControlArray()) {
      // A cast to a reference throws if a control is of another kind, so a null is never read
      // here.
      const auto& o = dynamic_cast<const rt::ui::DragObject&>(*c);
      controls.push_back(c->ClassName().str() + " " + o.Text.str() + " " + std::to_string(c->X.value()) + "," +
                         std::to_string(c->Y.value()) + " " + std::to_string(c->Width.value()) + "x" +
                         std::to_string(c->Height.value()) + " " + std::to_string(o.TabOrder.value()) + " " +
                         o.FaceName.str() + std::to_string(o.TextSize.value()) + "/" +
                         std::to_string(o.Weight.value()));
    }
    EXPECT_EQ(controls, (Strings{"gb_1  27,8 1943x1028 60 宋体-9/400", "cb_ok 确定(&O) 2016,568 338x100 40 宋体-9/400",
                                 "cb_cancel 取消(&C) 2016,784 338x100 50 宋体-9/400",
                                 "dw_filter  59,60 1874x956 10 宋体-9/400",
                                 "cb_add 增加(&A) 2016,136 338x100 20 宋体-9/400",
                                 "cb_del 删除(&D) 2016,352 338x100 30 宋体-9/400"}));
    // With neither flag set, Enter and Esc are not tied to any of the four buttons.
    for (const rt::ui::CommandButton* b : {static_cast<rt::ui::CommandButton*>(&d.cb_ok), static_cast<rt::ui::CommandButton*>(&d.cb_cancel),
                                           static_cast<rt::ui::CommandButton*>(&d.cb_add), static_cast<rt::ui::CommandButton*>(&d.cb_del)}) {
      EXPECT_FALSE(b->Default.value());
      EXPECT_FALSE(b->Cancel.value());
    }
    EXPECT_EQ(d.dw_filter.GetDataObject().str(), "d_filter");
    // One Describe call with several properties answers them on separate lines, in the order
    // asked.
    EXPECT_EQ(d.dw_filter.Describe("DataWindow.Column.Count #1.name #2.name #3.name #4.name #5.name #6.name #7.name "
                                   "#8.name")
                  .str(),
              "8\nfilter_colname\nfilter_coltype\nfilter_eq\nfilter_coldata\nfilter_colfilterdata\nfilter_logic\n"
              "filter_format\nfilter_collabel");
    // Only the column, the operator, the value and the connector are shown.
    EXPECT_EQ(d.dw_filter.Describe("filter_colname.edit.style filter_colname.dddw.name filter_colname.dddw.displaycolumn "
                                   "filter_colname.dddw.datacolumn filter_eq.edit.style filter_coldata.dddw.name "
                                   "filter_coldata.dddw.displaycolumn filter_coldata.dddw.datacolumn "
                                   "filter_logic.edit.style filter_logic.values filter_eq.initial")
                  .str(),
              "dddw\ndddw_filterlabelcol\ncol_label\ncol_name\nddlb\ndddw_filtercoldata\ncol_data\ncol_data\nddlb\n"
              "且\t And /或\t  Or /\n等于");
    // The names are separated by tabs. Adding a tab at both ends lets the search match whole
    // names, including the first and last, so a longer name that merely contains a hidden one does
    // not count.
    const std::string objects = d.dw_filter.Describe("DataWindow.Objects").str();
    for (const char* hidden : {"filter_coltype", "filter_colfilterdata", "filter_format", "filter_collabel"})
      EXPECT_EQ(("\t" + objects + "\t").find(std::string("\t") + hidden + "\t"), std::string::npos) << hidden;
    EXPECT_EQ(d.dw_filter.Describe("filter_colname.tag filter_coldata.tag filter_logic.tag").str(),
              "请选择查询条件的列名\n请输入查询条件值\n请选择查询条件逻辑关系");
  });
  // The script presses no button, so the dialog is closed as by its close box and the text comes
  // back empty.
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(user().errors().empty());
}

// The starting filter leaves three of five rows. The dialog must show all five while it is open
// and give the three back afterwards.
TEST_F(ValueFilterDialog, OpenRemovesTheFilterAndBindsTheLists) {
  grid.SetFilter("price > 100000");
  grid.Filter();
  // Turned on after the test's own SetFilter, so that the trace starts with what the dialog sends.
  grid.engine().SetTrace(true);
  user().When("w_value_filter").Do("look", [this](Window& w) {
    w_value_filter& d = Dialog(w);
    EXPECT_EQ(d.idw_befilter.get(), &grid);
    EXPECT_EQ(d.is_filter.str(), "price > 100000");
    EXPECT_EQ(d.is_filterlabel.str(), "");
    EXPECT_EQ(grid.RowCount().value(), 5);  // all rows while the dialog is open
    // Redrawing must be on again by the time the user sees the dialog.
    EXPECT_TRUE(grid.redraw());
    ASSERT_TRUE(d.idw_collabel.IsValid());
    ASSERT_TRUE(d.idw_coldata.IsValid());
    EXPECT_EQ(d.idw_collabel->Describe("DataWindow.Column.Count #1.name #8.name").str(), "8\ncol_name\ncol_ddlbvalues");
    EXPECT_EQ(d.idw_coldata->Describe("DataWindow.Column.Count #1.name #2.name").str(), "2\ncol_data\ncol_filterdata");
    EXPECT_EQ(d.dw_filter.engine().transaction(), &rt::db::sqlca());
    EXPECT_EQ(d.idw_collabel->engine().transaction(), &rt::db::sqlca());
    EXPECT_EQ(d.idw_coldata->engine().transaction(), &rt::db::sqlca());
    // Not a filter this dialog writes: one empty row.
    EXPECT_EQ(ConditionRows(d), Strings{"~|等于|~|~|~|~|~|~"});
  });
  EXPECT_EQ(Open(), "");
  const Strings sent = Sent(grid.engine());
  ASSERT_GE(sent.size(), 3u);
  // The filter has to be read before it is cleared, or there would be nothing left to restore.
  EXPECT_EQ((Strings{sent[0], sent[1]}), (Strings{"Describe: DataWindow.Table.Filter", "SetFilter: "}));
  EXPECT_EQ(sent.back(), "SetFilter: price > 100000");  // the close box acts as Cancel
  EXPECT_EQ(grid.RowCount().value(), 3);
}

TEST_F(ValueFilterDialog, OkFiltersTheGridAndHandsBackTheReadableText) {
  grid.engine().SetTrace(true);
  rt::ui::WindowScript& s = user().When("w_value_filter");
  // The 且 in this first condition appends row 2, so the second Choose relies on this one having
  // run.
  Choose(s, 1, kTwoConditions[0]);
  Choose(s, 2, kTwoConditions[1]);
  s.Click("cb_ok");
  EXPECT_EQ(Open(), kTwoLabel);
  Strings filters;
  for (const std::string& sent : Sent(grid.engine()))
    if (sent.rfind("SetFilter", 0) == 0) filters.push_back(sent);
  // Just two calls: the clearing at open and the new filter at OK. The old filter must not be put
  // back in between.
  EXPECT_EQ(filters, (Strings{"SetFilter: ", std::string("SetFilter: ") + kTwoFilter}));
  EXPECT_EQ(Filter(), kTwoFilter);
  EXPECT_EQ(Names(), (Strings{"jetta"}));
  EXPECT_TRUE(grid.redraw());
  EXPECT_TRUE(user().errors().empty());
}

// Edits the conditions before leaving, to show that changes in the rows do not reach the grid
// unless OK is pressed.
TEST_F(ValueFilterDialog, CancelAndTheCloseBoxGiveBackThePreviousFilter) {
  struct Case {
    const char* what;
    bool close_box;
  };
  for (const Case& c : {Case{"cancel", false}, Case{"close box", true}}) {
    grid.SetFilter(kTwoFilter);
    grid.Filter();
    rt::ui::WindowScript& s = user().When("w_value_filter");
    // All five rows are visible because opening removed the filter, not because a condition was
    // deleted.
    s.Click("cb_del").Do("all rows shown", [this](Window&) { EXPECT_EQ(grid.RowCount().value(), 5); });
    Choose(s, 1, {"品牌", "不等于", "大众", ""});
    if (c.close_box) {
      s.CloseBox();
    } else {
      s.Click("cb_cancel");
    }
    EXPECT_EQ(Open(), "") << c.what;
    EXPECT_EQ(Filter(), kTwoFilter) << c.what;
    EXPECT_EQ(Names(), (Strings{"jetta"})) << c.what;
  }
  EXPECT_TRUE(user().errors().empty());
}

// Two conditions are loaded from the filter and both are deleted, so OK has nothing to write and
// the earlier filter must not return.
TEST_F(ValueFilterDialog, OkWithoutConditionsLeavesNoFilter) {
  grid.SetFilter(kTwoFilter);
  grid.Filter();
  user()
      .When("w_value_filter")
      .Click("cb_del")
      .Click("cb_del")
      .Do("empty", [](Window& w) {
        w_value_filter& d = Dialog(w);
        EXPECT_EQ(d.dw_filter.RowCount().value(), 0);
        EXPECT_FALSE(d.cb_del.Enabled.value());
        // The handler is called directly because the disabled button cannot be clicked; it has to
        // cope with having no current row by itself.
        d.cb_del.clicked();  // no current row: nothing
        EXPECT_EQ(d.dw_filter.RowCount().value(), 0);
      })
      .Click("cb_ok");
  EXPECT_EQ(Open(), "");
  // Describe answers "?" for a property without a value, here the table's filter.
  EXPECT_EQ(Filter(), "?");
  EXPECT_EQ(grid.RowCount().value(), 5);
  EXPECT_TRUE(user().errors().empty());
}

// A row may be added once the current one has a column and a connector; a missing value does not
// stop it. The complete case adds nothing because its connector is empty and the add button is not
// pressed, so no message appears either.
TEST_F(ValueFilterDialog, AddingNeedsAColumnAndAConnectorInTheCurrentRow) {
  struct Case {
    const char* what;
    Choice row1;  // a connector chosen in the last row adds by the same rule
    bool click_add;
    int rows;  // afterwards
    bool refused;
  };
  const std::vector<Case> cases = {
      {"no column", {"", "大于", "", "且"}, false, 1, true},
      {"no connector", {"名称", "等于", "jetta", ""}, true, 1, true},
      {"no value", {"名称", "等于", "", "或"}, false, 2, false},
      {"complete", {"名称", "等于", "jetta", ""}, false, 1, false},
  };
  for (const Case& c : cases) {
    // A new user for each case starts the message box count at zero; it hides the fixture's user()
    // inside the loop.
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_value_filter");
    Choose(s, 1, c.row1);
    if (c.click_add) s.Click("cb_add");
    s.Do("count", [&](Window& w) {
      w_value_filter& d = Dialog(w);
      EXPECT_EQ(d.dw_filter.RowCount().value(), c.rows) << c.what;
      EXPECT_EQ(d.dw_filter.GetRow().value(), c.rows) << c.what;
      // After a refusal or an added row the focus must be back in the condition grid, even when
      // the add button was clicked.
      if (c.refused || c.rows == 2) {
        EXPECT_EQ(w.Focused(), &d.dw_filter) << c.what;
      }
    });
    Open();
    ASSERT_EQ(user.message_boxes().size(), c.refused ? 1u : 0u) << c.what;
    if (c.refused) {
      EXPECT_EQ(user.message_boxes()[0].title, "系统提示");
      EXPECT_EQ(user.message_boxes()[0].text, "请完全输入当前查询条件的值");
    }
    EXPECT_TRUE(user.errors().empty()) << c.what;
  }
}

// Traces the row count: two connectors bring it to 3, and changing row 1's connector leaves it
// there. Adding from the empty row 3 is refused, deleting that row gives 2, and adding from the
// finished row 2 gives 3 again.
TEST_F(ValueFilterDialog, AddAppendsARowAndPutsTheCaretOnItsColumn) {
  user()
      .When("w_value_filter")
      .Then(GridChoose("dw_filter", 1, "filter_colname", "名称"))
      .Then(GridChoose("dw_filter", 1, "filter_logic", "或"))  // appends row 2
      .Then(GridChoose("dw_filter", 2, "filter_colname", "价格"))
      .Then(GridChoose("dw_filter", 2, "filter_logic", "且"))  // appends row 3
      .Then(GridChoose("dw_filter", 1, "filter_logic", "且"))  // not the last row: nothing
      .Then(rt::dw::GridClick("dw_filter", 3, "filter_colname"))
      .Click("cb_add")  // row 3 has no column
      .Click("cb_del")
      .Click("cb_add")
      .Do("rows", [](Window& w) {
        w_value_filter& d = Dialog(w);
        EXPECT_EQ(d.dw_filter.RowCount().value(), 3);
        EXPECT_EQ(d.dw_filter.GetRow().value(), 3);
        EXPECT_EQ(d.dw_filter.GetColumnName().str(), "filter_colname");
        EXPECT_EQ(w.Focused(), &d.dw_filter);
        EXPECT_EQ(d.dw_filter.GetItemString(3, String("filter_eq")).str(), "等于");
        // Row 1 was first given 或, so this shows that the later choice was stored although it
        // added no row.
        EXPECT_EQ(d.dw_filter.GetItemString(1, String("filter_logic")).str(), " And ");
        EXPECT_EQ(d.dw_filter.GetItemString(2, String("filter_logic")).str(), " And ");
      })
      .CloseBox();
  EXPECT_EQ(Open(), "");
  // The single box belongs to the refused add on row 3; the second add must pass silently.
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].text, "请完全输入当前查询条件的值");
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(ValueFilterDialog, DeletingRowsEnablesDeleteOnlyWithACurrentRow) {
  grid.SetFilter(kTwoFilter);
  grid.Filter();
  user()
      .When("w_value_filter")
      .Do("two rows",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            EXPECT_EQ(d.dw_filter.RowCount().value(), 2);
            EXPECT_TRUE(d.cb_del.Enabled.value());
          })
      .Click("cb_del")
      .Do("one left",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            // The row is rebuilt from the filter text, with type and label filled in again. It
            // keeps the connector that led to the deleted row.
            EXPECT_EQ(ConditionRows(d), Strings{"name|等于|jetta|jetta| And |char(20)||名称"});
            EXPECT_TRUE(d.cb_del.Enabled.value());
          })
      .Click("cb_del")
      .Do("none left",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            EXPECT_EQ(d.dw_filter.RowCount().value(), 0);
            EXPECT_EQ(d.dw_filter.GetRow().value(), 0);
            EXPECT_FALSE(d.cb_del.Enabled.value());
          })
      .Click("cb_add")
      .Do("added", [](Window& w) {
        w_value_filter& d = Dialog(w);
        // With no current row there is nothing to check for completeness, so adding works from an
        // empty grid.
        EXPECT_EQ(d.dw_filter.RowCount().value(), 1);
        EXPECT_TRUE(d.cb_del.Enabled.value());
      });
  EXPECT_EQ(Open(), "");
  // Deleting rows and then closing the dialog still restores the earlier filter.
  EXPECT_EQ(Filter(), kTwoFilter);
}

// A DataStore is an object but not a grid control, and a string is no object at all. Both must
// give one message, an empty return text and no window left open.
TEST_F(ValueFilterDialog, AParameterThatIsNoGridClosesAtOnce) {
  rt::dw::DataStore store;
  for (const Any& parm : {Any(rt::RefOf<rt::PowerObject>(store)), Any(String("dw_1"))}) {
    rt::ui::ScriptedUser user;
    rt::Ref<Window> w;
    rt::ui::OpenWithParm(w, parm, "w_value_filter");
    EXPECT_EQ(rt::message().StringParm.str(), "");
    ASSERT_EQ(user.message_boxes().size(), 1u);
    EXPECT_EQ(user.message_boxes()[0].title, "系统错误");
    EXPECT_EQ(user.message_boxes()[0].text, "参数传递错误!");
    EXPECT_TRUE(rt::ui::Desktop::Get().OpenWindows().empty());
  }
}

}  // namespace
}  // namespace value_filter_test
