#include "win32/text_output.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "testing/runtime_fixture.h"
#include "ui/text_metrics.h"
#include "ui/text_renderer.h"
#include "win32/draw_text.h"
#include "win32/externals.h"
#include "win32/raster.h"

namespace rt::win32 {
namespace {

constexpr int kW = 120, kH = 40;
constexpr ColorRef kWhite = 0xFFFFFF, kBlue = Rgb(0, 0, 255), kGreen = Rgb(0, 255, 0);

// Coverage (0..255) of each pixel of a kW x kH picture.
using Coverage = std::vector<int>;

// What the renderer itself draws: black on a white RGB24 surface.
Coverage Reference(int x, int y, std::string_view utf8, const ui::TextLook& look) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  ui::TextLook black = look;
  black.color = 0;
  ui::DrawTextLine(cr, x, y, utf8, black);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Coverage out(kW * kH);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const uint32_t px = *reinterpret_cast<const uint32_t*>(data + j * stride + i * 4);
      out[static_cast<size_t>(j * kW + i)] = 255 - static_cast<int>(px >> 16 & 0xFF);
    }
  }
  cairo_surface_destroy(s);
  return out;
}

ui::TextLook Song(int em) {
  ui::TextLook look;
  look.font.face = "宋体";
  look.font.size = em;
  return look;
}

struct Ink {
  int left = -1, right = -1, count = 0;  // columns, right inclusive
};
Ink InkOf(const Coverage& c, int threshold = 1) {
  Ink ink;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      if (c[static_cast<size_t>(j * kW + i)] < threshold) continue;
      ++ink.count;
      if (ink.left < 0 || i < ink.left) ink.left = i;
      if (i > ink.right) ink.right = i;
    }
  }
  return ink;
}

class TextOutput : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    testing::RuntimeTest::SetUp();
    ui::SetTextMeasurer(nullptr);
  }
  void TearDown() override {
    ui::SetTextMeasurer(nullptr);
    for (auto [dc, bm] : made_) {
      SelectObject(dc, DefaultBitmap());
      DeleteDC(dc);
      DeleteObject(bm);
    }
    for (Handle f : fonts_) DeleteObject(f);
    testing::RuntimeTest::TearDown();
  }
  // A memory context on a new kW x kH bitmap filled with `fill`.
  Handle Memory(int bits, ColorRef fill) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle bm = CreateBitmap(kW, kH, 1, static_cast<uint32_t>(bits));
    SelectObject(dc, bm);
    const Handle brush = CreateSolidBrush(fill);
    FillRect(dc, Rect{0, 0, kW, kH}, brush);
    DeleteObject(brush);
    made_.push_back({dc, bm});
    return dc;
  }
  Handle Font(const std::string& face, int height, int weight = 400) {
    LogFont lf;
    lf.height = height;
    lf.weight = weight;
    lf.face = ToCp936(face);
    fonts_.push_back(CreateFontIndirect(lf));
    return fonts_.back();
  }
  Handle Font(const LogFont& lf) {
    fonts_.push_back(CreateFontIndirect(lf));
    return fonts_.back();
  }
  // A Song context: white 32-bit bitmap, em 12, black, transparent.
  Handle SongContext(int bits = 32, ColorRef fill = kWhite) {
    const Handle dc = Memory(bits, fill);
    SelectObject(dc, Font("宋体", -12));
    SetBkMode(dc, kTransparent);
    return dc;
  }
  // The selected bitmap's pixel, inside the clip or not.
  static uint32_t Pixel(Handle dc, int x, int y) { return HandleTable::Get().Find<Bitmap>(FindDC(dc)->bitmap)->Get(x, y); }
  // Coverage read back from a context drawn black on white.
  static Coverage Read(Handle dc) {
    Coverage out(kW * kH);
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) out[static_cast<size_t>(j * kW + i)] = 255 - static_cast<int>(GetPixel(dc, i, j) & 0xFF);
    }
    return out;
  }
  std::vector<std::pair<Handle, Handle>> made_;
  std::vector<Handle> fonts_;
};

