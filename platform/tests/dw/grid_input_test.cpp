/*
 * Drives grids with simulated clicks and key presses, then checks item values, the current row and
 * column, and the events raised. Two fixtures each load a report from source text and
 * tab-separated rows, one for check boxes and one for row movement. Their grid classes append each
 * handled event to a vector as text, which the tests compare with literal strings. The second
 * fixture puts its grid in an open window, since keys are sent to the window and act on the
 * control that has focus.
 */
#include "dw/grid_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "dw/dwobject.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/edits.h"
#include "ui/input.h"

namespace {

using rt::Long;
using rt::String;

// Two check box columns (one protected) and a text column; it records the
// itemchanged events it receives.
const char* kBoxes = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(1) name=flag dbname="t.flag" )
 column=(type=char(1) name=locked dbname="t.locked" )
 column=(type=char(10) name=label dbname="t.label" ) )
column(band=detail id=1 x="0" y="0" height="60" width="60" name=flag tabsequence=10 checkbox.on="Y" checkbox.off="N" )
column(band=detail id=2 x="70" y="0" height="60" width="60" name=locked tabsequence=20 protect="1" checkbox.on="1" checkbox.off="0" )
column(band=detail id=3 x="140" y="0" height="60" width="200" name=label tabsequence=30 )
)src";

class t_boxes : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(t_boxes)

 public:
  // The data is the new value: a click that turns row 1 from Y to N is recorded as "1 flag N".
  // With 0 returned, the tests find that value in the item.
  rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data) {
    changes.push_back(std::to_string(row.value()) + " " + dwo->name() + " " + data.str());
    return rt::Long(0);
  }
  std::vector<std::string> changes;
};
RT_DEFINE_CLASS(t_boxes, "datawindow") { c.Event("itemchanged", &t_boxes::itemchanged); }

class GridInput : public rt::testing::RuntimeTest {
 protected:
  // The third row's flag is empty, neither the on nor the off value. A fatal failure here makes
  // gtest skip the test body.
  void SetUp() override { ASSERT_TRUE(rt::testing::Define(grid.engine(), kBoxes, "Y\t0\tx\nN\t1\ty\n\t0\tz\n")); }
  // Each item gets a trailing comma, so an empty one still shows: Y, N and empty give "Y,N,,".
  std::string Items(const char* column) {
    std::string out;
    for (Long r = 1; r <= grid.RowCount(); ++r) out += grid.GetItemString(r, String(column)).str() + ",";
    return out;
  }
  t_boxes grid;
};

TEST_F(GridInput, AClickOnACheckBoxTogglesItAndRaisesItemChanged) {
  rt::dw::ClickGrid(grid, 1, "flag");
  rt::dw::ClickGrid(grid, 2, "flag");
  rt::dw::ClickGrid(grid, 3, "flag");  // neither value: on
  rt::dw::ClickGrid(grid, 3, "flag");
  EXPECT_EQ(Items("flag"), "N,Y,N,");
  EXPECT_EQ(grid.changes, (std::vector<std::string>{"1 flag N", "2 flag Y", "3 flag Y", "3 flag N"}));
}

// The clicks hit a column with protect="1", a column without check box values, row 0, and a row
// with no object named. The empty change list also rules out an event raised without a change of
// value.
TEST_F(GridInput, ProtectedCheckBoxesOtherColumnsAndOutsideClicksKeepTheirValues) {
  rt::dw::ClickGrid(grid, 1, "locked");
  rt::dw::ClickGrid(grid, 1, "label");
  rt::dw::ClickGrid(grid, 0, "flag");
  rt::dw::ClickGrid(grid, 2, "");
  EXPECT_EQ(Items("locked"), "0,1,0,");
  EXPECT_EQ(Items("label"), "x,y,z,");
  EXPECT_EQ(Items("flag"), "Y,N,,");
  EXPECT_TRUE(grid.changes.empty());
}

// Thirty rows of a display-only code and an editable note, 100 high in a
// control 500 high; it records its focus events.
const char* kRows = R"src(release 9;
datawindow(units=0 )
header(height=0 )
detail(height=100 )
table(column=(type=char(10) name=code dbname="t.code" )
 column=(type=char(10) name=note dbname="t.note" ) )
column(band=detail id=1 x="0" y="0" height="80" width="200" name=code tabsequence=0 )
column(band=detail id=2 x="210" y="0" height="80" width="200" name=note tabsequence=10 )
)src";

