/*
 * Drives the painter through its drawing calls, then reads the metafile bytes it answers back into
 * records and compares these with hand-computed numbers. Parse checks the framing and cuts the
 * bytes into Rec entries; Of picks one kind of record; TextOf, DxOf and CheckObjectTable interpret
 * what was picked. The two tests that run wmf2svg instead judge a file by the SVG an independent
 * reader makes of it, and skip when the tool or a font is absent. Widths depend on the shared
 * display settings and text measurer, so the fixture sets both before each test.
 */
#include "dw/paint/wmf_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/paint/grid_paint.h"
#include "testing/grid.h"
#include "testing/temp_folder.h"
#include "ui/display.h"
#include "ui/text_measurer.h"

namespace rt::dw::paint {
namespace {

// Records of a metafile as read back from its bytes.
struct Rec {
  // The number naming the kind of record, in GDI's own numbering; the tests select records by it.
  uint16_t function = 0;
  // What follows the record's size and function number, so word 0 is the first parameter and not
  // the size.
  std::string params;
  // Words are little-endian and read as signed, since coordinates and font heights may be
  // negative: the bytes F0 FF give -16. The index counts 16-bit words and is not checked, so the
  // record must hold at least i + 1 of them.
  int Word(size_t i) const {
    return static_cast<int16_t>(static_cast<unsigned char>(params[2 * i]) |
                                (static_cast<unsigned char>(params[2 * i + 1]) << 8));
  }
  // The index counts words here too, so Dword(3) begins at byte 6. The low half comes first and is
  // cast to unsigned before the join; a colour of 0x00FFFF has a low word that reads as -1, whose
  // sign would otherwise fill the upper half.
  uint32_t Dword(size_t i) const {
    return static_cast<uint16_t>(Word(i)) | (static_cast<uint32_t>(static_cast<uint16_t>(Word(i + 1))) << 16);
  }
};

// Widens to 32 bits so that U32 can shift the upper half without touching a sign bit. The casts to
// unsigned char matter for bytes from 0x80 up, which a signed char would extend. The caller makes
// sure that two bytes are there.
uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

struct Metafile {
  // The placeable header's frame, in drawing units, and how many of these units make an inch.
  int left = 0, top = 0, right = 0, bottom = 0, inch = 0;
  // The number of object slots the header announces, which CheckObjectTable compares with the
  // slots really used.
  int objects = 0;
  std::vector<Rec> records;  // without the end record
  // Answers copies in file order, so the result outlives the metafile and an index into it tells
  // which drawing call came first. It is empty when there is no such record.
  std::vector<Rec> Of(uint16_t function) const {
    std::vector<Rec> out;
    for (const Rec& r : records) {
      if (r.function == function) out.push_back(r);
    }
    return out;
  }
};

// Reads the file, checking its frame on the way: headers, checksum,
// sizes, records walking exactly to the end record.
Metafile Parse(const std::string& b) {
  Metafile m;
  // The smallest possible file: 22 bytes of placeable header, 18 of standard header and 6 for an
  // end record, 46 in sum.
  EXPECT_GE(b.size(), 22u + 18u + 6u);
  // EXPECT does not leave the function, so this return keeps the reads below inside the string;
  // the caller then gets an empty Metafile.
  if (b.size() < 46) return m;
  EXPECT_EQ(U32(b, 0), 0x9AC6CDD7u);
  EXPECT_EQ(U16(b, 4), 0u);
  m.left = static_cast<int16_t>(U16(b, 6));
  m.top = static_cast<int16_t>(U16(b, 8));
  m.right = static_cast<int16_t>(U16(b, 10));
  m.bottom = static_cast<int16_t>(U16(b, 12));
  m.inch = static_cast<int>(U16(b, 14));
  EXPECT_EQ(U32(b, 16), 0u);
  uint32_t checksum = 0;
  // The checksum is the exclusive or of the ten words that stand before it, bytes 0 to 19.
  for (size_t i = 0; i < 20; i += 2) checksum ^= U16(b, i);
  EXPECT_EQ(U16(b, 20), checksum);
  const size_t h = 22;
  EXPECT_EQ(U16(b, h), 1u);
  EXPECT_EQ(U16(b, h + 2), 9u);
  EXPECT_EQ(U16(b, h + 4), 0x0300u);
  // The size is counted in words and leaves out the placeable header: a file of 46 bytes has 24
  // bytes after it and says 12.
  EXPECT_EQ(U32(b, h + 6) * 2, b.size() - 22);
  m.objects = static_cast<int>(U16(b, h + 10));
  const uint32_t largest = U32(b, h + 12);
  EXPECT_EQ(U16(b, h + 16), 0u);
  uint32_t seen_largest = 0;
  size_t at = h + 18;
  bool ended = false;
  // Goes on while a record's size and function number, 6 bytes together, still fit. A file without
  // an end record leaves the loop here and fails the check on ended.
  while (at + 6 <= b.size()) {
    const uint32_t words = U32(b, at);
    const uint16_t function = static_cast<uint16_t>(U16(b, at + 4));
    EXPECT_GE(words, 3u);
    // A size below 3 words could not cover the record's own head, and a size of 0 would never move
    // the position on, so the walk stops with what it has read.
    if (words < 3 || at + words * 2 > b.size()) {
      ADD_FAILURE() << "record at " << at << " runs past the end";
      return m;
    }
    // Taken before the test for the end record, so that one counts too and an otherwise empty file
    // has a largest record of at least 3 words.
    seen_largest = std::max(seen_largest, words);
    if (function == 0) {
      EXPECT_EQ(words, 3u);
      EXPECT_EQ(at + 6, b.size()) << "the end record is last";
      ended = true;
      break;
    }
    // The size covers the 6 bytes of the head, which are dropped here. A record of 5 words keeps 4
    // bytes, that is 2 parameters.
    m.records.push_back({function, b.substr(at + 6, words * 2 - 6)});
    at += words * 2;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(seen_largest, largest);
  return m;
}

// Plays the object records as a player would: creates take the lowest free
// slot, selects and deletes name live objects, and no more slots are used
// than the header says. Answers the most objects alive at once.
int CheckObjectTable(const Metafile& m) {
  // Entry i tells whether slot i holds an object. Freed slots stay in the vector as false, so its
  // length is the number of slots ever needed.
  std::vector<bool> live;
  int alive = 0, most = 0;
  for (const Rec& r : m.records) {
    // The three creates, of a pen, a font and a brush, share one table. A create record carries no
    // slot number, so the player has to derive it by the same rule as the writer, or later selects
    // would name the wrong object.
    if (r.function == 0x02FA || r.function == 0x02FB || r.function == 0x02FC) {
      size_t slot = 0;
      while (slot < live.size() && live[slot]) ++slot;
      // The table grows just when no slot is free. With slots 0 and 2 live the next object gets
      // slot 1; with 0, 1 and 2 live it gets a new slot 3.
      if (slot == live.size()) live.push_back(false);
      live[slot] = true;
      most = std::max(most, ++alive);
    } else if (r.function == 0x012D || r.function == 0x01F0) {
      // The cast undoes the sign of Word, so a slot number above 32767 does not become a huge
      // index.
      const size_t slot = static_cast<size_t>(static_cast<uint16_t>(r.Word(0)));
      const bool ok = slot < live.size() && live[slot];
      EXPECT_TRUE(ok) << "object " << slot << " is not alive";
      // A select leaves the table as it is; a delete frees the slot for the next create. A delete
      // of a dead slot has failed above and must not lower the count.
      if (r.function == 0x01F0 && ok) {
        live[slot] = false;
        --alive;
      }
    }
  }
  EXPECT_EQ(static_cast<int>(live.size()), m.objects);
  return most;
}

// Source text here is UTF-8 while the records hold code page 936, so expected strings pass through
// this before they are compared.
std::string Cp936(std::string_view utf8) { return ToCp936(utf8); }

// The string of an ExtTextOut record.
std::string TextOf(const Rec& r) {
  // The count is in bytes of code page 936, not in characters: two Chinese characters count 4.
  const size_t n = static_cast<size_t>(r.Word(2));
  // Four words come first: y, x, count and options. Either option bit 2 or 4 announces a rectangle
  // of four more words, which moves the string from byte 8 to byte 16.
  const size_t at = r.Word(3) & 0x0006 ? 16 : 8;
  return r.params.substr(at, n);
}
std::vector<int> DxOf(const Rec& r) {
  const size_t n = static_cast<size_t>(r.Word(2));
  // The string is padded to a whole word before the advances begin. With a rectangle and the 3
  // bytes of "Car" this gives (16 + 3 + 1) / 2 = 10, so the first advance stands at byte 20, after
  // one byte of padding. There is one advance per byte.
  const size_t at = ((r.Word(3) & 0x0006 ? 16 : 8) + n + 1) / 2;
  std::vector<int> dx;
  for (size_t i = 0; i < n; ++i) dx.push_back(r.Word(at + i));
  return dx;
}

// A negative size is in points and a positive one is already a height in pixels: at 96 pixels per
// inch -12 becomes a font height of -16, while 30000 is written as -30000.
TextStyle Style(const char* face, int size, ui::TextAlign align = ui::TextAlign::kLeft) {
  TextStyle s;
  s.look.font.face = face;
  s.look.font.size = size;
  s.align = align;
  return s;
}

// Fixed metrics pin every width: Arial's advances, Chinese one em.
class WmfPainterTest : public ::testing::Test {
 protected:
  // Display and measurer are shared by the whole process, so values left by an earlier test are
  // replaced here before a painter is made.
  void SetUp() override {
    ui::ResetDisplay();
    ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  }
  void TearDown() override { ui::SetTextMeasurer(nullptr); }
};

TEST_F(WmfPainterTest, FrameOfAnEmptyPictureAndOfStackedPages) {
  struct Case {
    std::vector<std::pair<int, int>> pages;
    int right, bottom, inch;
  };
  // Pages stack downwards: the frame takes the widest page and the sum of the heights, 200 by 100
  // + 80. In the last row 40000 + 25534 = 65534 exceeds the signed 16-bit limit of 32767, so
  // lengths and units per inch are halved together and the printed size stays the same. No page at
  // all still gives a frame of 1 by 1.
  const Case cases[] = {
      {{}, 1, 1, 96},
      {{{300, 200}}, 300, 200, 96},
      {{{200, 100}, {150, 80}}, 200, 180, 96},
      {{{100, 40000}, {100, 25534}}, 50, 32767, 48},  // scaled to fit 16 bits
  };
  for (const Case& c : cases) {
    WmfPainter p;
    for (auto [w, h] : c.pages) p.BeginPage(w, h);
    const Metafile m = Parse(p.Bytes());
    EXPECT_EQ(m.left, 0);
    EXPECT_EQ(m.top, 0);
    EXPECT_EQ(m.right, c.right);
    EXPECT_EQ(m.bottom, c.bottom);
    EXPECT_EQ(m.inch, c.inch);
    // Stops the test here if records are absent, since those below are reached by index.
    ASSERT_GE(m.records.size(), 3u);
    EXPECT_EQ(m.records[0].function, 0x0103);
    EXPECT_EQ(m.records[0].Word(0), 8);
    EXPECT_EQ(m.records[1].function, 0x020B);
    EXPECT_EQ(m.records[2].function, 0x020C);
    // Records hold the arguments of the GDI call in reverse, so the height comes before the width.
    EXPECT_EQ(m.records[2].Word(0), c.bottom);
    EXPECT_EQ(m.records[2].Word(1), c.right);
  }
}

TEST_F(WmfPainterTest, UnitsPerInchFollowTheDisplay) {
  ui::Display().pixels_per_inch = 120;
  WmfPainter p;
  p.BeginPage(10, 10);
  EXPECT_EQ(Parse(p.Bytes()).inch, 120);
  ui::ResetDisplay();
}

TEST_F(WmfPainterTest, LaterPagesDrawBelowTheEarlierOnes) {
  WmfPainter p;
  p.BeginPage(200, 100);
  p.Line(1, 2, 30, 2, Pen{});
  p.BeginPage(200, 80);
  p.Line(1, 10, 30, 10, Pen{});
  const Metafile m = Parse(p.Bytes());
  const std::vector<Rec> moves = m.Of(0x0214);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].Word(0), 2);
  // The first page is 100 high, so y = 10 on the second page is written as 110; x is not shifted.
  EXPECT_EQ(moves[1].Word(0), 110);
  EXPECT_EQ(moves[1].Word(1), 1);
}

TEST_F(WmfPainterTest, TextIsCodePage936WithTheMeasuredAdvances) {
  struct Case {
    const char* face;
    const char* text;
    ui::TextAlign align;
    int x;
    int charset;
    std::vector<int> dx;
  };
  // 宋体: Chinese one em (16 pixels at 12 points), ASCII half; Arial "Car"
  // ends at 12, 20 and 26 pixels.
  const Case cases[] = {
      {"宋体", "车辆 A", ui::TextAlign::kLeft, 10, 134, {16, 0, 16, 0, 8, 8}},
      {"Arial", "Car", ui::TextAlign::kLeft, 10, 0, {12, 8, 6}},
      {"Arial", "Car", ui::TextAlign::kCenter, 47, 0, {12, 8, 6}},
      {"Arial", "Car", ui::TextAlign::kRight, 84, 0, {12, 8, 6}},
      {"Arial", "车", ui::TextAlign::kLeft, 10, 134, {16, 0}},  // non-ASCII text asks for GB2312 too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WmfPainter p;
    p.BeginPage(200, 100);
    TextStyle style = Style(c.face, -12, c.align);
    style.look.color = 0x0000FF;
    p.Text({10, 20, 100, 30}, c.text, style);
    const Metafile m = Parse(p.Bytes());
    const std::vector<Rec> fonts = m.Of(0x02FB);
    ASSERT_EQ(fonts.size(), 1u);
    // 12 points at 96 pixels per inch are 16 pixels; the minus sign tells GDI that the height is
    // that of the characters, without internal leading.
    EXPECT_EQ(fonts[0].Word(0), -16);
    EXPECT_EQ(fonts[0].Word(4), 400);
    // The charset is a single byte at an odd offset, so it is read from the bytes and not by Word.
    EXPECT_EQ(static_cast<unsigned char>(fonts[0].params[13]), c.charset);
    std::string face = Cp936(c.face);
    // The face name fills a field of 32 bytes, and what is left after the name has to be zero.
    face.resize(32, '\0');
    EXPECT_EQ(fonts[0].params.substr(18, 32), face);
    const std::vector<Rec> texts = m.Of(0x0A32);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Word(0), 20);
    EXPECT_EQ(texts[0].Word(1), c.x);
    EXPECT_EQ(texts[0].Word(3), 4);  // clipped
    // The rectangle runs left, top, right, bottom, with width and height already added: 10 + 100 =
    // 110 and 20 + 30 = 50.
    EXPECT_EQ(texts[0].Word(4), 10);
    EXPECT_EQ(texts[0].Word(5), 20);
    EXPECT_EQ(texts[0].Word(6), 110);
    EXPECT_EQ(texts[0].Word(7), 50);
    EXPECT_EQ(TextOf(texts[0]), Cp936(c.text));
    EXPECT_EQ(DxOf(texts[0]), c.dx);
    ASSERT_EQ(m.Of(0x0209).size(), 2u);  // the initial black, then red
    EXPECT_EQ(m.Of(0x0209)[1].Dword(0), 0x0000FFu);
  }
}

