// PDF pages of grids, read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/paint/grid_paint.h"
#include "core/runtime.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "tests/dw/paint_fixture.h"

namespace rt::dw {
namespace {

// Asks the shell whether it can find the tool: `command -v` exits with 0 if so. Its output is
// thrown away, because the exit status alone is the answer.
bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What `tool args 'file' -` prints; the file is a test folder's own path.
std::string RunTool(const std::string& tool_and_args, const std::filesystem::path& file, const char* tail = "") {
  // The tail comes after the file because pdftotext takes its output as a second operand: "-"
  // sends the text to stdout, where popen reads it, instead of into a .txt file beside the PDF.
  // pdfinfo prints to stdout anyway and needs no tail.
  const std::string command = tool_and_args + " '" + file.string() + "' " + tail + " 2>/dev/null";
  std::string out;
  // If the pipe can't be opened the result is an empty string, the same as from a tool that
  // printed nothing, so the caller's text checks fail.
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// The lines of the text, runs of blanks made one, ends trimmed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string plain;
    for (char c : line) {
      // pdftotext ends a page with a form feed, so without this case the first line of the next
      // page would start with one. A blank goes in only after some other character, which also
      // drops the indent: "\f  VIN0001   帕萨特 " ends as "VIN0001 帕萨特".
      if (c == ' ' || c == '\f') {
        if (!plain.empty() && plain.back() != ' ') plain += ' ';
      } else {
        plain += c;
      }
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    // Empty lines are left out, so an index or count in a test means printed lines, whatever
    // vertical gaps -layout keeps.
    if (!plain.empty()) lines.push_back(plain);
  }
  return lines;
}

// Fixture for tests that write a grid to a PDF in a temporary folder, turn it back into text and
// compare the lines. The folder is a member, so a test starts with its own.
class GridPdf : public ::rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine without poppler reports
    // skipped tests, not failed ones.
    if (!HaveTool("pdftotext") || !HaveTool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  }
  // The text lines of the whole report as a PDF.
  std::vector<std::string> TextOf(Engine& e) {
    // EXPECT, not ASSERT, since ASSERT can't be used in a function that returns a value. After a
    // failed write the text is still read, and the comparison in the test fails as well.
    EXPECT_TRUE(paint::WritePdf(e, folder_ / "grid.pdf"));
    return Lines(RunTool("pdftotext -layout", folder_ / "grid.pdf", "-"));
  }
  ::rt::testing::TempFolder folder_{"pdf"};
};

// 26 rows on pages of 400 x 300 pixels. A PDF point is 1/72 inch, so the size pdfinfo must report
// is 400 * 72 / 96 = 300 by 300 * 72 / 96 = 225.
TEST_F(GridPdf, PagesHoldTheHeadingsAndCellsAsText) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  // The last row has a VIN and three empty fields, which are imported as nulls.
  ASSERT_GT(e->ImportString(testing::CarRows(25) + "VIN9999\t\t\t\n"), 0);
  ASSERT_TRUE(paint::WritePdf(*e, folder_ / "cars.pdf"));
  const std::string info = RunTool("pdfinfo", folder_ / "cars.pdf");
  // The newline in the searched text ends the number, so 3 pages can't be matched by 30. The file
  // is held against the layout here and the layout against a fixed 3 below, which shows which of
  // the two is off when one fails.
  EXPECT_NE(info.find("Pages:           " + std::to_string(e->layout().pages().count()) + "\n"), std::string::npos)
      << info;
  EXPECT_EQ(e->layout().pages().count(), 3u);
  // 400 x 300 pixels at 96 to the inch.
  EXPECT_NE(info.find("Page size:       300 x 225 pts"), std::string::npos) << info;

