/*
 * Paints a toolbar on real pixel surfaces and compares single pixels with the expected picture,
 * system colour or marker. It covers the tiled background, the border frame, the gripper and the
 * repaint of single items. Where a paint must leave something alone, the tests first put down
 * black or a marker colour that would be lost if it were painted over. The last tests compare live
 * object counts and handles to show that painting neither leaks nor replaces them.
 */
#include <vector>

#include "toolbar_fixture.h"
#include "win32/edge_drawing.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;

// A picture whose every pixel tells where it lies in the tile.
ColorRef TilePixel(int x, int y) { return Rgb(x * 8, y * 8, 77); }

class ToolbarPaint : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    hwnd = rt::win32::HandleOf(*tb);
  }
  void Picture(int w, int h) { tb->of_setbkbmp(String(WriteBmp("tile.bmp", w, h, TilePixel))); }
  // Clears the client area to black, then repaints `r` through the
  // control's background operation.
  void Background(us_rect r) {
    const rt::win32::Handle dc = rt::win32::GetDC(hwnd);
    // Stock object 4 is the black brush. Stock objects belong to the system, so it is not deleted
    // here.
    const rt::win32::Handle black = rt::win32::GetStockObject(4);
    const rt::win32::Rect c = rt::win32::ClientArea(hwnd);
    rt::win32::FillRect(dc, rt::win32::Rect{0, 0, c.right, c.bottom}, black);
    tb->of_drawbkgnd(rt::ULong(dc), r);
    rt::win32::ReleaseDC(hwnd, dc);
  }
  rt::Ref<qrn_vo_toolbar> tb;
  rt::win32::Handle hwnd = 0;
};

TEST_F(ToolbarPaint, BackgroundOfOneRectangleMatchesTheTiling) {
  struct Case {
    int tile_w, tile_h;
    us_rect r;
  };
  // The rectangles start in mid-tile, fit inside one tile, span several tiles vertically or match
  // one tile exactly.
  for (const Case& c : std::vector<Case>{{16, 16, us_rect(20, 3, 43, 25)},
                                         {32, 32, us_rect(2, 2, 10, 10)},
                                         {16, 16, us_rect(3, 2, 13, 40)},
                                         {16, 16, us_rect(0, 0, 16, 16)}}) {
    Picture(c.tile_w, c.tile_h);
    Background(c.r);
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 60; ++x) {
        const bool inside = x >= c.r.left.value() && x < c.r.right.value() && y >= c.r.top.value() && y < c.r.bottom.value();
        // The tiling is anchored at the client origin and not at the rectangle. With a 16-pixel
        // tile, x 20 must show tile column 4, otherwise partial repaints would leave seams.
        const ColorRef want = inside ? TilePixel(x % c.tile_w, y % c.tile_h) : 0u;
        ASSERT_EQ(Client(*tb, x, y), want) << c.tile_w << " at " << x << "," << y;
      }
    }
  }
  // Without a picture: the face colour, just the rectangle.
  tb->of_setbkbmp(String((folder_ / "missing.bmp").string()));
  EXPECT_EQ(tb->hl_bmp.value(), 0u);
  Background(us_rect(5, 5, 7, 6));
  // The rectangle is two pixels wide and one high. Its right and bottom edges are exclusive, so x
  // 7 and y 6 stay black.
  EXPECT_EQ(Client(*tb, 5, 5), Sys(15));
  EXPECT_EQ(Client(*tb, 6, 5), Sys(15));
  EXPECT_EQ(Client(*tb, 7, 5), 0u);
  EXPECT_EQ(Client(*tb, 5, 6), 0u);
}

TEST_F(ToolbarPaint, OneItemRepaintsAsTheFullPaintDoes) {
  Picture(16, 16);
  tb->of_add(Icon(), "abc", "", "");
  tb->of_add();
  tb->of_add(Icon("b.bmp"), "de", "", "");
  tb->of_setenabled(Long(2), false);
  rt::win32::UpdateWindow(hwnd);
  std::vector<ColorRef> full;
  const rt::win32::Bitmap* s = rt::win32::SurfaceOf(hwnd);
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) full.push_back(s->Get(x, y));
  }
  // Each item is redrawn over the finished picture. Any difference means that drawing one item
  // alone disagrees with the full paint or spills outside the item.
  for (int i = 1; i <= 3; ++i) tb->of_drawbutton(tb->h_button[i]);
  std::vector<ColorRef> again;
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) again.push_back(s->Get(x, y));
  }
  EXPECT_EQ(full, again);
  // The picture shows through the image's transparent part.
  EXPECT_EQ(Client(*tb, 13, 3), TilePixel(13, 3));
}

