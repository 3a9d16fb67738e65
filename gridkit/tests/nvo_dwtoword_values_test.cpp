// The exporter's conversions and what it reads of a grid for one row,
// each called by name as the application would.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "core/decimal.h"
#include "core/error.h"
#include "dw/engine.h"
#include "testing/grid.h"
#include "ui/display.h"
#include "ui/text_measurer.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::Long;
using rt::String;

// Reaches the exporter's functions by name through the fixture's Call and turns the untyped result
// into a plain C++ value, so the tables of cases below can compare with ordinary literals.
class WordExportValues : public WordExportTest {
 protected:
  // Goes through ToWholeValue, so a case does not depend on which numeric type the function
  // returns. Tests that care about the type or about null use Call directly.
  long Number(std::string_view function, std::vector<Any> args) { return rt::ToWholeValue(Call(function, args)); }
  // Null becomes "<null>" to keep it apart from an empty text, which several cases expect as a
  // result of its own. The function must return a String, as no conversion is made here.
  std::string Text(std::string_view function, std::vector<Any> args) {
    const Any v = Call(function, args);
    return v.IsNull() ? "<null>" : v.as<String>().str();
  }
};

// The first argument is a unit code: "0" layout units, "1" pixels, "2" thousandths of an inch, "3"
// thousandths of a centimetre. At 96 pixels an inch, 1000 of "2" is 96 pixels, and 10000 of "3" is
// 10 cm or 378 pixels. Unknown and empty codes give 0 instead of an error. uf_zhuanhuan takes a
// source and a target code; equal codes return the length as it came.
TEST_F(WordExportValues, LengthsBetweenTheUnitSystems) {
  struct Case {
    const char* function;
    std::vector<Any> args;
    long expected;
  };
  const auto S = [](const char* s) { return Any(String(s)); };
  const auto N = [](long n) { return Any(Long(static_cast<int32_t>(n))); };
  // The axis matters just for layout units: 320 is 320 * 7 / 32 = 70 pixels across but 320 * 16 /
  // 64 = 80 down. Its case is ignored, and "anything" counts as down, since 80 pixels give 320.
  // The 378 pixels come back as exactly 10000, where 96 / 2.54 pixels a centimetre would give
  // about 10001, so a change of that factor shows here.
  const std::vector<Case> cases = {
      {"uf_zhuanxiangshu", {S("2"), N(1000), S("x")}, 96},
      {"uf_zhuanxiangshu", {S("3"), N(10000), S("y")}, 378},
      {"uf_zhuanxiangshu", {S("1"), N(123), S("y")}, 123},
      {"uf_zhuanxiangshu", {S("5"), N(123), S("y")}, 0},
      {"uf_zhuanxiangshu", {S(""), N(123), S("y")}, 0},
      // Layout units: 32 across and 64 down are 7 and 16 pixels.
      {"uf_zhuanxiangshu", {S("0"), N(320), S("X")}, 70},
      {"uf_zhuanxiangshu", {S("0"), N(320), S("Y")}, 80},
      {"uf_zhuan_pbunit", {S("0"), N(250), S("y")}, 250},
      {"uf_zhuan_pbunit", {S("1"), N(70), S("x")}, 320},
      {"uf_zhuan_pbunit", {S("1"), N(80), S("anything")}, 320},
      {"uf_zhuan_pbunit", {S("2"), N(1000), S("y")}, 384},
      {"uf_zhuan_pbunit", {S("9"), N(1000), S("y")}, 0},
      {"uf_zhuanhuan", {S("2"), S("1"), N(1000), S("x")}, 96},
      {"uf_zhuanhuan", {S("1"), S("2"), N(96), S("y")}, 1000},
      {"uf_zhuanhuan", {S("3"), S("1"), N(10000), S("x")}, 378},
      {"uf_zhuanhuan", {S("1"), S("3"), N(378), S("y")}, 10000},
      {"uf_zhuanhuan", {S("0"), S("1"), N(320), S("x")}, 70},
      {"uf_zhuanhuan", {S("1"), S("0"), N(16), S("y")}, 64},
      {"uf_zhuanhuan", {S("2"), S("2"), N(17), S("y")}, 17},
      {"uf_zhuanhuan", {S("4"), S("1"), N(17), S("y")}, 0},
      {"uf_zhuanhuan", {S("1"), S(""), N(17), S("y")}, 0},
  };
  for (const Case& c : cases) {
    // The length is the last argument but one in both the three-argument and the four-argument
    // calls, so this index names it for every case.
    EXPECT_EQ(Number(c.function, c.args), c.expected) << c.function << " " << ToString(c.args[0]).str() << " "
                                                       << ToString(c.args[c.args.size() - 2]).str();
  }
  // A null length stays null and does not turn into the 0 that an unknown unit gives.
  EXPECT_TRUE(Call("uf_zhuanxiangshu", {S("1"), Any(Long::Null()), S("x")}).IsNull());
}

