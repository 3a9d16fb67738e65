/*
 * Simulates mouse clicks on a data grid and checks which ones change a check box. ClickGrid takes
 * a row and a column name; a click that toggles a box stores the new value and raises itemchanged,
 * which t_boxes records. Each test therefore compares two results, the stored items and the list
 * of events.
 */
#include "ui/grid_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "dw/dwobject.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"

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

// Keeps each itemchanged as "row column data", where data is the new value: clicking a box that
// holds Y in row 1 records "1 flag N". The handler returns 0, and the toggled values stay in the
// grid.
class t_boxes : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(t_boxes)

 public:
  rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data) {
    changes.push_back(std::to_string(row.value()) + " " + dwo->name() + " " + data.str());
    return rt::Long(0);
  }
  std::vector<std::string> changes;
};
RT_DEFINE_CLASS(t_boxes, "datawindow") { c.Event("itemchanged", &t_boxes::itemchanged); }

class GridInput : public rt::testing::RuntimeTest {
 protected:
  // Rows end in a newline and columns are split by tabs, so the third row starts with an empty
  // flag, which is neither the on nor the off value.
  void SetUp() override { ASSERT_TRUE(rt::testing::Define(grid.engine(), kBoxes, "Y\t0\tx\nN\t1\ty\n\t0\tz\n")); }
  // Joins a column from row 1 to the last with a comma after each value, so an empty item still
  // shows: "Y,N,," is three rows.
  std::string Items(const char* column) {
    std::string out;
    for (Long r = 1; r <= grid.RowCount(); ++r) out += grid.GetItemString(r, String(column)).str() + ",";
    return out;
  }
  t_boxes grid;
};

TEST_F(GridInput, AClickOnACheckBoxTogglesItAndRaisesItemChanged) {
  rt::ui::ClickGrid(grid, 1, "flag");
  rt::ui::ClickGrid(grid, 2, "flag");
  rt::ui::ClickGrid(grid, 3, "flag");  // neither value: on
  rt::ui::ClickGrid(grid, 3, "flag");
  EXPECT_EQ(Items("flag"), "N,Y,N,");
  EXPECT_EQ(grid.changes, (std::vector<std::string>{"1 flag N", "2 flag Y", "3 flag Y", "3 flag N"}));
}

// Four clicks that must do nothing: a protected box, a column without check box values, row 0
// (rows count from 1) and an empty column name.
TEST_F(GridInput, ProtectedCheckBoxesOtherColumnsAndOutsideClicksKeepTheirValues) {
  rt::ui::ClickGrid(grid, 1, "locked");
  rt::ui::ClickGrid(grid, 1, "label");
  rt::ui::ClickGrid(grid, 0, "flag");
  rt::ui::ClickGrid(grid, 2, "");
  EXPECT_EQ(Items("locked"), "0,1,0,");
  EXPECT_EQ(Items("label"), "x,y,z,");
  EXPECT_EQ(Items("flag"), "Y,N,,");
  EXPECT_TRUE(grid.changes.empty());
}

}  // namespace
