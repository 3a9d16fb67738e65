/*
 * Checks the drawing calls pixel by pixel on small memory bitmaps, and the reading and writing of
 * picture files. Contexts, bitmaps, brushes and pens are handles in one shared table, and a
 * context holds the objects selected into it. Those objects cannot be deleted while they are held,
 * so the tests select the old object back before they delete their own. BMP files are built in
 * memory byte by byte, which lets a test damage a chosen field.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/strings.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "win32/bitmap_file.h"
#include "win32/device_context.h"
#include "win32/edge_drawing.h"
#include "win32/path_map.h"
#include "win32/png_file.h"
#include "win32/raster.h"

namespace rt::win32 {
namespace {

// Gives the lowest `bytes` bytes of v, low byte first as BMP headers store them: Le(40, 4) is 28
// 00 00 00 in hex.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// A BMP file: header, palette and rows as given (bottom-up unless the
// height is negative).
std::string Bmp(int32_t w, int32_t h, int bits, const std::string& palette, const std::string& rows,
                uint32_t compression = 0) {
  // The pixel rows start after the 14-byte file header, the 40-byte info header and the palette.
  const uint32_t offset = static_cast<uint32_t>(54 + palette.size());
  // The cast of a negative height keeps its bit pattern, so the reader gets the sign back. The
  // palette's size over 4 is its number of colours.
  return "BM" + Le(static_cast<uint32_t>(offset + rows.size()), 4) + Le(0, 4) + Le(offset, 4) + Le(40, 4) +
         Le(static_cast<uint32_t>(w), 4) + Le(static_cast<uint32_t>(h), 4) + Le(1, 2) + Le(static_cast<uint32_t>(bits), 2) +
         Le(compression, 4) + Le(static_cast<uint32_t>(rows.size()), 4) + Le(0, 4) + Le(0, 4) +
         Le(static_cast<uint32_t>(palette.size() / 4), 4) + Le(0, 4) + palette + rows;
}
// One palette entry: the arguments are red, green, blue, but the file stores blue first and a zero
// byte last.
std::string Quad(int r, int g, int b) { return std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r), 0}; }

// Supplies a context with a bitmap in it, and takes the pair apart again in the order that the
// handle rules ask for.
class Gdi : public testing::RuntimeTest {
 protected:
  // A memory context on a new bitmap of `bits` per pixel.
  Handle Memory(int w, int h, int bits, Handle* bitmap) {
    const Handle dc = CreateCompatibleDC(0);
    *bitmap = CreateBitmap(w, h, 1, static_cast<uint32_t>(bits));
    SelectObject(dc, *bitmap);
    return dc;
  }
  void Release(Handle dc, Handle bitmap) {
    // The default bitmap goes in first, because DeleteObject refuses a bitmap that a context still
    // holds.
    SelectObject(dc, DefaultBitmap());
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

TEST_F(Gdi, RasterOperationsCombinePatternSourceAndDestination) {
  Handle sbm, dbm;
  const Handle src = Memory(1, 1, 32, &sbm), dst = Memory(1, 1, 32, &dbm);
  struct Case {
    uint32_t rop;
    ColorRef want;  // source 0x00F0F0, destination 0x0F00FF, brush 0x333333
  };
  // Each result is bit arithmetic on the three colours. For kSrcInvert, 0x00F0F0 xor 0x0F00FF is
  // 0x0FF00F; for kPatInvert, 0x333333 xor 0x0F00FF is 0x3C33CC.
  for (const Case& c : std::vector<Case>{{kSrcCopy, 0x00F0F0},
                                         {kNotSrcCopy, 0xFF0F0F},
                                         {kSrcAnd, 0x0000F0},
                                         {kSrcPaint, 0x0FF0FF},
                                         {kSrcInvert, 0x0FF00F},
                                         {kDstInvert, 0xF0FF00},
                                         {kPatCopy, 0x333333},
                                         {kPatInvert, 0x3C33CC},
                                         {kBlackness, 0},
                                         {kWhiteness, 0xFFFFFF}}) {
    // Both pixels are set again for each operation, since the one before has changed the
    // destination.
    SetPixel(src, 0, 0, 0x00F0F0);
    SetPixel(dst, 0, 0, 0x0F00FF);
    const Handle brush = CreateSolidBrush(0x333333);
    const Handle old = SelectObject(dst, brush);
    EXPECT_EQ(BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.rop), 1);
    EXPECT_EQ(GetPixel(dst, 0, 0), c.want) << std::hex << c.rop;
    SelectObject(dst, old);
    DeleteObject(brush);
  }
  EXPECT_EQ(BitBlt(dst, 0, 0, 1, 1, 0, 0, 0, kSrcCopy), 0);  // needs a source
  // PatBlt has no source to give, so an operation that needs one is refused.
  EXPECT_EQ(PatBlt(dst, 0, 0, 1, 1, kSrcCopy), 0);
  Release(src, sbm);
  Release(dst, dbm);
}

// Going from colour to monochrome, the source's background colour decides which pixels become 1.
// Going back, the destination's text and background colours stand for 0 and 1.
TEST_F(Gdi, TransfersBetweenFormatsUseTheContextsColours) {
  Handle cbm, mbm;
  const Handle colour = Memory(3, 1, 32, &cbm), mono = Memory(3, 1, 1, &mbm);
  SetPixel(colour, 0, 0, 0x0000FF);
  SetPixel(colour, 1, 0, 0x00FF00);
  SetPixel(colour, 2, 0, 0x0000FF);
  // Pixels 0 and 2 have this colour and become 1, and the green one between them becomes 0.
  SetBkColor(colour, 0x0000FF);
  BitBlt(mono, 0, 0, 3, 1, colour, 0, 0, kSrcCopy);
  EXPECT_EQ(GetPixel(mono, 0, 0), 0xFFFFFFu);  // the background colour becomes 1
  EXPECT_EQ(GetPixel(mono, 1, 0), 0u);
  // The same context is now the destination, so its new colours replace the ones drawn before.
  SetTextColor(colour, 0x112233);
  SetBkColor(colour, 0x445566);
  BitBlt(colour, 0, 0, 3, 1, mono, 0, 0, kSrcCopy);
  EXPECT_EQ(GetPixel(colour, 0, 0), 0x445566u);  // 1 takes the background colour
  EXPECT_EQ(GetPixel(colour, 1, 0), 0x112233u);  // 0 the text colour
  // x = 5 lies outside the bitmap, which is 3 pixels wide.
  EXPECT_EQ(GetPixel(mono, 5, 0), kClrInvalid);
  Release(colour, cbm);
  Release(mono, mbm);
}

// The pattern: a 2 x 2 monochrome checkerboard, 0 (black) top left.
TEST_F(Gdi, PatternBrushesRepeatFromTheContextsOrigin) {
  const uint8_t rows[] = {0x40, 0, 0x80, 0};  // 01 and 10, padded to 16 bits
  // The rows are given top first, each padded to two bytes.
  const Handle bits = CreateBitmap(2, 2, 1, 1, rows);
  const Handle brush = CreatePatternBrush(bits);
  ASSERT_NE(brush, 0u);
  EXPECT_TRUE(DeleteObject(bits));  // the brush keeps its own copy
  Handle cbm, mbm;
  const Handle colour = Memory(5, 3, 32, &cbm), mono = Memory(5, 3, 1, &mbm);
  struct Case {
    uint32_t rop;
    const char* what;
    ColorRef black, white;  // under the pattern's 0 and 1 bits, destination 0x336699
  };
  // Black bits of the pattern are all zeros and white bits all ones. The "and" row therefore
  // clears or keeps the destination, and the "xor" row keeps or inverts it: 0x336699 becomes
  // 0xCC9966.
  for (const Case& c : std::vector<Case>{{kPatCopy, "copy", 0x000000, 0xFFFFFF},
                                         {0x00A000C9, "and", 0x000000, 0x336699},
                                         {kPatInvert, "xor", 0x336699, 0xCC9966}}) {
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) SetPixel(colour, x, y, 0x336699);
    }
    const Handle old = SelectObject(colour, brush);
    EXPECT_EQ(PatBlt(colour, 0, 0, 5, 3, c.rop), 1);
    SelectObject(colour, old);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        // The pattern's top left is black, so pixels with an even x + y are black. Five by three
        // pixels is more than two tiles across and one down, which shows that the pattern repeats.
        EXPECT_EQ(GetPixel(colour, x, y), (x + y) % 2 == 0 ? c.black : c.white) << c.what << " " << x << "," << y;
      }
    }
  }
  // A transfer that starts off the origin keeps the pattern in place.
  for (int x = 0; x < 5; ++x) SetPixel(colour, x, 0, 0x336699);
  const Handle old = SelectObject(colour, brush);
  // The rectangle starts at x = 1, where the pattern counted from the context's origin is white.
  // Counted from the rectangle it would be black.
  PatBlt(colour, 1, 0, 4, 1, kPatCopy);
  SelectObject(colour, old);
  EXPECT_EQ(GetPixel(colour, 0, 0), 0x336699u);
  EXPECT_EQ(GetPixel(colour, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(colour, 2, 0), 0u);
  // The context's colours paint the bits; a monochrome context takes the
  // nearer of black and white.
  SetTextColor(colour, 0x0000FF);
  SetBkColor(colour, 0x00FF00);
  // FillRect is handed the brush directly, so nothing is selected here.
  FillRect(colour, Rect{0, 0, 2, 1}, brush);
  EXPECT_EQ(GetPixel(colour, 0, 0), 0x0000FFu);
  EXPECT_EQ(GetPixel(colour, 1, 0), 0x00FF00u);
  const Handle mold = SelectObject(mono, brush);
  PatBlt(mono, 0, 0, 5, 3, kPatCopy);
  SelectObject(mono, mold);
  EXPECT_EQ(GetPixel(mono, 0, 0), 0u);
  EXPECT_EQ(GetPixel(mono, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(mono, 1, 1), 0u);
  EXPECT_EQ(CreatePatternBrush(0), 0u);
  // A brush handle is not a bitmap, and no pattern can be made from it.
  EXPECT_EQ(CreatePatternBrush(brush), 0u);
  EXPECT_TRUE(DeleteObject(brush));
  Release(colour, cbm);
  Release(mono, mbm);
}

TEST_F(Gdi, ObjectsInUseCannotBeDeletedAndCountsComeBack) {
  // The count is compared with this starting value, so bitmaps that were alive before the test do
  // not matter.
  const size_t bitmaps = HandleTable::Get().Live(HandleKind::kBitmap);
  Handle bm;
  const Handle dc = Memory(4, 4, 32, &bm);
  // A bitmap can be in one context at a time; the refusal shows as 0.
  EXPECT_EQ(SelectObject(CreateCompatibleDC(0), bm), 0u);  // already in a context
  EXPECT_FALSE(DeleteObject(bm));
  const Handle pen = CreatePen(0, 1, 0xFF);
  const Handle old = SelectObject(dc, pen);
  // The pen is in the context, so its deletion fails until the old pen is back.
  EXPECT_FALSE(DeleteObject(pen));
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(pen));
  // Stock objects and system colour brushes are shared, so a caller cannot delete them.
  EXPECT_FALSE(DeleteObject(GetStockObject(0)));
  EXPECT_FALSE(DeleteObject(GetSysColorBrush(15)));
  EXPECT_TRUE(DeleteDC(dc));  // gives the bitmap back
  EXPECT_TRUE(DeleteObject(bm));
  EXPECT_EQ(HandleTable::Get().Live(HandleKind::kBitmap), bitmaps);
  EXPECT_EQ(CreateBitmap(0, 4, 1, 32), 0u);
  // 32768 x 32768 pixels at 4 bytes are 2^32 bytes, which would wrap to 0 in 32 bits.
  EXPECT_EQ(CreateBitmap(1 << 15, 1 << 15, 1, 32), 0u);
  EXPECT_EQ(CreateBitmap(4, 4, 2, 32), 0u);
  BitmapInfo info;
  const Handle mono = CreateBitmap(17, 3, 1, 1);
  // The answer is the number of bytes filled in, 24, though the caller offers room for 28.
  EXPECT_EQ(GetObjectBitmap(mono, 28, &info), 24);
  EXPECT_EQ(info.width, 17);
  // A row is rounded up to whole 16-bit words: 17 bits need two words, 4 bytes.
  EXPECT_EQ(info.width_bytes, 4);
  EXPECT_EQ(info.bits_pixel, 1);
  // With room for just 10 bytes the call fails and fills in no partial record.
  EXPECT_EQ(GetObjectBitmap(mono, 10, &info), 0);
  DeleteObject(mono);
}

TEST_F(Gdi, LinesLeaveOutTheirEndAndClipsHold) {
  Handle bm;
  const Handle dc = Memory(10, 10, 32, &bm);
  const Handle pen = CreatePen(0, 1, 0xFF);
  const Handle old = SelectObject(dc, pen);
  Point previous;
  MoveToEx(dc, 1, 1, nullptr);
  // The previous position is handed back here; the call before shows that a caller may pass null
  // if it has no use for it.
  MoveToEx(dc, 2, 3, &previous);
  EXPECT_EQ(previous, (Point{1, 1}));
  // The line runs from x = 2 towards 6 and leaves out 6 itself.
  LineTo(dc, 6, 3);
  std::vector<int> drawn;
  for (int x = 0; x < 10; ++x) {
    if (GetPixel(dc, x, 3) == 0xFFu) drawn.push_back(x);
  }
  EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4, 5}));
  // The answer tells the kind of clip region: 2 is a single rectangle and 1 is empty.
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 5, 5), 2);
  FillRect(dc, Rect{0, 0, 10, 10}, GetStockObject(4) /* black */);
  EXPECT_EQ(GetPixel(dc, 4, 4), 0u);
  // The pixel is inside the bitmap but outside the clip, and reading it fails as it would beyond
  // the edge.
  EXPECT_EQ(GetPixel(dc, 5, 5), kClrInvalid);
  EXPECT_FALSE(RectVisible(dc, Rect{6, 6, 9, 9}));
  // Clips only shrink: this rectangle does not meet the one already set, so nothing is left.
  EXPECT_EQ(IntersectClipRect(dc, 7, 7, 9, 9), 1);
  SelectObject(dc, old);
  DeleteObject(pen);
  Release(dc, bm);
}

