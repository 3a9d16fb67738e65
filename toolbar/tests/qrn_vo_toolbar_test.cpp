/*
 * Checks the toolbar as a whole: its state after construction, border modes, item numbering,
 * answers for missing buttons, event routing and teardown. Two small classes, a toolbar and a
 * window, register the same event name and count its calls, which shows where a click event
 * landed. Events are posted, so the counters change only after the queue is drained. Pixel values
 * depend on the border mode, because the reserved border width is taken off the usable area on
 * both sides.
 */
#include <vector>

#include "qrn_nvo_toolbar_button.h"
#include "toolbar_fixture.h"
#include "ui/desktop.h"

namespace {

using namespace toolbar_testing;
using rt::Boolean;
using rt::Long;
using rt::String;
using rt::ui::BorderStyle;

// A toolbar whose clicks land on events of its own.
class t_toolbar : public qrn_vo_toolbar {
  RT_DECLARE_CLASS(t_toolbar)

 public:
  Long ue_save() {
    ++saves;
    return Long(0);
  }
  int saves = 0;
};
RT_DEFINE_CLASS(t_toolbar, "qrn_vo_toolbar") { c.Event("ue_save", &t_toolbar::ue_save); }

// Uses the same event name as t_toolbar on purpose, so only the counters can tell the two
// receivers apart.
class w_t_target : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_target)

 public:
  Long ue_save() {
    ++saves;
    return Long(0);
  }
  int saves = 0;
};
RT_DEFINE_CLASS(w_t_target, "window") { c.Event("ue_save", &w_t_target::ue_save); }

// Reads the height from the font object behind the handle. The lookup is dereferenced directly, so
// the toolbar must hold a live font.
int FontHeight(const qrn_vo_toolbar& tb) {
  return rt::win32::HandleTable::Get().Find<rt::win32::Font>(tb.hl_font.value())->logfont.height;
}

using ToolbarControl = ToolbarTest;

TEST_F(ToolbarControl, ConstructionMakesFontBorderModeAndGripper) {
  auto tb = Make();
  EXPECT_EQ(tb->hl_max.value(), 0);
  EXPECT_EQ(tb->hl_border.value(), 1);
  const int height = qrn_vo_toolbar::PixelsY(tb->Height);
  EXPECT_EQ(height, 45);  // 180 units
  EXPECT_EQ(tb->hus_left.left.value(), 3);
  EXPECT_EQ(tb->hus_left.right.value(), 5);
  EXPECT_EQ(tb->hus_left.top.value(), 3);
  // Mode 1 takes 4 pixels off the height and the gripper leaves another 3 below it, so it ends at
  // 45 - 4 - 3 = 38.
  EXPECT_EQ(tb->hus_left.bottom.value(), height - 4 - 3);
  const auto* font = rt::win32::HandleTable::Get().Find<rt::win32::Font>(tb->hl_font.value());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->logfont.weight, 400);
  EXPECT_EQ(font->logfont.charset, 134);
  // The face name is stored as code page 936 bytes, so the expected text is converted before the
  // comparison.
  EXPECT_EQ(font->logfont.face, rt::ToCp936("宋体"));
  EXPECT_TRUE(tb->hnvo_tooltip.IsValid());
}

TEST_F(ToolbarControl, FontHeightIsNinePointsTruncated) {
  // At 100 pixels per inch, 9 * 100 / 72 is 12.5 and becomes 12. The height is negative because
  // Windows reads a negative font height as character height without internal leading.
  for (auto [ppi, height] : std::vector<std::pair<int, int>>{{96, -12}, {120, -15}, {100, -12}, {144, -18}}) {
    // The resolution must be set before Make, since the font is created during construction.
    rt::ui::Display().pixels_per_inch = ppi;
    auto tb = Make();
    EXPECT_EQ(FontHeight(*tb), height) << ppi;
    runtime().Destroy(tb);
  }
}

TEST_F(ToolbarControl, BorderModeFollowsTheRuntimeBorder) {
  struct Case {
    bool border;
    BorderStyle style;
    int mode;
  };
  // Without a border the style is ignored and the mode is 0, even though the style given is
  // kLowered.
  for (const Case& c : std::vector<Case>{{false, BorderStyle::kLowered, 0},
                                         {true, BorderStyle::kBox, 3},
                                         {true, BorderStyle::kShadowBox, 4},
                                         {true, BorderStyle::kLowered, 1},
                                         {true, BorderStyle::kRaised, 2}}) {
    auto tb = Make(c.border, c.style);
    EXPECT_EQ(tb->hl_border.value(), c.mode);
    runtime().Destroy(tb);
  }
}