TEST_F(WmfPainterTest, WrappedCentredAndOpaqueText) {
  WmfPainter p;
  p.BeginPage(200, 200);
  TextStyle style = Style("宋体", -12);
  style.wrap = true;
  style.vcenter = true;
  style.opaque = true;
  style.background = 0x00FFFF;
  // Two characters fit in 40 pixels; two lines of 20 centred in 60.
  p.Text({10, 20, 40, 60}, "甲乙丙丁", style);
  const Metafile m = Parse(p.Bytes());
  const std::vector<Rec> texts = m.Of(0x0A32);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Word(0), 30);
  EXPECT_EQ(texts[1].Word(0), 50);
  EXPECT_EQ(TextOf(texts[0]), Cp936("甲乙"));
  EXPECT_EQ(TextOf(texts[1]), Cp936("丙丁"));
  // The box filled first, a pixel wider and higher as GDI fills without a pen.
  const std::vector<Rec> rects = m.Of(0x041B);
  ASSERT_EQ(rects.size(), 1u);
  // Bottom, right, top, left: 20 + 60 + 1 = 81 and 10 + 40 + 1 = 51. GDI leaves out the last row
  // and column when there is no pen, so the extra pixel makes the fill cover the box.
  EXPECT_EQ(std::vector<int>({rects[0].Word(0), rects[0].Word(1), rects[0].Word(2), rects[0].Word(3)}),
            std::vector<int>({81, 51, 20, 10}));
  ASSERT_EQ(m.Of(0x02FC).size(), 1u);
  EXPECT_EQ(m.Of(0x02FC)[0].Word(0), 0);
  EXPECT_EQ(m.Of(0x02FC)[0].Dword(1), 0x00FFFFu);
  ASSERT_EQ(m.Of(0x02FA).size(), 1u);
  // Style 5 is GDI's null pen; a fill drawn with a visible pen would get a border.
  EXPECT_EQ(m.Of(0x02FA)[0].Word(0), 5);
  // Zero can stand for "not found yet" because the first record is part of the set-up and is never
  // a text.
  size_t rect_at = 0, text_at = 0;
  for (size_t i = 0; i < m.records.size(); ++i) {
    if (m.records[i].function == 0x041B) rect_at = i;
    if (m.records[i].function == 0x0A32 && !text_at) text_at = i;
  }
  EXPECT_LT(rect_at, text_at);
}

