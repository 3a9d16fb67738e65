#include <string>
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

int Px(const Integer& u) { return rt::ui::UnitsToPixels(u, ConvertType::kXUnitsToPixels).value(); }

// Notes, at each step, the bar's X and the grids' spans in pixels.
class t_splitter : public qrn_vo_splitter {
  RT_DECLARE_CLASS(t_splitter)

 public:
  Long ue_drag() {
    steps.push_back(std::to_string(Px(X)) + " " + std::to_string(Px(dw_left->Width)) + " " +
                    std::to_string(Px(dw_right->X)));
    return Long(0);
  }
  std::vector<std::string> steps;
};
RT_DEFINE_CLASS(t_splitter, "qrn_vo_splitter") { c.Event("ue_drag", &t_splitter::ue_drag); }

// Left grid 100..250, bar 4 pixels wide at 260, right grid 300..500.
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
  }
  rt::dw::DataWindow& dw_l = AddControl<rt::dw::DataWindow>("dw_l");
  t_splitter& bar = AddControl<t_splitter>("bar");
  rt::dw::DataWindow& dw_r = AddControl<rt::dw::DataWindow>("dw_r");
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
  for (const Case& c : std::vector<Case>{{true, false, false, false, "SizeWE!"},
                                         {false, false, false, true, "SizeNS!"},
                                         {false, true, true, false, "Size!"},
                                         {false, false, false, false, "Arrow!"}}) {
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
    int x;  // pointer, pixels relative to the bar
    std::string step;  // "" when nothing moves
  };
  for (const Case& c : std::vector<Case>{{2, ""},
                                         {12, "270 160 310"},
                                         {-1000, "106 0 146"},   // left limit; the left grid stops at nothing
                                         {1000, "490 384 530"},  // right limit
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
  ASSERT_TRUE(input::MouseMove(bar, 50, 20));
  EXPECT_TRUE(bar.steps.empty());
}

}  // namespace
