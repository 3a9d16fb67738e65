/*
 * Checks how a change in a master column narrows the drop-down list of a linked detail column. The
 * fixture builds a three-row order grid, fills the city children by import and hands the grid to
 * the linkage object; a test then registers links and raises the item or row events. Narrowing is
 * done through row heights, so the tests read the SetDetailHeight calls from the trace of a child.
 * Reading the trace also clears it, which makes each height check cover just the calls since the
 * one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_dddwlinkage.h"

namespace {

using rt::Integer;
using rt::Long;
using rt::String;

// Orders: a province (text), a region number and two cities, each city a
// drop-down of every city with its province and region.
const char* kOrderSource = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=80 )
table(column=(type=char(10) name=province dbname="o.province" )
 column=(type=long name=region dbname="o.region" )
 column=(type=char(10) name=city dbname="o.city" )
 column=(type=char(10) name=city2 dbname="o.city2" )
 column=(type=char(10) name=plain dbname="o.plain" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=province tabsequence=10 )
column(band=detail id=2 x="200" y="0" height="60" width="200" name=region tabsequence=20 )
column(band=detail id=3 x="400" y="0" height="60" width="200" name=city tabsequence=30 dddw.name=d_t_city dddw.datacolumn=code dddw.displaycolumn=name )
column(band=detail id=4 x="600" y="0" height="60" width="200" name=city2 tabsequence=40 dddw.name=d_t_city dddw.datacolumn=code dddw.displaycolumn=name )
column(band=detail id=5 x="800" y="0" height="60" width="200" name=plain tabsequence=50 )
)src";

// The detail height 71 equals the height a link stores when none is given, so rows shown again
// return to their defined size. Region is decimal here but long in the order grid, which lets the
// number links be tried across types.
const char* kCitySource = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=71 )
table(column=(type=char(10) name=code dbname="c.code" )
 column=(type=char(20) name=name dbname="c.name" )
 column=(type=char(10) name=province dbname="c.province" )
 column=(type=decimal(1) name=region dbname="c.region" ) )
column(band=detail id=2 x="0" y="0" height="60" width="200" name=name )
)src";

class DddwLinkageTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    // The city grid has to be defined first, since the order source refers to it by name.
    runtime().DefineObject("d_t_city", kCitySource);
    // Row 1 is filled, row 2 is empty and row 3 has just a province; the tests pick their cases by
    // these row numbers.
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kOrderSource, "浙江\t3\thz\tnb\tx\n\t\t\t\t\n江苏\t\t\t\t\n"));
    for (const char* column : {"city", "city2"}) {
      rt::Ref<rt::dw::DataWindowChild> child;
      ASSERT_EQ(grid.GetChild(column, child).value(), 1);
      // Rows 1 and 3 share a province and a region, the latter written once as 3 and once as 3.0;
      // row 4 has neither, for the null link value.
      child->ImportString("hz\t杭州\t浙江\t3\nnj\t南京\t江苏\t2\nnb\t宁波\t浙江\t3.0\nxx\t无名\t\t\n");
      // Tracing starts after the import, so the trace holds nothing from the setup.
      child->engine().SetTrace(true);
      children.push_back(child);
    }
    link.uf_setrequestor(rt::RefOf(grid));
  }
  // The detail heights the child of `column` was given, "first last height".
  std::vector<std::string> Heights(int child) {
    // The index follows the order in SetUp(): 0 is the child of city, 1 that of city2. An entry "2
    // 2 71" means rows 2 to 2 were given height 71.
    std::vector<std::string> out;
    for (const auto& e : children[static_cast<size_t>(child)]->engine().trace()) {
      if (e.op == "SetDetailHeight") out.push_back(e.text);
    }
    children[static_cast<size_t>(child)]->engine().ClearTrace();
    return out;
  }
  rt::Ref<rt::dw::DwObject> Column(const char* name) { return grid.ObjectOf(name); }

  rt::dw::DataWindow grid;
  std::vector<rt::Ref<rt::dw::DataWindowChild>> children;
  u_xsv_dddwlinkage link;
};

// Type names are matched without regard to case and stored in lower case. A refused type returns
// -1 and adds no entry to the link arrays, which run in parallel and must keep equal lengths.
TEST_F(DddwLinkageTest, RegistrationChecksTheTypeOnly) {
  struct Case {
    const char* type;
    int result;
    // Null marks a type that is to be refused.
    const char* stored;
  };
  const std::vector<Case> cases = {{"String", 0, "string"}, {"NUMBER", 0, "number"}, {"date", -1, nullptr}};
  for (const Case& c : cases) {
    // Read afresh for each case, because an accepted link lands at the old upper bound plus one.
    const Long before = link.is_mastercols.UpperBound();
    EXPECT_EQ(link.uf_setlinkedcolumn("province", "nosuch", "province", c.type).value(), c.result) << c.type;
    if (c.stored) {
      EXPECT_EQ(link.is_linkcoltypes.Get(before.value() + 1).str(), c.stored);
      EXPECT_EQ(link.ii_height.Get(before.value() + 1).value(), 71);
      EXPECT_EQ(link.is_dddwcurrvalue.Get(before.value() + 1).str(), "");
      EXPECT_EQ(link.is_detailcols.Get(before.value() + 1).str(), "nosuch");  // never checked
    } else {
      EXPECT_EQ(link.is_mastercols.UpperBound().value(), before.value());
    }
  }
  EXPECT_EQ(link.uf_setlinkedcolumn("a", "b", "c", "string", Integer(5)).value(), 0);
  // Index 3, since two of the cases above were accepted and "date" took no place.
  EXPECT_EQ(link.ii_height.Get(3).value(), 5);
  EXPECT_EQ(link.ii_height.size(), link.is_mastercols.size());
}

TEST_F(DddwLinkageTest, ChangedMasterEmptiesTheDetailAndNarrowsItsList) {
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "city", "province", "string").value(), 0);
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("province"), "江苏").value(), 0);
  EXPECT_EQ(grid.GetItemString(Long(1), "city").str(), "");
  // Only city is linked, so city2 keeps its value although its drop-down has the same source.
  EXPECT_EQ(grid.GetItemString(Long(1), "city2").str(), "nb");
  // Traced for 江苏: rows 1 and 3 belong to 浙江 and get height 0, while row 2 matches and gets 71.
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 0", "2 2 71", "3 3 0", "4 4 71"}));  // null link value: shown
  // Rows are hidden by height and not filtered out, so the count stays at four.
  EXPECT_EQ(children[0]->RowCount().value(), 4);

  // Emptied to "": nothing changes; another column or a missing object: no link.
  grid.SetItem(Long(1), "city", String("hz"));
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("province"), "").value(), 0);
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("plain"), "江苏").value(), 0);
  EXPECT_EQ(link.ue_itemchanged(Long(1), rt::Ref<rt::dw::DwObject>(), "江苏").value(), 0);
  EXPECT_EQ(grid.GetItemString(Long(1), "city").str(), "hz");
  // Covers the three calls above together: none of them touched a height.
  EXPECT_TRUE(Heights(0).empty());
  // Row 0 is refused with -1, unlike the calls without a link, which return 0.
  EXPECT_EQ(link.ue_itemchanged(Long(0), Column("province"), "江苏").value(), -1);
}

// One change of the master serves both links, each with its own height. Each run sets the height
// of every child row, shown or hidden, so rows hidden by an earlier value come back.
TEST_F(DddwLinkageTest, LinksOnOneMasterRunInOrderAndShowRowsAgain) {
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "city", "province", "string").value(), 0);
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "city2", "province", "string", Integer(0)).value(), 0);
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("province"), "浙江").value(), 0);
  EXPECT_EQ(grid.GetItemString(Long(1), "city").str(), "");
  EXPECT_EQ(grid.GetItemString(Long(1), "city2").str(), "");
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 71", "2 2 0", "3 3 71", "4 4 71"}));
  EXPECT_EQ(Heights(1), (std::vector<std::string>{"1 1 0", "2 2 0", "3 3 0", "4 4 0"}));  // height 0 hides all
  EXPECT_EQ(children[0]->engine().RowHeight(2), 0);
  link.ue_itemchanged(Long(1), Column("province"), "江苏");
  // Row 2 was hidden under 浙江 just above and is shown again once its own province is chosen.
  EXPECT_EQ(children[0]->engine().RowHeight(2), 71);
  EXPECT_EQ(children[0]->engine().RowHeight(1), 0);
}

TEST_F(DddwLinkageTest, NumberLinksCompareNumbers) {
  ASSERT_EQ(link.uf_setlinkedcolumn("region", "city", "region", "number").value(), 0);
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("region"), "3").value(), 0);
  // The text "3" matches both 3 and 3.0, because the values are compared as numbers; compared as
  // texts, row 3 would be hidden.
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 71", "2 2 0", "3 3 71", "4 4 71"}));
  // A text that is no number reads as 0.
  link.ue_itemchanged(Long(1), Column("region"), "abc");
  // No child row has region 0, so just the row with the null region stays visible.
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 0", "2 2 0", "3 3 0", "4 4 71"}));
}

// Focus narrows the lists from the values already in the row and, unlike an item change, leaves
// the detail cells alone. An empty master text skips the link, whereas a null master shows all
// child rows.
TEST_F(DddwLinkageTest, RowFocusNarrowsByTheNewRowsMaster) {
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "city", "province", "string").value(), 0);
  ASSERT_EQ(link.uf_setlinkedcolumn("region", "city2", "region", "number").value(), 0);
  EXPECT_EQ(link.ue_rowfocuschanged(Long(1)).value(), 0);
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 71", "2 2 0", "3 3 71", "4 4 71"}));
  // Both lists agree because row 1 holds 浙江 and region 3, which pick out the same two cities.
  EXPECT_EQ(Heights(1), (std::vector<std::string>{"1 1 71", "2 2 0", "3 3 71", "4 4 71"}));
  EXPECT_EQ(grid.GetItemString(Long(1), "city").str(), "hz");  // cells untouched

  // Row 2: empty province text leaves the list; null region shows every row.
  grid.SetItem(Long(2), "province", String(""));
  EXPECT_EQ(link.ue_rowfocuschanged(Long(2)).value(), 0);
  EXPECT_TRUE(Heights(0).empty());
  EXPECT_EQ(Heights(1), (std::vector<std::string>{"1 1 71", "2 2 71", "3 3 71", "4 4 71"}));
  // Row 3: null province shows every row too.
  grid.SetItem(Long(3), "province", String::Null());
  link.ue_rowfocuschanged(Long(3));
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 71", "2 2 71", "3 3 71", "4 4 71"}));

  EXPECT_EQ(link.ue_rowfocuschanged(Long(0)).value(), -1);
  grid.Reset();
  // After the reset row 1 no longer exists, yet the result is 0; -1 is given for row 0.
  EXPECT_EQ(link.ue_rowfocuschanged(Long(1)).value(), 0);
}

// The column plain has no drop-down, so its link fails when run directly. The event still returns
// 0, empties the cell and carries on with the next link.
TEST_F(DddwLinkageTest, DetailWithoutChildFailsAndTheOthersGoOn) {
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "plain", "province", "string").value(), 0);
  ASSERT_EQ(link.uf_setlinkedcolumn("province", "city", "province", "string").value(), 0);
  EXPECT_EQ(link.uf_changedetaildddw(Integer(1), Long(1), "浙江").value(), -1);
  EXPECT_EQ(link.uf_changedetaildddw(Integer(3), Long(1), "浙江").value(), -1);  // no such link
  EXPECT_EQ(link.ue_itemchanged(Long(1), Column("province"), "江苏").value(), 0);
  EXPECT_EQ(grid.GetItemString(Long(1), "plain").str(), "");  // emptied all the same
  // One height call for each of the four city rows, all from the event: the two failed calls
  // before it added none.
  EXPECT_EQ(Heights(0).size(), 4u);
}

// Links can be registered before a grid is set; the error comes once an event needs the grid.
TEST_F(DddwLinkageTest, WithoutGridTheEventsRaiseTheNullObjectError) {
  u_xsv_dddwlinkage bare;
  bare.uf_setlinkedcolumn("province", "city", "province", "string");
  EXPECT_THROW(bare.ue_rowfocuschanged(Long(1)), rt::RuntimeError);
  EXPECT_THROW(bare.ue_itemchanged(Long(1), Column("province"), "x"), rt::RuntimeError);
}

TEST_F(DddwLinkageTest, ReachableByName) {
  // SetUp() loads no library, and creating the object by its class name needs the class to be
  // known to the runtime.
  rt::testing::LoadAllLibraries();
  rt::Ref<rt::PowerObject> object = runtime().Create("u_xsv_dddwlinkage");
  object->Call("uf_setrequestor", {rt::RefOf(grid)});
  EXPECT_EQ(object->Call("uf_setlinkedcolumn", {String("province"), String("city"), String("province"), String("string"),
                                                Integer(60)})
                .as<Integer>()
                .value(),
            0);
  const rt::EventResult r = object->TriggerEvent("ue_itemchanged", {Long(1), Column("province"), String("江苏")});
  EXPECT_EQ(r.value.as<Integer>().value(), 0);
  // The shown rows get 60, the height passed as the fifth argument, in place of 71.
  EXPECT_EQ(Heights(0), (std::vector<std::string>{"1 1 0", "2 2 60", "3 3 0", "4 4 60"}));
  EXPECT_TRUE(object->TriggerEvent("ue_changed").ran);
}

}  // namespace