// An edge is two lines deep, so the test samples row 2 at x = 0 and 1 for the left side and at x =
// 5 and 4 for the right.
TEST_F(Gdi, EdgesTakeTheirSystemColours) {
  Handle bm;
  const Handle dc = Memory(6, 6, 32, &bm);
  struct Case {
    uint32_t edge, flags;
    ColorRef outer_left, inner_left, outer_right, inner_right;
  };
  const ColorRef sh = GetSysColor(16), hi = GetSysColor(20), dk = GetSysColor(21), lt = GetSysColor(22);
  const ColorRef face = GetSysColor(15), frame = GetSysColor(6), window = GetSysColor(5);
  // kBfSoft swaps the two light colours on the left, hi outside and lt inside. kBdrRaisedInner
  // draws a single line, so with kBfMiddle the next pixel already shows the face colour. Mono and
  // flat edges use the same pair of colours on both sides.
  for (const Case& c : std::vector<Case>{{kEdgeRaised, kBfRect, lt, hi, dk, sh},
                                         {kEdgeSunken, kBfRect, sh, dk, hi, lt},
                                         {kEdgeEtched, kBfRect, sh, hi, hi, sh},
                                         {kEdgeBump, kBfRect, lt, dk, dk, lt},
                                         {kBdrRaisedInner, kBfRect | kBfMiddle, hi, face, sh, face},
                                         {kEdgeRaised, kBfRect | kBfSoft, hi, lt, dk, sh},
                                         {kEdgeRaised, kBfRect | kBfMono | kBfMiddle, frame, window, frame, window},
                                         {kEdgeRaised, kBfRect | kBfFlat, sh, face, sh, face}}) {
    // Black is painted first so that nothing from the row before can pass for this row's edge.
    FillRect(dc, Rect{0, 0, 6, 6}, GetStockObject(4));
    Rect r{0, 0, 6, 6};
    EXPECT_TRUE(DrawEdge(dc, &r, c.edge, c.flags));
    EXPECT_EQ(GetPixel(dc, 0, 2), c.outer_left) << c.edge << "/" << c.flags;
    EXPECT_EQ(GetPixel(dc, 1, 2), c.inner_left) << c.edge << "/" << c.flags;
    EXPECT_EQ(GetPixel(dc, 5, 2), c.outer_right) << c.edge << "/" << c.flags;
    EXPECT_EQ(GetPixel(dc, 4, 2), c.inner_right) << c.edge << "/" << c.flags;
  }
  // Only the sides named are drawn; BF_ADJUST shrinks the rectangle.
  FillRect(dc, Rect{0, 0, 6, 6}, GetStockObject(4));
  Rect r{0, 0, 6, 6};
  DrawEdge(dc, &r, kEdgeSunken, kBfLeft | kBfBottom | kBfAdjust);
  // Left and bottom move in by the edge's two pixels, while the top and right sides, not drawn,
  // stay.
  EXPECT_EQ(r, (Rect{2, 0, 6, 4}));
  EXPECT_EQ(GetPixel(dc, 5, 2), 0u);
  EXPECT_EQ(GetPixel(dc, 3, 0), 0u);
  // A diagonal to the top right from the bottom left.
  FillRect(dc, Rect{0, 0, 6, 6}, GetStockObject(4));
  r = Rect{0, 0, 6, 6};
  // A single outer line is drawn from (0, 5) to (5, 0), and the corner at (0, 0) stays black.
  DrawEdge(dc, &r, kBdrSunkenOuter, kBfDiagonal | kBfTop | kBfRight);
  EXPECT_EQ(GetPixel(dc, 0, 5), sh);
  EXPECT_EQ(GetPixel(dc, 5, 0), sh);
  EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
  // No context has this handle, so the call fails.
  EXPECT_FALSE(DrawEdge(12345, &r, kEdgeRaised, kBfRect));
  Release(dc, bm);
}

