/*
 * Plays a scripted user against the column-visibility dialog and checks both what the dialog shows
 * and which commands reach the grid it was opened on. A test queues its steps with user().When(),
 * then Open() hands the fixture's grid to the dialog, and the steps run while it is up.
 * Expectations inside a Do step therefore run during Open(), after grid changes written below the
 * script but above that call. Tests that look at the commands switch the grid's trace on as a
 * script step, once the dialog is up.
 */
#include "w_set_dwcolumn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_grid_fixture.h"
#include "core/library.h"
#include "dw/datastore.h"
#include "dw/grid_input.h"

namespace gridkit_test {
namespace {

using rt::Long;
using rt::String;

// A window that is no grid, registered under its class name so that the last test can open it by
// that name and pass it as a wrong parameter.
class w_t_owner : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_owner)
};
RT_DEFINE_CLASS(w_t_owner, "window") {}

// Casting to a reference throws std::bad_cast if the window is of another class, so a wrong window
// never passes for the dialog.
w_set_dwcolumn& Dialog(rt::ui::Window& w) { return dynamic_cast<w_set_dwcolumn&>(w); }

// The list's `checked` values, in row order.
std::string Ticks(w_set_dwcolumn& d) {
  std::string out;
  // Rows count from 1. Six rows with the third and fifth unticked give "YYNYNY"; a list without
  // rows gives an empty string.
  for (Long r = 1; r <= d.dw_col.RowCount(); ++r) out += d.dw_col.GetItemString(r, String("checked")).str();
  return out;
}

// Everything the list holds, visible or hidden, and the header texts.
const std::vector<std::string> kObjects = {"vin",       "model", "price",   "seats", "mileage",
                                           "compute_1", "vin_t", "price_t", "note",  "code"};

class VisibilityDialog : public ColumnGridTest {
 protected:
  // Opens the dialog on the grid; the user plays `script`.
  void Open() {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, rt::Any(Grid()), "w_set_dwcolumn");
    // A null reference counts as closed too; IsValid() comes first so that it is not dereferenced.
    EXPECT_FALSE(w.IsValid() && w->IsOpen());
  }
  // The script's first step: trace the grid from here on.
  static void Trace(rt::dw::DataWindow& g) {
    // Cleared before it is switched on, so that Sent() later lists only what happens from this
    // step on, not what opening the dialog caused.
    g.engine().ClearTrace();
    g.engine().SetTrace(true);
  }
};

TEST_F(VisibilityDialog, OpensCentredWithTheListFilledAndShowAllTicked) {
  user().When("w_set_dwcolumn").Do("look", [&](rt::ui::Window& w) {
    w_set_dwcolumn& d = Dialog(w);
    EXPECT_EQ(w.Title.str(), "设置显示内容");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // The names follow ControlArray order, which is not the tab order checked below: list, OK,
    // Cancel.
    EXPECT_EQ(names, (std::vector<std::string>{"cbx_1", "uo_cancel", "uo_ok", "dw_col", "gb_all"}));
    EXPECT_EQ(d.cbx_1.Text.str(), "全部显示");
    EXPECT_EQ(d.uo_cancel.Text.str(), "取消[&X]");
    EXPECT_EQ(d.uo_ok.Text.str(), "确定[&O]");
    EXPECT_EQ(d.gb_all.Text.str(), "供选择字段");
    EXPECT_EQ(d.dw_col.GetDataObject().str(), "d_dwshowcol");
    EXPECT_TRUE(static_cast<bool>(d.dw_col.Border));
    EXPECT_FALSE(static_cast<bool>(d.dw_col.LiveScroll));
    EXPECT_LT(d.dw_col.TabOrder.value(), d.uo_ok.TabOrder.value());
    EXPECT_LT(d.uo_ok.TabOrder.value(), d.uo_cancel.TabOrder.value());
    // Compares addresses: the dialog has to work on the fixture's own grid, not on a copy.
    EXPECT_EQ(d.idw_target.get(), &grid);
    EXPECT_FALSE(static_cast<bool>(d.dw_col.ib_flag));
    EXPECT_EQ(d.dw_col.RowCount().value(), 6);
    EXPECT_EQ(Ticks(d), "YYYYYY");
    EXPECT_TRUE(static_cast<bool>(d.cbx_1.Checked));
    EXPECT_EQ(w.X.value(),
              Centred(rt::ui::Display().screen_width, w.Width.value(), rt::ui::ConvertType::kXPixelsToUnits));
    EXPECT_EQ(w.Y.value(),
              Centred(rt::ui::Display().screen_height, w.Height.value(), rt::ui::ConvertType::kYPixelsToUnits));
  });
  // Runs before the script above, which plays only in Open(). Without it price and mileage would
  // open unticked, the ticks would read "YYNYNY" and show-all would be off.
  ASSERT_EQ(grid.Modify("price.visible='1' mileage.visible='1'").str(), "");
  Open();
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(VisibilityDialog, ShowAllStartsTickedOnlyWhenEveryListedObjectIsVisible) {
  struct Case {
    const char* modify;
    const char* ticks;
    bool all;
  };
  const std::vector<Case> cases = {
      {"price.visible='1' mileage.visible='1'", "YYYYYY", true},
      {"", "YYNYNY", false},
      {"price.visible='1' mileage.visible='1' compute_1.visible='0'", "YYYYYN", false},
  };
  for (const Case& c : cases) {
    // Defining the grid again drops the visibilities set by the previous case, so each case starts
    // from "YYNYNY". In the third only the computed field is hidden, and that alone keeps show-all
    // off.
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
    ASSERT_EQ(grid.Modify(c.modify).str(), "");
    user().When("w_set_dwcolumn").Do("look", [&](rt::ui::Window& w) {
      EXPECT_EQ(Ticks(Dialog(w)), c.ticks) << c.modify;
      EXPECT_EQ(static_cast<bool>(Dialog(w).cbx_1.Checked), c.all) << c.modify;
    });
    Open();
  }
}

TEST_F(VisibilityDialog, OkHidesEveryListedObjectThenShowsTheTickedOnes) {
  // The list opens as "YYNYNY"; the clicks on the boxes of rows 3 and 4 make it "YYYNNY". Neither
  // click may send the grid anything, since only OK writes.
  user()
      .When("w_set_dwcolumn")
      .Do("trace", [&](rt::ui::Window&) { Trace(grid); })
      .Then(rt::dw::GridClick("dw_col", 3, "checked"))  // price
      .Then(rt::dw::GridClick("dw_col", 4, "checked"))  // seats
      .Do("untouched", [&](rt::ui::Window&) { EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty()); })
      .Click("uo_ok");
  Open();
  // Six commands hide the rows in list order, then four show the ticked rows 1, 2, 3 and 6. The
  // hides must come first, or they would undo the shows.
  EXPECT_EQ(
      rt::testing::Sent(grid.engine()),
      (std::vector<std::string>{"Modify: vin.visible='0'", "Modify: model.visible='0'", "Modify: price.visible='0'",
                                "Modify: seats.visible='0'", "Modify: mileage.visible='0'",
                                "Modify: COMPUTE_1.visible='0'", "Modify: vin.visible='1'", "Modify: model.visible='1'",
                                "Modify: price.visible='1'", "Modify: COMPUTE_1.visible='1'"}));
  // The first six entries of kObjects are the list's rows in order. The last four have no row and
  // stay "1" whatever is ticked.
  EXPECT_EQ(Visibility(kObjects), (std::vector<std::string>{"1", "1", "1", "0", "0", "1", "1", "1", "1", "1"}));
  // Redrawing has to be on once the dialog is gone, or the grid would no longer repaint.
  EXPECT_TRUE(grid.redraw());
}