TEST_F(WmfPainterTest, WrappedLinesAlignWithoutTheBlankWhereTheyBreak) {
  struct Case {
    ui::TextAlign align;
    int x;
  };
  // "ab" and "cd" are 16 pixels wide in a box of 24.
  for (const Case& c : {Case{ui::TextAlign::kLeft, 10}, Case{ui::TextAlign::kCenter, 14}, Case{ui::TextAlign::kRight, 18}}) {
    WmfPainter p;
    p.BeginPage(100, 100);
    TextStyle style = Style("宋体", -12, c.align);
    style.wrap = true;
    p.Text({10, 0, 24, 60}, "ab cd", style);
    const std::vector<Rec> texts = Parse(p.Bytes()).Of(0x0A32);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(TextOf(texts[0]), "ab");
    EXPECT_EQ(TextOf(texts[1]), "cd");
    EXPECT_EQ(texts[0].Word(1), c.x);
    EXPECT_EQ(texts[1].Word(1), c.x);
  }
}

TEST_F(WmfPainterTest, TextPastTheBoxIsLeftOut) {
  WmfPainter p;
  p.BeginPage(200, 200);
  // 8 pixels a character: the fourth starts at 24, the box ends at 20.
  p.Text({0, 0, 20, 20}, "abcdefgh\nsecond line beyond the box", Style("宋体", -12));
  const std::vector<Rec> texts = Parse(p.Bytes()).Of(0x0A32);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(TextOf(texts[0]), "abc");
}

