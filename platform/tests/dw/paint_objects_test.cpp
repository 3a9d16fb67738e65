// The looks of band objects on an image: property expressions per row,
// the page layers, radio buttons and bitmaps.
#include <gtest/gtest.h>

#include <string>

#include "dw/engine.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"
#include "dw/paint/painter.h"
#include "dw/layout/units.h"
#include "testing/grid.h"
#include "tests/dw/layout_fixture.h"
#include "tests/dw/paint_fixture.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"

namespace rt::dw {
namespace {

using paint::Box;
using paint::Picture;

// Pixels hold red in the low byte, the order the colour properties use, so 255 in a source
// compares as 0x0000FF (red) and 16711680 as 0xFF0000 (blue). White is the same in either order.
constexpr uint32_t kWhite = 0xFFFFFF;

using testing::At;
using testing::Whole;

// Pixels of the box in `color`.
int Count(const Picture& p, const Box& box, uint32_t color) {
  // The right and bottom edges are exclusive, so a box of 20 x 20 gives at most 400. At does no
  // range check: a box has to lie inside the picture, since an x past the width would read a pixel
  // of the next row.
  int n = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) n += At(p, x, y) == color;
  }
  return n;
}

// Pixels of the box darker than mid-grey in every channel.
int Dark(const Picture& p, const Box& box) {
  // Pure red, green or blue doesn't count, as one channel is then 255. The top channel is compared
  // without a mask, so a pixel with bits set above the low 24 wouldn't count either.
  int n = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      const uint32_t c = At(p, x, y);
      n += (c & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && (c >> 16) < 128;
    }
  }
  return n;
}

// A detail band of 20 and an empty text that makes the picture 200 wide.
std::string Grid(const std::string& objects, const std::string& detail = "") {
  // With no header and one pixel per unit, row r covers y from 20 * (r - 1) to 20 * r - 1; the
  // tests pick their sample points by this. `detail` lands inside the detail clause, `objects`
  // after the table as whole clauses. The only column is a, so id=1 is the one id that names a
  // column.
  return "release 9;\ndatawindow(units=1 )\ndetail(height=20 " + detail +
         " )\ntable(column=(type=char(10) name=a dbname=\"a\" values=\"Yes\tY/No\tN/\" ) )\n"
         "text(band=detail name=wide text=\"\" x=\"0\" y=\"0\" width=\"200\" height=\"20\" )\n" +
         objects;
}

// In a property value the part before ~t is the plain value and the part after it the expression,
// worked out for the row being drawn.
TEST(GridObjects, PropertyExpressionsAreEvaluatedPerRow) {
  auto e = ::rt::testing::MakeEngine(Grid(
      "rectangle(band=detail name=r x=\"0\" y=\"0\" width=\"20\" height=\"20\" pen.style=\"5\" "
      "brush.color=\"255~tif(a = 'Y', 65280, 255)\" visible=\"1~tif(getrow() = 3, 0, 1)\" )\n",
      "color=\"16777215~tif(mod(getrow(), 2) = 0, 16711680, 16777215)\""));
  // Three rows make the picture 60 high; without them the reads at y 30 and 50 would fall outside
  // it, hence the ASSERT.
  ASSERT_GT(e->ImportString("Y\nN\nY\n"), 0);
  const Picture p = Whole(*e);
  // The rectangle green for Y, red else, hidden on row 3; the band blue on even rows.
  EXPECT_EQ(At(p, 10, 10), 0x00FF00u);
  EXPECT_EQ(At(p, 10, 30), 0x0000FFu);
  EXPECT_EQ(At(p, 10, 50), kWhite);
  // x 30 lies past the rectangle's 20, so the band itself shows: mod(2, 2) is 0, which picks
  // 16711680.
  EXPECT_EQ(At(p, 30, 30), 0xFF0000u);
  EXPECT_EQ(At(p, 30, 50), kWhite);
}

