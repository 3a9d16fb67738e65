// Events at a point of a shown grid: the row and the object come from its
// hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "dw/grid_input.h"
#include "testing/grid.h"

namespace rt::dw {
namespace {

// Records what each pointer event passes on. The handlers all go through Note, so the entries
// share one format.
class u_dw_pointed : public DataWindow {
  RT_DECLARE_CLASS(u_dw_pointed)

 public:
  std::vector<std::string> seen;

  Long clicked(Integer x, Integer y, Long row, Ref<DwObject> dwo) { return Note("clicked", x, y, row, dwo); }
  Long doubleclicked(Integer x, Integer y, Long row, Ref<DwObject> dwo) {
    return Note("doubleclicked", x, y, row, dwo);
  }
  Long rbuttondown(Integer x, Integer y, Long row, Ref<DwObject> dwo) { return Note("rbuttondown", x, y, row, dwo); }
  Long mousemove(Integer x, Integer y, Long row, Ref<DwObject> dwo) { return Note("mousemove", x, y, row, dwo); }
  Long mouseup(Integer x, Integer y, Long row, Ref<DwObject> dwo) { return Note("mouseup", x, y, row, dwo); }

 private:
  // An entry holds the event, the point, the row and the object, as in "clicked 46,180 2 v". dwo
  // is null where no object lies under the point, so it is tested before name() is called.
  Long Note(const char* event, Integer x, Integer y, Long row, const Ref<DwObject>& dwo) {
    seen.push_back(std::string(event) + " " + std::to_string(x.value()) + "," + std::to_string(y.value()) + " " +
                   std::to_string(row.value()) + " " + (dwo ? dwo->name() : "<null>"));
    return Long(0);
  }
};

RT_DEFINE_CLASS(u_dw_pointed, "datawindow") {
  c.Event("clicked", &u_dw_pointed::clicked)
      .Event("doubleclicked", &u_dw_pointed::doubleclicked)
      .Event("rbuttondown", &u_dw_pointed::rbuttondown)
      .Event("mousemove", &u_dw_pointed::mousemove)
      .Event("mouseup", &u_dw_pointed::mouseup);
}

class PointedGrid : public ::testing::Test {
 protected:
  // The tests create their grids through the one shared Runtime, so it is reset after each test to
  // keep state out of the next.
  void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(PointedGrid, EventsCarryTheRowAndObjectUnderThePoint) {
  Ref<u_dw_pointed> grid = Runtime::Get().Create<u_dw_pointed>();
  // The report is in pixels (units=1), while the control's size and the points are in layout
  // units.
  ASSERT_TRUE(rt::testing::Define(grid->engine(), R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=long name=v dbname="v" ) )
text(band=header name=v_t text="V" x=10 y=0 width=50 height=20 )
column(band=detail id=1 name=v x=10 y=2 width=50 height=16 tabsequence=10 )
)src"));
  ASSERT_EQ(grid->engine().ImportString("1\n2\n3\n4\n5\n6\n"), 6);
  // Never shown: nothing is under any point.
  EXPECT_EQ(grid->Describe(String("DataWindow.FirstRowOnPage")).str(), "0");
  grid->Width = Integer(800);
  grid->Height = Integer(400);  // 100 pixels: header and four rows
  EXPECT_EQ(grid->Describe(String("DataWindow.FirstRowOnPage")).str(), "1");
  EXPECT_EQ(grid->Describe(String("DataWindow.LastRowOnPage")).str(), "4");
  // Layout units: 46 across are 10 pixels, 4 down are one.
  dw::PointGrid(*grid, dw::PointAction::kClick, 46, 180);
  // The click above, at 180 down, is 45 pixels: less the header of 20 that is 25 into the rows, so
  // row 2. Here 100 down is 25 pixels, in row 1. A double click is expected as clicked and then
  // doubleclicked, so the five calls give six entries.
  dw::PointGrid(*grid, dw::PointAction::kDoubleClick, 46, 100);
  dw::PointGrid(*grid, dw::PointAction::kRightButtonDown, 46, 10);
  // 300 across is about 65 pixels, past the right edge of v at 60, so there is a row but no
  // object. In the next call 410 down is over 102 pixels, below the 100 shown, so the row is 0 as
  // well.
  dw::PointGrid(*grid, dw::PointAction::kMouseMove, 300, 100);
  dw::PointGrid(*grid, dw::PointAction::kMouseMove, 46, 410);
  EXPECT_EQ(grid->seen, (std::vector<std::string>{"clicked 46,180 2 v", "clicked 46,100 1 v",
                                                   "doubleclicked 46,100 1 v", "rbuttondown 46,10 0 v_t",
                                                   "mousemove 300,100 1 <null>", "mousemove 46,410 0 <null>"}));
  // The click on an editable column made its row current.
  EXPECT_EQ(grid->GetRow().value(), 1);
  // Four rows fit, so bringing row 6 into view puts row 3 at the top.
  EXPECT_EQ(grid->ScrollToRow(Long(6)).value(), 1);
  EXPECT_EQ(grid->Describe(String("DataWindow.FirstRowOnPage")).str(), "3");
}

TEST_F(PointedGrid, TheButtonComesUpAtAPointWhereThePointerThenStays) {
  Ref<u_dw_pointed> grid = Runtime::Get().Create<u_dw_pointed>();
  ASSERT_TRUE(rt::testing::Define(grid->engine(), R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=long name=v dbname="v" ) )
text(band=header name=v_t text="V" x=10 y=0 width=50 height=20 )
)src"));
  // With the grid at 100,40, the pointer checks below hold only if positions are relative to the
  // grid.
  grid->X = Integer(100);
  grid->Y = Integer(40);
  grid->Width = Integer(800);
  grid->Height = Integer(400);
  struct Case {
    dw::PointAction action;
    int x, y;
    const char* seen;
    const char* at_pointer;
  };
  // No rows are loaded, so the row is 0 throughout. The first point is in the header on v_t, the
  // second is below the header where no row exists, and the last is in the header but left of v_t,
  // which starts at 10 pixels.
  for (const Case& c : {Case{dw::PointAction::kLeftButtonUp, 46, 10, "mouseup 46,10 0 v_t", "v_t\t0"},
                        Case{dw::PointAction::kMouseMove, 300, 100, "mousemove 300,100 0 <null>", ""},
                        Case{dw::PointAction::kLeftButtonUp, 0, 0, "mouseup 0,0 0 <null>", ""}}) {
    grid->seen.clear();
    dw::PointGrid(*grid, c.action, c.x, c.y);
    EXPECT_EQ(grid->seen, std::vector<std::string>{c.seen});
    EXPECT_EQ(grid->PointerX().value(), c.x);
    EXPECT_EQ(grid->PointerY().value(), c.y);
    // The answer is the object's name, a tab and the row, or empty when no object is there.
    EXPECT_EQ(grid->GetObjectAtPointer().str(), c.at_pointer);
  }
}

}  // namespace
}  // namespace rt::dw
