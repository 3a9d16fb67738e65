/*
 * Drags a splitter bar between pairs of grids, left and right or upper and lower, and checks where
 * the bar and its neighbours end up. A subclass records a line of pixel positions whenever the bar
 * raises its drag event, so a move that changes nothing leaves no line. The window's grids and bar
 * have the same extents along both axes, which lets one set of expected numbers serve both
 * directions.
 */
#include <string>
#include <utility>
#include <vector>

#include "qrn_vo_splitter.h"
#include "toolbar_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"

namespace {

using namespace toolbar_testing;
using rt::Integer;
using rt::Long;
namespace input = rt::ui::input;
using rt::ui::ConvertType;

// Positions are kept in units but compared in pixels, the measure the layout and the pointer use.
int Px(const Integer& u) { return rt::ui::UnitsToPixels(u, ConvertType::kXUnitsToPixels).value(); }
int PxY(const Integer& u) { return rt::ui::UnitsToPixels(u, ConvertType::kYUnitsToPixels).value(); }

// Notes, at each step, the bar's place, the near grid's size and the far
// grid's place along the bar's axis, in pixels.
class t_splitter : public qrn_vo_splitter {
  RT_DECLARE_CLASS(t_splitter)

 public:
  Long ue_drag() {
    // A valid upper grid selects the vertical axis. Both grids of the chosen pair must be set,
    // since they are read without a check.
    const bool down = dw_up.IsValid();
    steps.push_back(down ? std::to_string(PxY(Y)) + " " + std::to_string(PxY(dw_up->Height)) + " " +
                               std::to_string(PxY(dw_down->Y))
                         : std::to_string(Px(X)) + " " + std::to_string(Px(dw_left->Width)) + " " +
                               std::to_string(Px(dw_right->X)));
    return Long(0);
  }
  std::vector<std::string> steps;
};
RT_DEFINE_CLASS(t_splitter, "qrn_vo_splitter") { c.Event("ue_drag", &t_splitter::ue_drag); }

// Left grid 100..250, bar 4 pixels wide at 260, right grid 300..500; upper
// grid 100..250 and lower grid 300..500 down the page.
class w_t_split : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_split)

 public:
  w_t_split() {
    dw_l.Move(UnitsX(100), UnitsY(10));
    dw_l.Resize(UnitsX(150), UnitsY(200));
    bar.Move(UnitsX(260), UnitsY(10));
    bar.Resize(UnitsX(4), UnitsY(200));
    dw_r.Move(UnitsX(300), UnitsY(10));
    dw_r.Resize(UnitsX(200), UnitsY(200));
    dw_u.Move(UnitsX(600), UnitsY(100));
    dw_u.Resize(UnitsX(100), UnitsY(150));
    dw_d.Move(UnitsX(600), UnitsY(300));
    dw_d.Resize(UnitsX(100), UnitsY(200));
  }
  rt::dw::DataWindow& dw_l = AddControl<rt::dw::DataWindow>("dw_l");
  t_splitter& bar = AddControl<t_splitter>("bar");
  rt::dw::DataWindow& dw_r = AddControl<rt::dw::DataWindow>("dw_r");
  rt::dw::DataWindow& dw_u = AddControl<rt::dw::DataWindow>("dw_u");
  rt::dw::DataWindow& dw_d = AddControl<rt::dw::DataWindow>("dw_d");
};
RT_DEFINE_CLASS(w_t_split, "window") {}

class Splitter : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
  }
  rt::Ref<w_t_split> w;
};

TEST_F(Splitter, PointerFollowsTheNeighbours) {
  struct Case {
    bool l, r, u, d;
    std::string pointer;
  };
  const qrn_vo_splitter::Grid none;
  const qrn_vo_splitter::Grid l = rt::RefOf(w->dw_l), r = rt::RefOf(w->dw_r);
  EXPECT_EQ(w->bar.Pointer.str(), "Arrow!");
  // One neighbour is enough to give an axis its pointer, and neighbours on both axes give the
  // four-way one. The last row shows that clearing the grids brings the arrow back.
  for (const Case& c : std::vector<Case>{{true, false, false, false, "SizeWE!"},
                                         {false, false, false, true, "SizeNS!"},
                                         {false, true, true, false, "Size!"},
                                         {false, false, false, false, "Arrow!"}}) {
    // The side grids also stand in for the upper and lower ones, because here it only matters
    // whether a grid is set.
    w->bar.of_setleftright(c.l ? l : none, c.r ? r : none);
    w->bar.of_setupdown(c.u ? l : none, c.d ? r : none);
    EXPECT_EQ(w->bar.Pointer.str(), c.pointer);
  }
}