TEST_F(WmfPainterTest, PenStylesAndWidths) {
  // The values 0 to 4 of PenStyle equal the style numbers in the record, and this loop fails if
  // the enum is reordered.
  for (int style = 0; style <= 4; ++style) {
    WmfPainter p;
    p.BeginPage(100, 100);
    p.Line(5, 6, 70, 80, Pen{static_cast<PenStyle>(style), 3, 0x123456});
    const Metafile m = Parse(p.Bytes());
    const std::vector<Rec> pens = m.Of(0x02FA);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].Word(0), style);
    EXPECT_EQ(pens[0].Word(1), 3);
    // The width takes two words, of which the second is not used for pens, so the colour begins at
    // word 3.
    EXPECT_EQ(pens[0].Dword(3), 0x123456u);
    ASSERT_EQ(m.Of(0x0214).size(), 1u);
    EXPECT_EQ(m.Of(0x0214)[0].Word(0), 6);
    EXPECT_EQ(m.Of(0x0214)[0].Word(1), 5);
    ASSERT_EQ(m.Of(0x0213).size(), 1u);
    EXPECT_EQ(m.Of(0x0213)[0].Word(0), 80);
    EXPECT_EQ(m.Of(0x0213)[0].Word(1), 70);
  }
  WmfPainter p;
  p.BeginPage(100, 100);
  p.Line(5, 6, 70, 80, Pen{PenStyle::kNull, 1, 0});
  p.Line(5, 6, 70, 80, Pen{PenStyle::kSolid, 0, 0});  // drawn a pixel wide
  const Metafile m = Parse(p.Bytes());
  // Two lines were asked for and one is found: the null pen leaves neither a move nor a pen
  // behind.
  EXPECT_EQ(m.Of(0x0214).size(), 1u);
  ASSERT_EQ(m.Of(0x02FA).size(), 1u);
  EXPECT_EQ(m.Of(0x02FA)[0].Word(1), 1);
}