// The disabled look draws the image's dark pixels in the shadow colour, with a highlight one pixel
// further right and down.
TEST_F(Gdi, DisabledStateEmbossesTheDarkPixels) {
  Handle bm, mask;
  const Handle dc = Memory(6, 6, 32, &bm);
  FillRect(dc, Rect{0, 0, 6, 6}, GetStockObject(4));
  mask = CreateBitmap(2, 2, 1, 1);
  auto* m = HandleTable::Get().Find<Bitmap>(mask);
  m->Set(0, 0, 1);  // white: not part of the image
  m->Set(1, 0, 1);
  m->Set(0, 1, 0);
  m->Set(1, 1, 1);
  // The image is placed at (2, 2). Its one dark pixel, (0, 1), gives shadow at (2, 3) and
  // highlight at (3, 4).
  EXPECT_TRUE(DrawState(dc, 0, mask, 0, 2, 2, 0, 0, kDstBitmap | kDssDisabled));
  EXPECT_EQ(GetPixel(dc, 2, 3), GetSysColor(16));
  EXPECT_EQ(GetPixel(dc, 3, 4), GetSysColor(20));
  // This lies under a white pixel of the mask, so the black background remains.
  EXPECT_EQ(GetPixel(dc, 2, 2), 0u);
  EXPECT_FALSE(DrawState(dc, 0, mask, 0, 2, 2, 0, 0, 1));  // text is not drawn this way
  DeleteObject(mask);
  Release(dc, bm);
}

