/*
 * Feeds simulated mouse messages to a three-button toolbar and checks the hot index, the pressed
 * index, the status of the items and the window capture. A move makes the item under the pointer
 * hot and takes the capture, a press marks that item, and a release over the same item leads to
 * one click. These steps depend on each other, so the tests move before they press. Some tests
 * call the control's handlers directly to use exact coordinates or to choose when posted work
 * runs.
 */
#include <vector>

#include "qrn_nvo_toolbar_button.h"
#include "toolbar_fixture.h"
#include "ui/input.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;
namespace input = rt::ui::input;

class t_mouse_toolbar : public qrn_vo_toolbar {
  RT_DECLARE_CLASS(t_mouse_toolbar)

 public:
  Long ue_two() {
    ++clicks;
    return Long(0);
  }
  int clicks = 0;
};
// The event name must match the one given to of_add, because the toolbar finds its click handler
// by that string.
RT_DEFINE_CLASS(t_mouse_toolbar, "qrn_vo_toolbar") { c.Event("ue_two", &t_mouse_toolbar::ue_two); }

// Three buttons 19 pixels wide from x 10; the pointer rests at y 5.
class ToolbarMouse : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make<t_mouse_toolbar>();
    // Only "bb" carries an event name, so clicks counts clicks on item 2 alone.
    for (const char* text : {"aa", "bb", "cc"}) tb->of_add("", String(text), String(text[0] == 'b' ? "ue_two" : ""), "");
    hwnd = rt::win32::HandleOf(*tb);
  }
  // A point 5 pixels inside the item: 15, 34 and 53 for items 1 to 3, whose left edges are 10, 29
  // and 48.
  static int X(int item) { return 10 + 19 * (item - 1) + 5; }
  void Move(int x) { ASSERT_TRUE(input::MouseMove(*tb, x, 5)); }
  // The values seen here are 0 for idle, 1 for hot, -1 for pressed with the pointer over the item,
  // and -2 for pressed with the pointer elsewhere.
  int Status(int item) {
    return ItemAt(*tb, item)->hl_status.value();
  }
  std::vector<int> Statuses() { return {Status(1), Status(2), Status(3)}; }
  rt::Ref<t_mouse_toolbar> tb;
  rt::win32::Handle hwnd = 0;
};

TEST_F(ToolbarMouse, HotItemHoldsTheCaptureUntilThePointerLeaves) {
  // x 5 lies left of the first button at 10, so nothing becomes hot and no capture is taken.
  Move(5);
  EXPECT_EQ(tb->hl_current.value(), 0);
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
  Move(X(2));
  EXPECT_EQ(tb->hl_current.value(), 2);
  EXPECT_EQ(rt::win32::GetCapture(), hwnd);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 1, 0}));
  Move(X(3));
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(rt::win32::GetCapture(), hwnd);
  // Off the control to the right: the capture still brings the move here.
  Move(2000);
  EXPECT_EQ(tb->hl_current.value(), 0);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
}

TEST_F(ToolbarMouse, ADisabledItemIsNeverHot) {
  tb->of_setenabled(Long(3), false);
  // Item 2 goes hot first, so the move to the disabled item 3 must also clear it and give up the
  // capture.
  Move(X(2));
  Move(X(3));
  EXPECT_EQ(tb->hl_current.value(), 0);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
}

TEST_F(ToolbarMouse, PressDragAwayAndBackThenReleaseClicksOnce) {
  Move(X(2));
  ASSERT_TRUE(input::MouseDown(*tb, X(2), 5));
  EXPECT_EQ(tb->hl_clicked.value(), 2);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, -1, 0}));
  // The pressed item keeps its mark while the pointer is away. The current index still follows the
  // pointer to 3, which is how a release can tell whether it is over the pressed item.
  Move(X(3));
  EXPECT_EQ(Statuses(), (std::vector<int>{0, -2, 0}));  // item 3 gets nothing
  EXPECT_EQ(tb->hl_current.value(), 3);
  Move(X(2));
  EXPECT_EQ(Statuses(), (std::vector<int>{0, -1, 0}));
  EXPECT_EQ(tb->clicks, 0);
  ASSERT_TRUE(input::MouseUp(*tb, X(2), 5));
  // The release ran after the message: indexes cleared, capture gone, one click.
  EXPECT_EQ(tb->hl_clicked.value(), 0);
  EXPECT_EQ(tb->hl_current.value(), 0);
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(tb->clicks, 1);
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(ToolbarMouse, ReleaseOverAnotherItemIsNoClick) {
  Move(X(2));
  input::MouseDown(*tb, X(2), 5);
  Move(X(3));
  input::MouseUp(*tb, X(3), 5);
  EXPECT_EQ(tb->clicks, 0);
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
  // The release cleared every status, so it takes a fresh move to make item 3 hot again.
  Move(X(3) + 1);
  EXPECT_EQ(tb->hl_current.value(), 3);
  EXPECT_EQ(Status(3), 1);
}