  // -f and -l pick the first and last page to convert, here page 1 alone.
  const std::vector<std::string> first = Lines(RunTool("pdftotext -layout -f 1 -l 1", folder_ / "cars.pdf", "-"));
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0], "车架号 Model 车型 Price");
  // The check box adds its text 售出 to the line. Its box and mark are drawn, so they leave nothing
  // in the extracted text.
  EXPECT_EQ(first[1], "VIN0001 帕萨特 1,000.50 售出");
  EXPECT_EQ(first[3], "VIN0003 桑塔纳 2000 3,000.50 售出");
  EXPECT_EQ(first.back(), "第页");
  const std::vector<std::string> last = Lines(RunTool("pdftotext -layout -f 3 -l 3", folder_ / "cars.pdf", "-"));
  ASSERT_GE(last.size(), 3u);
  // The headings are repeated on the last page, above its rows.
  EXPECT_EQ(last[0], "车架号 Model 车型 Price");
  // The null row shows nothing but its VIN and the check box's text; the
  // summary's total follows.
  EXPECT_EQ(last[last.size() - 3], "VIN9999 售出");
  // Row n costs n * 1000 + 0.50, so 25 rows add up to 325,000 + 12.50. The null price adds
  // nothing. The footer is the line after this one.
  EXPECT_EQ(last[last.size() - 2], "325,012.50");
}

TEST_F(GridPdf, ColumnsShowTheirDisplayValues) {
  struct Case {
    const char* column;  // the column object's look
    const char* type;
    const char* value;
    const char* shown;
  };
  // A value with a code table is shown by its label: BJ as 北京. GZ has no entry and is shown as it
  // is. An edit column uses its values only with codetable=yes, so 2 is Blue in one case and stays
  // 2 in the next. Radio buttons print the labels of both choices, whichever is picked, because
  // the choice itself is a drawn mark. The first format has one decimal and rounds 1234.56 up to
  // 1,234.6.
  const Case cases[] = {
      {"format=\"#,##0.0\"", "decimal(2)", "1234.56", "1,234.6"},
      {"format=\"[general]\"", "decimal(2)", "1234.5", "1234.5"},
      {"format=\"yyyy年mm月dd日\"", "date", "2024-03-05", "2024年03月05日"},
      {"ddlb.limit=0 values=\"上海\tSH/北京\tBJ/\"", "char(2)", "BJ", "北京"},
      {"ddlb.limit=0 values=\"上海\tSH/北京\tBJ/\"", "char(2)", "GZ", "GZ"},
      {"edit.codetable=yes values=\"Red\t1/Blue\t2/\"", "long", "2", "Blue"},
      {"edit.limit=0 values=\"Red\t1/Blue\t2/\"", "long", "2", "2"},
      {"editmask.mask=\"###-####\"", "char(7)", "5551234", "555-1234"},
      {"radiobuttons.columns=2 values=\"男\tM/女\tF/\"", "char(1)", "F", "男 女"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    auto e = ::rt::testing::MakeEngine(std::string("release 9;\ndatawindow(units=1 )\ndetail(height=20 )\n"
                                                   "table(column=(type=") +
                                       c.type + " name=a dbname=\"a\" ) )\ncolumn(band=detail id=1 name=a x=\"4\" "
                                                "y=\"1\" width=\"200\" height=\"18\" font.face=\"宋体\" " +
                                       c.column + " )\n");
    ASSERT_GT(e->ImportString(std::string(c.value) + "\n"), 0);
    ASSERT_TRUE(paint::WritePdf(*e, folder_ / "one.pdf"));
    const std::vector<std::string> lines = Lines(RunTool("pdftotext -layout", folder_ / "one.pdf", "-"));
    // The definition has neither headings nor a footer, so the single cell is the whole text of
    // the page.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.shown);
  }
}

// The report's box is 48 high and the inner header and rows take 16 each, so 16 + 2 * 16 fills it
// exactly.
TEST_F(GridPdf, ReportsShowTheirRowsInsideTheirBox) {
  Runtime::Get().DefineObject("d_paint_parts", R"src(release 9;
datawindow(units=1 )
header(height=16 )
detail(height=16 )
table(column=(type=char(20) name=part dbname="part" ) )
text(band=header name=t text="零件" x="2" y="0" width="100" height="16" font.face="宋体" )
column(band=detail id=1 name=part x="2" y="0" width="100" height="16" )
)src");
  // Room for the header and two parts.
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 )
detail(height=70 )
table(column=(type=char(20) name=car dbname="car" ) )
column(band=detail id=1 name=car x="2" y="0" width="100" height="16" )
report(band=detail name=rpt dataobject="d_paint_parts" x="20" y="18" width="200" height="48" )
)src");
  ASSERT_GT(e->ImportString("Audi\nBMW\n"), 0);
  // The nested report is fetched by outer row, and the two rows hold separate data: three parts
  // for Audi, one for BMW.
  e->NestedReport("rpt", 1)->ImportString("wheel\ndoor\nseat\n");
  e->NestedReport("rpt", 2)->ImportString("mirror\n");
  // "seat" would start at 16 + 2 * 16 = 48, the lower edge of the box, so it is cut off and must
  // not run into the BMW row.
  EXPECT_EQ(TextOf(*e), (std::vector<std::string>{"Audi", "零件", "wheel", "door", "BMW", "零件", "mirror"}));
}