TEST_F(Gdi, BmpFilesOfEveryDepthDecode) {
  const std::string pal2 = Quad(0, 0, 0) + Quad(255, 255, 255);
  // Sixteen entries, of which the first two have a colour; the other 56 bytes are zero.
  const std::string pal16 = Quad(10, 0, 0) + Quad(20, 0, 0) + std::string(14 * 4, '\0');
  const std::string pal256 = Quad(1, 2, 3) + Quad(4, 5, 6) + Quad(7, 8, 9);
  struct Case {
    std::string file;
    ColorRef left, right;  // the top row's two pixels
  };
  // Small pixels are packed from the high bits down: 0x40 is 0 then 1, and 0x10 is index 1 then 0.
  // True-colour bytes come blue first, so 01 02 03 reads as Rgb(3, 2, 1). Each row is padded to
  // four bytes.
  for (const Case& c : std::vector<Case>{
           {Bmp(2, 1, 1, pal2, std::string("\x40\0\0\0", 4)), 0, 0xFFFFFF},
           {Bmp(2, 1, 4, pal16, std::string("\x10\0\0\0", 4)), Rgb(20, 0, 0), Rgb(10, 0, 0)},
           {Bmp(2, 1, 8, pal256, std::string("\x02\x01\0\0", 4)), Rgb(7, 8, 9), Rgb(4, 5, 6)},
           {Bmp(2, 1, 24, "", std::string("\x01\x02\x03\x04\x05\x06\0\0", 8)), Rgb(3, 2, 1), Rgb(6, 5, 4)},
           {Bmp(2, 1, 32, "", std::string("\x01\x02\x03\0\x04\x05\x06\0", 8)), Rgb(3, 2, 1), Rgb(6, 5, 4)},
           // Two rows, top-down: the first row in the file is the top.
           {Bmp(1, -2, 24, "", std::string("\x09\x09\x09\0\x01\x01\x01\0", 8)), Rgb(9, 9, 9), Rgb(9, 9, 9)},
       }) {
    const auto img = DecodeBmp(c.file);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->At(0, 0), c.left);
    // The top-down image is one pixel wide, so its left pixel is compared twice.
    EXPECT_EQ(img->width > 1 ? img->At(1, 0) : img->At(0, 0), c.right);
  }
  // A palette index past the palette reads black.
  const auto img = DecodeBmp(Bmp(1, 1, 8, pal256, std::string("\x09\0\0\0", 4)));
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->At(0, 0), 0u);
}