// The objects overlap in steps: under covers x 0 to 39, own 10 to 29, over 20 to 24. Own stands
// first in the source yet has to end up between the other two, so the band decides the drawing
// order and not the place in the source.
TEST(GridObjects, BackgroundLayerLiesUnderTheBandsAndForegroundOver) {
  auto e = ::rt::testing::MakeEngine(Grid(
      "rectangle(band=detail name=own x=\"10\" y=\"0\" width=\"20\" height=\"20\" pen.style=\"5\" brush.color=\"255\" )\n"
      "rectangle(band=background layer=1 name=under x=\"0\" y=\"0\" width=\"40\" height=\"60\" pen.style=\"5\" "
      "brush.color=\"65280\" )\n"
      "rectangle(band=foreground layer=2 name=over x=\"20\" y=\"0\" width=\"5\" height=\"60\" pen.style=\"5\" "
      "brush.color=\"16711680\" )\n",
      "color=\"16777215\""));
  ASSERT_GT(e->ImportString("Y\nN\nY\n"), 0);
  const Picture p = Whole(*e);
  EXPECT_EQ(At(p, 5, 30), 0x00FF00u);   // the layer over the band's colour
  EXPECT_EQ(At(p, 15, 30), 0x0000FFu);  // the band's object over the layer
  EXPECT_EQ(At(p, 22, 30), 0xFF0000u);  // the foreground over both
  EXPECT_EQ(At(p, 45, 30), kWhite);
}

TEST(GridObjects, RadioButtonsFillTheChosenOne) {
  auto e = ::rt::testing::MakeEngine(
      Grid("column(band=detail id=1 name=a x=\"0\" y=\"0\" width=\"160\" height=\"20\" radiobuttons.columns=2 )\n"));
  // The third row is empty, a value that matches neither Y nor N, so no button of that row is
  // chosen.
  ASSERT_GT(e->ImportString("Y\nN\n\n"), 0);
  const Picture p = Whole(*e);
  // Circles of 12 at x 0 and 80, centred in a line of 15 from each row's top.
  struct Case {
    int row;
    bool yes, no;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.row);
    // A circle of 12 in a line of 15 leaves 3, halved to 1 above it: row 2 starts at 20 and its
    // circles at 21.
    const int top = 20 * (c.row - 1) + 1;
    // The 4 x 4 box is the middle of the circle, clear of its outline. More than 8 dark pixels of
    // 16 means filled, which leaves room for soft edges.
    EXPECT_EQ(Dark(p, Box{4, top + 4, 4, 4}) > 8, c.yes);
    EXPECT_EQ(Dark(p, Box{84, top + 4, 4, 4}) > 8, c.no);
    EXPECT_GT(Dark(p, Box{0, top, 12, 12}), 20);  // each circle drawn
    EXPECT_GT(Dark(p, Box{80, top, 12, 12}), 20);
    EXPECT_GT(Dark(p, Box{16, top, 40, 14}), 20);  // and its text
    EXPECT_GT(Dark(p, Box{96, top, 40, 14}), 20);
  }
}