TEST_F(ToolbarControl, SetBorderKeepsTheReservedWidthInStep) {
  struct Case {
    int mode, result;
    bool border;
    BorderStyle style;
    int width;
  };
  // One toolbar runs through all the cases, so each starts from the state the last one left. The
  // first case turns the border off and still expects kRaised, the style set here, because mode 0
  // does not touch the style.
  auto tb = Make(true, BorderStyle::kRaised);
  for (const Case& c : std::vector<Case>{{0, 0, false, BorderStyle::kRaised, 0},
                                         {2, 0, true, BorderStyle::kLowered, 2},
                                         {4, 0, true, BorderStyle::kBox, 1},
                                         {3, 0, true, BorderStyle::kBox, 1},
                                         {6, 0, true, BorderStyle::kLowered, 2}}) {
    EXPECT_EQ(tb->of_setborder(Long(c.mode)).value(), c.result);
    EXPECT_EQ(tb->hl_border.value(), c.mode);
    EXPECT_EQ(tb->Border.value(), c.border) << c.mode;
    EXPECT_EQ(tb->BorderStyle, c.style) << c.mode;
    EXPECT_EQ(tb->of_getborderwidth().value(), c.width);
    // The toolbar's own width and the window's reserved width are checked separately, because
    // layout uses the usable area that both have to agree on.
    EXPECT_EQ(rt::win32::BorderWidth(rt::win32::HandleOf(*tb)), c.width) << c.mode;
  }
  // An unknown mode changes nothing at all.
  tb->of_setborder(Long(0));
  for (int bad : {7, -1}) {
    EXPECT_EQ(tb->of_setborder(Long(bad)).value(), -1);
    EXPECT_EQ(tb->hl_border.value(), 0);
    EXPECT_FALSE(tb->Border.value());
  }
  EXPECT_EQ(tb->of_setborder(Long::Null()).value(), -1);
}

TEST_F(ToolbarControl, FirstSlotSpansTheUsableHeight) {
  // The second number is twice the border width: 2 pixels on each side for mode 1, 1 for mode 3
  // and none for mode 0.
  for (auto [mode, less] : std::vector<std::pair<int, int>>{{1, 4}, {3, 2}, {0, 0}}) {
    auto tb = Make();
    tb->of_setborder(Long(mode));
    us_rect r;
    tb->of_getnewrect(r);
    // The first slot starts at 10, right of the gripper that ends at 5.
    EXPECT_EQ(r.left.value(), 10);
    EXPECT_EQ(r.top.value(), 0);
    EXPECT_EQ(r.right.value(), 20);
    EXPECT_EQ(r.bottom.value(), 45 - less) << mode;
    runtime().Destroy(tb);
  }
}

TEST_F(ToolbarControl, IndexesCountSeparatorsButtonNumbersDoNot) {
  auto tb = Make();
  EXPECT_EQ(tb->of_add("", "a", "", "").value(), 1);
  // Without arguments of_add appends a separator, which takes an index but no button number.
  tb->of_add();
  EXPECT_EQ(tb->of_add("", "b", "", "").value(), 3);
  struct Case {
    int number, index;
  };
  // Button 2 is found at index 3, behind the separator. Numbers without a button answer 0, which
  // is never a valid index.
  for (const Case& c : std::vector<Case>{{1, 1}, {2, 3}, {3, 0}, {0, 0}, {-1, 0}}) {
    EXPECT_EQ(tb->of_getindex(Long(c.number)).value(), c.index) << c.number;
  }
  // The separator maps to the button before it.
  for (auto [index, number] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 2}}) {
    EXPECT_EQ(tb->of_getbuttonindex(Long(index)).value(), number) << index;
  }
  // Items follow each other without a gap.
  us_rect first, line, second;
  tb->h_button[1]->of_getrect(first);
  tb->h_button[2]->of_getrect(line);
  tb->h_button[3]->of_getrect(second);
  EXPECT_EQ(line.left.value(), first.right.value());
  EXPECT_EQ(line.right.value() - line.left.value(), 6);
  EXPECT_EQ(second.left.value(), line.right.value());

  auto leading = Make();
  leading->of_add();
  leading->of_add("", "x", "", "");
  // No button stands before a leading separator, so it maps to 0.
  EXPECT_EQ(leading->of_getbuttonindex(Long(1)).value(), 0);
  EXPECT_EQ(leading->of_getbuttonindex(Long(2)).value(), 1);
}