TEST_F(Gdi, MalformedBmpFilesAreRefused) {
  // A row of two 24-bit pixels is 6 bytes, padded to 8, so two rows take 16.
  const std::string good = Bmp(2, 2, 24, "", std::string(16, '\x7f'));
  // The sizes in the header must be checked against the data before use. The last entry claims
  // 100000 rows of 300000 bytes, 30,000,000,000 in all, which does not fit in 32 bits.
  std::vector<std::string> bad = {
      "",
      "BM",
      "XY" + good.substr(2),
      good.substr(0, good.size() - 1),     // truncated rows
      Bmp(0, 2, 24, "", ""),                // no width
      Bmp(2, 2, 16, "", std::string(16, 0)),  // a depth not read
      Bmp(2, 2, 8, "", std::string(8, 0), 1),  // RLE
      Bmp(100000, 100000, 24, "", ""),      // far past the data
  };
  std::string wrong_header = good;
  // Byte 14 is the low byte of the info header's size, so the header now claims 20 bytes where it
  // had 40.
  wrong_header[14] = 20;
  bad.push_back(wrong_header);
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(DecodeBmp(bad[i]).has_value()) << i;
  // Every prefix of a good file is refused and none crashes.
  for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(DecodeBmp(good.substr(0, n)).has_value()) << n;
  // The undamaged file decodes, so the refusals above come from the damage done to it.
  EXPECT_TRUE(DecodeBmp(good).has_value());
}

