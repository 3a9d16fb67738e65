/*
 * Checks where windows lie, how large they are and whether they show, as answered by the window
 * manager's calls. Most windows are made with CreateWindowEx from one plain class that handles no
 * messages; the last test takes the window that belongs to a control instead. Window rectangles
 * are in screen coordinates, while client rectangles start at 0,0 and leave out the border. The
 * move test also goes through the external functions, where a script record receives the
 * rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/display.h"
#include "ui/drag_object.h"
#include "win32/externals.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

// Adds nothing to its base; it gives the runtime a named class from which the last test can create
// a control.
class t_framed : public ui::DragObject {
  RT_DECLARE_CLASS(t_framed)
};
RT_DEFINE_CLASS(t_framed, "dragobject") {}

// The record that a script passes for a rectangle. The call fills in the object itself, so the
// test reads the result from its own pointer afterwards.
class t_window_rect : public NonVisualObject {
  RT_DECLARE_CLASS(t_window_rect)

 public:
  Long left = 0, top = 0, right = 0, bottom = 0;
};
RT_DEFINE_CLASS(t_window_rect, "nonvisualobject") {
  using R = t_window_rect;
  c.Property("left", &R::left).Property("top", &R::top).Property("right", &R::right).Property("bottom", &R::bottom);
}

constexpr const char* kPlain = "t_plain";

class WindowGeometry : public testing::RuntimeTest {
 protected:
  // The class must be registered before a test body runs, because CreateWindowEx finds it by this
  // name.
  void SetUp() override { RegisterWindowClass(kPlain, MessageTable<WindowModel>()); }
  static Rect WindowRect(Handle h) {
    Rect r;
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed call is
    // recorded here with its handle and the test goes on.
    EXPECT_TRUE(GetWindowRect(h, &r)) << h;
    return r;
  }
  static Rect ClientRect(Handle h) {
    Rect r;
    EXPECT_TRUE(GetClientRect(h, &r)) << h;
    return r;
  }
};

TEST_F(WindowGeometry, CreateWindowExKeepsStylesPositionAndSize) {
  const Handle parent = CreateWindowEx(0, kPlain, kWsPopup | kWsVisible | kWsBorder, 100, 200, 300, 200, 0, 0, 0, 0);
  const Handle hidden_parent = CreateWindowEx(0, kPlain, kWsPopup, 0, 0, 300, 200, 0, 0, 0, 0);
  struct Case {
    uint32_t ex_style, style;
    int x, y, width, height;
    Handle parent;
    Rect window, client;
    bool visible;
  };
  const int def = kCwUseDefault;
  // A plain border takes 1 pixel from each side, so 100 by 50 leaves 98 by 48; a client edge takes
  // 2 more, leaving 94 by 44. A default position also drops the 99 given beside it, and negative
  // sizes become 0. The child at 5,6 starts at 100 + 1 + 5 = 106 and 200 + 1 + 6 = 207 on the
  // screen.
  for (const Case& c : std::vector<Case>{
           {0, kWsPopup | kWsVisible, 10, 20, 100, 50, 0, {10, 20, 110, 70}, {0, 0, 100, 50}, true},
           {0, kWsPopup | kWsBorder, 10, 20, 100, 50, 0, {10, 20, 110, 70}, {0, 0, 98, 48}, false},
           {kWsExClientEdge, kWsBorder, -5, 0, 100, 50, 0, {-5, 0, 95, 50}, {0, 0, 94, 44}, false},
           {0, kWsVisible, def, 99, def, 99, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
           {0, kWsVisible, 3, 4, -1, -2, 0, {3, 4, 3, 4}, {0, 0, 0, 0}, true},
           // A child lies in its parent's client area, inside the parent's border.
           {0, kWsChild | kWsVisible, 5, 6, 30, 40, parent, {106, 207, 136, 247}, {0, 0, 30, 40}, true},
           {0, kWsChild | kWsVisible, 5, 6, 30, 40, hidden_parent, {5, 6, 35, 46}, {0, 0, 30, 40}, false},
           // Owned, not a child: on the screen.
           {0, kWsPopup | kWsVisible, 5, 6, 30, 40, parent, {5, 6, 35, 46}, {0, 0, 30, 40}, true},
       }) {
    const Handle h = CreateWindowEx(c.ex_style, kPlain, c.style, c.x, c.y, c.width, c.height, c.parent, 0, 0, 0);
    ASSERT_NE(h, 0u) << c.style;
    EXPECT_EQ(WindowRect(h), c.window) << c.style << " " << c.x;
    EXPECT_EQ(ClientRect(h), c.client) << c.style << " " << c.x;
    // Being visible needs more than the window's own style bit: the child of the hidden parent has
    // kWsVisible and keeps it in its style, yet it is not visible.
    EXPECT_EQ(IsWindowVisible(h), c.visible) << c.style << " " << c.x;
    EXPECT_EQ(static_cast<uint32_t>(GetWindowLong(h, kGwlStyle)), c.style);
    EXPECT_EQ(static_cast<uint32_t>(GetWindowLong(h, kGwlExStyle)), c.ex_style);
  }
  EXPECT_EQ(CreateWindowEx(0, kPlain, kWsChild, 0, 0, 10, 10, 0, 0, 0, 0), 0u);  // a child needs a parent
  // A parent handle that names no window is refused like a missing one.
  EXPECT_EQ(CreateWindowEx(0, kPlain, kWsChild, 0, 0, 10, 10, 0x999, 0, 0, 0), 0u);
}

TEST_F(WindowGeometry, MoveWindowMovesAndResizesWhatTheOtherCallsAnswer) {
  const Handle parent = CreateWindowEx(0, kPlain, kWsPopup | kWsVisible, 100, 200, 300, 200, 0, 0, 0, 0);
  const Handle child = CreateWindowEx(0, kPlain, kWsChild | kWsVisible | kWsBorder, 5, 6, 30, 40, parent, 0, 0, 0);
  // The child covers 105,206 to 135,246 on the screen, so both windows contain this point.
  EXPECT_EQ(WindowFromPoint(110, 210), child);  // made later lies on top
  EXPECT_EQ(WindowFromPoint(150, 300), parent);
  // The position is relative to the parent's client area, so 50,60 becomes 150,260 on the screen.
  // The border leaves 18 by 8 of the new 20 by 10.
  ASSERT_TRUE(MoveWindow(child, 50, 60, 20, 10, true));
  EXPECT_EQ(WindowRect(child), (Rect{150, 260, 170, 270}));
  EXPECT_EQ(ClientRect(child), (Rect{0, 0, 18, 8}));
  EXPECT_EQ(WindowFromPoint(110, 210), parent);
  ASSERT_TRUE(MoveWindow(parent, 0, 0, 300, 200, false));
  EXPECT_EQ(WindowRect(child), (Rect{50, 60, 70, 70}));  // the child goes with its parent
  Point p{1, 2};
  ASSERT_TRUE(ClientToScreen(child, &p));
  // The client area starts inside the border: 50 + 1 + 1 = 52 and 60 + 1 + 2 = 63.
  EXPECT_EQ(p, (Point{52, 63}));
  EXPECT_EQ(WindowFromPoint(400, 400), 0u);

  // Through the external functions a script declares.
  DeclareExternals();
  auto rect = std::make_shared<t_window_rect>();
  std::vector<Any> args = {ULong(child), Any::BoxValue(rect)};
  EXPECT_TRUE(runtime().CallExternal("user32", "GetWindowRect", args).as<Boolean>().value());
  EXPECT_EQ(rect->right.value(), 70);
  // Moves through the external call, which the next one must see: a width of 40 and a height of 30
  // less the border give 38 and 28. The negative x is accepted.
  args = {ULong(child), Long(-10), Long(0), Long(40), Long(30), Boolean(true)};
  EXPECT_TRUE(runtime().CallExternal("user32", "MoveWindow", args).as<Boolean>().value());
  args = {ULong(child), Any::BoxValue(rect)};
  EXPECT_TRUE(runtime().CallExternal("user32", "GetClientRect", args).as<Boolean>().value());
  EXPECT_EQ(rect->right.value(), 38);
  EXPECT_EQ(rect->bottom.value(), 28);
  // The moves and resizes must have left the style bits as they were at creation.
  args = {ULong(child), Long(kGwlStyle)};
  EXPECT_EQ(static_cast<uint32_t>(runtime().CallExternal("user32", "GetWindowLongA", args).as<Long>().value()),
            kWsChild | kWsVisible | kWsBorder);

  // A parent takes its children with it.
  ASSERT_TRUE(DestroyWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  // The handle of a destroyed window is refused, even though the parent's destruction took it away
  // and not a call on the child.
  EXPECT_FALSE(MoveWindow(child, 0, 0, 1, 1, true));
}

TEST_F(WindowGeometry, AControlsWindowAnswersTheControlsPlaceAndSize) {
  auto ctl = runtime().Create<t_framed>();
  ctl->Border = true;
  ctl->BorderStyle = ui::BorderStyle::kLowered;
  // A control keeps its size in units, so the pixel sizes are converted first to make the window
  // exactly 100 by 30.
  ctl->Width = ui::PixelsToUnits(Integer(100), ui::ConvertType::kXPixelsToUnits);
  ctl->Height = ui::PixelsToUnits(Integer(30), ui::ConvertType::kYPixelsToUnits);
  const Handle h = HandleOf(*ctl);
  const Rect window = WindowRect(h);
  EXPECT_EQ(window.right - window.left, 100);
  EXPECT_EQ(window.bottom - window.top, 30);
  // The lowered border takes 2 pixels from each side, leaving 96 by 26, though the style below
  // shows it with the same kWsBorder bit as a plain one.
  EXPECT_EQ(ClientRect(h), (Rect{0, 0, 96, 26}));
  EXPECT_EQ(static_cast<uint32_t>(GetWindowLong(h, kGwlStyle)), kWsChild | kWsVisible | kWsBorder);
  EXPECT_FALSE(MoveWindow(h, 0, 0, 10, 10, true));  // a control moves as the control does
  // Changed after the handle was taken: the window must follow the control's present state, both
  // in its visibility and in its style bits.
  ctl->Visible = false;
  EXPECT_FALSE(IsWindowVisible(h));
  EXPECT_EQ(GetWindowLong(h, kGwlStyle) & static_cast<int32_t>(kWsVisible), 0);
}

}  // namespace
}  // namespace rt::win32
