/*
 * Tests the g_api object: bitmap loading, arrow drawing, and constants and functions reached by
 * name. The fixture supplies a memory DC on a white bitmap, which the tests draw on and read back
 * pixel by pixel. Its teardown frees both and then compares the live object counts with those at
 * the start.
 */
#include <vector>

#include "toolbar_fixture.h"
#include "win32/device_context.h"
#include "win32/raster.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::ULong;

class ApiTest : public ToolbarTest {
 protected:
  // A memory context on a white 32 x 32 bitmap.
  void SetUp() override {
    ToolbarTest::SetUp();
    dc = rt::win32::CreateCompatibleDC(0);
    bitmap = rt::win32::CreateBitmap(32, 32, 1, 32);
    old = rt::win32::SelectObject(dc, bitmap);
    rt::win32::PatBlt(dc, 0, 0, 32, 32, 0x00FF0062);  // WHITENESS
  }
  void TearDown() override {
    // The bitmap must leave the DC before it is deleted, and both must be gone before the counts
    // are compared.
    rt::win32::SelectObject(dc, old);
    rt::win32::DeleteDC(dc);
    rt::win32::DeleteObject(bitmap);
    EXPECT_EQ(LiveCounts::Now(), start_);
    ToolbarTest::TearDown();
  }
  // Scans row by row, so expected lists must be ordered by y, then x. Only exact colour matches
  // count.
  std::vector<std::pair<int, int>> PixelsOf(ColorRef color) const {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (rt::win32::GetPixel(dc, x, y) == color) out.emplace_back(x, y);
      }
    }
    return out;
  }
  rt::win32::Handle dc = 0, bitmap = 0, old = 0;
};

TEST_F(ApiTest, LoadBitmapReportsTheSizeOrLeavesItAlone) {
  // Odd starting values make an unwanted write by the failed load visible.
  ULong cx(7u), cy(9u);
  EXPECT_EQ(g_api().of_loadbitmap(rt::String((folder_ / "missing.bmp").string()), cx, cy).value(), 0u);
  EXPECT_EQ(cx.value(), 7u);
  EXPECT_EQ(cy.value(), 9u);
  const std::string file = WriteBmp("a.bmp", 16, 15, [](int, int) { return Rgb(1, 2, 3); });
  const ULong h = g_api().of_loadbitmap(rt::String(file), cx, cy);
  EXPECT_NE(h.value(), 0u);
  EXPECT_EQ(cx.value(), 16u);
  EXPECT_EQ(cy.value(), 15u);
  g_api().deleteobject(h);
}

TEST_F(ApiTest, EnabledArrowIsExactlyItsTriangle) {
  const ColorRef red = Rgb(200, 0, 0);
  EXPECT_EQ(g_api().of_drawarrow(ULong(dc), Long(10), Long(20), Long(static_cast<int32_t>(red)), true).value(), 0);
  // Rows of 5, 3 and 1 pixels, each starting one further right.
  const std::vector<std::pair<int, int>> want = {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20},
                                                 {11, 21}, {12, 21}, {13, 21}, {12, 22}};
  EXPECT_EQ(PixelsOf(red), want);
}

TEST_F(ApiTest, DisabledArrowIsEmbossedAlsoForNull) {
  const rt::win32::Handle pen_before = rt::win32::FindDC(dc)->pen;
  for (rt::Boolean enabled : {rt::Boolean(false), rt::Boolean::Null()}) {
    // Whitened for each pass, so the null case cannot succeed on pixels left by the false case.
    rt::win32::PatBlt(dc, 0, 0, 32, 32, 0x00FF0062);
    g_api().of_drawarrow(ULong(dc), Long(10), Long(20), Long(1), enabled);
    const std::vector<std::pair<int, int>> shadow = {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20},
                                                     {11, 21}, {12, 21}, {13, 21}, {12, 22}};
    // White stands for the highlight colour here: the bitmap is white.
    EXPECT_EQ(PixelsOf(Sys(16)), shadow);
    EXPECT_EQ(rt::win32::FindDC(dc)->pen, pen_before);
  }
  rt::win32::PatBlt(dc, 0, 0, 32, 32, 0x00000042);  // BLACKNESS shows the highlight
  g_api().of_drawarrow(ULong(dc), Long(10), Long(20), Long(1), false);
  // The highlight is the triangle moved one pixel right and down, with the shadow drawn over it.
  // Its row 21 would span 11 to 15, but the shadow covers 11 to 13, which leaves 14 and 15.
  const std::vector<std::pair<int, int>> highlight = {{14, 21}, {15, 21}, {13, 22}, {14, 22}, {13, 23}};
  EXPECT_EQ(PixelsOf(Sys(20)), highlight);
}

TEST_F(ApiTest, ConstantsAndBindingsAreReachableByName) {
  rt::Ref<rt::PowerObject> api = runtime().GetGlobal("g_api").object();
  EXPECT_EQ(api->GetProperty("srcpaint").as<Long>().value(), 0x00EE0086);
  EXPECT_EQ(api->GetProperty("bf_mono").as<Long>().value(), 0x8000);
  EXPECT_EQ(api->GetProperty("lr_loadfromfile").as<Long>().value(), 16);
  EXPECT_THROW(api->SetProperty("srccopy", Long(1)), rt::RuntimeError);
  // A signed coordinate passes as its bit pattern.
  std::vector<rt::Any> args = {ULong(dc), ToULong(-1), ULong(0u), ULong(2u), ULong(1u), ULong(0u), ULong(0u),
                               ULong(0u), ULong(0x00000042u)};
  // Starting at x = -1 with width 2, the fill reaches only column 0 of the bitmap, so pixel 0
  // turns black and pixel 1 stays white.
  EXPECT_EQ(api->Call("patblt", {args[0], args[1], args[2], args[3], args[4], ULong(0x00000042u)}).as<ULong>().value(),
            1u);
  EXPECT_EQ(rt::win32::GetPixel(dc, 0, 0), 0u);
  EXPECT_EQ(rt::win32::GetPixel(dc, 1, 0), 0xFFFFFFu);
  us_rect r(1, 1, 4, 4);
  std::vector<rt::Any> edge = {ULong(dc), rt::ArgTraits<us_rect>::To(r), ULong(5u), ULong(15u | 0x2000u)};
  EXPECT_TRUE(api->Call("drawedge", edge).as<rt::Boolean>().value());
  // The call writes the shrunken rectangle back into the argument list: 2 pixels a side turn left
  // 1 into 3 and bottom 4 into 2.
  const us_rect adjusted = rt::ArgTraits<us_rect>::From(edge[1]);
  EXPECT_EQ(adjusted.left.value(), 3);
  EXPECT_EQ(adjusted.bottom.value(), 2);
}

}  // namespace
