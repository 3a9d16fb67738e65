/*
 * Checks DrawText for placing, measuring, wrapping, clipping and prefix handling. Most drawing
 * tests render once with DrawText and once with plain TextOut calls at positions worked out by
 * hand, then compare the pixels; the measuring test compares rectangles and answers. The built-in
 * measurer is set first wherever exact numbers are expected, since the widths and heights below
 * hold for it. Texts are written in UTF-8 and converted to code page 936, where a Chinese
 * character takes two bytes.
 */
#include "win32/draw_text.h"

#include <memory>
#include <string>
#include <vector>

#include "text_fixture.h"
#include "win32/externals.h"

namespace rt::win32 {
namespace {

using namespace text_testing;

// The empty subclass gives these tests a suite name of their own on top of the shared fixture.
class DrawTextOutput : public TextOutput {};

// A record with the RECT fields, as a script declares one.
class t_draw_rect : public NonVisualObject {
  RT_DECLARE_CLASS(t_draw_rect)

 public:
  Long left = 0, top = 0, right = 0, bottom = 0;
};
// Registers the members as script properties under the names of the RECT fields, so the external
// call can fill the record.
RT_DEFINE_CLASS(t_draw_rect, "nonvisualobject") {
  c.Property("left", &t_draw_rect::left)
      .Property("top", &t_draw_rect::top)
      .Property("right", &t_draw_rect::right)
      .Property("bottom", &t_draw_rect::bottom);
}

TEST_F(DrawTextOutput, AlignsInTheRectangle) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 汉字Ab: 36 by 15
  const Rect box{10, 5, 110, 35};
  struct Case {
    uint32_t format;
    int x, y, answer;
  };
  // The box is 100 by 30 and the text 36 by 15. Centring gives x = 10 + (100 - 36) / 2 = 42, right
  // alignment 110 - 36 = 74. Vertically, the middle is 5 + (30 - 15) / 2 = 12 and the bottom 35 -
  // 15 = 20. The answer runs from the box's top to the text's lower edge: 12 + 15 - 5 = 22, or 30
  // at the bottom.
  for (const Case& c : std::vector<Case>{{0, 10, 5, 15},
                                         {kDtCenter, 42, 5, 15},
                                         {kDtRight, 74, 5, 15},
                                         {kDtSingleLine | kDtVCenter, 10, 12, 22},
                                         {kDtSingleLine | kDtBottom | kDtRight, 74, 20, 30},
                                         {kDtSingleLine | kDtVCenter | kDtCenter, 42, 12, 22},
                                         {kDtVCenter, 10, 5, 15}}) {  // a middle for single lines only
    const Handle drawn = SongContext(), expected = SongContext();
    // DrawText clips to its rectangle by default and TextOut doesn't, so the expected side needs
    // the clip set by hand.
    IntersectClipRect(expected, box.left, box.top, box.right, box.bottom);
    Rect r = box;
    EXPECT_EQ(DrawText(drawn, ToCp936("汉字Ab"), &r, c.format), c.answer) << c.format;
    // Only kDtCalcRect may change the rectangle.
    EXPECT_EQ(r, box);
    TextOut(expected, c.x, c.y, ToCp936("汉字Ab"));
    EXPECT_EQ(MaxDifference(Read(drawn), Read(expected)), 0) << c.format;
  }
}

TEST_F(DrawTextOutput, MeasuresWithCalcRect) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 宋体 em 12: 12 a character, 6 a byte, 15 a line
  struct Case {
    std::string text;
    uint32_t format;
    int right;  // the rectangle starts at (10, 5), 30 wide
    Rect want;
    int answer;
  };
  // Some widths traced: the break in single-line mode gives 24 + 12 + 18 = 54, so right is 64. Six
  // characters need 72, and a 30-wide box holds two of them (24) a line, hence three lines and 45.
  // "ab cd" is exactly 30 and still fits, but in a box 20 wide each word gets its own line. A
  // prefix mark takes no width, "&&" takes one character, and an empty text is still one line
  // high.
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
    // The bottom of 99 is a filler that measuring replaces; left and top stay where they are.
    Rect r{10, 5, c.right, 99};
    EXPECT_EQ(DrawText(dc, ToCp936(c.text), &r, c.format | kDtCalcRect), c.answer) << c.text;
    EXPECT_EQ(r, c.want) << c.text;
    EXPECT_EQ(InkOf(Read(dc)).count, 0) << c.text;  // nothing drawn
  }
  EXPECT_EQ(DrawText(0, "x", nullptr, 0), 0);
}