int MaxDifference(const Coverage& a, const Coverage& b) {
  int most = 0;
  for (size_t k = 0; k < a.size(); ++k) most = std::max(most, std::abs(a[k] - b[k]));
  return most;
}

TEST_F(TextOutput, DrawsWhatTheRendererDraws) {
  struct Case {
    int x, y;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{3, 4, "汉字Ab"}, {0, 0, "保存 Save"}, {10, 20, "打开文件"}}) {
    const Handle dc = SongContext();
    ASSERT_TRUE(TextOut(dc, c.x, c.y, ToCp936(c.text)));
    const Coverage got = Read(dc), want = Reference(c.x, c.y, c.text, Song(12));
    EXPECT_LE(MaxDifference(got, want), 2) << c.text;
    const Ink ink = InkOf(got), reference = InkOf(want);
    EXPECT_EQ(ink.left, reference.left) << c.text;
    EXPECT_EQ(ink.right, reference.right) << c.text;
    EXPECT_EQ(ink.count, reference.count) << c.text;
  }
  // The ink spans the drawn width from the given left edge.
  const Handle dc = SongContext();
  TextOut(dc, 3, 4, ToCp936("汉字Ab"));
  const Ink ink = InkOf(Read(dc));
  EXPECT_EQ(ink.left, 3);
  EXPECT_EQ(ink.right - ink.left + 1, ui::DrawnWidth("汉字Ab", Song(12).font));
  EXPECT_EQ(ui::DrawnWidth("汉字Ab", Song(12).font), 37);
}

TEST_F(TextOutput, EdgesBlendTheTextColourIntoThePixelsBeneath) {
  const Handle dc = SongContext();
  SetTextColor(dc, kBlue);
  TextOut(dc, 3, 4, ToCp936("汉字Ab"));
  const Coverage want = Reference(3, 4, "汉字Ab", Song(12));
  int partial = 0;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const int a = want[static_cast<size_t>(j * kW + i)];
      const ColorRef px = GetPixel(dc, i, j);
      // Blue over white: red and green fall with the coverage, blue stays.
      EXPECT_NEAR(static_cast<int>(px & 0xFF), 255 - a, 1) << i << "," << j;
      EXPECT_EQ(px & 0xFF, px >> 8 & 0xFF);
      EXPECT_EQ(px >> 16, 0xFFu);
      partial += a > 0 && a < 255;
    }
  }
  EXPECT_GT(partial, 50);  // antialiased
}

TEST_F(TextOutput, ChineseCharactersAreTheirOwnGlyphs) {
  const std::vector<std::string> texts = {"汉", "字", "保", "存"};
  std::vector<Coverage> drawn;
  for (const std::string& t : texts) {
    const Handle dc = SongContext();
    TextOut(dc, 2, 2, ToCp936(t));
    drawn.push_back(Read(dc));
    EXPECT_LE(MaxDifference(drawn.back(), Reference(2, 2, t, Song(12))), 2) << t;
    EXPECT_GT(InkOf(drawn.back(), 128).count, 20) << t;
  }
  for (size_t a = 0; a < drawn.size(); ++a) {
    for (size_t b = a + 1; b < drawn.size(); ++b) {
      int differ = 0;
      for (size_t k = 0; k < drawn[a].size(); ++k) differ += (drawn[a][k] >= 128) != (drawn[b][k] >= 128);
      EXPECT_GT(differ, 15) << texts[a] << " " << texts[b];
    }
  }
}

