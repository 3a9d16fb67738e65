/*
 * Tests a row selection service on a five-row grid, first by calling it directly and then through
 * clicks and events that the grid passes on. The fixture ties the service to the grid with
 * of_setrequestor, and the selected rows are read back from the grid itself, not from the service.
 * The style set by of_setstyle decides what of_rowselect does to rows already selected. A
 * recording service at the end notes which events the grid raises and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/u_dw.h"
#include "dw/grid_input.h"
#include "pfc/keyboard.h"
#include "pfc/pfc_n_cst_dwsrv_rowselection.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Boolean;
using rt::Integer;
using rt::Long;

const char* kRows = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=80 )
table(column=(type=char(10) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=a tabsequence=10 )
)src";

class RowSelectionTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kRows, "1\n2\n3\n4\n5\n"));
    ASSERT_EQ(svc.of_setrequestor(rt::RefOf(grid)).value(), 1);
  }
  // GetSelectedRow returns the next selected row after the one given, and 0 or less ends the walk,
  // so rows come out in ascending order.
  std::vector<int> Selected() {
    std::vector<int> out;
    for (Long r = grid.GetSelectedRow(Long(0)); r > Long(0); r = grid.GetSelectedRow(r)) out.push_back(r.value());
    return out;
  }

  rt::u_dw grid;
  rt::pfc_n_cst_dwsrv_rowselection svc;
};

TEST_F(RowSelectionTest, RequestorAndStyles) {
  rt::pfc_n_cst_dwsrv_rowselection other;
  EXPECT_EQ(other.of_setrequestor(rt::Ref<rt::u_dw>()).value(), -1);
  EXPECT_FALSE(other.idw_requestor.IsValid());
  EXPECT_EQ(other.of_rowselect(Long(1)).value(), -1);
  struct Case {
    Integer style;
    int result;
    int kept;
  };
  // The cases run in order on one service: a refused style returns -1 and keeps the last accepted
  // one, which is why 3, -1 and null all still read 2.
  for (const Case& c : std::vector<Case>{{Integer(2), 1, 2}, {Integer(3), -1, 2}, {Integer(-1), -1, 2},
                                         {Integer::Null(), -1, 2}, {Integer(1), 1, 1}, {Integer(0), 1, 0}}) {
    EXPECT_EQ(svc.of_setstyle(c.style).value(), c.result);
    EXPECT_EQ(svc.of_getstyle().value(), c.kept);
  }
}

TEST_F(RowSelectionTest, SingleAndMultipleSelection) {
  for (int row : {2, 4}) svc.of_rowselect(Long(row));
  EXPECT_EQ(Selected(), std::vector<int>{4});
  // Row 6 lies past the five rows and is refused without touching the selection.
  EXPECT_EQ(svc.of_rowselect(Long(6)).value(), -1);
  EXPECT_EQ(Selected(), std::vector<int>{4});
  svc.of_setstyle(Integer(1));
  // Row 4 is still selected from before, so clicking 2, 5 and 4 adds two rows and toggles 4 off.
  for (int row : {2, 5, 4}) svc.of_rowselect(Long(row));
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));
}

TEST_F(RowSelectionTest, ExtendedSelectionReadsTheKeys) {
  svc.of_setstyle(Integer(2));
  struct Step {
    int row;
    bool ctrl;
    bool shift;
    std::vector<int> selected;
  };
  // Each step starts from the selection and anchor the one before left. Ctrl with Shift adds a
  // range without clearing: the anchor is 5, so clicking 4 adds rows 4 to 5 to the 1, 2 and 5
  // already selected.
  const std::vector<Step> steps = {
      {2, false, false, {2}},     // a plain click anchors
      {4, false, true, {2, 3, 4}},
      {1, false, true, {1, 2}},   // still from the anchor
      {5, true, false, {1, 2, 5}},  // Ctrl toggles and anchors
      {4, true, true, {1, 2, 4, 5}},
      {2, true, false, {1, 4, 5}},
      {3, false, false, {3}},
  };
  for (const Step& s : steps) {
    // The keys count as held only while this object lives, so each step releases them before the
    // next.
    rt::HeldKeys keys(s.ctrl, s.shift);
    EXPECT_EQ(svc.of_rowselect(Long(s.row)).value(), 1);
    EXPECT_EQ(Selected(), s.selected) << "row " << s.row;
  }
  EXPECT_FALSE(rt::KeyDown(rt::ModifierKey::kControl));
  // An anchor on a row that is gone starts the range at the click.
  grid.Reset();
  grid.ImportString("1\n2\n");
  svc.il_anchorrow = Long(9);
  EXPECT_EQ(svc.of_rowselectext(Long(2), false, true).value(), 1);
  EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(RowSelectionTest, LeftClicksThroughTheGrid) {
  grid.inv_rowselect = rt::RefOf(svc);
  rt::dw::ClickGrid(grid, 3, "a");
  EXPECT_EQ(Selected(), std::vector<int>{3});
  EXPECT_EQ(svc.il_currclickedrow.value(), 3);
  // An invalid object or row 0 means the click hit no cell: both return -1 and row 3 stays
  // selected.
  EXPECT_EQ(svc.pfc_clicked(Integer(0), Integer(0), Long(2), rt::Ref<rt::dw::DwObject>()).value(), -1);
  EXPECT_EQ(svc.pfc_clicked(Integer(0), Integer(0), Long(0), grid.ObjectOf("a")).value(), -1);
  EXPECT_EQ(Selected(), std::vector<int>{3});

  svc.pfc_lbuttondown(rt::ULong(1), Integer(0), Integer(0));
  EXPECT_TRUE(svc.ib_lbuttonpressed.value());
  EXPECT_FALSE(svc.ib_rbuttonpressed.value());
  svc.pfc_lbuttonup(rt::ULong(0), Integer(0), Integer(0));
  EXPECT_FALSE(svc.ib_lbuttonpressed.value());
}

// A service that records the events the grid raises on it.
std::vector<std::string> raised;

class t_recording_service : public rt::n_cst_dwsrv {
  RT_DECLARE_CLASS(t_recording_service)

 public:
  void pfc_editchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data) {
    raised.push_back("edit " + std::to_string(row.value()) + " " + dwo->name() + " " + data.str());
  }
  void pfc_itemfocuschanged(Long row, rt::Ref<rt::dw::DwObject> dwo) {
    raised.push_back("item " + std::to_string(row.value()) + " " + (dwo.IsValid() ? dwo->name() : "-"));
  }
  void pfc_rbuttondown(Integer x, Integer y, Long row, rt::Ref<rt::dw::DwObject> dwo) {
    raised.push_back("right " + std::to_string(row.value()));
  }
};
RT_DEFINE_CLASS(t_recording_service, "n_cst_dwsrv") {
  c.Event("pfc_editchanged", &t_recording_service::pfc_editchanged)
      .Event("pfc_itemfocuschanged", &t_recording_service::pfc_itemfocuschanged)
      .Event("pfc_rbuttondown", &t_recording_service::pfc_rbuttondown);
}

TEST_F(RowSelectionTest, TheGridRaisesItsServicesEvents) {
  raised.clear();
  t_recording_service search, select;
  grid.inv_dropdownsearch = rt::RefOf(search);
  grid.inv_rowselect = rt::RefOf(select);
  grid.SetColumn(rt::Any(rt::String("a")));
  grid.SetRow(Long(2));  // a new row is a new current item
  // Typing raises one edit event per character, each with the whole text so far: x, then xy.
  grid.engine().Type("xy");
  grid.TriggerEvent("rbuttondown", {Integer(1), Integer(2), Long(4), grid.ObjectOf("a")});
  EXPECT_EQ(raised, (std::vector<std::string>{"item 2 a", "edit 2 a x", "edit 2 a xy", "right 4"}));
}

}  // namespace
