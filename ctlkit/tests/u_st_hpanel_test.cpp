/*
 * Checks a bar that splits two panels lying one above the other, through simulated mouse input and
 * the geometry that results. The fixture opens a window with the bar, two panels and a host
 * holding two more; a test lays the panels out, registers them with the bar, then sends mouse
 * input or a reset and compares positions. Layout is given in units, the expected panels in
 * pixels. Registration must come first: before it the bar ignores the mouse and a reset. A drag
 * moves just the bar, and the panels follow at the release.
 */
#include "u_st_hpanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/input.h"

namespace {

using rt::Integer;
using rt::Ref;
using rt::ui::ConvertType;
using rt::ui::DragObject;
using rt::ui::UserObject;
namespace input = rt::ui::input;

// At 96 pixels per inch a pixel is 4 units down.
int PxY(const Integer& u) { return rt::ui::UnitsToPixels(u, ConvertType::kYUnitsToPixels).value(); }
Integer U(int units) { return Integer(static_cast<int16_t>(units)); }

// Two panels on the window, and a host user object with two of its own,
// 100 units lower.
class w_t_hpanel : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_hpanel)

 public:
  w_t_hpanel() {
    TitleBar = false;
    Height = 2400;
    rt::ui::Place(host, 0, 100, 800, 1600);
  }
  UserObject& top = AddControl<UserObject>("uo_top");
  UserObject& bottom = AddControl<UserObject>("uo_bottom");
  u_st_hpanel& bar = AddControl<u_st_hpanel>("st_bar");
  UserObject& host = AddControl<UserObject>("uo_host");
  // The inner panels are created through host, and members are initialised in declaration order,
  // so host has to stay declared above them.
  UserObject& inner_top = host.AddControl<UserObject>("uo_inner_top");
  UserObject& inner_bottom = host.AddControl<UserObject>("uo_inner_bottom");
};
RT_DEFINE_CLASS(w_t_hpanel, "window") {}

class HPanel : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper ends only that helper; the wrapper makes it end SetUp too,
    // before the window is opened.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
  }
  // Panels in pixels down, layout units across.
  void Lay(int top_y, int top_h, int bottom_y, int bottom_h) {
    // The panels span 100 to 600 and 120 to 720 across. They share 120 to 600, which gives the bar
    // the X of 120 and width of 480 that the tests expect.
    rt::ui::Place(w->top, 100, top_y * 4, 500, top_h * 4);
    rt::ui::Place(w->bottom, 120, bottom_y * 4, 600, bottom_h * 4);
  }
  Integer Register(int gap, int offset = 0) {
    // The gap is in pixels but the offset in units: a gap of 4 makes the bar 16 units high, and an
    // offset of 6 keeps it 6 units from the pointer.
    return w->bar.uf_register(Ref<rt::PowerObject>(w.get()), rt::RefOf<DragObject>(w->top),
                              rt::RefOf<DragObject>(w->bottom), U(gap), U(offset));
  }
  // The pointer at `y` units of the window, reaching the bar.
  void MoveTo(int y) {
    // The simulated mouse takes whole pixels relative to the bar, so the distance must divide by
    // 4. With the bar at 440, a target of 600 becomes (600 - 440) / 4 = 40 pixels.
    ASSERT_EQ((y - w->bar.Y.value()) % 4, 0);
    ASSERT_TRUE(input::MouseMove(w->bar, 10, (y - w->bar.Y.value()) / 4, 1));
  }
  // Top's height, bottom's y and height, in pixels.
  std::vector<int> Panels() const { return {PxY(w->top.Height), PxY(w->bottom.Y), PxY(w->bottom.Height)}; }
  Ref<w_t_hpanel> w;
};

TEST_F(HPanel, StartsIdleAndUnregistered) {
  const u_st_hpanel& bar = w->bar;
  EXPECT_EQ(bar.Width, U(406));
  EXPECT_EQ(bar.Height, U(65));
  EXPECT_EQ(bar.BackColor.value(), 12632256);
  EXPECT_EQ(bar.il_windowcolour.value(), 12632256);
  EXPECT_EQ(bar.Pointer.str(), "SizeNS!");
  EXPECT_FALSE(static_cast<bool>(bar.FocusRectangle));
  EXPECT_EQ(bar.Text.str(), "");
  EXPECT_EQ(bar.FaceName.str(), "Arial");
  EXPECT_EQ(bar.TextSize, U(-10));
  EXPECT_EQ(bar.Weight, U(400));
  EXPECT_FALSE(static_cast<bool>(bar.ib_init));
  EXPECT_FALSE(bar.idrg_top.IsValid());
  EXPECT_EQ(w->bar.GetProperty("ii_gap").as<Integer>().value(), 0);
}