TEST_F(WmfPainterTest, ShapesWithBrushes) {
  // One row gives a brush and pen to draw with, then the brush record and the changes of
  // background state they must cause.
  struct Case {
    Hatch hatch;
    bool transparent_background;
    PenStyle pen;
    int style, gdi_hatch;
    int bk_mode;  // after the initial transparent one; 0 for none
    bool bk_color;
  };
  // Opaque wherever GDI does not mind: behind no hatch and no styled pen.
  const Case cases[] = {
      {Hatch::kSolid, true, PenStyle::kSolid, 0, 0, 2, false},
      {Hatch::kSolid, true, PenStyle::kDash, 0, 0, 0, false},
      {Hatch::kTransparent, true, PenStyle::kNull, 1, 0, 2, false},
      {Hatch::kHorizontal, true, PenStyle::kSolid, 2, 0, 0, false},
      {Hatch::kBDiagonal, true, PenStyle::kSolid, 2, 3, 0, false},
      {Hatch::kVertical, true, PenStyle::kSolid, 2, 1, 0, false},
      {Hatch::kFDiagonal, true, PenStyle::kSolid, 2, 2, 0, false},
      {Hatch::kCross, true, PenStyle::kSolid, 2, 4, 0, false},
      {Hatch::kDiagCross, false, PenStyle::kDot, 2, 5, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hatch));
    WmfPainter p;
    p.BeginPage(100, 100);
    const Brush brush{c.hatch, 0x00FF00, 0x0000FF, c.transparent_background};
    const Pen pen{c.pen, 1, 0};
    p.Rectangle({1, 2, 30, 40}, pen, brush);
    p.RoundRectangle({5, 6, 50, 60}, 8, 9, pen, brush);
    p.Ellipse({7, 8, 20, 10}, pen, brush);
    const Metafile m = Parse(p.Bytes());
    const std::vector<Rec> brushes = m.Of(0x02FC);
    // Three shapes with the same brush share one object; a new one is made when the brush changes.
    ASSERT_EQ(brushes.size(), 1u);
    EXPECT_EQ(brushes[0].Word(0), c.style);
    // A hollow brush has no colour of its own, so zero is expected whatever the caller passed.
    EXPECT_EQ(brushes[0].Dword(1), c.style == 1 ? 0u : 0x00FF00u);
    EXPECT_EQ(brushes[0].Word(3), c.gdi_hatch);
    const std::vector<Rec> modes = m.Of(0x0102);
    ASSERT_EQ(modes.size(), c.bk_mode ? 2u : 1u);
    if (c.bk_mode) {
      EXPECT_EQ(modes[1].Word(0), c.bk_mode);
    }
    ASSERT_EQ(m.Of(0x0201).size(), c.bk_color ? 2u : 1u);
    if (c.bk_color) {
      EXPECT_EQ(m.Of(0x0201)[1].Dword(0), 0x0000FFu);
    }
    // Without a pen the right and bottom edges move out by one pixel, as with the fill behind
    // opaque text.
    const int grow = c.pen == PenStyle::kNull ? 1 : 0;
    ASSERT_EQ(m.Of(0x041B).size(), 1u);
    const Rec rect = m.Of(0x041B)[0];
    EXPECT_EQ(std::vector<int>({rect.Word(0), rect.Word(1), rect.Word(2), rect.Word(3)}),
              std::vector<int>({42 + grow, 31 + grow, 2, 1}));
    ASSERT_EQ(m.Of(0x061C).size(), 1u);
    const Rec round = m.Of(0x061C)[0];
    // The corner's height 9 and width 8 lead, then bottom, right, top, left: 6 + 60 = 66 and 5 +
    // 50 = 55.
    EXPECT_EQ(std::vector<int>({round.Word(0), round.Word(1), round.Word(2), round.Word(3), round.Word(4),
                                round.Word(5)}),
              std::vector<int>({9, 8, 66 + grow, 55 + grow, 6, 5}));
    ASSERT_EQ(m.Of(0x0418).size(), 1u);
    const Rec ellipse = m.Of(0x0418)[0];
    EXPECT_EQ(std::vector<int>({ellipse.Word(0), ellipse.Word(1), ellipse.Word(2), ellipse.Word(3)}),
              std::vector<int>({18 + grow, 27 + grow, 8, 7}));
  }
}

TEST_F(WmfPainterTest, ImageIsABottomUpDib) {
  WmfPainter p;
  p.BeginPage(100, 100);
  // Pixels run from the top row down, with red in the low byte of each value: 0x0000FF is red and
  // is stored as 00 00 FF.
  Picture pic{2, 3, {0x0000FF, 0x00FF00, 0xFF0000, 0x112233, 0x445566, 0x778899}};
  p.Image({10, 20, 40, 60}, pic);
  p.Image({10, 20, 40, 60}, Picture{2, 3, {1, 2, 3}});  // too few pixels: nothing
  const std::vector<Rec> dibs = Parse(p.Bytes()).Of(0x0F43);
  ASSERT_EQ(dibs.size(), 1u);
  const Rec& r = dibs[0];
  EXPECT_EQ(r.Dword(0), 0x00CC0020u);
  // After the raster operation and the colour usage come the source height 3 and width 2, the
  // source origin, then the target's height 60, width 40, y 20 and x 10.
  EXPECT_EQ(std::vector<int>({r.Word(2), r.Word(3), r.Word(4), r.Word(5), r.Word(6), r.Word(7), r.Word(8), r.Word(9),
                              r.Word(10)}),
            std::vector<int>({0, 3, 2, 0, 0, 60, 40, 20, 10}));
  // The eleven words checked above are 22 bytes; the bitmap header and the pixels follow.
  const std::string dib = r.params.substr(22);
  // Two pixels of 3 bytes make 6, padded to the next multiple of 4, so a row takes 8 bytes.
  ASSERT_EQ(dib.size(), 40u + 3 * 8);
  EXPECT_EQ(U32(dib, 0), 40u);
  EXPECT_EQ(U32(dib, 4), 2u);
  EXPECT_EQ(U32(dib, 8), 3u);
  EXPECT_EQ(U16(dib, 12), 1u);
  EXPECT_EQ(U16(dib, 14), 24u);
  EXPECT_EQ(U32(dib, 16), 0u);
  EXPECT_EQ(U32(dib, 20), 24u);
  // Rows from the bottom, blue green red, padded to 8 bytes.
  EXPECT_EQ(dib.substr(40), std::string("\x44\x55\x66\x77\x88\x99\0\0"
                                        "\xFF\0\0\x11\x22\x33\0\0"
                                        "\0\0\xFF\0\xFF\0\0\0",
                                        24));
}

