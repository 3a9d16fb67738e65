/*
 * Checks where window_center puts a window, what it returns and how it fails. Before each test the
 * fixture opens a bare window and converts the screen size to layout units, the units in which the
 * window's size and position are set. The tests then call the function directly or by name through
 * the runtime.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"
#include "window_center.h"

namespace {

class w_t_plain : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_plain)
};
RT_DEFINE_CLASS(w_t_plain, "window") {}

class WindowCenter : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt::ui::Open(window, "w_t_plain").value(), 1);
    screen_w = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_width)),
                                     rt::ui::ConvertType::kXPixelsToUnits)
                   .value();
    screen_h = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_height)),
                                     rt::ui::ConvertType::kYPixelsToUnits)
                   .value();
  }
  rt::Ref<rt::ui::Window> window;
  int screen_w = 0, screen_h = 0;
};

TEST_F(WindowCenter, HalvesWhatTheScreenLeavesTruncatingTowardZero) {
  struct Case {
    int width_less, height_less;  // screen size minus the window's
    int x, y;
  };
  // A window larger than the screen gets a negative position, and odd remainders drop toward zero:
  // -301 / 2 gives -150, where rounding down would give -151.
  const std::vector<Case> cases = {{0, 0, 0, 0}, {301, 300, 150, 150}, {-301, -100, -150, -50}, {2, 1, 1, 0}};
  for (const Case& c : cases) {
    // Subtracting from the screen size makes the remainder equal width_less on any display, so the
    // expected positions don't depend on its resolution.
    window->Width = rt::Integer(static_cast<int16_t>(screen_w - c.width_less));
    window->Height = rt::Integer(static_cast<int16_t>(screen_h - c.height_less));
    EXPECT_EQ(window_center(window).value(), 1);
    EXPECT_EQ(window->X.value(), c.x) << c.width_less;
    EXPECT_EQ(window->Y.value(), c.y) << c.height_less;
  }
}

TEST_F(WindowCenter, AFailedEnvironmentQueryTellsTheUserAndLeavesTheWindow) {
  rt::ui::ScriptedUser user;
  rt::ui::Display().environment_fails = true;
  // Two different values, so that a move or a swap of the axes would show.
  window->X = 7;
  window->Y = 9;
  EXPECT_EQ(window_center(window).value(), 0);
  EXPECT_EQ(window->X.value(), 7);
  EXPECT_EQ(window->Y.value(), 9);
  ASSERT_EQ(user.message_boxes().size(), 1u);
  EXPECT_EQ(user.message_boxes()[0].title, "错误信息");
  EXPECT_EQ(user.message_boxes()[0].text, "环境配置错误，请退出重来！");
  EXPECT_EQ(user.message_boxes()[0].icon, rt::ui::Icon::kStopSign);
  EXPECT_EQ(user.message_boxes()[0].buttons, rt::ui::Buttons::kOK);
}

TEST_F(WindowCenter, OtherLibrariesCallItByName) {
  rt::testing::LoadAllLibraries();
  std::vector<rt::Any> args = {window};
  // The mixed-case name must still find window_center.
  EXPECT_EQ(runtime().CallGlobal("Window_Center", args).as<rt::Integer>().value(), 1);
  // A null window raises a runtime error instead of returning 0.
  EXPECT_THROW(window_center(rt::Ref<rt::ui::Window>()), rt::RuntimeError);
}

}  // namespace