TEST_F(ToolbarControl, OperationsOnAMissingButtonAnswerTheirCodes) {
  auto tb = Make();
  tb->of_add("", "a", "", "");
  // A missing button reads as both enabled and checked, so a true answer does not prove that the
  // button exists. The setters report it with -1.
  EXPECT_TRUE(tb->of_isenabled(Long(5)).value());
  EXPECT_TRUE(tb->of_ischecked(Long(5)).value());
  us_rect r(1, 2, 3, 4);
  EXPECT_FALSE(tb->of_getrect(Long(5), r).value());
  // On failure the caller's rectangle keeps its old values.
  EXPECT_EQ(r.bottom.value(), 4);
  EXPECT_EQ(tb->of_setenabled(Long(5), false).value(), -1);
  EXPECT_EQ(tb->of_setchecked(Long(5), true).value(), -1);
  EXPECT_EQ(tb->of_setgroup(Long(5), Long(2)).value(), -1);
  // And on one that exists.
  EXPECT_EQ(tb->of_setenabled(Long(1), false).value(), 0);
  EXPECT_FALSE(tb->of_isenabled(Long(1)).value());
  EXPECT_EQ(tb->of_setchecked(Long(1), true).value(), 0);
  EXPECT_TRUE(tb->of_ischecked(Long(1)).value());
  EXPECT_EQ(tb->of_setgroup(Long(1), Long(2)).value(), 0);
  EXPECT_EQ(tb->h_button[1]->hl_group.value(), 2);
  EXPECT_TRUE(tb->of_getrect(Long(1), r).value());
  EXPECT_EQ(r.left.value(), 10);
}

TEST_F(ToolbarControl, GroupMessageIsAcceptedAndChangesNothing) {
  auto tb = Make();
  tb->of_add("", "a", "", "");
  tb->of_add("", "b", "", "");
  tb->of_setgroup(Long(1), Long(2));
  tb->of_setgroup(Long(2), Long(2));
  tb->of_setchecked(Long(1), true);
  tb->of_setchecked(Long(2), true);
  // Buttons 1 and 2 share group 2, yet checking the second leaves the first one checked.
  EXPECT_TRUE(tb->of_ischecked(Long(1)).value());
  // Message 1 is accepted with 0, an unknown message answers -1 and an empty item reference
  // answers -2.
  EXPECT_EQ(tb->of_message(tb->h_button[1], Long(1), Long(2)).value(), 0);
  EXPECT_EQ(tb->of_message(tb->h_button[1], Long(9), Long(2)).value(), -1);
  EXPECT_EQ(tb->of_message(qrn_vo_toolbar::Item(), Long(1), Long(2)).value(), -2);
}

TEST_F(ToolbarControl, ClickEventGoesToTheTargetOrTheControl) {
  auto tb = Make<t_toolbar>();
  // The answer names the receiver: 2 for the control itself, 1 for the object in igo_event.
  EXPECT_EQ(tb->of_postevent("ue_save").value(), 2);
  EXPECT_EQ(tb->saves, 0);  // posted, not run
  runtime().DrainPosted();
  EXPECT_EQ(tb->saves, 1);

  rt::Ref<rt::ui::Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_target").value(), 1);
  tb->igo_event = w;
  EXPECT_EQ(tb->of_postevent("ue_save").value(), 1);
  // The answer is 1 even for an event the target does not have. Draining the queue then drops it
  // without an error.
  EXPECT_EQ(tb->of_postevent("ue_nothing").value(), 1);
  runtime().DrainPosted();
  EXPECT_EQ(dynamic_cast<w_t_target&>(*w).saves, 1);
  EXPECT_EQ(tb->saves, 1);
  EXPECT_TRUE(runtime().Errors().empty());
  rt::ui::Close(*w);
}

TEST_F(ToolbarControl, ItemsGoBeforeTheTooltipWindowAndEveryObjectIsFreed) {
  auto tb = Make();
  tb->of_add(Icon(), "保存", "ue_save", "保存文件");
  tb->of_add();
  tb->of_add(Icon("b.bmp"), "打印", "ue_print", "打印");
  tb->of_setbkbmp(rt::String(Icon("bk.bmp")));
  rt::win32::UpdateWindow(rt::win32::HandleOf(*tb));
  tb->of_drawbutton(tb->h_button[1]);
  // The handle is copied now because the wrapper that holds it is gone after the toolbar is
  // destroyed.
  const rt::win32::Handle tip_window = static_cast<rt::win32::Handle>(tb->hnvo_tooltip->hwndtt.value());
  ASSERT_NE(rt::win32::TooltipOf(tip_window), nullptr);
  // Three items give only two tools, since the separator has no tip.
  EXPECT_EQ(rt::win32::TooltipOf(tip_window)->tools().size(), 2u);
  // Each button removes its tool while the tooltip window still exists.
  rt::Ref<qrn_nvo_toolbar_button> first = ItemAt(*tb, 1);
  runtime().Destroy(first);
  EXPECT_EQ(rt::win32::TooltipOf(tip_window)->tools().size(), 1u);
  // The slot still refers to the destroyed button, so it is emptied before the toolbar walks its
  // items during teardown.
  tb->h_button[1] = nullptr;
  const size_t before = runtime().LiveObjects();
  runtime().Destroy(tb);
  EXPECT_EQ(runtime().LiveObjects(), before - 4);  // the control, two items, the wrapper
  EXPECT_FALSE(rt::win32::IsWindow(tip_window));
  EXPECT_EQ(LiveCounts::Now(), start_);
  EXPECT_TRUE(runtime().Errors().empty());
}

}  // namespace