TEST_F(ToolbarMouse, PressesNeedAHotItemAndTheCapture) {
  input::MouseDown(*tb, 5, 5);  // empty space, no capture
  EXPECT_EQ(tb->hl_clicked.value(), 0);
  input::MouseUp(*tb, 5, 5);
  Move(X(1));
  // Another window takes the capture: presses are ignored.
  auto other = Make();
  rt::win32::SetCapture(rt::win32::HandleOf(*other));
  // The handler is called directly because the capture now belongs to the other window.
  tb->lbuttondown(rt::ULong(1u), rt::Integer(0), rt::Integer(0));
  EXPECT_EQ(tb->hl_clicked.value(), 0);
  // A hot item disabled before the press still takes it.
  rt::win32::SetCapture(hwnd);
  tb->of_setenabled(Long(1), false);
  input::MouseDown(*tb, X(1), 5);
  EXPECT_EQ(tb->hl_clicked.value(), 1);
}

TEST_F(ToolbarMouse, InnerLimitsCutThePointerOff) {
  tb->Width = UnitsX(100);
  tb->Height = UnitsY(30);
  tb->h_button[1]->hus_r = us_rect(90, 0, 120, 26);
  tb->hl_max = 1;
  // The default border mode 1 reserves 2 pixels on each side, so the usable width is 100 - 4 = 96.
  // x 95 still hits the item, while x 96 misses although the item's rectangle runs to 120.
  tb->mousemove(rt::ULong(0u), UnitsX(95), rt::Integer(4));
  EXPECT_EQ(tb->hl_current.value(), 1);
  tb->mousemove(rt::ULong(0u), UnitsX(96), rt::Integer(4));
  EXPECT_EQ(tb->hl_current.value(), 0);
}

TEST_F(ToolbarMouse, ImageOnlyModeRelaysEveryMoveToTheTooltip) {
  auto* tips = rt::win32::TooltipOf(static_cast<rt::win32::Handle>(tb->hnvo_tooltip->hwndtt.value()));
  Move(X(1));
  EXPECT_EQ(tips->last_relayed().message, 0u);  // text mode 1: nothing relayed
  Move(2000);  // gives up the capture, which would take the next moves
  auto bar = Make();
  bar->of_settextmode(Long(0));
  bar->of_add("", "", "", "first tip");
  auto* bar_tips = rt::win32::TooltipOf(static_cast<rt::win32::Handle>(bar->hnvo_tooltip->hwndtt.value()));
  // The relayed message must carry the original window, key flags (8) and packed position. 0x200
  // is WM_MOUSEMOVE.
  ASSERT_TRUE(input::MouseMove(*bar, 12, 3, 8));
  EXPECT_EQ(bar_tips->last_relayed().message, 0x200u);
  EXPECT_EQ(bar_tips->last_relayed().hwnd, rt::win32::HandleOf(*bar));
  EXPECT_EQ(bar_tips->last_relayed().wparam, 8u);
  EXPECT_EQ(bar_tips->last_relayed().lparam, rt::win32::MakeLParam(12, 3));
  EXPECT_EQ(bar_tips->ShownText(), "first tip");
  ASSERT_TRUE(input::MouseMove(*bar, 40, 3));
  EXPECT_EQ(bar_tips->ShownText(), "");
}

TEST_F(ToolbarMouse, AReleasePostedToADestroyedToolbarIsDropped) {
  Move(X(2));
  input::MouseDown(*tb, X(2), 5);
  // Both steps run inside one delivery, so the toolbar is destroyed before the work posted by
  // lbuttonup gets its turn.
  runtime().Deliver([&] {
    tb->lbuttonup(rt::ULong(0u), UnitsX(X(2)), rt::Integer(4));
    runtime().Destroy(tb);
  });
  EXPECT_FALSE(tb.IsValid());
  EXPECT_TRUE(runtime().Errors().empty());
  EXPECT_EQ(LiveCounts::Now(), start_);
}

}  // namespace
