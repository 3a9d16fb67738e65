/*
 * Checks what a layout answers about its presentation style, bands and units, and how lengths
 * convert between unit codes. The first two tests build an engine from source text and read it
 * back through Describe. The last calls the conversion functions directly and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "dw/layout/units.h"
#include "tests/dw/layout_fixture.h"

namespace rt::dw {
namespace {

TEST(Presentation, ProcessingByStyle) {
  const std::string table = "table(column=(type=long name=v dbname=\"v\" ) )\n";
  struct Case {
    const char* source;  // before the table
    const char* after;   // after the table
    const char* processing;
  };
  // A written processing value is answered as it stands. Without one the other properties decide:
  // grid.lines gives 1 even when set to 0, while rows_per_detail=3 leaves the answer at 0.
  const Case cases[] = {
      {"datawindow(units=0 processing=1 )", "", "1"},
      {"datawindow(units=0 processing=0 )", "", "0"},
      {"datawindow(units=0 )", "column(band=detail id=1 name=v x=0 y=0 width=10 height=10 )", "0"},
      {"datawindow(units=0 rows_per_detail=3 )", "", "0"},
      {"datawindow(units=0 grid.lines=0 )", "", "1"},
      {"datawindow(units=0 label.width=100 label.height=50 )", "", "2"},
      {"datawindow(units=0 crosstab.columns=\"v\" )", "", "4"},
      {"datawindow(units=0 richtext.readonly=no )", "", "7"},
      {"datawindow(units=0 )", "report(band=detail dataobject=\"d_x\" x=0 y=0 width=10 height=10 name=r )", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto e = ::rt::testing::MakeEngine(std::string("release 9;\n") + c.source + "\n" + table + c.after + "\n");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Describe("DataWindow.Processing"), c.processing);
  }
}

TEST(Presentation, BandsAndUnits) {
  auto e = ::rt::testing::MakeEngine(
      "release 9;\ndatawindow(processing=0 )\ntable(column=(type=long name=v dbname=\"v\" ) )\n"
      "group(level=2 header.height=4 trailer.height=4 by=(\"v\" ) )\ngroup(level=1 header.height=4 trailer.height=4 by=(\"v\" ) )\n");
  ASSERT_NE(e, nullptr);
  // The source declares group 2 before group 1, yet the group bands come out by level.
  EXPECT_EQ(e->Describe("DataWindow.Bands"), "header\tdetail\tsummary\tfooter\theader.1\ttrailer.1\theader.2\ttrailer.2");
  EXPECT_EQ(e->Describe("DataWindow.Units"), "0");
  EXPECT_EQ(e->Modify("DataWindow.Units=3"), "");
  EXPECT_EQ(e->Describe("DataWindow.Units"), "3");
}

TEST(Presentation, UnitConversions) {
  using layout::Axis;
  using layout::Convert;
  struct Case {
    double length;
    int from, to;
    Axis axis;
    long expected;
  };
  // 1000 in code 2 is 96 in code 1 and 2540 in code 3. Code 0 depends on the axis: 32 across is 7
  // in code 1, 64 down is 16. No step between is rounded: 439 across is about 96.03 in code 1 and
  // so 2541 in code 3, where 96 would give 2540. The huge 1e300 gives 0.
  const Case cases[] = {
      {1000, 2, 1, Axis::kX, 96},   {1000, 2, 1, Axis::kY, 96},  {2540, 3, 1, Axis::kY, 96},
      {1000, 2, 3, Axis::kX, 2540}, {96, 1, 2, Axis::kY, 1000},  {96, 1, 3, Axis::kX, 2540},
      {96, 1, 0, Axis::kX, 439},    {100, 1, 0, Axis::kY, 400},  {32, 0, 1, Axis::kX, 7},
      {64, 0, 1, Axis::kY, 16},     {384, 0, 2, Axis::kY, 1000}, {439, 0, 3, Axis::kX, 2541},
      {-10, 1, 1, Axis::kX, -10},   {1e300, 2, 0, Axis::kX, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.length, c.from, c.to, c.axis), c.expected) << c.length << " " << c.from << "->" << c.to;
  }
  EXPECT_EQ(layout::UnitsCode("2"), 2);
  EXPECT_EQ(layout::UnitsCode("9"), 0);
  EXPECT_EQ(layout::UnitsCode(" 1"), 0);
}

}  // namespace
}  // namespace rt::dw