TEST_F(Gdi, LoadImageReadsFilesAndPngSavesThem) {
  rt::testing::TempFolder folder("rt_gdi");
  // The files are named by host paths outside the drives, which have to be allowed before
  // LoadImage can reach them.
  folder.AllowHostAccess();
  const auto dir = folder.path();
  const std::string bmp = (dir / "a.bmp").string();
  std::ofstream(bmp, std::ios::binary) << Bmp(2, 1, 24, "", std::string("\x00\x00\xff\xff\xff\xff\0\0", 8));
  EXPECT_EQ(LoadImage(0, bmp, kImageBitmap, 0, 0, 0), 0u);  // only from files
  // Other image types are refused even when loading from a file.
  EXPECT_EQ(LoadImage(0, bmp, 1, 0, 0, kLrLoadFromFile), 0u);
  EXPECT_EQ(LoadImage(0, (dir / "none.bmp").string(), kImageBitmap, 0, 0, kLrLoadFromFile), 0u);
  ASSERT_EQ(::mkfifo((dir / "pipe.bmp").c_str(), 0600), 0);  // refused, never waited on
  EXPECT_EQ(LoadImage(0, (dir / "pipe.bmp").string(), kImageBitmap, 0, 0, kLrLoadFromFile), 0u);
  const Handle h = LoadImage(0, bmp, kImageBitmap, 0, 0, kLrLoadFromFile);
  ASSERT_NE(h, 0u);
  // The pointer leads into the object behind the handle, so it is used only before DeleteObject
  // below.
  const Bitmap* b = HandleTable::Get().Find<Bitmap>(h);
  EXPECT_EQ(b->Get(0, 0), Rgb(255, 0, 0));
  EXPECT_EQ(b->Get(1, 0), 0xFFFFFFu);
  // A width and height other than 0 set the size of the result, here 4 x 2 from a picture of 2 x
  // 1, while zeros above kept the file's own.
  const Handle mono = LoadImage(0, bmp, kImageBitmap, 4, 2, kLrLoadFromFile | kLrMonochrome);
  EXPECT_TRUE(HandleTable::Get().Find<Bitmap>(mono)->mono());
  EXPECT_EQ(HandleTable::Get().Find<Bitmap>(mono)->width(), 4);
  const auto png = dir / "a.png";
  ASSERT_TRUE(SavePng(*b, png));
  std::ifstream in(png, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  // These are the eight bytes with which every PNG file begins.
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
  // Saving does not make the missing folders.
  EXPECT_FALSE(SavePng(*b, dir / "no" / "such" / "x.png"));
  // A link where the picture goes is not followed.
  std::ofstream(dir / "target.txt") << "keep";
  std::filesystem::create_symlink(dir / "target.txt", dir / "link.png");
  EXPECT_FALSE(SavePng(*b, dir / "link.png"));
  std::ifstream target(dir / "target.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), std::istreambuf_iterator<char>()), "keep");
  DeleteObject(h);
  DeleteObject(mono);
}

}  // namespace
}  // namespace rt::win32