// Red is the lowest byte, then green, then blue: 10 + 20 * 256 + 30 * 65536 = 1971210. The part
// letter may be in either case.
TEST_F(WordExportValues, TheThreePartsOfAColour) {
  struct Case {
    long color;
    const char* part;
    long expected;
  };
  // 33554432 is 2 to the 25th, above the three colour bytes, so its parts are 0. For -1 the
  // remainder by 256 keeps the sign and red is -1, while green and blue come out as 0; a version
  // masking bits would give 255 for each.
  const std::vector<Case> cases = {{1971210, "r", 10}, {1971210, "g", 20}, {1971210, "G", 20}, {1971210, "b", 30},
                                   {33554432, "r", 0}, {33554432, "g", 0}, {33554432, "b", 0},  {-1, "r", -1},
                                   {-1, "g", 0},       {-1, "b", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Number("uf_getrgb", {Any(Long(static_cast<int32_t>(c.color))), Any(String(c.part))}), c.expected)
        << c.color << " " << c.part;
  }
  // A letter that names no part is an error, unlike an unknown unit code, which gives 0.
  EXPECT_THROW(Call("uf_getrgb", {Any(Long(1)), Any(String("x"))}), rt::RuntimeError);
}

// Counts characters, not bytes: five Chinese characters before "abc" give 5. A null text counts as
// 0, so callers get a number and not a null.
TEST_F(WordExportValues, DoubleByteCharactersAreCounted) {
  EXPECT_EQ(Number("uf_cncharnum", {Any(String(""))}), 0);
  EXPECT_EQ(Number("uf_cncharnum", {Any(String::Null())}), 0);
  EXPECT_EQ(Number("uf_cncharnum", {Any(String("abc"))}), 0);
  EXPECT_EQ(Number("uf_cncharnum", {Any(String("车架号大众abc"))}), 5);
}

