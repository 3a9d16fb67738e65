#include <gtest/gtest.h>

#include <string>

#include "dw/layout/nup.h"
#include "tests/dw/layout_fixture.h"

namespace rt::dw {
namespace {

using testing::ShownOwner;

// Pixels; a view 400 layout units high is 100 pixels: header 20 and four rows of 20.
constexpr const char* kTen = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=long name=v dbname="v" ) )
text(band=header name=v_t text="V" x=10 y=0 width=50 height=20 )
column(band=detail id=1 name=v x=10 y=2 width=50 height=16 )
)src";

std::unique_ptr<Engine> MakeTen() {
  auto e = ::rt::testing::MakeEngine(kTen);
  EXPECT_NE(e, nullptr);
  EXPECT_EQ(e->ImportString("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"), 10);
  return e;
}

std::string OnPage(Engine& e) {
  return e.Describe("DataWindow.FirstRowOnPage") + " " + e.Describe("DataWindow.LastRowOnPage");
}

TEST(VisibleGrid, RowsShownAfterEachScroll) {
  auto e = MakeTen();
  ShownOwner owner(800, 400);
  e->SetEvents(&owner);
  EXPECT_EQ(OnPage(*e), "1 4");
  enum Op { kToRow, kNextPage, kPriorPage, kNextRow, kPriorRow };
  struct Step {
    Op op;
    int64_t row;
    int64_t returned;
    const char* shown;
    int64_t current;
  };
  const Step steps[] = {
      {kToRow, 3, 1, "1 4", 3},        // already shown: no move
      {kToRow, 6, 1, "6 9", 6},        // to the top
      {kToRow, 10, 1, "7 10", 10},     // the top stops where the rest fits
      {kPriorPage, 0, 3, "3 6", 3},    // the page above ends just above row 7
      {kNextPage, 0, 7, "7 10", 7},    // row 7 was the first not shown
      {kNextPage, 0, 7, "7 10", 7},    // nothing further
      {kPriorRow, 0, 6, "6 9", 6},
      {kNextRow, 0, 7, "7 10", 7},
      {kToRow, 0, 1, "1 4", 1},        // before the first row: the first
      {kToRow, 99, 1, "7 10", 10},     // past the last: the last
      {kPriorPage, 0, 3, "3 6", 3},
      {kPriorPage, 0, 1, "1 4", 1},
      {kPriorRow, 0, 1, "1 4", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.op) + " " + std::to_string(s.row));
    int64_t got = 0;
    switch (s.op) {
      case kToRow: got = e->ScrollToRow(s.row); break;
      case kNextPage: got = e->ScrollNextPage(); break;
      case kPriorPage: got = e->ScrollPriorPage(); break;
      case kNextRow: got = e->ScrollNextRow(); break;
      case kPriorRow: got = e->ScrollPriorRow(); break;
    }
    EXPECT_EQ(got, s.returned);
    EXPECT_EQ(OnPage(*e), s.shown);
    EXPECT_EQ(e->GetRow(), s.current);
  }
  e->SetEvents(nullptr);
}

TEST(VisibleGrid, PartlyShownRowsAndOwnersNeverShown) {
  auto e = MakeTen();
  ShownOwner owner(800, 360);  // 90 pixels: three rows and half a row
  e->SetEvents(&owner);
  EXPECT_EQ(OnPage(*e), "1 3");
  EXPECT_EQ(e->ScrollNextPage(), 4);
  EXPECT_EQ(OnPage(*e), "4 6");
  ShownOwner tiny(800, 60);  // 15 pixels: not even the header
  e->SetEvents(&tiny);
  EXPECT_EQ(OnPage(*e), "4 4");
  e->SetEvents(nullptr);
  // A data store: the current row moves, nothing is shown.
  EXPECT_EQ(e->ScrollToRow(5), 1);
  EXPECT_EQ(e->GetRow(), 5);
  EXPECT_EQ(OnPage(*e), "0 0");
  EXPECT_EQ(e->ScrollNextPage(), 0);
}