TEST_F(DrawTextOutput, WrapsClipsAndUnderlinesThePrefixed) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  // Three lines of two characters, one line height apart.
  const Handle wrapped = SongContext(), lines = SongContext();
  Rect r{10, 2, 40, 40};
  // The answer is the height of all three lines, 3 * 15 = 45, although the rectangle is only 38
  // high and cuts the last one.
  EXPECT_EQ(DrawText(wrapped, ToCp936("汉字保存打开"), &r, kDtWordBreak), 45);
  TextOut(lines, 10, 2, ToCp936("汉字"));
  TextOut(lines, 10, 17, ToCp936("保存"));
  // The third line starts at 32: only what falls inside the rectangle shows.
  const Handle third = SongContext();
  TextOut(third, 10, 32, ToCp936("打开"));
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      // Rows up to 31 must match the first two lines, rows 32 to 39 the third line alone, and from
      // row 40 on everything is clipped and stays white.
      const ColorRef want = j >= 32 ? (j < 40 ? GetPixel(third, i, j) : kWhite) : GetPixel(lines, i, j);
      EXPECT_EQ(GetPixel(wrapped, i, j), want) << i << "," << j;
    }
  }
  // DT_NOCLIP lets the text run past a small rectangle.
  for (const uint32_t format : {0u, kDtNoClip}) {
    const Handle dc = SongContext();
    // At 10 by 5 the rectangle is far smaller than the 36 by 15 text, so text that isn't clipped
    // must leave pixels outside it.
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
  // With kDtNoPrefix and no mark in the text, the same letters are drawn without an underline, so
  // any differing pixel belongs to the underline.
  DrawText(plain, ToCp936("Ab"), &p, kDtNoPrefix);
  const int a_width = ui::DrawnWidth("A", Song(12).font);
  int extra = 0;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      if (GetPixel(marked, i, j) == GetPixel(plain, i, j)) continue;
      ++extra;
      // The text starts at x = 4, so the underline has to end with the A, give or take one pixel.
      EXPECT_LT(i, 4 + a_width + 1) << i << "," << j;
      EXPECT_GT(j, 4 + 9) << i << "," << j;  // below the letters' baseline
    }
  }
  // Without this lower bound the loop would also pass if no underline were drawn at all.
  EXPECT_GE(extra, a_width - 1);
  const Handle amp = SongContext(), amp_plain = SongContext();
  Rect a1{4, 4, 100, 30}, a2 = a1;
  DrawText(amp, ToCp936("a&&b"), &a1, 0);
  DrawText(amp_plain, ToCp936("a&b"), &a2, kDtNoPrefix);
  EXPECT_EQ(MaxDifference(Read(amp), Read(amp_plain)), 0);
}

TEST_F(DrawTextOutput, IsAnExternalFunction) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  DeclareExternals();
  const Handle dc = SongContext();
  auto rect = std::make_shared<t_draw_rect>();
  rect->left = 10;
  rect->top = 5;
  rect->right = 40;
  rect->bottom = 99;
  // The box shares the record with `rect`, so what the call writes can be read from it afterwards.
  // A count of -1 means the whole text.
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

TEST_F(DrawTextOutput, HostileTextAndRectanglesAreSafe) {
  // These hold lead bytes without a second byte, prefix marks with nothing after them, and very
  // long runs. The explicit length of 3 keeps the zero byte inside the string.
  const std::vector<std::string> texts = {std::string("\x81"), std::string("\xFF\xFF\x80"), std::string("a\0b", 3),
                                          "&", "&&&", std::string("&\xB0"), std::string(3000, '&'),
                                          std::string(2000, 'x') + "\r\n\r\n\t"};
  // Empty, inverted and extreme rectangles; the width of the third, from INT32_MIN to INT32_MAX,
  // doesn't fit in 32 signed bits.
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
        // A fresh copy for each call, because formats with kDtCalcRect write to the rectangle and
        // would alter the next case.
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
