// Grids drawn on an image: text as the text renderer draws it, edit-style
// looks, lines and shapes, colours, the visible area, and PNG files.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>

#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/layout/units.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"
#include "testing/grid.h"
#include "testing/temp_folder.h"
#include "tests/dw/layout_fixture.h"
#include "tests/dw/paint_fixture.h"
#include "ui/text_renderer.h"
#include "win32/gdi_objects.h"

namespace rt::dw {
namespace {

using paint::Box;
using paint::Picture;

// Picture pixels hold red in the lowest byte, then green, then blue: 0x0000FF is red and 0xFF0000
// is blue. White is the same in either order.
constexpr uint32_t kWhite = 0xFFFFFF;

using testing::At;
using testing::Whole;

// Pixels of the box that are not white.
int Inked(const Picture& p, const Box& box) {
  // The right and bottom edges are exclusive, so a box of width 9 at x 322 covers 322 to 330.
  int n = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) n += At(p, x, y) != kWhite;
  }
  return n;
}

// The text as the renderer draws it alone on a white picture of that size.
Picture Rendered(int width, int height, const ui::TextBox& box, const std::string& text, const ui::TextLook& look) {
  paint::ImagePainter painter;
  painter.BeginPage(width, height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // A new cairo image surface starts as zeros, which is black in RGB24. It has to be painted white
  // first, or the smoothed edges of the text would blend with the wrong background.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  ui::DrawTextBox(cr, box, text, look);
  // cairo asks for a flush before the pixel memory is read directly, since drawing may still be
  // pending.
  cairo_surface_flush(surface);
  Picture p;
  p.width = width;
  p.height = height;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The stride is in bytes and may be larger than width * 4, so the start of a row is found on
      // the byte pointer before it is read as 32-bit pixels.
      const uint32_t c = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
      // cairo keeps red in bits 16 to 23, a Picture in bits 0 to 7, so the outer two bytes change
      // places: cairo's red 0xFF0000 becomes 0x0000FF.
      p.pixels.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return p;
}

// The text of a cell must match, pixel for pixel, the same text drawn alone by the shared
// renderer. The picture has the size of the grid and the box the same position, so both are
// compared at equal coordinates.
TEST(GridPicture, TextIsDrawnAsTheRendererDrawsIt) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  ASSERT_GT(e->ImportString(testing::CarRows(3)), 0);
  const Picture grid = Whole(*e);
  struct Case {
    ui::TextBox box;
    const char* text;
    ui::FontSpec font;
  };
  // Headings from the top; row 1 from 24, row 2 from 44.
  const Case cases[] = {
      {{4, 2, 116, 18, ui::TextAlign::kLeft}, "车架号", {"宋体", -9, 700}},
      {{130, 2, 100, 18, ui::TextAlign::kCenter}, "Model 车型", {"Arial", -9, 400}},
      {{4, 25, 116, 18, ui::TextAlign::kLeft}, "VIN0001", {"Arial", -9, 400}},
      {{130, 25, 100, 18, ui::TextAlign::kLeft}, "帕萨特", {"宋体", -9, 400}},
      {{240, 45, 70, 18, ui::TextAlign::kRight}, "2,000.50", {"Arial", -9, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::TextLook look;
    look.font = c.font;
    const Picture alone = Rendered(grid.width, grid.height, c.box, c.text, look);
    const Box region{static_cast<int>(c.box.x), static_cast<int>(c.box.y), static_cast<int>(c.box.width),
                     static_cast<int>(c.box.height)};
    // Guards the comparison below: if the renderer drew nothing, two white regions would be equal
    // and the test would pass without having compared a glyph.
    EXPECT_GT(Inked(alone, region), 20);
    // Differences are counted first, so a mismatch gives one message with its size instead of one
    // for each pixel.
    int differ = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
      for (int x = region.x; x < region.x + region.width; ++x) differ += At(grid, x, y) != At(alone, x, y);
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(GridPicture, CheckBoxShowsItsStateAndText) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  // The three states of the box: on, off and null. Null is drawn like off, without a mark.
  ASSERT_GT(e->ImportString("V1\t\t\tY\nV2\t\t\tN\nV3\t\t\t\n"), 0);
  const Picture grid = Whole(*e);
  // Each row's 13-pixel box at x 320, centred in its 18 high from y 25, 45, 65.
  const int inside_expected[] = {1, 0, 0};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r + 1);
    // Header of 24, rows of 20, the column's own offset of 1, and (18 - 13) / 2 = 2 to centre the
    // box: 27, 47 and 67.
    const int top = 24 + 20 * r + 1 + 2;
    // The black outline takes in both corners, x 320 and 320 + 12 = 332. The pixel to the left at
    // 319 must still be white.
    EXPECT_EQ(At(grid, 320, top), 0u);
    EXPECT_EQ(At(grid, 332, top + 12), 0u);
    EXPECT_EQ(At(grid, 319, top), kWhite);
    // The 9 x 9 area starts two pixels in from the outline, so the frame can't be counted as a
    // mark.
    const int mark = Inked(grid, Box{322, top + 2, 9, 9});
    if (inside_expected[r]) {
      EXPECT_GT(mark, 10);
    } else {
      EXPECT_EQ(mark, 0);
    }
    EXPECT_GT(Inked(grid, Box{337, top - 2, 40, 17}), 20);  // its text
  }
}

TEST(GridPicture, LinesAndShapesTakeTheirPenAndBrush) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  ASSERT_GT(e->ImportString(testing::CarRows(2)), 0);
  const Picture grid = Whole(*e);
  // The red header line at y 22; the summary from 64 with its rectangle
  // at (4, 69) 100 x 20: a blue outline filled green.
  struct Case {
    int x, y;
    uint32_t color;
  };
  // Points on both sides of the edges. The line ends at x 379, and 380 is already white. The
  // rectangle covers x 4 to 103 and y 69 to 88, so (103, 88) is its last outline pixel, (5, 70)
  // the first one of the fill, and x 3 and 104 lie outside.
  const Case cases[] = {{0, 22, 0x0000FF}, {379, 22, 0x0000FF}, {380, 22, kWhite}, {200, 21, kWhite},
                        {200, 23, kWhite}, {4, 69, 0xFF0000},   {103, 88, 0xFF0000}, {50, 79, 0x00FF00},
                        {5, 70, 0x00FF00}, {3, 79, kWhite},     {104, 79, kWhite}};
  for (const Case& c : cases) {
    EXPECT_EQ(At(grid, c.x, c.y), c.color) << c.x << "," << c.y;
  }
}

