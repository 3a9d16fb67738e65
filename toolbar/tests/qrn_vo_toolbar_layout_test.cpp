/*
 * Checks how the toolbar places its items and repaints after a change of text mode, equal sizing,
 * resizing, or pinning of the exit item. Most tests add image-only buttons and compare the
 * reported rectangles, which run on from x = 10 with each item starting where the last one ended.
 * An image takes 7 pixels of padding each way, so a 16 x 16 one gives a 23 x 23 button.
 */
#include <vector>

#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;

class ToolbarLayout : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    tb->of_settextmode(Long(0));
  }
  // Image-only buttons of these image sizes.
  void AddImages(const std::vector<std::pair<int, int>>& sizes) {
    // Numbers the files so that each image keeps its own. The count restarts with every call, so a
    // second call in one test would write over the first files.
    int n = 0;
    for (auto [w, h] : sizes) {
      tb->of_add(String(WriteBmp("i" + std::to_string(n++) + ".bmp", w, h, [](int, int) { return Rgb(9, 9, 9); })), "",
                 "", "");
    }
  }
  std::vector<std::vector<int>> Rects() {
    std::vector<std::vector<int>> out;
    // Item slots count from 1, but the returned list counts from 0.
    for (int i = 1; i <= tb->hl_max.value(); ++i) {
      us_rect r;
      tb->h_button[i]->of_getrect(r);
      out.push_back({r.left.value(), r.top.value(), r.right.value(), r.bottom.value()});
    }
    return out;
  }
  rt::Ref<qrn_vo_toolbar> tb;
};

TEST_F(ToolbarLayout, TextModeIsStoredOnlyForKnownValues) {
  AddImages({{16, 16}});
  EXPECT_EQ(tb->of_settextmode(Long(0)).value(), 0);
  for (Long bad : {Long(3), Long(-1), Long::Null()}) {
    EXPECT_EQ(tb->of_settextmode(bad).value(), -1);
    EXPECT_EQ(tb->hl_textmode.value(), 0);
  }
  tb->h_button[1]->hus_r.right = 99;  // a re-layout would undo this
  EXPECT_EQ(tb->of_settextmode(Long(0)).value(), 0);
  EXPECT_EQ(tb->h_button[1]->hus_r.right.value(), 99);
  EXPECT_EQ(tb->of_settextmode(Long(1)).value(), 0);
  // Mode 1 keeps room for a text line even when the text is empty: 16 + 12 + 7 = 35 high.
  EXPECT_EQ(Rects(), (std::vector<std::vector<int>>{{10, 0, 33, 35}}));
}

TEST_F(ToolbarLayout, SameSizeGivesEveryItemTheLargestSize) {
  AddImages({{16, 16}, {33, 20}, {24, 10}});  // 23, 40 and 31 wide
  EXPECT_EQ(tb->of_setsamesize(true).value(), 0);
  // Width and height are each the largest found, here both from the 33 x 20 image: 40 and 27.
  EXPECT_EQ(Rects(), (std::vector<std::vector<int>>{{10, 0, 50, 27}, {50, 0, 90, 27}, {90, 0, 130, 27}}));
  EXPECT_EQ(tb->of_setsamesize(false).value(), 0);
  EXPECT_EQ(Rects(), (std::vector<std::vector<int>>{{10, 0, 33, 23}, {33, 0, 73, 27}, {73, 0, 104, 17}}));
  // A separator spans the client height and keeps its 6-pixel slot.
  tb->of_add();
  tb->of_setsamesize(true);
  // The separator's height of 41 now counts as the largest, so the buttons grow to it, but its
  // 6-pixel width stays its own.
  EXPECT_EQ(Rects(), (std::vector<std::vector<int>>{{10, 0, 50, 41}, {50, 0, 90, 41}, {90, 0, 130, 41}, {130, 0, 136, 41}}));
}

TEST_F(ToolbarLayout, GrowingInvalidatesTheNewStripsFromInsideTheOldBorder) {
  struct Case {
    int from_w, from_h, to_w, to_h;
    rt::win32::Rect invalid;
  };
  // A strip runs from the old size less 4 to the new size less 4, as in 196 to 256 for 200 to 260.
  // When both sides grow, the result is the box around both strips, so it starts at 0, 0.
  // Shrinking alone invalidates nothing.
  for (const Case& c : std::vector<Case>{{200, 30, 150, 20, {}},
                                         {200, 30, 260, 30, {196, 0, 256, 30}},
                                         {260, 30, 260, 50, {0, 26, 260, 46}},
                                         {200, 30, 260, 50, {0, 0, 260, 46}},
                                         {260, 30, 200, 50, {0, 26, 200, 46}}}) {
    tb->Resize(UnitsX(c.from_w), UnitsY(c.from_h));
    const rt::win32::Handle h = rt::win32::HandleOf(*tb);
    // Clears what the set-up resize left to paint, so the update rectangle read later comes from
    // of_resize alone.
    rt::win32::UpdateWindow(h);
    rt::win32::Bitmap* s = rt::win32::SurfaceOf(h);
    // A marker that any repaint of the inside would wipe out.
    s->Set(5, 5, 0x123456);
    EXPECT_EQ(tb->of_resize(Long(UnitsX(c.to_w).value()), Long(UnitsY(c.to_h).value())).value(), 0);
    EXPECT_EQ(qrn_vo_toolbar::PixelsX(tb->Width), c.to_w);
    EXPECT_EQ(rt::win32::UpdateRect(h), c.invalid) << c.to_w << "x" << c.to_h;
    // The resize itself repainted the frame only.
    EXPECT_EQ(s->Get(5, 5), 0x123456u);
    EXPECT_EQ(s->Get(0, 1), Sys(16));
    EXPECT_FALSE(tb->hb_resizedraw.value());
  }
}

TEST_F(ToolbarLayout, TheExitItemIsPinnedToTheRightEdge) {
  EXPECT_EQ(tb->of_resizeexit(UnitsX(600)).value(), 0);
  AddImages({{16, 16}, {23, 16}});
  // The text is changed directly, so the item isn't laid out again. A leading blank still matches,
  // but a blank inside the word does not.
  tb->h_button[2]->hs_text = " 退出系统";
  EXPECT_EQ(tb->of_resizeexit(UnitsX(600)).value(), 1);
  // The right edge sits 5 pixels inside 600, and the 30-pixel width is kept: 595 - 30 = 565.
  EXPECT_EQ(Rects()[1], (std::vector<int>{565, 1, 595, 24}));
  EXPECT_EQ(Rects()[0], (std::vector<int>{10, 0, 33, 23}));
  tb->h_button[2]->hs_text = "退 出";
  EXPECT_EQ(tb->of_resizeexit(UnitsX(600)).value(), 0);
  // A full re-layout chains it back behind its predecessor.
  tb->h_button[2]->hs_text = "退出";
  tb->of_resizeexit(UnitsX(600));
  // Turning equal sizes on and off again forces the layout twice and ends with each item at its
  // own width.
  tb->of_setsamesize(true);
  tb->of_setsamesize(false);
  EXPECT_EQ(Rects()[1], (std::vector<int>{33, 0, 63, 23}));
}

}  // namespace
