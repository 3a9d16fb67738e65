#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dw/layout_fixture.h"
#include "ui/text_measurer.h"

namespace rt::dw {
namespace {

using testing::MakePaged;

// "page/pagecount" for every row, joined by spaces.
std::string PagesOf(Engine& e) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    if (!out.empty()) out += " ";
    out += e.Describe("Evaluate('page()', " + std::to_string(r) + ")") + "/" +
           e.Describe("Evaluate('pagecount()', " + std::to_string(r) + ")");
  }
  return out;
}

TEST(PrintLayout, PageBreaksWithGroups) {
  struct Case {
    const char* group_options;
    const char* pages;
  };
  // Page 1: group header 15 and rows 1-6 (135 of 150); row 7 does not fit.
  const Case cases[] = {
      // Group B follows on page 2: rows 7, 8, trailer, header, 9, 10, trailer, summary = 135.
      {"", "1/2 1/2 1/2 1/2 1/2 1/2 2/2 2/2 2/2 2/2"},
      // Group B starts page 3.
      {"newpage=yes", "1/3 1/3 1/3 1/3 1/3 1/3 2/3 2/3 3/3 3/3"},
      // ... and counts its pages anew.
      {"resetpagecount=yes", "1/2 1/2 1/2 1/2 1/2 1/2 2/2 2/2 1/1 1/1"},
      {"newpage=yes resetpagecount=yes", "1/2 1/2 1/2 1/2 1/2 1/2 2/2 2/2 1/1 1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group_options);
    auto e = MakePaged(c.group_options);
    EXPECT_EQ(PagesOf(*e), c.pages);
  }
}

TEST(PrintLayout, PageAggregatesAndPageCountOfTheFirstRow) {
  auto e = MakePaged("newpage=yes resetpagecount=yes");
  // Pages hold rows 1-6, 7-8 and 9-10.
  const std::vector<std::string> sums = {"21", "21", "21", "21", "21", "21", "15", "15", "19", "19"};
  for (int64_t r = 1; r <= 10; ++r) {
    EXPECT_EQ(e->Describe("Evaluate('sum(v for page)', " + std::to_string(r) + ")"), sums[static_cast<size_t>(r - 1)])
        << r;
    EXPECT_EQ(e->GetItemNumber(r, "page_sum").value(), std::stod(sums[static_cast<size_t>(r - 1)])) << r;
  }
  EXPECT_EQ(e->Describe("evaluate('pagecount()',1)"), "2");
  EXPECT_EQ(e->Describe("evaluate('pagecount()',9)"), "1");
  // Another row count moves the breaks: nine rows of 20 per page without groups.
  EXPECT_EQ(e->DeleteRow(10), 1);
  EXPECT_EQ(e->DeleteRow(9), 1);
  EXPECT_EQ(PagesOf(*e), "1/2 1/2 1/2 1/2 1/2 1/2 2/2 2/2");
}

TEST(PrintLayout, SummaryAfterTheLastRowAndTallRows) {
  // Ten rows of one group: header 15 + 6 rows; 4 rows + trailer 5 = 85,
  // and the summary (30) still fits on page 2.
  auto e = MakePaged("", "A\t1\nA\t2\nA\t3\nA\t4\nA\t5\nA\t6\nA\t7\nA\t8\nA\t9\nA\t10\n");
  EXPECT_EQ(e->Describe("evaluate('pagecount()',1)"), "2");
  // A 40 higher row 7 pushes the summary onto page 3 (125 + 30 > 150).
  EXPECT_EQ(e->SetDetailHeight(7, 7, 60), 1);
  EXPECT_EQ(e->Describe("evaluate('pagecount()',1)"), "3");
  // A row higher than a page stands alone on one.
  EXPECT_EQ(e->SetDetailHeight(7, 7, 500), 1);
  EXPECT_EQ(PagesOf(*e), "1/3 1/3 1/3 1/3 1/3 1/3 2/3 3/3 3/3 3/3");
  EXPECT_EQ(e->Describe("Evaluate('RowHeight()', 7)"), "500");
}

TEST(PrintLayout, FirstAndLastRowOnPageInPreview) {
  auto e = MakePaged("newpage=yes");
  // Never shown and not previewed: no rows on a page.
  EXPECT_EQ(e->Describe("DataWindow.FirstRowOnPage"), "0");
  EXPECT_EQ(e->Describe("DataWindow.LastRowOnPage"), "0");
  EXPECT_EQ(e->Describe("Evaluate('RowHeight()', 0)"), "0");
  EXPECT_EQ(e->Describe("DataWindow.Print.Preview"), "no");
  EXPECT_EQ(e->Modify("DataWindow.Print.Preview=yes"), "");
  EXPECT_EQ(e->Describe("DataWindow.Print.Preview"), "yes");
  struct Step {
    int op;  // 0 next page, 1 prior page, 2 to row 4, 3 to row 10
    const char* first_last;
    int64_t returned;
  };
  const Step steps[] = {{0, "7 8", 7}, {0, "9 10", 9}, {0, "9 10", 9}, {1, "7 8", 7}, {2, "1 6", 1}, {3, "9 10", 1}};
  for (const Step& s : steps) {
    int64_t got = 0;
    switch (s.op) {
      case 0: got = e->ScrollNextPage(); break;
      case 1: got = e->ScrollPriorPage(); break;
      case 2: got = e->ScrollToRow(4); break;
      default: got = e->ScrollToRow(10); break;
    }
    EXPECT_EQ(got, s.returned);
    EXPECT_EQ(e->Describe("DataWindow.FirstRowOnPage") + " " + e->Describe("DataWindow.LastRowOnPage"),
              s.first_last);
  }
  EXPECT_EQ(e->GetRow(), 10);
}

TEST(PrintLayout, PaperOrientationAndMarginsInTheGridsUnits) {
  // A4 portrait in pixels: 1123 high; less margins of 0.5 inch (48 each)
  // leaves 1027, header 20 and footer 10 leave 997: 49 rows of 20.
  const std::string base = R"src(release 9;
datawindow(units=UNITS print.paper.size=9 ORIENT print.margin.top=TOP print.margin.bottom=TOP )
header(height=HEADER )
footer(height=FOOTER )
detail(height=ROW )
table(column=(type=long name=v dbname="v" ) )
)src";
  struct Case {
    const char* units;
    const char* orientation;
    const char* margin;
    const char* header;
    const char* footer;
    const char* row;
    const char* rows_per_page;  // page of the 50th and of the 100th row
  };
  const Case cases[] = {
      {"1", "", "48", "20", "10", "20", "2 3"},
      // Landscape: 794 - 96 - 30 = 668: 33 rows.
      {"1", "print.orientation=1", "48", "20", "10", "20", "2 4"},
      // Thousandths of an inch: 11693 - 1000 - 312 (30 px) = 10381 / 208 (20 px) = 49 rows.
      {"2", "", "500", "208", "104", "208", "2 3"},
      // Layout units: 4 a pixel down; 4492 - 384 - 120 = 3988 / 80 = 49 rows.
      {"0", "", "192", "80", "40", "80", "2 3"},
  };
  for (const Case& c : cases) {
    std::string src = base;
    const auto put = [&src](const std::string& key, const std::string& value) {
      for (size_t at = src.find(key); at != std::string::npos; at = src.find(key)) src.replace(at, key.size(), value);
    };
    put("UNITS", c.units);
    put("ORIENT", c.orientation);
    put("TOP", c.margin);
    put("HEADER", c.header);
    put("FOOTER", c.footer);
    put("ROW", c.row);
    SCOPED_TRACE(src);
    auto e = ::rt::testing::MakeEngine(src);
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 100; ++i) e->InsertRow(0);
    EXPECT_EQ(e->Describe("Evaluate('page()', 50)") + " " + e->Describe("Evaluate('page()', 100)"),
              c.rows_per_page);
  }
}

