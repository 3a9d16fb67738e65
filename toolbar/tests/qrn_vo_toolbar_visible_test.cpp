/*
 * Hides and shows toolbar items and checks the layout of the row, the area marked for repaint and
 * the lookup of items by caption. A hidden item is parked far to the left with zero width, and the
 * visible items after it close up against the nearest visible item before it. The integer
 * overloads take a list index, while the string overloads search the captions. Pending paint is
 * flushed before a call wherever the test looks at the repaint area.
 */
#include <string>
#include <vector>

#include "qrn_nvo_toolbar_btnmenu.h"
#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Integer;
using rt::Long;
using rt::String;

class ToolbarVisible : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    // Wide and high enough that the rows built below fit without being cut off.
    tb->Resize(rt::Integer(800), rt::Integer(120));
    tb->hl_textmode = 1;
  }
  // Each item's left edge as of_getrect reports it.
  std::vector<int> Lefts() {
    std::vector<int> lefts;
    for (int i = 1; i <= tb->hl_max.value(); ++i) {
      us_rect r;
      tb->h_button[i]->of_getrect(r);
      lefts.push_back(r.left.value());
    }
    return lefts;
  }
  // Reads the stored rectangle directly, so the width of a parked item can be checked too.
  int Width(int i) { return tb->h_button[i]->hus_r.right.value() - tb->h_button[i]->hus_r.left.value(); }
  // The left edge of the area left to repaint, -1 for none.
  int Invalid() {
    const rt::win32::Rect r = rt::win32::UpdateRect(rt::win32::HandleOf(*tb));
    return r.right > r.left ? r.left : -1;
  }
  // Updating the window paints what is pending and so empties the repaint area. Without this,
  // Invalid would also report earlier changes.
  void Validate() { rt::win32::UpdateWindow(rt::win32::HandleOf(*tb)); }
  rt::Ref<qrn_vo_toolbar> tb;
};

TEST_F(ToolbarVisible, HidingClosesTheRowAndShowingPutsTheItemBack) {
  // Three 31-pixel buttons at 10, 41, 72.
  for (const char* text : {"aaaa", "bbbb", "cccc"}) tb->of_add("", text, "", "");
  struct Case {
    int index;
    bool visible;
    std::vector<int> lefts;
    int invalid;
  };
  // Hiding item 2 moves item 3 from 72 to 41, and the repaint starts at 41, where the row first
  // changed. Showing it again restores both edges and the width of 31.
  for (const Case& c : std::vector<Case>{{2, false, {10, -1000000, 41}, 41},
                                         {2, true, {10, 41, 72}, 41},
                                         {1, false, {-1000000, 10, 41}, 10},
                                         {1, true, {10, 41, 72}, 10}}) {
    Validate();
    EXPECT_EQ(tb->of_setvisible(Integer(c.index), c.visible).value(), 1);
    EXPECT_EQ(Lefts(), c.lefts) << c.index << c.visible;
    EXPECT_EQ(Invalid(), c.invalid);
    EXPECT_EQ(Width(c.index), c.visible ? 31 : 0);
  }
  // The lambda hides item 3 and hands back a copy of its rectangle, so the parked values can be
  // checked on their own.
  const us_rect parked = [&] {
    tb->of_setvisible(Integer(3), false);
    return tb->h_button[3]->hus_r;
  }();
  EXPECT_EQ(parked.top.value(), 0);
  EXPECT_EQ(parked.bottom.value(), 0);
  // Positions just outside the three items answer 0, against 1 for a position that exists.
  for (int bad : {0, 4}) EXPECT_EQ(tb->of_setvisible(Integer(static_cast<int16_t>(bad)), false).value(), 0);
}