TEST_F(ToolbarPaint, FrameFollowsTheBorderMode) {
  struct Case {
    int mode;
    ColorRef outer_top_left, inner_top_left, outer_bottom_right;
  };
  // Border modes with their edges' first colours at the window's corner.
  const ColorRef face = Sys(15), sh = Sys(16), hi = Sys(20), dk = Sys(21), lt = Sys(22);
  // Modes 3 and 4 have the plain face colour in the second pixel, so their edge is one pixel
  // thick. The other modes show two edge colours from the outside in.
  for (const Case& c : std::vector<Case>{{1, sh, hi, hi},
                                         {2, hi, sh, sh},
                                         {3, sh, face, hi},
                                         {4, hi, face, sh},
                                         {5, sh, dk, hi},
                                         {6, lt, hi, dk}}) {
    tb->of_setborder(Long(c.mode));
    rt::win32::Bitmap* s = rt::win32::SurfaceOf(hwnd);
    rt::win32::Rect all{0, 0, s->width(), s->height()};
    const rt::win32::Handle wdc = rt::win32::GetWindowDC(hwnd);
    // Wiping the whole window, frame included, keeps the edge of the previous mode from passing
    // for the new one.
    rt::win32::FillRect(wdc, all, rt::win32::GetSysColorBrush(15));
    rt::win32::ReleaseDC(hwnd, wdc);
    rt::win32::UpdateWindow(hwnd);
    // Row 1 is read instead of row 0 to stay clear of the corner pixel, where two edges meet.
    EXPECT_EQ(s->Get(0, 1), c.outer_top_left) << c.mode;
    EXPECT_EQ(s->Get(1, 2), c.inner_top_left) << c.mode;
    EXPECT_EQ(s->Get(s->width() - 1, 5), c.outer_bottom_right) << c.mode;
  }
  // No frame for mode 0 or a mode that is not one.
  for (int mode : {0, 7, -1}) {
    // The field is written directly because of_setborder refuses 7 and -1 and would leave the old
    // mode in place.
    tb->hl_border = mode;
    rt::win32::Bitmap* s = rt::win32::SurfaceOf(hwnd);
    for (int x = 0; x < s->width(); ++x) s->Set(x, 0, 0x123456);
    tb->of_refresh();
    EXPECT_EQ(s->Get(1, 0), 0x123456u) << mode;
  }
}

TEST_F(ToolbarPaint, FullPaintFillsGrippesAndPaintsItems) {
  tb->of_setborder(Long(2));
  rt::win32::UpdateWindow(hwnd);
  // Mode 2 keeps the rectangle inset by one for the face fill.
  const rt::win32::Handle dc = rt::win32::GetDC(hwnd);
  rt::win32::FillRect(dc, rt::win32::Rect{0, 0, 600, 60}, rt::win32::GetStockObject(4));
  // The background handler gets the device context as a signed Long, hence the narrowing cast of
  // the handle.
  tb->erasebkgnd(Long(static_cast<int32_t>(dc)));
  rt::win32::ReleaseDC(hwnd, dc);
  EXPECT_EQ(Client(*tb, 0, 0), 0u);
  EXPECT_EQ(Client(*tb, 1, 1), Sys(15));
  // The gripper: a raised bar at x 3 and 4.
  EXPECT_EQ(Client(*tb, 3, 3), Sys(20));
  EXPECT_EQ(Client(*tb, 4, 10), Sys(16));
  EXPECT_EQ(Client(*tb, 5, 10), Sys(15));
  EXPECT_EQ(tb->ncpaint().value(), 1);
}

TEST_F(ToolbarPaint, WhileResizingOnlyTheFrameIsDrawn) {
  rt::win32::UpdateWindow(hwnd);
  rt::win32::Bitmap* s = rt::win32::SurfaceOf(hwnd);
  s->Set(20, 20, 0x123456);
  // With this flag set, of_refresh leaves the client pixels alone but still draws the frame, here
  // mode 1 with its shadow colour at the left edge.
  tb->hb_resizedraw = true;
  EXPECT_EQ(tb->of_refresh().value(), 0);
  EXPECT_EQ(s->Get(20, 20), 0x123456u);
  EXPECT_EQ(s->Get(0, 1), Sys(16));
  tb->hb_resizedraw = false;
  tb->of_refresh();
  EXPECT_EQ(s->Get(20, 20), Sys(15));
}

TEST_F(ToolbarPaint, EveryDeviceContextAndObjectIsGivenBack) {
  Picture(16, 16);
  tb->of_add(Icon(), "abc", "ue_a", "tip");
  tb->of_add();
  tb->of_add(Icon("b.bmp"), "de", "", "");
  tb->of_setenabled(Long(2), false);
  // Counted once the items exist, so repeated paints in all three text modes must end with exactly
  // the same number of live objects.
  const LiveCounts built = LiveCounts::Now();
  for (int mode : {0, 1, 2}) {
    tb->of_settextmode(Long(mode));
    tb->of_refresh();
    rt::win32::UpdateWindow(hwnd);
    tb->of_drawbutton(tb->h_button[1]);
  }
  EXPECT_EQ(LiveCounts::Now(), built);
  runtime().Destroy(tb);
  EXPECT_EQ(LiveCounts::Now(), start_);
}

// A paint on a context that is gone changes none of the control's handles.
TEST_F(ToolbarPaint, APaintOnADeadDeviceContextKeepsTheFontAndPicture) {
  Picture(16, 16);
  tb->of_add(Icon(), "abc", "", "");
  // Both handles are copied out first, so the later comparison is with the values from before the
  // failed paint.
  const rt::ULong font = tb->hl_font, picture = tb->hl_bmp;
  const rt::win32::Handle dc = rt::win32::GetDC(hwnd);
  rt::win32::ReleaseDC(hwnd, dc);
  tb->erasebkgnd(Long(static_cast<int32_t>(dc)));
  tb->of_drawbkgnd(rt::ULong(dc), tb->hus_left);
  EXPECT_EQ(tb->hl_font.value(), font.value());
  EXPECT_EQ(tb->hl_bmp.value(), picture.value());
  runtime().Destroy(tb);
  EXPECT_EQ(LiveCounts::Now(), start_);
}

}  // namespace
