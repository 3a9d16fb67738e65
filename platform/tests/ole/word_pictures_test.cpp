// Pictures: embedded bytes, their format by signature and their natural
// size from the header at 96 dots per inch.
#include <gtest/gtest.h>

#include "ole/picture_file.h"
#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

constexpr int kBadArgument = static_cast<int>(ErrorCode::kBadArgument);

// Keeps the low 16 bits, low byte first: 0x0300 becomes the bytes 00 03. The other byte helpers
// build on the same masking, so negative sizes cast to unsigned pass through as two's complement.
std::string Le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be16(unsigned v) { return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// The signature and the IHDR chunk up to the end of its 13 data bytes: two 4-byte sizes and 5
// more. No checksum or image data follows, so the reader must manage with the header alone.
std::string Png(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string(5, '\0');
}
std::string Gif(unsigned w, unsigned h) { return "GIF89a" + Le16(w) + Le16(h) + std::string(3, '\0'); }
// A 14-byte file header and a 40-byte info header, which together give the pixel offset of 54. The
// file size field stays 0.
std::string Bmp(int32_t w, int32_t h) {
  return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(static_cast<uint32_t>(w)) +
         Le32(static_cast<uint32_t>(h)) + std::string(28, '\0');
}
// The segment lengths count their own two bytes: 2 + 5 + 9 = 16 and 2 + 1 + 2 + 2 + 4 = 11. The
// reader has to step over the first segment to reach the frame header, where height comes before
// width.
std::string Jpeg(unsigned w, unsigned h) {
  const std::string app0 = std::string("\xFF\xE0", 2) + Be16(16) + std::string("JFIF\0", 5) + std::string(9, '\0');
  const std::string sof = std::string("\xFF\xC0", 2) + Be16(11) + '\x08' + Be16(h) + Be16(w) + std::string(4, '\0');
  return std::string("\xFF\xD8", 2) + app0 + sof + std::string("\xFF\xD9", 2);
}
// The 22-byte placeable header gives the bounds and the units per inch, and a plain 18-byte
// metafile header follows. The checksum field is left 0.
std::string PlaceableWmf(int right, int bottom, unsigned inch) {
  return std::string("\xD7\xCD\xC6\x9A", 4) + Le16(0) + Le16(0) + Le16(0) + Le16(static_cast<unsigned>(right)) +
         Le16(static_cast<unsigned>(bottom)) + Le16(inch) + Le32(0) + Le16(0) + Le16(1) + Le16(9) + Le16(0x300) +
         std::string(12, '\0');
}
// Without a placeable header the size has to come from a record. This one is 5 words long and
// holds height before width; a 3-word record ends the file.
std::string StandardWmf(int w, int h) {
  return Le16(1) + Le16(9) + Le16(0x300) + std::string(12, '\0') + Le32(5) + Le16(0x020C) +
         Le16(static_cast<unsigned>(h)) + Le16(static_cast<unsigned>(w)) + Le32(3) + Le16(0);
}

TEST(PictureFile, FormatAndNaturalSizeFromTheHeader) {
  struct Case {
    std::string bytes;
    const char* format;
    double width, height;
  };
  // Pixels become points by 72/96, so 96 x 48 gives 72 x 36. The bitmap's negative height counts
  // by its magnitude: 32 gives 24. The placeable metafile uses its own scale, 1440 units at 1440
  // per inch being one inch or 72 points, while the plain one is taken as pixels.
  const Case cases[] = {
      {Png(96, 48), "png", 72, 36},
      {Gif(40, 20), "gif", 30, 15},
      {Bmp(16, -32), "bmp", 12, 24},
      {Jpeg(200, 100), "jpeg", 150, 75},
      {PlaceableWmf(1440, 720, 1440), "wmf", 72, 36},
      {StandardWmf(192, 96), "wmf", 144, 72},
  };
  for (const Case& c : cases) {
    std::optional<PictureFile> p = ReadPicture(c.bytes);
    ASSERT_TRUE(p) << c.format;
    EXPECT_EQ(p->format, c.format);
    EXPECT_DOUBLE_EQ(p->width, c.width) << c.format;
    EXPECT_DOUBLE_EQ(p->height, c.height) << c.format;
    EXPECT_EQ(p->bytes, c.bytes);
  }
}

TEST(PictureFile, UnknownOrCutFilesAreNoPictures) {
  // The cuts fall before the height is complete: the PNG ends after its width, the GIF too, and
  // the bitmap inside its width. One JPEG segment has length 1, less than its own length field,
  // and the other reaches scan data with no frame header before it. Zero units per inch leave no
  // scale to divide by.
  const std::string cases[] = {
      "",
      "plain text",
      Png(1, 1).substr(0, 20),
      Gif(1, 1).substr(0, 8),
      Bmp(1, 1).substr(0, 20),
      std::string("\xFF\xD8\xFF\xE0\x00\x01", 6),
      std::string("\xFF\xD8\xFF\xDA\x00\x04\x00\x00", 8),
      PlaceableWmf(1, 1, 0),
  };
  // The size identifies a failing case, since the bytes themselves are mostly unprintable.
  for (const std::string& c : cases) EXPECT_FALSE(ReadPicture(c)) << c.size();
}

TEST_F(WordTest, PicturesAreEmbedded) {
  Invoke("documents.add");
  Set("activedocument.pagesetup.topmargin", 0);
  Set("activedocument.pagesetup.leftmargin", 5);
  folder_.Write("c/pics/logo.png", Png(96, 48));
  // At 768 units per inch, 960 x 480 is 1.25 x 0.625 inches, or 90 x 45 points.
  folder_.Write("c/temp.wmf", PlaceableWmf(960, 480, 96 * 8));
  // The path differs from the written file in case and still finds it.
  Invoke("activedocument.shapes.addpicture", {"C:\\PICS\\LOGO.PNG", false, true, 10, 20, 30, 40});
  Invoke("activedocument.shapes.addpicture", {"c:\\temp.wmf", false, true});
  // A position without a size is accepted, and the picture takes its natural 72 x 36 points.
  Invoke("activedocument.shapes.addpicture", {"C:\\pics\\logo.png", true, true, Dec("1.5"), 2});
  ASSERT_EQ(Doc().shapes.size(), 3u);
  const word::Shape& placed = Doc().shapes[0];
  EXPECT_EQ(placed.kind, word::ShapeKind::kPicture);
  EXPECT_EQ(placed.picture, Png(96, 48));
  EXPECT_EQ(placed.picture_format, "png");
  EXPECT_EQ(placed.left, 10);
  EXPECT_EQ(placed.top, 20);
  EXPECT_EQ(placed.width, 30);
  EXPECT_EQ(placed.height, 40);
  EXPECT_FALSE(placed.line.visible);
  const word::Shape& natural = Doc().shapes[1];
  EXPECT_EQ(natural.picture_format, "wmf");
  EXPECT_EQ(natural.left, 5);  // the margins' corner
  EXPECT_EQ(natural.top, 0);
  EXPECT_DOUBLE_EQ(natural.width, 90);
  EXPECT_DOUBLE_EQ(natural.height, 45);
  const word::Shape& positioned = Doc().shapes[2];
  EXPECT_EQ(positioned.left, 1.5);
  EXPECT_EQ(positioned.top, 2);
  EXPECT_EQ(positioned.width, 72);
  EXPECT_EQ(positioned.height, 36);
}

TEST_F(WordTest, PicturesThatCannotBeReadAreRefused) {
  Invoke("documents.add");
  folder_.Write("c/note.txt", "not a picture");
  folder_.Write("c/ok.gif", Gif(1, 1));
  // Beside files that are missing or no pictures, these cover a folder, a path climbing above the
  // drive's root, a network share, a false third argument, a left without a top, a width without a
  // height, text where a boolean belongs, and a null name.
  const std::vector<Any> cases[] = {
      {"C:\\missing.png", false, true},
      {"C:\\note.txt", false, true},
      {"C:\\", false, true},
      {"C:\\..\\..\\etc\\passwd", false, true},
      {"\\\\server\\share\\a.png", false, true},
      {"C:\\ok.gif", false, false},
      {"C:\\ok.gif", false, true, 1},
      {"C:\\ok.gif", false, true, 1, 2, 3},
      {"C:\\ok.gif", "no", true},
      {Any::NullOf(Type::kString), false, true},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.shapes.addpicture", args); }), kBadArgument)
        << ToString(args[0]).str() << " " << args.size();
  }
  // A refused call leaves no shape behind.
  EXPECT_TRUE(Doc().shapes.empty());
}

}  // namespace
}  // namespace rt::ole::testing