TEST_F(ToolbarVisible, TheChainFollowsSeparatorsAndArrowStrips) {
  rt::Ref<rt::ui::Menu> menu = rt::Ref<rt::ui::Menu>::FromLife(runtime().Create("menu").life());
  tb->of_add("", "aaaa", "", "");             // 10..41
  tb->of_add();                               // slot 41..47
  tb->of_add("", "bbbb", "", "");             // 47..78
  tb->of_add("", "mmmm", "ue_m", "", menu);   // 78..109, strip to 122
  tb->of_add("", "eeee", "", "");             // 122..153
  ASSERT_EQ(Lefts(), (std::vector<int>{10, 41, 47, 78, 122}));
  const int separator_top = tb->h_button[2]->hus_r.top.value();
  struct Case {
    int index;
    std::vector<int> lefts;
  };
  // The cases add up, as nothing is shown again in between. Hiding item 3 pulls item 4 to 47, and
  // its 31-pixel button plus 13-pixel arrow strip puts item 5 at 91. Hiding item 4 brings item 5
  // to 47. Hiding item 1 moves the separator to 10 and item 5 to 10 + 6 = 16.
  for (const Case& c : std::vector<Case>{{3, {10, 41, -1000000, 47, 91}},   // after the separator
                                         {4, {10, 41, -1000000, -1000000, 47}},  // walks past the hidden one
                                         {1, {-1000000, 10, -1000000, -1000000, 16}}}) {
    tb->of_setvisible(Integer(static_cast<int16_t>(c.index)), false);
    EXPECT_EQ(Lefts(), c.lefts) << c.index;
  }
  // The separator only shifts sideways. Its vertical position must survive the moves.
  EXPECT_EQ(tb->h_button[2]->hus_r.top.value(), separator_top);
}

TEST_F(ToolbarVisible, ItemsAreFoundByTheStartOfTheirCaption) {
  for (const char* text : {"保存", "保存为", "打开", "退出系统"}) tb->of_add("", text, "", "");
  const std::vector<int> start = Lefts();
  EXPECT_EQ(tb->of_setvisible(String(""), false).value(), 0);
  EXPECT_EQ(tb->of_setvisible(String("关闭"), false).value(), 0);
  // Blanks around the search text are ignored, and the first caption that starts with it wins.
  // Item 2 starts with the same two characters but stays enabled.
  EXPECT_EQ(tb->of_setenabled(String(" 保存 "), false).value(), 1);
  EXPECT_FALSE(tb->h_button[1]->hb_enabled.value());
  EXPECT_FALSE(tb->h_button[1]->lb_enabled.value());
  EXPECT_TRUE(tb->h_button[2]->hb_enabled.value());
  EXPECT_EQ(tb->of_setenabled(String(""), true).value(), 1);
  EXPECT_TRUE(tb->h_button[1]->hb_enabled.value());
  EXPECT_EQ(tb->of_setvisible(String("保存为"), false).value(), 1);
  EXPECT_FALSE(tb->h_button[2]->lb_visible.value());
  tb->of_setproperty("打开", "ViSiBlE", false);
  EXPECT_FALSE(tb->h_button[3]->lb_visible.value());
  // Property names ignore case but not blanks, so " visible" is unknown and, like "width", has no
  // effect. Item 3 stays hidden.
  tb->of_setproperty("打开", " visible", true);
  tb->of_setproperty("打开", "width", true);
  EXPECT_FALSE(tb->h_button[3]->lb_visible.value());
  tb->of_setproperty("打开", "ENABLED", false);
  EXPECT_FALSE(tb->h_button[3]->hb_enabled.value());
  // The exit item only takes the flag.
  Validate();
  EXPECT_EQ(tb->of_setvisible(String("退出"), false).value(), 1);
  EXPECT_FALSE(tb->h_button[4]->lb_visible.value());
  // The starting edges were read before items 2 and 3 were hidden, so the exit item has kept its
  // place through those calls as well.
  EXPECT_EQ(Lefts()[3], start[3]);
  EXPECT_EQ(Invalid(), -1);
  // Blanks only match the first captioned item.
  EXPECT_EQ(tb->of_setvisible(String("   "), false).value(), 1);
  EXPECT_FALSE(tb->h_button[1]->lb_visible.value());
}

}  // namespace