// One column for each type the value functions tell apart, plus a text and two computed fields.
// The status column is visible by an expression that differs between the two rows, color has a
// code table that shows 红色 for R, and the quoted field holds both kinds of quotes in its
// expression.
const char* kCells = R"src(release 9;
datawindow(units=0 processing=0 )
header(height=72 )
detail(height=80 )
summary(height=80 )
table(column=(type=char(10) name=status dbname="t.status" )
 column=(type=date name=made dbname="t.made" )
 column=(type=datetime name=sold dbname="t.sold" )
 column=(type=time name=ready dbname="t.ready" )
 column=(type=decimal(2) name=price dbname="t.price" )
 column=(type=long name=seats dbname="t.seats" )
 column=(type=int name=doors dbname="t.doors" )
 column=(type=real name=weight dbname="t.weight" )
 column=(type=ulong name=code dbname="t.code" )
 column=(type=char(10) name=color dbname="t.color" values="红色	R/白色	W/" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=status visible="1~tif(status = 'A', 1, 0)" )
column(band=detail id=2 x="9" y="8" height="64" width="200" name=made )
column(band=detail id=3 x="9" y="8" height="64" width="200" name=sold )
column(band=detail id=4 x="9" y="8" height="64" width="200" name=ready )
column(band=detail id=5 x="9" y="8" height="64" width="200" name=price )
column(band=detail id=6 x="9" y="8" height="64" width="200" name=seats )
column(band=detail id=7 x="9" y="8" height="64" width="200" name=doors )
column(band=detail id=8 x="9" y="8" height="64" width="200" name=weight )
column(band=detail id=9 x="9" y="8" height="64" width="200" name=code )
column(band=detail id=10 x="9" y="8" height="64" width="200" name=color ddlb.limit=0 ddlb.allowedit=no )
compute(band=detail expression="string(price, '0.00') + ~"'~"" x="9" y="8" height="64" width="200" name=quoted )
compute(band=summary expression="sum(price for all)" x="9" y="8" height="64" width="200" name=total )
text(band=header text="车" x="9" y="8" height="64" width="200" name=t_1 )
)src";

// Fields are separated by tabs in the order of the table's columns. The code 4000000000 does not
// fit a signed 32-bit number, so it fails if the ulong column is read as a long.
const char* kCellRows =
    "A\t2024-03-05\t2024-03-05 14:30:00\t09:05:00\t188000.5\t5\t4\t1.5\t4000000000\tR\n"
    "B\t2023-12-31\t2023-12-31 00:00:00\t23:59:59\t2\t7\t2\t2\t1\tW\n";

TEST_F(WordExportValues, EveryColumnTypeGivesItsValue) {
  ASSERT_TRUE(Grid(kCells, kCellRows));
  const Any grid(DwRef());
  struct Case {
    const char* column;
    const char* text;
  };
  // The text of a datetime is its date alone, so 14:30 is dropped. color gives the shown text and
  // not the stored R, and total is 188000.5 + 2. A text object and a name the grid does not have
  // both give an empty text.
  const std::vector<Case> cases = {{"status", "A"},          {"made", "2024/03/05"}, {"sold", "2024/03/05"},
                                   {"ready", "09:05:00"},    {"price", "188000.5"},  {"seats", "5"},
                                   {"doors", "4"},           {"weight", "1.5"},      {"code", "4000000000"},
                                   {"color", "红色"},        {"total", "188002.5"},  {"t_1", ""},
                                   {"nothing", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Text("uf_getvalue", {grid, Any(Long(1)), Any(String(c.column))}), c.text) << c.column;
  }
  // Typed: numbers as doubles, a decimal as a decimal, the drop-down's text.
  EXPECT_EQ(Call("uf_getvalue2", {grid, Any(Long(1)), Any(String("seats"))}).type(), rt::Type::kDouble);
  EXPECT_EQ(Call("uf_getvalue2", {grid, Any(Long(1)), Any(String("doors"))}).type(), rt::Type::kDouble);
  EXPECT_EQ(Call("uf_getvalue2", {grid, Any(Long(1)), Any(String("price"))}).type(), rt::Type::kDecimal);
  EXPECT_EQ(Call("uf_getvalue2", {grid, Any(Long(1)), Any(String("sold"))}).type(), rt::Type::kDateTime);
  EXPECT_EQ(Call("uf_getvalue2", {grid, Any(Long(2)), Any(String("color"))}).as<String>().str(), "白色");
  // Unset is not null: an object that carries no data gives no value at all, while a null item
  // below gives a null.
  EXPECT_TRUE(Call("uf_getvalue2", {grid, Any(Long(1)), Any(String("t_1"))}).IsUnset());
  // A null item is a null text.
  dw().SetItem(Long(2), Any(String("made")), Any(rt::Date::Null()));
  EXPECT_EQ(Text("uf_getvalue", {grid, Any(Long(2)), Any(String("made"))}), "<null>");
}

// The visible property goes in as Describe returns it, expression and quotes included, and is
// evaluated for the given row: status is "A" in row 1 and "B" in row 2, hence "1" and "0".
TEST_F(WordExportValues, VisibilityAndComputedExpressionsKeepTheirQuotes) {
  ASSERT_TRUE(Grid(kCells, kCellRows));
  const Any grid(DwRef());
  const std::string visible = dw().Describe(String("status.visible")).str();
  EXPECT_EQ(Text("uf_getvisible", {grid, Any(Long(1)), Any(String(visible))}), "1");
  EXPECT_EQ(Text("uf_getvisible", {grid, Any(Long(2)), Any(String(visible))}), "0");
  // A plain "1" evaluates nothing, which is not "0".
  EXPECT_NE(Text("uf_getvisible", {grid, Any(Long(1)), Any(String("1"))}), "0");
  // The expression appends a single quote written between double quotes, so the result is right
  // only if both kinds survive being passed on for evaluation.
  EXPECT_EQ(Text("uf_getcompute", {grid, Any(Long(1)), Any(String("quoted"))}), "188000.50'");
  // Asked for row 2 but summed over both rows, as the expression says "for all".
  EXPECT_EQ(Text("uf_getcompute", {grid, Any(Long(2)), Any(String("total"))}), "188002.5");
}

// Heights in layout units of a text of 9 points: (9 + 1) x 6 a line.
TEST_F(WordExportValues, TheHeightOfAGrowingText) {
  // Row 1 holds a text that fits one line and row 2 thirty wide characters that have to wrap. note
  // grows with its text; note_t does not and is a point larger, so its single line is (10 + 1) x 6
  // = 66.
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=0 processing=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(200) name=note dbname="t.note" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" font.height="-9" height.autosize=yes name=note )
text(band=header text="备注" x="9" y="8" height="64" width="200" font.height="-10" name=note_t )
)src",
                   "short\n一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十\n"));
  // The measurer is shared by the whole process, so it is set after the last ASSERT that could
  // leave the test early and is put back at the end.
  rt::ui::SetTextMeasurer(&rt::ui::BuiltInTextMeasurer());
  Call("uf_setposition", {Any(DwRef())});
  const Any grid(DwRef());
  // Compared as decimal text, so a fraction in the height would show instead of being rounded
  // away.
  const auto height = [&](long row, const char* name, const char* units) {
    return rt::ToDecimalValue(Call("uf_get_columnheight", {grid, Any(Long(static_cast<int32_t>(row))),
                                                           Any(String(name)), Any(String(units))}))
        .ToString();
  };
  EXPECT_EQ(height(1, "note", "0"), "60");
  EXPECT_EQ(height(1, "note_t", "0"), "66");  // not growing: one line
  EXPECT_EQ(height(1, "note", "9"), "0");
  const long lines = rt::ToWholeValue(Call("uf_linecount", {grid, Any(Long(2)), Any(String("note")), Any(String("0"))}));
  // Without this the product below could hold for a single line and prove nothing about wrapping.
  EXPECT_GT(lines, 1);
  EXPECT_EQ(height(2, "note", "0"), std::to_string(lines * 60));
  // In pixels the width is wider, the lines fewer, and 4 layout units a pixel.
  const long pixel_lines =
      rt::ToWholeValue(Call("uf_linecount", {grid, Any(Long(2)), Any(String("note")), Any(String("1"))}));
  // The same 200 is now read as pixels, over four times the width of 200 layout units, which are
  // about 44 pixels.
  EXPECT_LT(pixel_lines, lines);
  // A line of 60 layout units is 60 / 4 = 15 pixels high.
  EXPECT_EQ(height(2, "note", "1"), std::to_string(pixel_lines * 15));
  EXPECT_EQ(rt::ToWholeValue(Call("uf_linecount", {grid, Any(Long(1)), Any(String("note")), Any(String("0"))})), 1);
  // Left in place, the measurer would carry over into later tests of the same program.
  rt::ui::SetTextMeasurer(nullptr);
}

}  // namespace
}  // namespace gridkit_test
