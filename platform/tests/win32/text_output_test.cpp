/*
 * Checks text drawn through device contexts pixel by pixel against what the text renderer draws by
 * itself. A test usually makes a context on a small bitmap, draws with TextOut, and compares the
 * pixels with Reference, which gives the coverage from 0 to 255 of the same text at the same
 * place. Strings are converted to code page 936 for the calls on a context, while Reference takes
 * UTF-8. Tests that depend on measured sizes install the built-in measurer first, and the fixture
 * removes it again afterwards.
 */
#include "win32/text_output.h"

#include <string>
#include <vector>

#include "text_fixture.h"

namespace rt::win32 {
namespace {

using namespace text_testing;

TEST_F(TextOutput, DrawsWhatTheRendererDraws) {
  struct Case {
    int x, y;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{3, 4, "汉字Ab"}, {0, 0, "保存 Save"}, {10, 20, "打开文件"}}) {
    const Handle dc = SongContext();
    ASSERT_TRUE(TextOut(dc, c.x, c.y, ToCp936(c.text)));
    const Coverage got = Read(dc), want = Reference(c.x, c.y, c.text, Song(12));
    // Shades may differ by 2 from rounding, but the ink's edges and pixel count below must match
    // exactly, so a shift by one pixel still fails.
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
  // Ink's right column is inclusive, hence the + 1: a width of 37 from column 3 ends at column 39.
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
      // A ColorRef keeps red in the low byte, then green, then blue. With coverage 100, blue text
      // on white leaves red and green at 155 and blue at 255.
      const int a = want[static_cast<size_t>(j * kW + i)];
      const ColorRef px = GetPixel(dc, i, j);
      // Blue over white: red and green fall with the coverage, blue stays.
      EXPECT_NEAR(static_cast<int>(px & 0xFF), 255 - a, 1) << i << "," << j;
      EXPECT_EQ(px & 0xFF, px >> 8 & 0xFF);
      EXPECT_EQ(px >> 16, 0xFFu);
      // Counts the partly covered pixels, since the checks above would also pass on text with hard
      // edges only.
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
  // Compares each pair once. If a font without these characters drew one substitute box for them
  // all, the pictures would be equal and fail here, though each could still match its own
  // reference.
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
  // One bit holds no shades: white paper is 1 and black is 0, and the grey text of 200 is stored
  // as 1. Coverage 127 keeps the paper and 128 takes the ink.
  for (const Case& c : std::vector<Case>{{kWhite, 0, 1, 0}, {0, kWhite, 0, 1}, {0, Rgb(200, 200, 200), 0, 1}}) {
    const Handle dc = SongContext(1, c.fill);
    SetTextColor(dc, c.text);
    TextOut(dc, 3, 4, ToCp936("汉字Ab"));
    const Coverage want = Reference(3, 4, "汉字Ab", Song(12));
    int inked = 0;
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        const bool on = want[static_cast<size_t>(j * kW + i)] >= 128;
        // GetPixel answers a full colour even for a one-bit bitmap, so the bit is compared as
        // white or black.
        EXPECT_EQ(GetPixel(dc, i, j), on ? (c.ink ? kWhite : 0u) : (c.paper ? kWhite : 0u)) << i << "," << j;
        inked += on;
      }
    }
    EXPECT_GT(inked, 60);
  }
}

TEST_F(TextOutput, OpaqueModeFillsTheMeasuredExtentFirst) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());  // 汉字Ab: 12 + 12 + 6 + 6 by 15
  // The same drawing in both modes: only opaque mode may put the green background down, and the
  // text itself must come out alike.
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
        // The filled box covers columns 5 to 40 and rows 6 to 20, with the right and bottom ends
        // left out. Ink may reach past it, since the drawn width can exceed the measured 36, and
        // is then blended with blue.
        const bool inside = mode == kOpaque && i >= 5 && i < 5 + 36 && j >= 6 && j < 6 + 15;
        const ColorRef ground = inside ? kGreen : kBlue, px = GetPixel(dc, i, j);
        if (a == 0) {
          EXPECT_EQ(px, ground) << mode << " " << i << "," << j;
        }
        for (const int shift : {0, 8, 16}) {
          // Adding 127 rounds to the nearest value: a channel of 255 under coverage 100 gives (255
          // * 155 + 127) / 255 = 155.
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
  // The clip cuts the text on the left, the right and below, as its ink runs from column 3 to 39
  // and starts at row 4 or lower. The answer 2 means a single rectangle.
  EXPECT_EQ(IntersectClipRect(clipped, 10, 0, 25, 12), 2);
  TextOut(clipped, 3, 4, ToCp936("汉字Ab"));
  int kept = 0;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const bool in = i >= 10 && i < 25 && j < 12;
      // Pixel reads the bitmap directly, because the pixels outside the clip are the ones that
      // must have stayed white.
      EXPECT_EQ(Pixel(clipped, i, j), in ? GetPixel(whole, i, j) : kWhite) << i << "," << j;
      kept += in && GetPixel(whole, i, j) != kWhite;
    }
  }
  // Makes sure that the clip holds some ink; otherwise a TextOut that drew nothing would pass.
  EXPECT_GT(kept, 10);
  // Past every edge, and far away: no crash, nothing drawn.
  const Handle dc = SongContext();
  // At the extreme coordinates, adding the text's width or negating the position would overflow 32
  // bits.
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
  // A negative height is the em itself, and a positive one is the line height, of which the em is
  // four fifths: 16 gives 12.8, rounded to 13. Zero falls back to 12. Both extremes stop at 1024,
  // and INT32_MIN has no positive counterpart in 32 bits.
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
  // 13 widened by a tenth is 14.3, answered as 14.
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
  // The look is read back from the selected font, with the face name turned from code page 936
  // into UTF-8 and the height of -16 into size 16.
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
  // Guards the comparison above, which would also pass if the renderer ignored both line flags in
  // the two pictures alike.
  EXPECT_GT(InkOf(Reference(4, 4, "汉字Ab", look)).count, InkOf(Reference(4, 4, "汉字Ab", plain)).count + 20);
}

}  // namespace
}  // namespace rt::win32