TEST_F(TextOutput, MonochromeTakesPixelsAtLeastHalfCovered) {
  struct Case {
    ColorRef fill, text;
    uint32_t paper, ink;  // mono values
  };
  for (const Case& c : std::vector<Case>{{kWhite, 0, 1, 0}, {0, kWhite, 0, 1}, {0, Rgb(200, 200, 200), 0, 1}}) {
    const Handle dc = SongContext(1, c.fill);
    SetTextColor(dc, c.text);
    TextOut(dc, 3, 4, ToCp936("汉字Ab"));
    const Coverage want = Reference(3, 4, "汉字Ab", Song(12));
    int inked = 0;
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        const bool on = want[static_cast<size_t>(j * kW + i)] >= 128;
        EXPECT_EQ(GetPixel(dc, i, j), on ? (c.ink ? kWhite : 0u) : (c.paper ? kWhite : 0u)) << i << "," << j;
        inked += on;
      }
    }
    EXPECT_GT(inked, 60);
  }
}

TEST_F(TextOutput, OpaqueModeFillsTheMeasuredExtentFirst) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 汉字Ab: 12 + 12 + 6 + 6 by 15
  for (const int mode : {kOpaque, kTransparent}) {
    const Handle dc = SongContext(32, kBlue);
    SetBkMode(dc, mode);
    SetBkColor(dc, kGreen);
    const TextSize extent = TextExtent(dc, ToCp936("汉字Ab"));
    EXPECT_EQ(extent.width, 36);
    EXPECT_EQ(extent.height, 15);
    TextOut(dc, 5, 6, ToCp936("汉字Ab"));
    const Coverage want = Reference(5, 6, "汉字Ab", Song(12));
    // Black text over the ground: green inside the extent when opaque,
    // the bitmap's blue elsewhere; every channel falls with the coverage.
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        const int a = want[static_cast<size_t>(j * kW + i)];
        const bool inside = mode == kOpaque && i >= 5 && i < 5 + 36 && j >= 6 && j < 6 + 15;
        const ColorRef ground = inside ? kGreen : kBlue, px = GetPixel(dc, i, j);
        if (a == 0) {
          EXPECT_EQ(px, ground) << mode << " " << i << "," << j;
        }
        for (const int shift : {0, 8, 16}) {
          const int expected = (static_cast<int>(ground >> shift & 0xFF) * (255 - a) + 127) / 255;
          EXPECT_NEAR(static_cast<int>(px >> shift & 0xFF), expected, 1) << mode << " " << i << "," << j;
        }
      }
    }
  }
}

TEST_F(TextOutput, NothingIsDrawnOutsideTheClipOrTheBitmap) {
  const Handle whole = SongContext();
  TextOut(whole, 3, 4, ToCp936("汉字Ab"));
  const Handle clipped = SongContext();
  EXPECT_EQ(IntersectClipRect(clipped, 10, 0, 25, 12), 2);
  TextOut(clipped, 3, 4, ToCp936("汉字Ab"));
  int kept = 0;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const bool in = i >= 10 && i < 25 && j < 12;
      EXPECT_EQ(Pixel(clipped, i, j), in ? GetPixel(whole, i, j) : kWhite) << i << "," << j;
      kept += in && GetPixel(whole, i, j) != kWhite;
    }
  }
  EXPECT_GT(kept, 10);
  // Past every edge, and far away: no crash, nothing drawn.
  const Handle dc = SongContext();
  for (const Point p : {Point{-30, 5}, Point{kW - 5, kH - 5}, Point{INT32_MIN, INT32_MIN}, Point{INT32_MAX, 0}}) {
    EXPECT_TRUE(TextOut(dc, p.x, p.y, ToCp936("汉字Ab汉字Ab")));
  }
  EXPECT_FALSE(TextOut(0, 0, 0, "x"));
}