TEST_F(Splitter, DragMovesTheBarAndNeighboursWithinTheLimits) {
  t_splitter& bar = w->bar;
  bar.of_setleftright(rt::RefOf(w->dw_l), rt::RefOf(w->dw_r));
  ASSERT_TRUE(input::MouseDown(bar, 2, 20));
  EXPECT_TRUE(bar.mousedown.value());
  struct Case {
    // Counted from the bar's present place, so 2 is always the point where it was grabbed and
    // moves nothing.
    int x;  // pointer, pixels relative to the bar
    std::string step;  // "" when nothing moves
  };
  // Moving to 12 shifts everything by 12 - 2 = 10. The bar stops 6 pixels inside the outer edges:
  // 100 + 6 = 106, and 500 - 6 - 4 = 490. At the left limit the width would be 160 - 164 = -4 and
  // becomes 0. The way back then grows it from 0 by 490 - 106 = 384, while the right grid, due at
  // 146 + 384 = 530, is held at 500.
  for (const Case& c : std::vector<Case>{{2, ""},
                                         {12, "270 160 310"},
                                         {-1000, "106 0 146"},   // left limit; the left grid stops at nothing
                                         {1000, "490 384 500"},  // right limit; the right grid ends at nothing
                                         {2, ""}}) {
    bar.steps.clear();
    ASSERT_TRUE(input::MouseMove(bar, c.x, 20));
    EXPECT_EQ(bar.steps, c.step.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.step}) << c.x;
  }
  // The bar never moves vertically with only a left/right pair.
  EXPECT_EQ(bar.Y, UnitsY(10));
  ASSERT_TRUE(input::MouseUp(bar, 2, 20));
  EXPECT_FALSE(bar.mousedown.value());
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
  bar.steps.clear();
  // With the button up, moving the pointer must not drag the bar.
  ASSERT_TRUE(input::MouseMove(bar, 50, 20));
  EXPECT_TRUE(bar.steps.empty());
}

TEST_F(Splitter, DraggedPastTheLimitTheFarGridKeepsItsFarEdge) {
  t_splitter& bar = w->bar;
  const qrn_vo_splitter::Grid none;
  struct Case {
    bool down;
    std::vector<std::string> steps;  // past the limit, then further on
  };
  // The horizontal case has to run first: the upper grid set by the vertical one is not cleared,
  // and ue_drag would then record the wrong axis. From 260 to 490 is 230 pixels, so the near grid
  // grows from 150 to 380 and the far one, due at 530, stops at 500.
  for (const Case& c : std::vector<Case>{{false, {"490 380 500"}}, {true, {"490 380 500"}}}) {
    rt::dw::DataWindow& far = c.down ? w->dw_d : w->dw_r;
    if (c.down) {
      bar.of_setleftright(none, none);
      bar.of_setupdown(rt::RefOf(w->dw_u), rt::RefOf(w->dw_d));
      bar.Move(UnitsX(600), UnitsY(260));
      bar.Resize(UnitsX(100), UnitsY(4));
    } else {
      bar.of_setleftright(rt::RefOf(w->dw_l), rt::RefOf(w->dw_r));
    }
    // Puts the distance on the axis being dragged and a fixed 20 on the other.
    const auto pointer = [&](int along) { return c.down ? std::pair{20, along} : std::pair{along, 20}; };
    bar.steps.clear();
    ASSERT_TRUE(input::MouseDown(bar, pointer(2).first, pointer(2).second));
    // Only the first move reaches the limit. The other two push against it and must add no step.
    for (int along : {1000, 1030, 1100}) ASSERT_TRUE(input::MouseMove(bar, pointer(along).first, pointer(along).second));
    ASSERT_TRUE(input::MouseUp(bar, pointer(2).first, pointer(2).second));
    EXPECT_EQ(bar.steps, c.steps) << c.down;
    // The far edge stays at 500 because the grid gives up its whole size and is not pushed along.
    EXPECT_EQ(c.down ? PxY(far.Y + far.Height) : Px(far.X + far.Width), 500) << c.down;
    EXPECT_EQ(c.down ? far.Height : far.Width, Integer(0)) << c.down;
  }
}

}  // namespace