TEST_F(VisibilityDialog, ShowAllSetsEveryBoxAndOkAppliesThem) {
  struct Case {
    int clicks;  // on the show-all box, which opens unticked here
    std::vector<std::string> visible;
  };
  const std::vector<Case> cases = {
      {1, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
      {2, {"0", "0", "0", "0", "0", "0", "1", "1", "1", "1"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
    // When() returns the script by reference, so the loop below can append a varying number of
    // clicks before anything is played.
    auto& script = user().When("w_set_dwcolumn").Do("trace", [&](rt::ui::Window&) { Trace(grid); });
    for (int i = 0; i < c.clicks; ++i) script.Click("cbx_1");
    script
        .Do("only the list changed",
            [&](rt::ui::Window& w) {
              // One click ticks all six rows, a second unticks them all, including the four that
              // were ticked when the dialog opened.
              EXPECT_EQ(Ticks(Dialog(w)), c.clicks == 1 ? "YYYYYY" : "NNNNNN") << c.clicks;
              EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty()) << c.clicks;
            })
        .Click("uo_ok");
    Open();
    // price loses its expression either way.
    EXPECT_EQ(Visibility(kObjects), c.visible) << c.clicks;
  }
}

TEST_F(VisibilityDialog, AConditionalVisibilityOpensUntickedAndOkDecidesIt) {
  struct Case {
    bool tick;
    const char* after;
  };
  // The cases differ by one click on row 3. Even without it OK writes a fixed "0", so the
  // expression is replaced although the user changed nothing.
  for (const Case& c : {Case{false, "0"}, Case{true, "1"}}) {
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
    auto& script = user().When("w_set_dwcolumn").Do("look", [](rt::ui::Window& w) {
      // Pins the row number used by the click below: should the list order change, this fails
      // instead of another object being toggled unnoticed.
      EXPECT_EQ(Dialog(w).dw_col.GetItemString(3, String("colname")).str(), "price");
      EXPECT_EQ(Dialog(w).dw_col.GetItemString(3, String("checked")).str(), "N");
    });
    if (c.tick) script.Then(rt::dw::GridClick("dw_col", 3, "checked"));
    script.Click("uo_ok");
    Open();
    EXPECT_EQ(grid.Describe("price.visible").str(), c.after) << c.tick;
  }
}

TEST_F(VisibilityDialog, ClickingARowHighlightsItAloneAndUnticksShowAll) {
  ASSERT_EQ(grid.Modify("price.visible='1' mileage.visible='1'").str(), "");
  user()
      .When("w_set_dwcolumn")
      .Then(rt::dw::GridClick("dw_col", 0))  // outside the rows
      .Do("nothing",
          [](rt::ui::Window& w) {
            EXPECT_TRUE(static_cast<bool>(Dialog(w).cbx_1.Checked));
            // Zero means no highlighted row, so the click outside the rows had no effect on the
            // list.
            EXPECT_EQ(Dialog(w).dw_col.GetSelectedRow(0).value(), 0);
          })
      .Then(rt::dw::GridClick("dw_col", 2, "coltext"))
      .Then(rt::dw::GridClick("dw_col", 5, "coltext"))
      .Do("look",
          [](rt::ui::Window& w) {
            w_set_dwcolumn& d = Dialog(w);
            // Show-all goes off with the click on a row's text although no box changed; it is not
            // worked out again from the ticks.
            EXPECT_FALSE(static_cast<bool>(d.cbx_1.Checked));
            EXPECT_EQ(Ticks(d), "YYYYYY");  // every box still ticked
            // GetSelectedRow(n) finds the next highlighted row after n. Getting 5 and then 0 means
            // row 5 is the only one, so the highlight of row 2 is gone.
            EXPECT_EQ(d.dw_col.GetSelectedRow(0).value(), 5);
            EXPECT_EQ(d.dw_col.GetSelectedRow(5).value(), 0);
          })
      .Click("cbx_1")
      .Then(rt::dw::GridClick("dw_col", 3, "checked"))  // the box itself
      .Do("toggled",
          [](rt::ui::Window& w) {
            // Show-all was clicked on again just before, so the single click on row 3's box must
            // do three things: clear the tick, move the highlight from row 5 and turn show-all
            // off.
            w_set_dwcolumn& d = Dialog(w);
            EXPECT_FALSE(static_cast<bool>(d.cbx_1.Checked));
            EXPECT_EQ(Ticks(d), "YYNYYY");
            EXPECT_EQ(d.dw_col.GetSelectedRow(0).value(), 3);
            EXPECT_EQ(d.dw_col.GetSelectedRow(3).value(), 0);
          })
      .Click("uo_cancel");
  Open();
}

TEST_F(VisibilityDialog, CancelAndTheCloseBoxLeaveTheGridAsItWas) {
  const std::vector<std::string> before = Visibility(kObjects);
  for (bool cancel : {true, false}) {
    auto& script = user()
                       .When("w_set_dwcolumn")
                       .Do("trace", [&](rt::ui::Window&) { Trace(grid); })
                       .Click("cbx_1")
                       .Then(rt::dw::GridClick("dw_col", 2, "checked"))
                       .Click("cbx_1");
    // Without this click the script ends with the dialog still up, and Open() expects it to be
    // closed afterwards all the same.
    if (cancel) script.Click("uo_cancel");
    Open();
    EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty()) << cancel;
    EXPECT_EQ(Visibility(kObjects), before) << cancel;
  }
}

TEST_F(VisibilityDialog, AGridWithoutListedObjectsOpensTickedAndOkChangesNothing) {
  // The only column is hidden and has no header text; it gets no row in the list.
  ASSERT_TRUE(rt::testing::Define(grid.engine(), R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(20) name=vin dbname="cars.vin" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=vin visible="0" )
)src"));
  user()
      .When("w_set_dwcolumn")
      .Do("look",
          [&](rt::ui::Window& w) {
            EXPECT_EQ(Dialog(w).dw_col.RowCount().value(), 0);
            // With no rows there is no unticked one, so show-all opens ticked.
            EXPECT_TRUE(static_cast<bool>(Dialog(w).cbx_1.Checked));
            Trace(grid);
          })
      .Click("uo_ok");
  Open();
  EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty());
  // OK must leave alone what the list does not hold: vin keeps its "0".
  EXPECT_EQ(grid.Describe("vin.visible").str(), "0");
}

TEST_F(VisibilityDialog, AParameterThatIsNotAGridIsReportedAndCloses) {
  rt::Ref<rt::ui::Window> owner;
  ASSERT_EQ(rt::ui::Open(owner, "w_t_owner").value(), 1);
  rt::dw::DataStore store;
  // A window, a data store, which holds rows but is no visual control, and a null reference.
  const std::vector<rt::Any> parms = {rt::Any(owner), rt::Any(rt::RefOf<rt::PowerObject>(store)),
                                      rt::Any(rt::Ref<rt::PowerObject>())};
  for (const rt::Any& parm : parms) {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, parm, "w_set_dwcolumn");
    EXPECT_FALSE(w.IsValid() && w->IsOpen());
  }
  // The boxes pile up over the openings, so three parameters must have given three boxes.
  ASSERT_EQ(user().message_boxes().size(), parms.size());
  for (const rt::ui::ShownMessageBox& box : user().message_boxes()) {
    EXPECT_EQ(box.title, "系统错误");
    EXPECT_EQ(box.text, "参数传递错误！");
    EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign);
  }
}

}  // namespace
}  // namespace gridkit_test