TEST_F(TextOutput, TheLogFontGivesTheEm) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 汉 is one em wide
  struct Case {
    int height;
    int em, line;
  };
  for (const Case& c : std::vector<Case>{{-12, 12, 15},
                                         {15, 12, 15},
                                         {16, 13, 16},
                                         {20, 16, 20},
                                         {-16, 16, 20},
                                         {0, 12, 15},
                                         {INT32_MIN, 1024, 1280},
                                         {INT32_MAX, 1024, 1280}}) {
    const Handle dc = Memory(32, kWhite);
    SelectObject(dc, Font("宋体", c.height));
    const TextSize extent = TextExtent(dc, ToCp936("汉"));
    EXPECT_EQ(extent.width, c.em) << c.height;
    EXPECT_EQ(extent.height, c.line) << c.height;
  }
  // A new context holds the stock system font: a 16-pixel cell (em 13),
  // bold, which the built-in measure makes a tenth wider.
  const Handle dc = Memory(32, kWhite);
  EXPECT_EQ(TextExtent(dc, ToCp936("汉")).width, 14);
  EXPECT_EQ(SelectedLook(dc).font.weight, 700);
  EXPECT_EQ(TextExtent(0, "x").width, 0);
}

TEST_F(TextOutput, StyleBitsReachTheRenderer) {
  LogFont lf;
  lf.height = -16;
  lf.face = ToCp936("黑体");
  lf.weight = 700;
  lf.italic = 1;
  lf.underline = 1;
  lf.strikeout = 1;
  const Handle dc = Memory(32, kWhite);
  SelectObject(dc, Font(lf));
  SetBkMode(dc, kTransparent);
  const ui::TextLook look = SelectedLook(dc);
  EXPECT_EQ(look.font.face, "黑体");
  EXPECT_EQ(look.font.size, 16);
  EXPECT_EQ(look.font.weight, 700);
  EXPECT_TRUE(look.font.italic);
  EXPECT_TRUE(look.underline);
  EXPECT_TRUE(look.strikeout);
  TextOut(dc, 4, 4, ToCp936("汉字Ab"));
  EXPECT_LE(MaxDifference(Read(dc), Reference(4, 4, "汉字Ab", look)), 2);
  // The underline and the stroke add ink to the plain text.
  ui::TextLook plain = look;
  plain.underline = plain.strikeout = false;
  EXPECT_GT(InkOf(Reference(4, 4, "汉字Ab", look)).count, InkOf(Reference(4, 4, "汉字Ab", plain)).count + 20);
}

// A record with the RECT fields, as a script declares one.
class t_draw_rect : public NonVisualObject {
  RT_DECLARE_CLASS(t_draw_rect)

 public:
  Long left = 0, top = 0, right = 0, bottom = 0;
};
RT_DEFINE_CLASS(t_draw_rect, "nonvisualobject") {
  c.Property("left", &t_draw_rect::left)
      .Property("top", &t_draw_rect::top)
      .Property("right", &t_draw_rect::right)
      .Property("bottom", &t_draw_rect::bottom);
}

TEST_F(TextOutput, DrawTextAlignsInTheRectangle) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 汉字Ab: 36 by 15
  const Rect box{10, 5, 110, 35};
  struct Case {
    uint32_t format;
    int x, y, answer;
  };
  for (const Case& c : std::vector<Case>{{0, 10, 5, 15},
                                         {kDtCenter, 42, 5, 15},
                                         {kDtRight, 74, 5, 15},
                                         {kDtSingleLine | kDtVCenter, 10, 12, 22},
                                         {kDtSingleLine | kDtBottom | kDtRight, 74, 20, 30},
                                         {kDtSingleLine | kDtVCenter | kDtCenter, 42, 12, 22},
                                         {kDtVCenter, 10, 5, 15}}) {  // a middle for single lines only
    const Handle drawn = SongContext(), expected = SongContext();
    IntersectClipRect(expected, box.left, box.top, box.right, box.bottom);
    Rect r = box;
    EXPECT_EQ(DrawText(drawn, ToCp936("汉字Ab"), &r, c.format), c.answer) << c.format;
    EXPECT_EQ(r, box);
    TextOut(expected, c.x, c.y, ToCp936("汉字Ab"));
    EXPECT_EQ(MaxDifference(Read(drawn), Read(expected)), 0) << c.format;
  }
}