// The rectangle starts at (3, 3), which is no multiple of 8. Lines counted from its own corner
// would fall on y 3, 11 and 19. Counted from the page they fall on 8, 16 and 24, so a horizontal
// hatch has ink at 16 and none at 12.
TEST(GridPicture, HatchesAreLinesOfTheBrushOnTheirBackground) {
  struct Case {
    const char* brush;
    uint32_t on_line, between;  // at (20, 16) and (20, 12)
  };
  // Lines every 8 pixels of the page; a transparent background shows the white page.
  const Case cases[] = {
      {"brush.hatch=\"0\" brush.color=\"255\" background.mode=\"1\"", 0x0000FF, kWhite},
      {"brush.hatch=\"0\" brush.color=\"255\" background.mode=\"0\" background.color=\"65280\"", 0x0000FF,
       0x00FF00},
      {"brush.hatch=\"2\" brush.color=\"255\" background.mode=\"1\"", kWhite, kWhite},
      {"brush.hatch=\"4\" brush.color=\"255\" background.mode=\"1\"", 0x0000FF, kWhite},
      {"brush.hatch=\"7\" brush.color=\"255\"", kWhite, kWhite},
      {"brush.hatch=\"6\" brush.color=\"255\"", 0x0000FF, 0x0000FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brush);
    auto e = ::rt::testing::MakeEngine(std::string("release 9;\ndatawindow(units=1 )\ndetail(height=40 )\n"
                                                   "table(column=(type=char(4) name=a dbname=\"a\" ) )\n"
                                                   "rectangle(band=detail name=r x=\"3\" y=\"3\" width=\"35\" "
                                                   "height=\"30\" pen.style=\"5\" ") +
                                       c.brush + " )\n");
    ASSERT_GT(e->ImportString("x\n"), 0);
    const Picture grid = Whole(*e);
    // The expected colours are those at x 21, well inside the rectangle, so its edges play no
    // part.
    EXPECT_EQ(At(grid, 21, 16), c.on_line);
    EXPECT_EQ(At(grid, 21, 12), c.between);
  }
}