TEST_F(WmfPainterTest, ClipsSaveAndRestoreAndObjectsAreDeletedWhenFree) {
  WmfPainter p;
  p.BeginPage(100, 100);
  p.Line(0, 0, 10, 0, Pen{PenStyle::kSolid, 1, 1});   // pen in slot 0
  p.PushClip({5, 6, 20, 30});
  p.Line(0, 0, 10, 0, Pen{PenStyle::kSolid, 1, 2});   // slot 1; slot 0 kept for the restore
  p.Line(0, 0, 10, 0, Pen{PenStyle::kSolid, 1, 3});   // slot 2; slot 1 deleted
  p.PopClip();                                        // slot 2 deleted, slot 0 selected again
  p.Line(0, 0, 10, 0, Pen{PenStyle::kSolid, 1, 4});   // slot 1; slot 0 deleted
  p.PopClip();                                        // unbalanced: ignored
  const Metafile m = Parse(p.Bytes());
  // The peak comes while pen 3 is created: pen 1 waits for the restore, and pen 2 is still
  // selected and can be deleted just after its successor is.
  EXPECT_EQ(CheckObjectTable(m), 3);
  EXPECT_EQ(m.objects, 3);
  std::ostringstream trace;
  // Each pen has its own colour from 1 to 4, which names it in the trace. Comparing one string
  // checks the order of creates, selects and deletes as well as their slots.
  for (const Rec& r : m.records) {
    switch (r.function) {
      case 0x02FA: trace << "pen" << r.Dword(3) << ' '; break;
      case 0x012D: trace << "select" << r.Word(0) << ' '; break;
      case 0x01F0: trace << "delete" << r.Word(0) << ' '; break;
      case 0x001E: trace << "save "; break;
      // The words are stored bottom, right, top, left and printed the other way round, so the box
      // {5, 6, 20, 30} reads 5,6,25,36.
      case 0x0416: trace << "clip" << r.Word(3) << ',' << r.Word(2) << ',' << r.Word(1) << ',' << r.Word(0) << ' '; break;
      case 0x0127: trace << "restore" << r.Word(0) << ' '; break;
      default: break;
    }
  }
  EXPECT_EQ(trace.str(),
            "pen1 select0 save clip5,6,25,36 pen2 select1 pen3 select2 delete1 restore-1 delete2 "
            "pen4 select1 delete0 ");
}

TEST_F(WmfPainterTest, HostileCallsDrawNothingAndKeepTheFileSound) {
  WmfPainter p;
  p.Line(1, 1, 5, 5, Pen{});  // before any page
  p.BeginPage(-5, -5);
  p.BeginPage(100, 100);
  p.Rectangle({0, 0, -10, 10}, Pen{}, Brush{});
  p.Text({0, 0, 0, 10}, "x", Style("Arial", -9));
  // The length is passed so that the invalid bytes go in as they are. Each of the three becomes a
  // question mark, and the line break ends the line without adding to it.
  p.Text({0, 0, 50, 10}, std::string("\xFF\xFE\x80 \t\r\n", 7), Style("Arial", -9));
  p.Image({0, 0, 10, 10}, Picture{-1, 5, {}});
  // Each argument is out of range in its own way: coordinates and width are clamped to 16 bits,
  // the unknown style falls back to solid, and the colour loses its top byte.
  p.Line(-2000000000, 2000000000, 2000000000, -2000000000, Pen{static_cast<PenStyle>(99), 1 << 30, 0xFF123456});
  p.PushClip({0, 0, -5, -5});
  p.Ellipse({0, 0, 5, 5}, Pen{}, Brush{static_cast<Hatch>(-3), 0, 0, false});
  p.PushClip({0, 0, 5, 5});
  std::string long_text(100000, 'w');
  TextStyle face = Style("一二三四五六七八九十一二三四五六七八九十", 30000);
  p.Text({0, 0, 2000000000, 10}, long_text, face);
  const Metafile m = Parse(p.Bytes());  // clips left open are closed
  CheckObjectTable(m);
  // Two clips are pushed and none popped by the test, so equal counts show that the painter wrote
  // the closing restores itself.
  EXPECT_EQ(m.Of(0x001E).size(), m.Of(0x0127).size());
  EXPECT_EQ(m.Of(0x041B).size(), 0u);
  EXPECT_EQ(m.Of(0x0F43).size(), 0u);
  const std::vector<Rec> lines = m.Of(0x0213);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Word(0), -32768);
  EXPECT_EQ(lines[1].Word(1), 32767);
  const std::vector<Rec> pens = m.Of(0x02FA);
  // One pen for each of the two lines and one for the ellipse, whose unknown hatch does not keep
  // it from being drawn.
  ASSERT_EQ(pens.size(), 3u);
  EXPECT_EQ(pens[1].Word(0), 0);
  EXPECT_EQ(pens[1].Word(1), 32767);
  EXPECT_EQ(pens[1].Dword(3), 0x123456u);
  const std::vector<Rec> texts = m.Of(0x0A32);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(TextOf(texts[0]), "???  ");  // the tab too becomes a blank
  // A text record is cut at 4096 bytes, however long the text and however wide the box.
  EXPECT_EQ(TextOf(texts[1]).size(), 4096u);
  const std::vector<Rec> fonts = m.Of(0x02FB);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[1].Word(0), -30000);
  const std::string face_bytes = fonts[1].params.substr(18, 32);
  // The face has 20 characters, 40 bytes in code page 936. A 16th character would fill the 32
  // bytes and leave no room for the closing zero, so 15 are kept, 30 bytes and two zeros.
  EXPECT_EQ(face_bytes, Cp936("一二三四五六七八九十一二三四五") + std::string(2, '\0'));
}