// Registration divides the surplus or shortfall against the gap between both panels. For 7 apart
// with a gap of 4, 3 pixels are left over: the upper panel grows by 1 to 101, the lower starts 2
// earlier at 115 and grows to 202. A difference of one pixel is left alone.
TEST_F(HPanel, RegistrationSetsTheGapInPixels) {
  struct Case {
    const char* what;
    int top_y, top_h, bottom_y, bottom_h;
    std::vector<int> panels;  // top height, bottom y, bottom height
  };
  const std::vector<Case> cases = {
      {"7 apart: 1 up, 2 down", 10, 100, 117, 200, {101, 115, 202}},
      {"5 apart: unchanged", 10, 100, 115, 200, {100, 115, 200}},
      {"4 apart: unchanged", 10, 100, 114, 200, {100, 114, 200}},
      {"3 apart: unchanged", 10, 100, 113, 200, {100, 113, 200}},
      {"overlapping by 2", 10, 100, 108, 200, {97, 111, 197}},
      {"same top edge", 10, 100, 10, 200, {48, 62, 148}},
      {"far apart: 100 more", 10, 100, 314, 200, {200, 214, 300}},
      {"a shortfall larger than the upper panel", 10, 1, 11, 200, {0, 13, 198}},
  };
  // In the last case the distance is 0, so each panel gives up 2 pixels; the upper one has just 1
  // and stops at 0, while the lower still moves from 11 to 13.
  for (const Case& c : cases) {
    Lay(c.top_y, c.top_h, c.bottom_y, c.bottom_h);
    ASSERT_EQ(Register(4).value(), 0) << c.what;
    EXPECT_EQ(Panels(), c.panels) << c.what;
    EXPECT_EQ(w->top.Y, U(c.top_y * 4)) << c.what;
    const int top_edge = c.top_y + c.panels[0];
    EXPECT_EQ(w->bar.Y, U(top_edge * 4)) << c.what;
    EXPECT_EQ(w->bar.ii_lasty, U(top_edge)) << c.what;
    EXPECT_EQ(w->bar.Height, U(16)) << c.what;
    EXPECT_EQ(w->bar.X, U(120)) << c.what;
    EXPECT_EQ(w->bar.Width, U(480)) << c.what;
    EXPECT_TRUE(static_cast<bool>(w->bar.ib_init)) << c.what;
  }
}

TEST_F(HPanel, RegistrationStoresWhatItIsGivenAndBringsTheBarToTheFront) {
  Lay(10, 100, 114, 200);
  ASSERT_EQ(Register(4, 8).value(), 0);
  const u_st_hpanel& bar = w->bar;
  EXPECT_EQ(bar.idrg_top.get(), &w->top);
  EXPECT_EQ(bar.idrg_bottom.get(), &w->bottom);
  EXPECT_EQ(bar.iwi_parent.get(), w.get());
  EXPECT_FALSE(bar.iui_parent.IsValid());
  EXPECT_EQ(bar.ii_gap, U(4));
  EXPECT_EQ(bar.ii_offset, U(8));
  const std::vector<rt::ui::WindowObject*> z = w->Controls()->z_order();
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.front(), &w->bar);
}

TEST_F(HPanel, RegistrationRefusesALowerPanelAboveTheUpperOne) {
  Lay(50, 100, 49, 200);
  w->bar.Move(U(7), U(9));
  EXPECT_EQ(Register(4).value(), -1);
  EXPECT_FALSE(static_cast<bool>(w->bar.ib_init));
  EXPECT_FALSE(w->bar.idrg_top.IsValid());
  EXPECT_EQ(Panels(), (std::vector<int>{100, 49, 200}));
  EXPECT_EQ(w->bar.Y, U(9));
  EXPECT_EQ(w->bar.ii_gap, U(0));
}