TEST(GridPicture, SystemAndTransparentColoursAreMapped) {
  struct Case {
    const char* page;
    const char* band;
    uint32_t color;
  };
  // The system colours are asked for, not written out, so the expected values agree with the table
  // the runtime uses.
  const uint32_t face = win32::GetSysColor(15), highlight = win32::GetSysColor(13);
  // Where the band's colour is transparent or can't be read, as "nonsense", the page's colour
  // shows through. Otherwise the band covers the page: 255 on white gives red. 134217741 is
  // 0x08000000 + 13 and stands for system colour 13, the highlight.
  const Case cases[] = {
      {"67108864", "536870912", face},  {"1073741824", "553648127", kWhite}, {"16777215", "255", 0x0000FF},
      {"1090519039", "0", 0},          {"255", "134217741", highlight},     {"33554432", "536870912", 0},
      {"16711680", "nonsense", 0xFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.band);
    auto e = ::rt::testing::MakeEngine(std::string("release 9;\ndatawindow(units=1 color=") + c.page +
                                       " )\ndetail(height=20 color=\"" + c.band +
                                       "\" )\ntable(column=(type=char(4) name=a dbname=\"a\" ) )\n"
                                       "text(band=detail name=t text=\"\" x=\"0\" y=\"0\" width=\"30\" height=\"20\" )\n");
    ASSERT_GT(e->ImportString("x\n"), 0);
    const Picture grid = Whole(*e);
    EXPECT_EQ(At(grid, 10, 10), c.color);
  }
}

TEST(GridPicture, VisibleAreaIsTheControlScrolled) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  ASSERT_GT(e->ImportString(testing::CarRows(40)), 0);
  // 400 x 160 pixels: a header of 24, a footer of 20, six rows of body.
  testing::ShownOwner owner(static_cast<int>(layout::Convert(400, 1, 0, layout::Axis::kX)),
                            static_cast<int>(layout::Convert(160, 1, 0, layout::Axis::kY)));
  e->SetEvents(&owner);
  e->ScrollToRow(20);
  // The top row is read from the layout instead of assumed, since it depends on how far the scroll
  // had to go to bring row 20 into view. It must be past 1, or the test would not show scrolling.
  const int64_t top = e->layout().TopRow();
  ASSERT_GT(top, 1);
  paint::ImagePainter painter;
  paint::PaintVisible(*e, painter);
  const Picture shown = painter.Pixels();
  EXPECT_EQ(shown.width, 400);
  EXPECT_EQ(shown.height, 160);
  char vin[16];
  // The first row of the body must carry the VIN of the top row: were that 15, the cell at y 25
  // would read VIN0015.
  std::snprintf(vin, sizeof vin, "VIN%04d", static_cast<int>(top));
  ui::TextLook look;
  look.font = {"Arial", -9, 400};
  const ui::TextBox box{4, 25, 116, 18, ui::TextAlign::kLeft};
  const Picture alone = Rendered(400, 160, box, vin, look);
  int differ = 0;
  for (int y = 25; y < 43; ++y) {
    for (int x = 4; x < 120; ++x) differ += At(shown, x, y) != At(alone, x, y);
  }
  EXPECT_EQ(differ, 0);
  // The body gets 160 - 24 - 20 = 116 pixels, not a whole number of 20-pixel rows. The footer
  // still starts at 140, so a row that is cut off there must not cover it.
  EXPECT_GT(Inked(shown, Box{4, 142, 100, 16}), 20);  // the footer under the body
  // The owner is declared after the engine and so destroyed before it. The engine has to let go of
  // the pointer while the owner still exists.
  e->SetEvents(nullptr);
}

TEST(GridPicture, PngIsWrittenWholeOrNotAtAll) {
  ::rt::testing::TempFolder folder("paint");
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  ASSERT_GT(e->ImportString(testing::CarRows(2)), 0);
  EXPECT_TRUE(paint::WritePng(*e, folder / "cars.png"));
  // The eight bytes that begin a PNG file.
  EXPECT_EQ(folder.Read("cars.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  // A target in a folder that doesn't exist is reported as a failure, and the folder is not
  // created on the way.
  EXPECT_FALSE(paint::WritePng(*e, folder / "missing" / "cars.png"));
  EXPECT_FALSE(paint::WritePdf(*e, folder / "missing" / "cars.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  // The one entry is cars.png, so neither the good write nor the failed ones left a partial or
  // temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace rt::dw