// The three columns show the same data column, id 1, but a line takes three rows: a shows its
// first, a_2 its second and a_3 its third. Five rows make a line of three and a line of two, and
// the empty third place prints nothing.
TEST_F(GridPdf, NupLinesShowEachCopyItsRow) {
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 rows_per_detail=3 )
detail(height=20 )
table(column=(type=char(20) name=a dbname="a" ) )
column(band=detail id=1 name=a x="0" y="0" width="60" height="16" )
column(band=detail id=1 name=a_2 x="100" y="0" width="60" height="16" )
column(band=detail id=1 name=a_3 x="200" y="0" width="60" height="16" )
)src");
  ASSERT_GT(e->ImportString("一\n二\n三\nfour\nfive\n"), 0);
  EXPECT_EQ(TextOf(*e), (std::vector<std::string>{"一 二 三", "four five"}));
}

// Both columns show the same 14 characters in a width of 90, which holds seven of them. Only a
// grows with its text.
TEST_F(GridPdf, SelfSizingTextShowsAllItsLines) {
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 )
detail(height=20 )
table(column=(type=char(80) name=a dbname="a" ) )
column(band=detail id=1 name=a x="0" y="0" width="90" height="16" height.autosize=yes font.face="宋体" )
column(band=detail id=1 name=b x="200" y="0" width="90" height="16" font.face="宋体" )
)src");
  ASSERT_GT(e->ImportString("一二三四五六七八九十甲乙丙丁\n"), 0);
  const std::vector<std::string> lines = TextOf(*e);
  ASSERT_EQ(lines.size(), 2u);
  // The first printed line holds a's text, a blank and then b's, so it is cut at the blank to
  // leave a's part.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(' ')), "一二三四五六七");
  // The second line is a's alone, as b keeps its height of 16 and shows no second line.
  EXPECT_EQ(lines[1], "八九十甲乙丙丁");
}

TEST_F(GridPdf, DropDownGridsGroupBoxesAndButtonsShowTheirTexts) {
  Runtime::Get().DefineObject("d_paint_kinds", R"src(release 9;
table(column=(type=long name=kind_id dbname="kind_id" ) column=(type=char(20) name=kind_name dbname="kind_name" ) )
)src");
  auto e = ::rt::testing::MakeEngine(R"src(release 9;
datawindow(units=1 )
header(height=40 )
detail(height=20 )
table(column=(type=long name=kind dbname="kind" ) )
groupbox(band=header name=gb text="分类 Kinds" x="0" y="0" width="150" height="38" font.face="宋体" )
button(band=header name=cb text="确定" x="200" y="8" width="60" height="24" font.face="宋体" )
column(band=detail id=1 name=kind x="0" y="0" width="100" height="18" dddw.name=d_paint_kinds dddw.datacolumn=kind_id dddw.displaycolumn=kind_name )
)src");
  ASSERT_GT(e->ImportString("2\n7\n"), 0);
  Engine* kinds = e->GetChild("kind");
  ASSERT_NE(kinds, nullptr);
  // The drop-down's rows are supplied by hand to the child engine, after the grid's own. The page
  // is painted later, so the display names are there when the cells need them.
  ASSERT_GT(kinds->ImportString("1\t轿车\n2\tSUV 越野\n"), 0);
  // Kind 2 is shown by its name from the child. Kind 7 has no row there, so the cell falls back to
  // the number.
  EXPECT_EQ(TextOf(*e), (std::vector<std::string>{"分类 Kinds", "确定", "SUV 越野", "7"}));
}

}  // namespace
}  // namespace rt::dw