TEST(PrintLayout, MalformedLayoutPropertiesFallBack) {
  ui::SetTextMeasurer(&ui::BuiltInTextMeasurer());
  const char* values[] = {"-5", "abc", "", "99999999999999", "1e9", "0x10", "~t"};
  for (const char* v : values) {
    SCOPED_TRACE(v);
    auto e = MakePaged("");
    for (const char* p : {"DataWindow.Print.Margin.Top", "DataWindow.Print.Paper.Size", "DataWindow.Detail.Height",
                          "DataWindow.Rows_Per_Detail", "DataWindow.Units", "DataWindow.Print.CustomPage.Length",
                          "DataWindow.Header.1.Height", "g.Height", "g.Y", "g.Font.Height"}) {
      e->Modify(std::string(p) + "='" + v + "'");
    }
    EXPECT_EQ(e->Modify("g.Height.AutoSize=yes DataWindow.Detail.Height.AutoSize=yes"), "");
    const std::string count = e->Describe("evaluate('pagecount()',1)");
    EXPECT_GE(std::stoi(count), 1);
    EXPECT_GE(std::stoi(e->Describe("Evaluate('RowHeight()', 1)")), 0);
    EXPECT_EQ(e->Describe("DataWindow.FirstRowOnPage"), "0");
  }
  ui::SetTextMeasurer(nullptr);
}

}  // namespace
}  // namespace rt::dw