TEST(GridObjects, BitmapsFillTheirBoxAndMissingOnesDrawNothing) {
  ::rt::testing::TempFolder folder("bitmap");
  // Drive C stands for the subfolder c, so the file written as c/pic.bmp is the one the source
  // names C:\pic.bmp.
  folder.MapDrive('C', "c");
  // A 2 x 1 BMP of 24 bits, red then blue, rows padded to 4 bytes.
  std::string bmp = "BM";
  // Appends the low `bytes` bytes of v, lowest first, as BMP headers store numbers: le(62, 4) adds
  // 3E 00 00 00.
  const auto le = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // The size of 62 is 14 bytes of file header, 40 of picture header and 8 of pixels, which
  // therefore start at 54. Two pixels of 3 bytes make 6, padded to 8.
  le(62, 4), le(0, 4), le(54, 4), le(40, 4), le(2, 4), le(1, 4), le(1, 2), le(24, 2), le(0, 4), le(8, 4);
  le(0, 4), le(0, 4), le(0, 4), le(0, 4);
  // The length is given because the data starts with a zero byte, where a plain literal would end.
  // BMP stores blue first, so 00 00 FF is red.
  bmp += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);
  folder.Write("c/pic.bmp", bmp);
  auto e = ::rt::testing::MakeEngine(
      Grid("bitmap(band=detail name=p x=\"0\" y=\"0\" width=\"40\" height=\"20\" filename=\"C:\\pic.bmp\" )\n"
           "bitmap(band=detail name=q x=\"50\" y=\"0\" width=\"40\" height=\"20\" filename=\"C:\\none.bmp\" )\n"
           "bitmap(band=detail name=bad x=\"100\" y=\"0\" width=\"40\" height=\"20\" filename=\"C:\\bad|name\" )\n"));
  ASSERT_GT(e->ImportString("Y\n"), 0);
  const Picture p = Whole(*e);
  // Each source pixel is stretched to 20 x 20. The exact 400 also demands a hard seam: blended
  // colours at x 20 would lower the count.
  EXPECT_EQ(Count(p, Box{0, 0, 20, 20}, 0x0000FF), 400);
  EXPECT_EQ(Count(p, Box{20, 0, 20, 20}, 0xFF0000), 400);
  // One box spans both remaining bitmaps and the gap between them, x 50 to 139: 90 * 20 is 1800.
  EXPECT_EQ(Count(p, Box{50, 0, 90, 20}, kWhite), 1800);
}

TEST(GridObjects, AnEmptyGridShowsTheHeaderObjectsThatNeedNoRow) {
  auto e = ::rt::testing::MakeEngine(
      "release 9;\ndatawindow(units=1 )\nheader(height=20 )\ndetail(height=20 )\n"
      "table(column=(type=char(10) name=a dbname=\"a\" ) )\n"
      "text(band=header name=t text=\"WWWW\" x=\"0\" y=\"0\" width=\"60\" height=\"20\" )\n"
      "line(band=header name=l x1=\"70\" y1=\"10\" x2=\"130\" y2=\"10\" pen.width=\"3\" )\n"
      "column(band=header id=1 name=a x=\"140\" y=\"0\" width=\"60\" height=\"20\" border=\"2\" )\n");
  // The shown area is given in the owner's units, so 200 x 40 pixels are converted from unit 1 to
  // unit 0. The height is the header's 20 plus one detail row's 20.
  testing::ShownOwner owner(static_cast<int>(layout::Convert(200, 1, 0, layout::Axis::kX)),
                            static_cast<int>(layout::Convert(40, 1, 0, layout::Axis::kY)));
  e->SetEvents(&owner);
  paint::ImagePainter painter;
  paint::PaintVisible(*e, painter);
  const Picture p = painter.Pixels();
  ASSERT_EQ(p.width, 200);
  EXPECT_GT(Dark(p, Box{0, 0, 60, 20}), 20);
  EXPECT_GT(Dark(p, Box{70, 8, 60, 5}), 100);
  // Zero dark pixels means that the column's border is left out along with its text.
  EXPECT_EQ(Dark(p, Box{140, 0, 60, 20}), 0);  // a column has no row to show
}

// Counts what reaches the painter.
class CountingPainter : public paint::Painter {
 public:
  void BeginPage(int, int) override { ++pages; }
  void Text(const Box&, std::string_view, const paint::TextStyle&) override { ++calls; }
  void Line(int, int, int, int, const paint::Pen&) override { ++calls; }
  void Rectangle(const Box&, const paint::Pen&, const paint::Brush&) override { ++calls; }
  void RoundRectangle(const Box&, int, int, const paint::Pen&, const paint::Brush&) override { ++calls; }
  void Ellipse(const Box&, const paint::Pen&, const paint::Brush&) override { ++calls; }
  void Image(const Box&, const Picture&) override { ++calls; }
  // Depth is pushes less pops, so it's back at 0 after a painting that undid each clip it set.
  void PushClip(const Box&) override { ++depth; }
  void PopClip() override { --depth; }
  int pages = 0, calls = 0, depth = 0;
};