TEST_F(TextOutput, DrawTextMeasuresWithCalcRect) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 宋体 em 12: 12 a character, 6 a byte, 15 a line
  struct Case {
    std::string text;
    uint32_t format;
    int right;  // the rectangle starts at (10, 5), 30 wide
    Rect want;
    int answer;
  };
  for (const Case& c : std::vector<Case>{
           {"汉字Ab", kDtSingleLine, 40, {10, 5, 46, 20}, 15},
           {"汉字\r\nAbc", 0, 40, {10, 5, 34, 35}, 30},
           {"汉字\r\nAbc", kDtSingleLine, 40, {10, 5, 64, 20}, 15},  // the break drawn as two blanks
           {"汉字汉字汉字", kDtWordBreak, 40, {10, 5, 34, 50}, 45},
           {"汉字汉字汉字", 0, 40, {10, 5, 82, 20}, 15},
           {"ab cd ef", kDtWordBreak, 40, {10, 5, 40, 35}, 30},
           {"ab cd ef", kDtWordBreak, 30, {10, 5, 22, 50}, 45},  // the blanks at a break not counted
           {"&Save", 0, 40, {10, 5, 34, 20}, 15},
           {"&Save", kDtNoPrefix, 40, {10, 5, 40, 20}, 15},
           {"a&&b", 0, 40, {10, 5, 28, 20}, 15},
           {"", 0, 40, {10, 5, 10, 20}, 15},
       }) {
    const Handle dc = SongContext();
    Rect r{10, 5, c.right, 99};
    EXPECT_EQ(DrawText(dc, ToCp936(c.text), &r, c.format | kDtCalcRect), c.answer) << c.text;
    EXPECT_EQ(r, c.want) << c.text;
    EXPECT_EQ(InkOf(Read(dc)).count, 0) << c.text;  // nothing drawn
  }
  EXPECT_EQ(DrawText(0, "x", nullptr, 0), 0);
}

TEST_F(TextOutput, DrawTextWrapsClipsAndUnderlinesThePrefixed) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  // Three lines of two characters, one line height apart.
  const Handle wrapped = SongContext(), lines = SongContext();
  Rect r{10, 2, 40, 40};
  EXPECT_EQ(DrawText(wrapped, ToCp936("汉字保存打开"), &r, kDtWordBreak), 45);
  TextOut(lines, 10, 2, ToCp936("汉字"));
  TextOut(lines, 10, 17, ToCp936("保存"));
  // The third line starts at 32: only what falls inside the rectangle shows.
  const Handle third = SongContext();
  TextOut(third, 10, 32, ToCp936("打开"));
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const ColorRef want = j >= 32 ? (j < 40 ? GetPixel(third, i, j) : kWhite) : GetPixel(lines, i, j);
      EXPECT_EQ(GetPixel(wrapped, i, j), want) << i << "," << j;
    }
  }
  // DT_NOCLIP lets the text run past a small rectangle.
  for (const uint32_t format : {0u, kDtNoClip}) {
    const Handle dc = SongContext();
    Rect small{10, 5, 20, 10};
    DrawText(dc, ToCp936("汉字Ab"), &small, format | kDtSingleLine);
    int outside = 0;
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) outside += !small.Contains(i, j) && GetPixel(dc, i, j) != kWhite;
    }
    if (format) {
      EXPECT_GT(outside, 50);
    } else {
      EXPECT_EQ(outside, 0);
    }
  }
  // "&A" underlines the A alone; "&&" is one ampersand.
  const Handle marked = SongContext(), plain = SongContext();
  Rect m{4, 4, 100, 30}, p = m;
  DrawText(marked, ToCp936("&Ab"), &m, 0);
  DrawText(plain, ToCp936("Ab"), &p, kDtNoPrefix);
  const int a_width = ui::DrawnWidth("A", Song(12).font);
  int extra = 0;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      if (GetPixel(marked, i, j) == GetPixel(plain, i, j)) continue;
      ++extra;
      EXPECT_LT(i, 4 + a_width + 1) << i << "," << j;
      EXPECT_GT(j, 4 + 9) << i << "," << j;  // below the letters' baseline
    }
  }
  EXPECT_GE(extra, a_width - 1);
  const Handle amp = SongContext(), amp_plain = SongContext();
  Rect a1{4, 4, 100, 30}, a2 = a1;
  DrawText(amp, ToCp936("a&&b"), &a1, 0);
  DrawText(amp_plain, ToCp936("a&b"), &a2, kDtNoPrefix);
  EXPECT_EQ(MaxDifference(Read(amp), Read(amp_plain)), 0);
}

