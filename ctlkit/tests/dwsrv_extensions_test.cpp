/*
 * Checks what a right press does to the row selection service of a grid, and that two extension
 * classes descend from the service classes. A test switches selection on through the grid, which
 * creates the service in inv_rowselect, then fires press events and reads back the selected rows
 * and the service's flags. Service() therefore belongs after of_setrowselect(true).
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/u_dw.h"
#include "core/runtime.h"
#include "dw/grid_input.h"
#include "pfc/pfc_n_cst_dwsrv_rowselection.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Integer;
using rt::Long;

const char* kRows = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=80 )
table(column=(type=char(10) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=a tabsequence=10 )
)src";

class DwServiceExtensionsTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    rt::testing::LoadAllLibraries();
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kRows, "1\n2\n3\n"));
  }
  rt::pfc_n_cst_dwsrv_rowselection& Service() {
    return rt::Deref<rt::pfc_n_cst_dwsrv_rowselection>(grid.inv_rowselect);
  }
  // Fires the event on the service itself, past the grid's own rbuttondown, so it also serves a
  // service that no grid holds.
  void RightPress(rt::PowerObject& service, int row) {
    service.TriggerEvent("pfc_rbuttondown", {Integer(5), Integer(6), Long(row), grid.ObjectOf("a")});
  }
  // Asks for the next selected row after the last one found. Starting from 0 takes in row 1, and a
  // result of 0 ends the walk.
  std::vector<int> Selected() {
    std::vector<int> out;
    for (Long r = grid.GetSelectedRow(Long(0)); r > Long(0); r = grid.GetSelectedRow(r)) out.push_back(r.value());
    return out;
  }

  rt::u_dw grid;
};

TEST_F(DwServiceExtensionsTest, ExtensionClassesDescendFromTheServices) {
  struct Case {
    const char* extension;
    const char* service;
  };
  for (const Case& c : std::vector<Case>{{"n_cst_dwsrv_rowselection", "pfc_n_cst_dwsrv_rowselection"},
                                         {"n_cst_dwsrv_dropdownsearch", "pfc_n_cst_dwsrv_dropdownsearch"}}) {
    const rt::ClassInfo* info = runtime().FindClass(c.extension);
    ASSERT_NE(info, nullptr) << c.extension;
    // The extension and its ancestor live in different libraries, so the class chain has to
    // resolve across them.
    EXPECT_EQ(info->library(), "ctlkit");
    EXPECT_EQ(info->ancestor_name(), c.service);
    EXPECT_EQ(info->ancestor()->library(), "dataserv");
    EXPECT_TRUE(info->IsA("n_cst_dwsrv"));
    EXPECT_TRUE(info->IsA("pfc_n_cst_dwsrv"));
  }
}

TEST_F(DwServiceExtensionsTest, RightPressSelectsAsALeftClickWould) {
  ASSERT_EQ(grid.of_setrowselect(true).value(), 1);
  EXPECT_EQ(grid.inv_rowselect->ClassName().str(), "n_cst_dwsrv_rowselection");
  rt::pfc_n_cst_dwsrv_rowselection& svc = Service();
  EXPECT_EQ(svc.idw_requestor, rt::RefOf(grid));

  svc.pfc_lbuttondown(rt::ULong(1), Integer(0), Integer(0));
  rt::dw::ClickGrid(grid, 2, "a");
  EXPECT_EQ(Selected(), std::vector<int>{2});
  grid.TriggerEvent("rbuttondown", {Integer(5), Integer(6), Long(3), grid.ObjectOf("a")});
  EXPECT_EQ(Selected(), std::vector<int>{3});
  EXPECT_EQ(svc.il_currclickedrow.value(), 3);
  EXPECT_TRUE(svc.ib_rbuttonpressed.value());
  EXPECT_FALSE(svc.ib_lbuttonpressed.value());

  // Below the rows or on a header: only the flags.
  for (int row : {0, -1, 4}) {
    svc.pfc_lbuttondown(rt::ULong(1), Integer(0), Integer(0));
    RightPress(svc, row);
    EXPECT_TRUE(svc.ib_rbuttonpressed.value());
    EXPECT_FALSE(svc.ib_lbuttonpressed.value());
  }
  // Row 3 is left from the press before the loop; 4 is one past the last row.
  EXPECT_EQ(Selected(), std::vector<int>{3});
  EXPECT_EQ(svc.il_currclickedrow.value(), 4);  // recorded; the selection refuses it

  // Under the multiple style it toggles, as a left click does.
  svc.of_setstyle(Integer(1));
  // Row 3 is still selected: pressing 1 adds it, pressing 3 takes 3 away, and 1 remains.
  RightPress(svc, 1);
  RightPress(svc, 3);
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(grid.of_setrowselect(false).value(), 1);
  EXPECT_FALSE(grid.inv_rowselect.IsValid());
}

// Row 1 would be valid on a grid, but this service has none: the clicked row stays 0 and no error
// is raised.
TEST_F(DwServiceExtensionsTest, RightPressWithoutGridOnlyMarksTheButton) {
  rt::Ref<rt::PowerObject> service = runtime().Create("n_cst_dwsrv_rowselection");
  RightPress(*service, 1);
  auto& svc = rt::Deref<rt::pfc_n_cst_dwsrv_rowselection>(service);
  EXPECT_TRUE(svc.ib_rbuttonpressed.value());
  EXPECT_EQ(svc.il_currclickedrow.value(), 0);
  EXPECT_TRUE(runtime().Errors().empty());
  EXPECT_TRUE(Selected().empty());
}

}  // namespace