class t_rows : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(t_rows)

 public:
  rt::Long rowfocuschanged(rt::Long row) {
    events.push_back("row " + std::to_string(row.value()));
    return rt::Long(0);
  }
  rt::Long itemfocuschanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo) {
    events.push_back("item " + std::to_string(row.value()) + " " + dwo->name());
    return rt::Long(0);
  }
  // Leaves the list empty, so each check sees only the events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};
RT_DEFINE_CLASS(t_rows, "datawindow") {
  c.Event("rowfocuschanged", &t_rows::rowfocuschanged).Event("itemfocuschanged", &t_rows::itemfocuschanged);
}

class w_t_rows : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_rows)

 public:
  // The member initializers bind dw_1 and sle_1 before this body runs. At 500 high the grid holds
  // five rows of 100, which the page key cases count on.
  w_t_rows() {
    dw_1.Resize(rt::Integer(500), rt::Integer(500));
    sle_1.TabOrder = 20;
  }
  t_rows& dw_1 = AddControl<t_rows>("dw_1");
  rt::ui::SingleLineEdit& sle_1 = AddControl<rt::ui::SingleLineEdit>("sle_1");
};
RT_DEFINE_CLASS(w_t_rows, "window") {}

class GridRows : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
    std::string rows;
    for (int r = 1; r <= 30; ++r) rows += "c" + std::to_string(r) + "\tn" + std::to_string(r) + "\n";
    ASSERT_TRUE(rt::testing::Define(w->dw_1.engine(), kRows, rows));
    // Drops whatever opening the window and loading the rows recorded, so the first case starts
    // from an empty list.
    w->dw_1.Take();
  }
  t_rows& grid() { return w->dw_1; }
  rt::Ref<w_t_rows> w;
};

TEST_F(GridRows, AClickOnAColumnOutOfTheTabOrderMovesTheRowOnly) {
  using Strings = std::vector<std::string>;
  struct Case {
    int64_t row;
    const char* object;
    Strings events;
    int64_t current;
    const char* column;
  };
  // The cases share one grid and run in order, each starting from the row the one before left. No
  // "item" event is expected, because code has tabsequence=0 and note is already the current
  // column.
  const std::vector<Case> cases = {
      {3, "code", {"row 3"}, 3, "note"},         // display only: the column stays
      {5, "note", {"row 5"}, 5, "note"},         // already the current column
      {5, "code", {}, 5, "note"},                // the current row: nothing moves
      {7, "", {"row 7"}, 7, "note"},             // between the objects of a row
      {0, "code", {}, 7, "note"},                // outside the rows
      {31, "code", {}, 7, "note"},               // past the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.object);
    rt::dw::ClickGrid(grid(), c.row, c.object);
    EXPECT_EQ(grid().Take(), c.events);
    EXPECT_EQ(grid().GetRow().value(), c.current);
    EXPECT_EQ(grid().GetColumnName().str(), c.column);
  }
}

TEST_F(GridRows, TheArrowKeysMoveTheCurrentRowOfAFocusedGrid) {
  using rt::ui::Key;
  using Strings = std::vector<std::string>;
  struct Case {
    Key key;
    uint32_t flags;
    int64_t current;
    Strings events;
  };
  const uint32_t ctrl = rt::ui::input::kControlKey;
  // Order matters here too. From row 2, page down lands on 6, the top of the next five rows, not
  // on 7; the next goes to 11 and page up returns to 6.
  const std::vector<Case> cases = {
      {Key::kDown, 0, 2, {"row 2"}},       {Key::kDown, 0, 3, {"row 3"}},
      {Key::kUp, 0, 2, {"row 2"}},         {Key::kPageDown, 0, 6, {"row 6"}},
      {Key::kPageDown, 0, 11, {"row 11"}}, {Key::kPageUp, 0, 6, {"row 6"}},
      {Key::kEnd, ctrl, 30, {"row 30"}},   {Key::kDown, 0, 30, {}},
      {Key::kHome, ctrl, 1, {"row 1"}},    {Key::kUp, 0, 1, {}},
      {Key::kEnd, 0, 1, {}},               // without ctrl the row stays
  };
  ASSERT_EQ(grid().SetFocus().value(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + (c.flags ? " with ctrl" : ""));
    // True is expected even when the row can't move, as for down on row 30.
    EXPECT_TRUE(rt::ui::input::PressKey(*w, c.key, c.flags));
    EXPECT_EQ(grid().Take(), c.events);
    EXPECT_EQ(grid().GetRow().value(), c.current);
  }
  // Only the focused grid moves.
  w->sle_1.SetFocus();
  // The last case left row 1 current, so a key that still reached the grid would show as row 2.
  rt::ui::input::PressKey(*w, Key::kDown);
  EXPECT_EQ(grid().GetRow().value(), 1);
}

}  // namespace