TEST_F(TextOutput, DrawTextIsAnExternalFunction) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  DeclareExternals();
  const Handle dc = SongContext();
  auto rect = std::make_shared<t_draw_rect>();
  rect->left = 10;
  rect->top = 5;
  rect->right = 40;
  rect->bottom = 99;
  std::vector<Any> args = {ULong(dc), String("汉字汉字汉字"), Long(-1), Any::BoxValue(rect),
                           ULong(kDtWordBreak | kDtCalcRect)};
  EXPECT_EQ(runtime().CallExternal("user32", "DrawTextA", args).as<Long>().value(), 45);
  EXPECT_EQ(rect->right.value(), 34);
  EXPECT_EQ(rect->bottom.value(), 50);
  // A count takes the first bytes only: 汉字 is four.
  rect->right = 200;
  args = {ULong(dc), String("汉字汉字汉字"), Long(4), Any::BoxValue(rect), ULong(kDtCalcRect | kDtSingleLine)};
  EXPECT_EQ(runtime().CallExternal("user32", "DrawTextA", args).as<Long>().value(), 15);
  EXPECT_EQ(rect->right.value(), 34);
  // Without DT_CALCRECT the rectangle is left as it is.
  args = {ULong(dc), String("汉字"), Long(-1), Any::BoxValue(rect), ULong(0u)};
  EXPECT_EQ(runtime().CallExternal("user32", "DrawTextA", args).as<Long>().value(), 15);
  EXPECT_EQ(rect->right.value(), 34);
  EXPECT_GT(InkOf(Read(dc)).count, 20);
}

TEST_F(TextOutput, HostileTextAndRectanglesAreSafe) {
  const std::vector<std::string> texts = {std::string("\x81"), std::string("\xFF\xFF\x80"), std::string("a\0b", 3),
                                          "&", "&&&", std::string("&\xB0"), std::string(3000, '&'),
                                          std::string(2000, 'x') + "\r\n\r\n\t"};
  const std::vector<Rect> rects = {{0, 0, 0, 0},
                                   {50, 20, 10, 5},
                                   {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                                   {INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX},
                                   {-1000, -1000, 3, 3}};
  const std::vector<uint32_t> formats = {0u, kDtWordBreak, kDtSingleLine | kDtVCenter | kDtCenter,
                                         kDtSingleLine | kDtBottom | kDtRight, kDtCalcRect | kDtWordBreak,
                                         kDtNoClip | kDtWordBreak, 0xFFFFFFFFu};
  const Handle dc = SongContext(1, kWhite);
  SetBkMode(dc, kOpaque);
  for (const std::string& t : texts) {
    EXPECT_TRUE(TextOut(dc, 2, 2, t));
    for (const Rect& r : rects) {
      for (const uint32_t f : formats) {
        Rect box = r;
        const int height = DrawText(dc, t, &box, f);
        if (!(f & (kDtVCenter | kDtBottom))) {
          EXPECT_GE(height, 0);  // else an offset, maybe above the top
        }
      }
    }
  }
}

}  // namespace
}  // namespace rt::win32