TEST_F(HPanel, RegistrationNeedsLiveObjectsAndAWindowOrUserObject) {
  Lay(10, 100, 114, 200);
  const auto code = [&](Ref<rt::PowerObject> parent, Ref<DragObject> top) -> std::optional<rt::ErrorCode> {
    try {
      w->bar.uf_register(parent, top, rt::RefOf<DragObject>(w->bottom), U(4), U(0));
    } catch (const rt::RuntimeError& e) {
      return e.code();
    }
    return std::nullopt;
  };
  EXPECT_EQ(code(Ref<rt::PowerObject>(), rt::RefOf<DragObject>(w->top)), rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(code(Ref<rt::PowerObject>(w.get()), Ref<DragObject>()), rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(code(rt::RefOf<rt::PowerObject>(w->bar), rt::RefOf<DragObject>(w->top)), rt::ErrorCode::kTypeMismatch);
  EXPECT_FALSE(static_cast<bool>(w->bar.ib_init));
  EXPECT_EQ(Panels(), (std::vector<int>{100, 114, 200}));
}

TEST_F(HPanel, PanelsSideBySideGiveTheBarNoWidth) {
  rt::ui::Place(w->top, 100, 40, 100, 400);
  rt::ui::Place(w->bottom, 300, 456, 100, 400);
  ASSERT_EQ(Register(4).value(), 0);
  // The panels reach from 100 to 200 and from 300 to 400, so they share nothing. The bar takes the
  // larger left edge, 300, and the width of 200 - 300 = -100 is raised to 0.
  EXPECT_EQ(w->bar.X, U(300));
  EXPECT_EQ(w->bar.Width, U(0));
}

TEST_F(HPanel, TheMouseIsIgnoredBeforeRegistration) {
  u_st_hpanel& bar = w->bar;
  bar.Move(U(0), U(200));
  EXPECT_TRUE(input::MouseDown(bar, 5, 1));
  EXPECT_TRUE(input::MouseMove(bar, 5, 30, 1));
  EXPECT_TRUE(input::MouseUp(bar, 5, 30));
  EXPECT_TRUE(input::DoubleClick(bar));
  EXPECT_EQ(bar.BackColor.value(), 12632256);
  EXPECT_FALSE(static_cast<bool>(bar.ib_lbuttondown));
  EXPECT_EQ(bar.Y, U(200));
  EXPECT_EQ(bar.ii_max, U(0));
}

TEST_F(HPanel, ADragMovesOnlyTheBarWithinTheLimits) {
  Lay(10, 100, 114, 200);
  ASSERT_EQ(Register(4).value(), 0);
  u_st_hpanel& bar = w->bar;
  ASSERT_TRUE(input::MouseDown(bar, 10, 1));
  EXPECT_TRUE(static_cast<bool>(bar.ib_lbuttondown));
  EXPECT_EQ(bar.BackColor.value(), 0);
  // The limits are the outer edges of the pair in units: the upper panel's top at 10 * 4 = 40 and
  // the lower panel's bottom at (114 + 200) * 4 = 1256.
  EXPECT_EQ(bar.ii_min, U(40));
  EXPECT_EQ(bar.ii_max, U(1256));
  struct Step {
    int pointer;  // units from the window's top
    int bar;
  };
  // Each step starts from where the last one left the bar. The steps 36 and 1260 come directly
  // after the limit they overstep, so the bar is expected to keep that limit.
  for (const Step& s : std::vector<Step>{{600, 600},
                                         {40, 40},       // the upper limit itself
                                         {36, 40},       // above it: stays
                                         {1256, 1256},   // the lower limit itself
                                         {1260, 1256}}) {  // below it: stays
    MoveTo(s.pointer);
    EXPECT_EQ(bar.Y, U(s.bar)) << s.pointer;
    EXPECT_EQ(Panels(), (std::vector<int>{100, 114, 200})) << s.pointer;
  }
  MoveTo(600);
  // The release turns the bar's position into a shift of the panels: 600 units are 150 pixels,
  // less the ii_lasty of 110 gives 40.
  ASSERT_TRUE(input::MouseUp(bar, 10, 0));
  EXPECT_FALSE(static_cast<bool>(bar.ib_lbuttondown));
  EXPECT_EQ(bar.BackColor.value(), 12632256);
  // The split moved 40 pixels down: the upper panel grows, the lower one
  // shrinks from the top.
  EXPECT_EQ(Panels(), (std::vector<int>{140, 154, 160}));
  EXPECT_EQ(bar.ii_lasty, U(150));
  // Released, the bar no longer follows.
  MoveTo(800);
  EXPECT_EQ(bar.Y, U(600));
}

TEST_F(HPanel, ReleasedAtTheLimits) {
  struct Case {
    int pointer;
    std::vector<int> panels;
  };
  // At the top the upper panel has no height; at the bottom the lower one
  // would have minus the gap and has none.
  for (const Case& c : std::vector<Case>{{40, {0, 14, 300}}, {1256, {304, 318, 0}}}) {
    Lay(10, 100, 114, 200);
    ASSERT_EQ(Register(4).value(), 0);
    ASSERT_TRUE(input::MouseDown(w->bar, 10, 1));
    MoveTo(c.pointer);
    ASSERT_TRUE(input::MouseUp(w->bar, 10, 0));
    // At the top the shift is 10 - 110 = -100, which takes the whole upper panel. At the bottom it
    // is 314 - 110 = 204, which leaves the lower panel 200 - 204 = -4, raised to 0.
    EXPECT_EQ(Panels(), c.panels) << c.pointer;
    EXPECT_EQ(w->top.Y, U(40)) << c.pointer;
  }
}

TEST_F(HPanel, AReleaseWithoutMovementChangesNothing) {
  Lay(10, 100, 117, 200);
  ASSERT_EQ(Register(4).value(), 0);
  const std::vector<int> before = Panels();
  ASSERT_TRUE(input::MouseDown(w->bar, 10, 1));
  ASSERT_TRUE(input::MouseUp(w->bar, 10, 1));
  EXPECT_EQ(Panels(), before);
  EXPECT_EQ(w->bar.Y, U(444));
}

TEST_F(HPanel, TheOffsetIsTakenFromThePointerAndTheReleaseRoundsToPixels) {
  Lay(10, 100, 114, 200);
  ASSERT_EQ(Register(4, 6).value(), 0);
  u_st_hpanel& bar = w->bar;
  ASSERT_TRUE(input::MouseDown(bar, 10, 1));
  MoveTo(bar.Y.value() + 20);  // 460, less the offset
  EXPECT_EQ(bar.Y, U(454));
  ASSERT_TRUE(input::MouseUp(bar, 10, 0));
  // 454 units are 113.5 pixels, taken as 114: 4 pixels down.
  EXPECT_EQ(Panels(), (std::vector<int>{104, 118, 196}));
  EXPECT_EQ(bar.ii_lasty, U(114));
  // The release rounds the split but does not move the bar onto it: the bar stays at 454, while
  // 114 pixels would be 456.
  EXPECT_EQ(bar.Y, U(454));
}

TEST_F(HPanel, ADoubleClickSplitsNearTheMiddle) {
  // The lower panel's bottom edge at 1001 units.
  rt::ui::Place(w->top, 100, 0, 500, 400);
  rt::ui::Place(w->bottom, 120, 416, 600, 585);
  ASSERT_EQ(Register(4).value(), 0);
  ASSERT_EQ(Panels(), (std::vector<int>{100, 104, 146}));
  u_st_hpanel& bar = w->bar;
  // With a real mouse a double click follows a press and release, so both are sent first; by then
  // ii_max is 1001, and half of it is the 500.5 below.
  ASSERT_TRUE(input::MouseDown(bar, 10, 1));
  ASSERT_TRUE(input::MouseUp(bar, 10, 1));
  ASSERT_EQ(bar.ii_max, U(1001));
  ASSERT_TRUE(input::DoubleClick(bar));
  // 500.5 - 3 = 497.5, truncated: 124.25 pixels, taken as 124.
  EXPECT_EQ(bar.Y, U(497));
  EXPECT_EQ(Panels(), (std::vector<int>{124, 128, 122}));
  EXPECT_EQ(bar.BackColor.value(), 12632256);
  EXPECT_FALSE(static_cast<bool>(bar.ib_lbuttondown));
}

TEST_F(HPanel, ResetDividesTheHeightInProportion) {
  struct Case {
    const char* what;
    int top_h, bottom_h, total;
    std::vector<int> panels;  // after the registration that follows
    int bar_y;
  };
  // 996 * 300 / 900 = 332 units: the upper panel 332 (83 px), the lower at
  // 336 (84 px); the registration then opens the gap to 4 pixels.
  // Both heights 0: (1004 - 4) / 2 = 500 each.
  for (const Case& c : std::vector<Case>{{"300 and 600", 300, 600, 1000, {82, 86, 164}, 328},
                                         {"both 0", 0, 0, 1004, {124, 128, 123}, 496}}) {
    rt::ui::Place(w->top, 100, 0, 500, c.top_h);
    rt::ui::Place(w->bottom, 120, 1000, 600, c.bottom_h);
    ASSERT_EQ(Register(4).value(), 0) << c.what;
    // The registration above has changed both heights to reach the gap, so the panels are placed
    // again for the reset to divide by the heights of the case.
    rt::ui::Place(w->top, 100, 0, 500, c.top_h);
    rt::ui::Place(w->bottom, 120, 1000, 600, c.bottom_h);
    // In the first case 83 and 84 pixels leave a distance of 1, 3 short of the gap. The upper
    // panel gives up 1 and ends at 82; the lower moves 2 to 86 and shrinks from 166 to 164.
    w->bar.uf_reset(U(c.total));
    EXPECT_EQ(Panels(), c.panels) << c.what;
    EXPECT_EQ(w->bar.Y, U(c.bar_y)) << c.what;
    EXPECT_EQ(PxY(w->bottom.Y) - PxY(w->bar.Y), 4) << c.what;
  }
}

TEST_F(HPanel, ResetBeforeRegistrationDoesNothing) {
  Lay(10, 100, 114, 200);
  w->bar.Move(U(0), U(8));
  w->bar.uf_reset(U(1000));
  EXPECT_EQ(Panels(), (std::vector<int>{100, 114, 200}));
  EXPECT_EQ(w->bar.Y, U(8));
  EXPECT_FALSE(static_cast<bool>(w->bar.ib_init));
}

TEST_F(HPanel, ThePointerIsReadFromTheWindowOnceOneWasRegistered) {
  Lay(10, 100, 114, 200);
  ASSERT_EQ(Register(4).value(), 0);
  rt::ui::Place(w->inner_top, 100, 0, 500, 400);
  rt::ui::Place(w->inner_bottom, 120, 416, 600, 400);
  // This second registration, with a user object as parent, sets iui_parent but leaves the window
  // of the first in iwi_parent, and the window is preferred when the pointer is read.
  ASSERT_EQ(w->bar.uf_register(rt::RefOf<rt::PowerObject>(w->host), rt::RefOf<DragObject>(w->inner_top),
                               rt::RefOf<DragObject>(w->inner_bottom), U(4), U(0))
                .value(),
            0);
  EXPECT_EQ(w->bar.iwi_parent.get(), w.get());
  EXPECT_EQ(w->bar.iui_parent.get(), &w->host);
  ASSERT_TRUE(input::MouseDown(w->bar, 10, 1));
  MoveTo(600);
  // The window's 600, not the host's 500.
  EXPECT_EQ(w->bar.Y, U(600));
  EXPECT_EQ(w->host.PointerY(), U(500));
}

TEST_F(HPanel, AUserObjectParentGivesThePointer) {
  rt::ui::Place(w->inner_top, 100, 0, 500, 400);
  rt::ui::Place(w->inner_bottom, 120, 416, 600, 400);
  ASSERT_EQ(w->bar.uf_register(rt::RefOf<rt::PowerObject>(w->host), rt::RefOf<DragObject>(w->inner_top),
                               rt::RefOf<DragObject>(w->inner_bottom), U(4), U(0))
                .value(),
            0);
  EXPECT_FALSE(w->bar.iwi_parent.IsValid());
  ASSERT_TRUE(input::MouseDown(w->bar, 10, 1));
  // The host lies 100 units down the window, so the window's 600 is 500 to the host, and with no
  // window registered the bar takes that.
  MoveTo(600);
  EXPECT_EQ(w->bar.Y, U(500));
}

TEST_F(HPanel, CalledByName) {
  Lay(10, 100, 117, 200);
  rt::PowerObject& bar = w->bar;
  // The panels travel as plain PowerObject references, so the call by name has to turn them into
  // the DragObject parameters.
  const rt::Any result = bar.Call("uf_register", {rt::Any(Ref<rt::PowerObject>(w.get())),
                                                  rt::Any(Ref<rt::PowerObject>(rt::RefOf(w->top))),
                                                  rt::Any(Ref<rt::PowerObject>(rt::RefOf(w->bottom))), U(4), U(0)});
  EXPECT_EQ(result.as<Integer>().value(), 0);
  EXPECT_EQ(Panels(), (std::vector<int>{101, 115, 202}));
}

}  // namespace