TEST_F(WmfPainterTest, DeepClipsKeepTheObjectTableCountable) {
  WmfPainter p;
  p.BeginPage(100, 100);
  for (uint32_t i = 0; i < 2000; ++i) {
    p.PushClip({0, 0, 100, 100});
    // A new colour each time forces a new pen inside each clip, which is what makes the object
    // table grow.
    p.Line(0, 0, 10, 0, Pen{PenStyle::kSolid, 1, i});
  }
  // There are as many pops as pushes although just 1000 clips are kept, so a pop for a dropped
  // clip must not write a restore.
  for (int i = 0; i < 2000; ++i) p.PopClip();
  const Metafile m = Parse(p.Bytes());
  CheckObjectTable(m);
  // Clips past the thousandth are not kept; a pen kept for each restore
  // but the first, the one in use and its successor.
  EXPECT_EQ(m.Of(0x001E).size(), 1000u);
  EXPECT_EQ(m.Of(0x0127).size(), 1000u);
  // That is 999 pens held for restores, since no pen existed at the first save, plus the current
  // one and the one about to replace it: 1001.
  EXPECT_EQ(m.objects, 1001);
}

// A sample of everything, for the readers below.
void DrawSample(Painter& p) {
  p.BeginPage(320, 200);
  // A background over the page, as a grid has, so readers that fit the
  // drawing to the picture see the whole page.
  p.Rectangle({0, 0, 320, 200}, Pen{PenStyle::kSolid, 1, 0xFFFFFF}, Brush{Hatch::kSolid, 0xFFFFFF, 0xFFFFFF, true});
  TextStyle latin = Style("Arial", -10);
  latin.look.color = 0x800000;
  p.Text({10, 10, 200, 20}, "Dealer Cars", latin);
  TextStyle chinese = Style("宋体", -12);
  chinese.opaque = true;
  chinese.background = 0xC0FFFF;
  p.Text({10, 34, 120, 20}, "车辆清单", chinese);
  p.Line(10, 60, 300, 60, Pen{PenStyle::kSolid, 2, 0x000000});
  p.Line(10, 66, 300, 66, Pen{PenStyle::kDash, 1, 0x0000FF});
  p.Line(10, 72, 300, 72, Pen{PenStyle::kDot, 1, 0x00FF00});
  p.Rectangle({10, 80, 60, 40}, Pen{PenStyle::kSolid, 1, 0}, Brush{Hatch::kSolid, 0xFF8080, 0xFFFFFF, true});
  p.RoundRectangle({80, 80, 60, 40}, 12, 12, Pen{PenStyle::kSolid, 1, 0x0000FF},
                   Brush{Hatch::kCross, 0xFF0000, 0xFFFFFF, false});
  p.Ellipse({150, 80, 60, 40}, Pen{PenStyle::kSolid, 1, 0x008000}, Brush{Hatch::kTransparent, 0, 0, true});
  Picture pic{4, 4, std::vector<uint32_t>(16, 0x0000FF)};  // red, its top left quarter blue
  // In a picture 4 pixels wide, indexes 0 and 1 are the start of the first row, 4 and 5 that of
  // the second. An uneven picture would show a flip.
  for (size_t i : {0, 1, 4, 5}) pic.pixels[i] = 0xFF0000;
  p.Image({220, 80, 40, 40}, pic);
  p.PushClip({10, 130, 50, 20});
  // Reaches past the clip on each side, so a reader that ignores the clip would show a much larger
  // green area.
  p.Rectangle({0, 125, 200, 60}, Pen{PenStyle::kNull, 1, 0}, Brush{Hatch::kSolid, 0x00C000, 0, true});
  p.PopClip();
  p.Text({10, 160, 300, 20}, "Total 3", Style("Arial", -10, ui::TextAlign::kRight));
}

TEST_F(WmfPainterTest, TheSampleIsSoundAndCarriesTheChineseText) {
  WmfPainter p;
  DrawSample(p);
  const Metafile m = Parse(p.Bytes());
  EXPECT_EQ(m.right, 320);
  EXPECT_EQ(m.bottom, 200);
  EXPECT_EQ(CheckObjectTable(m), 5);  // a pen, a brush and a font, one kept for the restore, one being replaced
  bool chinese = false;
  for (const Rec& r : m.Of(0x0A32)) chinese = chinese || TextOf(r) == Cp936("车辆清单");
  EXPECT_TRUE(chinese);
  // The search above converts both sides with the same function; comparing with literal bytes
  // shows that the conversion itself is right.
  EXPECT_EQ(Cp936("车辆清单"), "\xB3\xB5\xC1\xBE\xC7\xE5\xB5\xA5");
}

// Runs a command, answering its exit status.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// Single quotes keep blanks and dollar signs in a path from being read by the shell. The path
// itself must hold no single quote.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// libwmf draws text only in the standard PostScript fonts, which it finds
// by file name; the machine's sans font stands in for each. False when
// there is none.
bool StandInFonts(const std::filesystem::path& folder) {
  std::string font;
  // The format prints the bare path with no line break, so the output can be used as a path
  // directly. If the command cannot run or prints nothing, the string stays empty and the answer
  // is false.
  if (FILE* f = popen("fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null", "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, f)) font.append(buffer, n);
    pclose(f);
  }
  if (font.empty() || !std::filesystem::exists(font)) return false;
  std::filesystem::create_directories(folder);
  // Three families in four styles and the symbol font make 13 links to one file. Creating a link
  // that exists throws, so the folder has to be a fresh one.
  for (const char* family : {"NimbusSans", "NimbusRoman", "NimbusMonoPS"}) {
    for (const char* style : {"Regular", "Italic", "Bold", "BoldItalic"})
      std::filesystem::create_symlink(font, folder / (std::string(family) + "-" + style + ".t1"));
  }
  std::filesystem::create_symlink(font, folder / "StandardSymbolsPS.t1");
  return true;
}

// The texts of the SVG's text elements, run together: libwmf writes one
// element per character when the advances are given.
std::string SvgText(const std::string& svg) {
  std::string out;
  for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const size_t open = svg.find('>', at), close = svg.find("</text>", at);
    // Stops at an element without an end, or one whose closing tag comes before its opening tag is
    // complete, and keeps the text gathered so far.
    if (open == std::string::npos || close == std::string::npos || close < open) break;
    out += svg.substr(open + 1, close - open - 1);
  }
  std::string trimmed;
  // Line breaks and tabs around the characters would split the words being looked for. Blanks
  // stay, since "Dealer Cars" needs its own.
  for (char c : out) {
    if (c != '\n' && c != '\t') trimmed += c;
  }
  return trimmed;
}