TEST(HitTest, ObjectEdgesAndBands) {
  auto e = MakeTen();
  ShownOwner owner(800, 400);
  e->SetEvents(&owner);
  struct Case {
    long x, y;
    const char* object;
    const char* band;
  };
  const Case cases[] = {
      {10, 22, "v\t1", "detail\t1"},  // the object's top left corner
      {59, 37, "v\t1", "detail\t1"},  // its last pixel
      {60, 22, "", "detail\t1"},      // right edge: outside
      {9, 22, "", "detail\t1"},
      {10, 21, "", "detail\t1"},
      {10, 38, "", "detail\t1"},      // bottom edge: outside
      {10, 42, "v\t2", "detail\t2"},
      {10, 0, "v_t\t1", "header\t1"},
      {10, 99, "", "detail\t4"},
      {10, 100, "", ""},              // below the view
      {-1, 22, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(e->ObjectAt(c.x, c.y), c.object);
    EXPECT_EQ(e->BandAt(c.x, c.y), c.band);
  }
  EXPECT_EQ(e->ScrollToRow(6), 1);
  EXPECT_EQ(e->ObjectAt(10, 22), "v\t6");
  EXPECT_EQ(e->BandAt(10, 5), "header\t6");
  e->SetEvents(nullptr);
  EXPECT_EQ(e->BandAt(10, 22), "");  // never shown
}

// Page layers stand on the shown area: the foreground over the band's
// objects, the background under them.
TEST(HitTest, ForegroundAndBackgroundLayers) {
  const std::string source = std::string(kTen) +
                             "text(band=detail name=stamp text=\"S\" x=0 y=30 width=40 height=20 layer=2 )\n"
                             "text(band=header name=wash text=\"W\" x=0 y=60 width=200 height=20 layer=1 )\n";
  ShownOwner owner(800, 400);
  Engine e;
  ASSERT_TRUE(::rt::testing::Define(e, source, "1\n2\n3\n4\n"));
  e.SetEvents(&owner);
  struct Case {
    long x, y;
    const char* object;
  };
  const Case cases[] = {
      {20, 32, "stamp\t1"},  // over v of row 1, whichever row's band
      {39, 49, "stamp\t2"},  // its last pixel, in row 2's band
      {40, 49, "v\t2"},      // past its right edge: the band's object
      {20, 62, "v\t3"},      // the band's object over the background
      {5, 62, "wash\t3"},    // where the band has none, the background
      {199, 79, "wash\t3"},  // its last pixel
      {200, 79, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(e.ObjectAt(c.x, c.y), c.object);
  }
  e.SetEvents(nullptr);
}

TEST(HitTest, GroupBandsSummaryAndFooter) {
  auto e = testing::MakePaged("");
  ShownOwner owner(800, 4000);  // 1000 pixels: 970 between header and footer
  e->SetEvents(&owner);
  struct Case {
    long y;
    const char* band;
  };
  const Case cases[] = {{19, "header\t1"},     {20, "header.1\t1"},  {35, "detail\t1"},  {194, "detail\t8"},
                        {195, "trailer.1\t8"}, {200, "header.1\t9"}, {254, "detail\t10"}, {255, "trailer.1\t10"},
                        {260, "summary\t10"},  {290, ""},            {970, ""},          {990, "footer\t10"},
                        {1000, ""}};
  for (const Case& c : cases) EXPECT_EQ(e->BandAt(70, c.y), c.band) << c.y;
  EXPECT_EQ(e->ObjectAt(70, 36), "v\t1");
  e->SetEvents(nullptr);
}

// In print preview a point is looked up on the pages as they stand: cut
// when first asked for, and cut again after the rows changed.
TEST(HitTest, PreviewedPagesAsTheyStand) {
  auto e = testing::MakePaged("newpage=yes");
  ASSERT_EQ(e->Modify("DataWindow.Print.Preview=yes"), "");
  auto bands = [](Engine& grid) {
    std::string out;
    for (long y : {5L, 25L, 40L, 60L, 150L}) out += grid.BandAt(70, y) + "|";
    return out;
  };
  auto fresh = [&] {
    auto twin = testing::MakePaged("newpage=yes", e->Describe("DataWindow.Data"));
    EXPECT_EQ(twin->Modify("DataWindow.Print.Preview=yes"), "");
    twin->Describe("DataWindow.FirstRowOnPage");  // its pages cut first
    return bands(*twin);
  };
  const std::string first = bands(*e);
  EXPECT_EQ(first, fresh());
  EXPECT_NE(first.find("detail\t1"), std::string::npos) << first;
  // Row 1 to its own group: page 1 holds row 1 alone.
  ASSERT_EQ(e->SetItem(1, "g", Any(String("0"))), 1);
  EXPECT_EQ(bands(*e), fresh());
  EXPECT_NE(bands(*e), first);
}

TEST(NUp, RowsSideBySide) {
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 processing=0 rows_per_detail=3 )
header(height=20 )
detail(height=20 )
table(column=(type=long name=v dbname="v" ) )
column(band=detail id=1 name=v_3 x=200 y=0 width=50 height=20 )
column(band=detail id=1 name=v_1 x=0 y=0 width=50 height=20 )
column(band=detail id=1 name=v_2 x=100 y=0 width=50 height=20 )
text(band=detail name=label text="row" x=60 y=0 width=30 height=20 )
)src");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("1\n2\n3\n4\n5\n6\n7\n"), 7);
  const Definition& d = e->definition();
  EXPECT_EQ(layout::NupSlot(d, *d.FindObject("v_1")), 0);
  EXPECT_EQ(layout::NupSlot(d, *d.FindObject("v_2")), 1);
  EXPECT_EQ(layout::NupSlot(d, *d.FindObject("v_3")), 2);
  EXPECT_EQ(layout::ObjectRow(d, *d.FindObject("v_3"), 7, 7), 0);
  ShownOwner owner(800, 240);  // 60 pixels: header and two lines of three rows
  e->SetEvents(&owner);
  EXPECT_EQ(OnPage(*e), "1 6");
  struct Case {
    long x, y;
    const char* object;
    const char* band;
  };
  const Case cases[] = {
      {0, 20, "v_1\t1", "detail\t1"},  {110, 45, "v_2\t5", "detail\t5"}, {249, 59, "v_3\t6", "detail\t6"},
      {70, 45, "label\t4", "detail\t4"}, {160, 45, "", "detail\t4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(e->ObjectAt(c.x, c.y), c.object);
    EXPECT_EQ(e->BandAt(c.x, c.y), c.band);
  }
  EXPECT_EQ(e->ScrollToRow(7), 1);
  EXPECT_EQ(OnPage(*e), "4 7");
  EXPECT_EQ(e->ObjectAt(0, 40), "v_1\t7");
  EXPECT_EQ(e->ObjectAt(110, 40), "");  // the second copy has no row 8
  EXPECT_EQ(e->BandAt(110, 40), "detail\t7");
  // Printed: lines of three rows, 28 lines a page at most.
  EXPECT_EQ(e->Describe("Evaluate('page()', 7)"), "1");
  e->SetEvents(nullptr);
}

TEST(SetPosition, DrawingOrderAndBands) {
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=long name=v dbname="v" ) )
column(band=detail id=1 name=a x=0 y=0 width=50 height=20 )
text(band=detail name=b text="b" x=25 y=0 width=50 height=20 )
)src");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("1\n"), 1);
  ShownOwner owner(800, 400);
  e->SetEvents(&owner);
  EXPECT_EQ(e->ObjectAt(30, 25), "b\t1");  // drawn last, on top
  EXPECT_EQ(e->SetPosition("a", "", true), 1);
  EXPECT_EQ(e->ObjectAt(30, 25), "a\t1");
  EXPECT_EQ(e->SetPosition("a", "", false), 1);
  EXPECT_EQ(e->ObjectAt(30, 25), "b\t1");
  EXPECT_EQ(e->SetPosition("a", "nosuch", true), -1);
  EXPECT_EQ(e->SetPosition("zz", "detail", true), -1);
  EXPECT_EQ(e->SetPosition("a", "header.1", true), -1);  // no such group
  EXPECT_EQ(e->SetPosition("A", "Header", true), 1);
  EXPECT_EQ(e->Describe("a.band"), "header");
  EXPECT_EQ(e->ObjectAt(10, 5), "a\t1");
  EXPECT_EQ(e->ObjectAt(10, 25), "");
  e->SetEvents(nullptr);
}

}  // namespace
}  // namespace rt::dw
