// PDF pages of grids, read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/paint/grid_paint.h"
#include "testing/grid.h"
#include "testing/temp_folder.h"
#include "tests/dw/paint_fixture.h"

namespace rt::dw {
namespace {

bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What `tool args 'file' -` prints; the file is a test folder's own path.
std::string RunTool(const std::string& tool_and_args, const std::filesystem::path& file, const char* tail = "") {
  const std::string command = tool_and_args + " '" + file.string() + "' " + tail + " 2>/dev/null";
  std::string out;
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
      if (c == ' ' || c == '\f') {
        if (!plain.empty() && plain.back() != ' ') plain += ' ';
      } else {
        plain += c;
      }
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    if (!plain.empty()) lines.push_back(plain);
  }
  return lines;
}

class GridPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTool("pdftotext") || !HaveTool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  }
  ::rt::testing::TempFolder folder_{"pdf"};
};

TEST_F(GridPdf, PagesHoldTheHeadingsAndCellsAsText) {
  auto e = ::rt::testing::MakeEngine(testing::kCarGrid);
  ASSERT_GT(e->ImportString(testing::CarRows(25) + "VIN9999\t\t\t\n"), 0);
  ASSERT_TRUE(paint::WritePdf(*e, folder_ / "cars.pdf"));
  const std::string info = RunTool("pdfinfo", folder_ / "cars.pdf");
  EXPECT_NE(info.find("Pages:           " + std::to_string(e->layout().pages().count()) + "\n"), std::string::npos)
      << info;
  EXPECT_EQ(e->layout().pages().count(), 3u);
  // 400 x 300 pixels at 96 to the inch.
  EXPECT_NE(info.find("Page size:       300 x 225 pts"), std::string::npos) << info;

  const std::vector<std::string> first = Lines(RunTool("pdftotext -layout -f 1 -l 1", folder_ / "cars.pdf", "-"));
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0], "车架号 Model 车型 Price");
  EXPECT_EQ(first[1], "VIN0001 帕萨特 1,000.50 售出");
  EXPECT_EQ(first[3], "VIN0003 桑塔纳 2000 3,000.50 售出");
  EXPECT_EQ(first.back(), "第页");
  const std::vector<std::string> last = Lines(RunTool("pdftotext -layout -f 3 -l 3", folder_ / "cars.pdf", "-"));
  ASSERT_GE(last.size(), 3u);
  EXPECT_EQ(last[0], "车架号 Model 车型 Price");
  // The null row shows nothing but its VIN and the check box's text; the
  // summary's total follows.
  EXPECT_EQ(last[last.size() - 3], "VIN9999 售出");
  EXPECT_EQ(last[last.size() - 2], "325,012.50");
}

TEST_F(GridPdf, ColumnsShowTheirDisplayValues) {
  struct Case {
    const char* column;  // the column object's look
    const char* type;
    const char* value;
    const char* shown;
  };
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
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.shown);
  }
}

}  // namespace
}  // namespace rt::dw