TEST_F(WmfPainterTest, LibwmfReadsTheSample) {
  if (Shell("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  rt::testing::TempFolder folder("wmf");
  if (!StandInFonts(folder / "fonts")) GTEST_SKIP() << "no sans font for libwmf";
  WmfPainter p;
  DrawSample(p);
  const std::string bytes = p.Bytes();
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // wmf2svg opens it. Binary mode keeps the bytes unchanged.
  std::ofstream(folder / "sample.wmf", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (const char* keep = std::getenv("RT_WMF_SAMPLE")) {  // a copy to look at
    std::filesystem::copy_file(folder / "sample.wmf", keep, std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_EQ(Shell("wmf2svg --inline --wmf-fontdir=" + Quoted(folder / "fonts") + " -o " + Quoted(folder / "sample.svg") +
                  " " + Quoted(folder / "sample.wmf") + " 2>" + Quoted(folder / "err.txt")),
            0);
  // A reader may complain and still exit with 0, so an empty error output is asked for as well.
  EXPECT_EQ(folder.Read("err.txt"), "");
  const std::string svg = folder.Read("sample.svg");
  // At 96 units per inch the picture comes out at the size of the page, one pixel for each unit.
  EXPECT_NE(svg.find("<svg width=\"320\" height=\"200\""), std::string::npos);
  const std::string text = SvgText(svg);
  EXPECT_NE(text.find("Dealer Cars"), std::string::npos) << text;
  EXPECT_NE(text.find("Total 3"), std::string::npos) << text;
  // Each drawing as libwmf names it: the solid, dashed and dotted lines,
  // the filled rectangles, the hatched round rectangle, the hollow
  // ellipse and the picture.
  for (const char* expected : {
           "stroke-dasharray:none; stroke:black\" />", "stroke:red\" />", "stroke:lime\" />",
           "fill:lemonchiffon; stroke:none", "fill:mediumslateblue;", "fill:limegreen; stroke:none", "rx=\"",
           "fill:none; stroke-width", "<ellipse", "data:image/png;base64,",
       }) {
    EXPECT_NE(svg.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(svg.find("fill-opacity:0.5"), std::string::npos) << "a fill drawn at half strength";
}

TEST_F(WmfPainterTest, WriteWmfWritesAFileOrNothing) {
  rt::testing::TempFolder folder("wmf");
  auto engine = rt::testing::MakeEngine(R"src(release 9;
datawindow(units=0 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=char(10) name=name dbname="name" ) )
)src");
  ASSERT_TRUE(engine);
  const std::filesystem::path file = folder / "grid.wmf";
  ASSERT_TRUE(WriteWmf(*engine, file));
  Parse(folder.Read("grid.wmf"));
  const std::filesystem::path missing = folder / "missing" / "grid.wmf";
  // The parent folder does not exist. The call has to answer false and must not create it.
  EXPECT_FALSE(WriteWmf(*engine, missing));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  EXPECT_FALSE(WriteWmf(*engine, folder.path()));  // a folder is no file
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
  // Just grid.wmf is left, which shows that the two failed writes left neither a partial nor a
  // temporary file in the folder.
  EXPECT_EQ(entries, 1u);
}

TEST_F(WmfPainterTest, AGridsMetafileCarriesItsRows) {
  if (Shell("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  rt::testing::TempFolder folder("wmf");
  if (!StandInFonts(folder / "fonts")) GTEST_SKIP() << "no sans font for libwmf";
  auto engine = rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=24 )
detail(height=22 )
table(column=(type=char(20) name=model dbname="model" ) column=(type=long name=qty dbname="qty" ) )
text(band=header text="Model" x="4" y="2" height="20" width="120" name=model_t font.face="Arial" font.height="-9" )
column(band=detail id=1 x="4" y="2" height="18" width="120" name=model font.face="Arial" font.height="-9" )
column(band=detail id=2 x="130" y="2" height="18" width="60" name=qty font.face="Arial" font.height="-9" )
line(band=header x1="0" y1="23" x2="200" y2="23" pen.style="0" pen.width="1" pen.color="0" name=l_1 )
)src");
  ASSERT_TRUE(engine);
  // Fields are parted by tabs in the order of the table's columns, with one row per line. The
  // third row has no quantity and still counts.
  ASSERT_EQ(engine->ImportString("Passat\t3\nTiguan\t5\nMagotan\t\n"), 3);
  ASSERT_TRUE(WriteWmf(*engine, folder / "grid.wmf"));
  const std::string bytes = folder.Read("grid.wmf");
  Parse(bytes);
  ASSERT_EQ(Shell("wmf2svg --inline --wmf-fontdir=" + Quoted(folder / "fonts") + " -o " + Quoted(folder / "grid.svg") +
                  " " + Quoted(folder / "grid.wmf") + " 2>" + Quoted(folder / "err.txt")),
            0);
  const std::string text = SvgText(folder.Read("grid.svg"));
  for (const char* cell : {"Model", "Passat", "3", "Tiguan", "5", "Magotan"}) {
    EXPECT_NE(text.find(cell), std::string::npos) << cell << " in " << text;
  }
  // Text elements come in drawing order, so the first row's name has to appear before the
  // second's.
  EXPECT_LT(text.find("Passat"), text.find("Tiguan"));
}

}  // namespace
}  // namespace rt::dw::paint