TEST(GridObjects, HostileLooksAreDrawnOrSkippedNeverFollowed) {
  // Among these are numbers too big for 32 bits, sums that are (1073741824 + 1073741824 is
  // 2147483648, one more than a signed 32-bit int holds), negative sizes, expressions that don't
  // parse or divide by zero, and names of columns, bands and data objects that don't exist.
  const char* const objects[] = {
      "text(band=detail name=t text=\"x\" x=\"99999999999\" y=\"-5\" width=\"-3\" height=\"20\" )",
      "text(band=detail name=t text=\"x\" x=\"1073741824\" y=\"1073741824\" width=\"1073741824\" height=\"1073741824\" )",
      "text(band=detail name=t text=\"x\" x=\"0\" y=\"0\" width=\"50\" height=\"20\" font.height=\"-1000\" "
      "font.weight=\"99999\" color=\"-1\" background.mode=\"0\" background.color=\"99999999999999999999\" )",
      "text(band=detail name=t text=\"x~tbad((\" color=\"0~tnosuch(1)\" x=\"0~t1/0\" y=\"0\" width=\"50\" height=\"20\" )",
      "line(band=detail name=l x1=\"0\" y1=\"0\" x2=\"1048576\" y2=\"1048576\" pen.width=\"10000\" pen.style=\"9\" )",
      "ellipse(band=detail name=e x=\"0\" y=\"0\" width=\"40\" height=\"20\" brush.hatch=\"-1\" pen.color=\"x\" )",
      "roundrectangle(band=detail name=r x=\"0\" y=\"0\" width=\"40\" height=\"20\" ellipsewidth=\"99999999\" )",
      "column(band=detail id=99 name=nosuch x=\"0\" y=\"0\" width=\"40\" height=\"20\" radiobuttons.columns=\"0\" )",
      "column(band=detail id=1 name=a x=\"0\" y=\"0\" width=\"40\" height=\"20\" dddw.name=\"d_nosuch\" )",
      "column(band=detail id=1 name=a x=\"0\" y=\"0\" width=\"1\" height=\"1\" radiobuttons.columns=\"1000\" )",
      "column(band=detail id=1 name=a x=\"0\" y=\"0\" width=\"40\" height=\"20\" editmask.mask=\"!!!\" format=\"[nonsense\" )",
      "compute(band=detail name=c expression=\"1/0\" format=\"#,##0.00;(#);\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" )",
      "bitmap(band=detail name=b filename=\"../../../etc/passwd\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" )",
      "report(band=detail name=rpt dataobject=\"d_nosuch\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" )",
      "graph(band=detail name=g x=\"0\" y=\"0\" width=\"40\" height=\"20\" )",
      "text(band=nosuch name=t text=\"x\" layer=\"7\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" )",
  };
  for (const char* object : objects) {
    SCOPED_TRACE(object);
    auto e = ::rt::testing::MakeEngine(Grid(std::string(object) + "\n", "color=\"1e9\""));
    ASSERT_GT(e->ImportString("Y\nN\n"), 0);
    CountingPainter counting;
    // Two rows fit on one page, so a wild position or size must not add pages.
    EXPECT_EQ(paint::PaintPages(*e, counting), 1);
    // Checked after each painting, as the same painter goes on counting into the next one.
    EXPECT_EQ(counting.depth, 0);
    paint::PaintWhole(*e, counting);
    EXPECT_EQ(counting.depth, 0);
    paint::ImagePainter image;
    paint::PaintWhole(*e, image);
    EXPECT_GT(image.Pixels().width, 0);
    paint::PdfPainter pdf;
    paint::PaintPages(*e, pdf);
    std::string bytes;
    // Finish comes after the pages are painted and has to succeed even when an object was skipped.
    EXPECT_TRUE(pdf.Finish(&bytes));
  }
}

}  // namespace
}  // namespace rt::dw
