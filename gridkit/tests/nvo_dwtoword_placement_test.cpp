// Where the page export puts each object, and how it draws it.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/convert.h"
#include "ole/word_document.h"
#include "testing/temp_folder.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::String;
using Lines = std::vector<std::string>;

// The text boxes of the document by their text, with the pages they are on.
std::map<std::string, std::vector<int>> PagesOfTexts(const rt::ole::word::Document& doc) {
  std::map<std::string, std::vector<int>> out;
  for (const auto& s : doc.shapes) {
    // Other shapes and empty boxes are passed over before the first run is read. A text that was
    // never drawn therefore has no entry, and at() on it throws instead of giving an empty list.
    if (s.kind != rt::ole::word::ShapeKind::kTextBox || s.paragraphs.empty() || s.paragraphs[0].runs.empty()) continue;
    // The document counts pages from 0 and the grid from 1, so a box on page 0 is listed under 1.
    // Repeats are kept in drawing order: a text drawn twice on page 2 gives {2, 2} and fails a
    // comparison with {2}.
    out[s.paragraphs[0].runs[0].text].push_back(s.page + 1);
  }
  return out;
}

TEST_F(WordExportTest, EveryObjectOnEachOfItsPages) {
  std::string rows;
  // Each row's text carries its number, so a box reading "r7" can be traced back to row 7 when the
  // pages are compared.
  for (int i = 1; i <= 25; ++i) rows += "r" + std::to_string(i) + "\n";
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=30 )
summary(height=30 )
footer(height=20 )
detail(height=100 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="页头" x="10" y="2" height="20" width="100" name=t_head )
column(band=detail id=1 x="10" y="2" height="20" width="100" name=a )
text(band=summary text="合计" x="10" y="2" height="20" width="100" name=t_sum )
text(band=footer text="页脚" x="10" y="2" height="20" width="100" name=t_foot )
)src",
                   rows));
  // The page count comes from the grid itself, so the expectations below follow its own paging and
  // not a fixed number.
  const long pages = rt::ToWholeValue(Any(rt::ToLong(dw().Describe(String("evaluate('pagecount()',1)")))));
  ASSERT_GE(pages, 3);
  Export();
  const Lines breaks = Calls("selection.insertbreak");
  // A new Word document already has one page, so n pages take n - 1 breaks: two for three pages.
  EXPECT_EQ(breaks, Lines(static_cast<size_t>(pages - 1), "selection.insertbreak(1)"));
  const Lines actions = Actions();
  // In Word's GoTo the first 1 means a page, the second an absolute position, and the last
  // argument is the page number. A page has to exist before the selection can move to it, so a
  // break must come before this call.
  const auto first_goto = std::find(actions.begin(), actions.end(), "selection.goto(1, 1, 1)");
  ASSERT_NE(first_goto, actions.end());
  EXPECT_EQ(*(first_goto - 1), "selection.insertbreak(1)");  // straight after the breaks

  const auto texts = PagesOfTexts(LastDocument());
  std::vector<int> every;
  for (int p = 1; p <= pages; ++p) every.push_back(p);
  EXPECT_EQ(texts.at("页头"), every);
  EXPECT_EQ(texts.at("页脚"), every);
  // The summary follows the last row, so its text belongs to the last page alone, unlike the
  // header and footer texts that repeat.
  EXPECT_EQ(texts.at("合计"), std::vector<int>{static_cast<int>(pages)});
  for (int r = 1; r <= 25; ++r) {
    // page() evaluated for a row gives the page the grid prints it on. Comparing with a list of
    // one page also catches a row that is drawn a second time elsewhere.
    const long page = rt::ToLong(dw().Describe(String("evaluate('page()'," + std::to_string(r) + ")"))).value();
    EXPECT_EQ(texts.at("r" + std::to_string(r)), std::vector<int>{static_cast<int>(page)}) << r;
  }
  // Word moves to a page once for each page the rows begin.
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "selection.goto(1, 1, 2)"), 3);  // header, rows, footer
}

TEST_F(WordExportTest, TheFooterHangsFromTheBottomOfThePrintableArea) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 print.margin.top=30 print.margin.bottom=20 )
header(height=0 )
footer(height=50 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=footer text="页脚" x="0" y="10" height="20" width="100" name=t_foot )
)src",
                   "x\n"));
  // The text stands 10 pixels into its band and the top margin is added back: 1026 + 10 + 30 =
  // 1066 pixels. At 0.748 points a pixel that is 797.368.
  Export();
  // Word's page, 841.9 points, is 1125.53 pixels: the band starts
  // 1126 - 50 - 20 - 30 = 1026 below the top margin's edge.
  EXPECT_EQ(Calls("shapes.addtextbox"), (Lines{"shapes.addtextbox(1, 0, 797.368, 74.8, 14.96)"}));
}

TEST_F(WordExportTest, AnObjectReachingPastItsBandIsCutThere) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=60 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="a" x="0" y="40" height="30" width="100" name=t_1 )
text(band=header text="b" x="0" y="70" height="30" width="100" name=t_2 )
text(band=header text="c" x="0" y="30" height="30" width="100" name=t_3 )
text(band=header text="d" x="0" y="10" height="30" width="100" name=t_4 )
)src",
                   "x\n"));
  Export();
  // The band ends at 60. t_1 runs from 40 to 70 and keeps 20 pixels, 14.96 points; t_2 starts at
  // 70, past the end, and is still added with height 0, not a negative one; t_3 ends exactly at 60
  // and t_4 at 40, so both keep their 30 pixels, 22.44 points.
  EXPECT_EQ(Calls("shapes.addtextbox"),
            (Lines{"shapes.addtextbox(1, 0, 29.92, 74.8, 14.96)", "shapes.addtextbox(1, 0, 52.36, 74.8, 0)",
                   "shapes.addtextbox(1, 0, 22.44, 74.8, 22.44)", "shapes.addtextbox(1, 0, 7.48, 74.8, 22.44)"}));
}

// In a growing detail band the texts take their measured height; a
// rectangle keeps its own.
TEST_F(WordExportTest, AGrowingDetailBandMeasuresItsTextsOnly) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=0 processing=0 )
header(height=0 )
detail(height=100 height.autosize=yes )
table(column=(type=char(10) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="0" height="40" width="400" font.height="-9" name=a )
rectangle(band=detail x="0" y="0" height="40" width="400" brush.color="255" name=r_1 )
)src",
                   "x\n"));
  Export();
  // (9 + 1) x 6 = 60 layout units are 15 pixels; the 40 of the
  // rectangle 10.
  EXPECT_EQ(Calls("shapes.addtextbox"), (Lines{"shapes.addtextbox(1, 0, 0, 65.824, 11.22)"}));
  // Widths and heights convert at different rates: 400 units across are 87.5 pixels, rounded to
  // 88, or 65.824 points, while 40 units down are 10 pixels, or 7.48 points.
  EXPECT_EQ(Calls("shapes.addshape"), (Lines{"shapes.addshape(1, 0, 0, 65.824, 7.48)"}));
}

// Header texts, one per case of the formatting rules.
TEST_F(WordExportTest, TextFormattingFollowsTheObject) {
  struct Case {
    // Pasted as it stands into the source of the header text t_1, so it must be valid attribute
    // syntax with its own quotes.
    const char* attributes;
    Lines expected;  // the settings that must be among the box's
    // Beginnings of actions that must not occur: "shapes.addline" rules out a line at whatever
    // coordinates.
    Lines absent;
  };
  // Bold goes with weight 700 exactly, as 800 turns it off. A negative font height is the point
  // size itself, -12 giving 12, while a positive one is converted, 40 giving 36. Border 4 hides
  // the box's outline and draws a line along its lower edge instead, 20 pixels or 14.96 points
  // down.
  const std::vector<Case> cases = {
      {"font.weight=\"700\"", {"font.bold = true"}, {}},
      {"font.weight=\"800\"", {"font.bold = false"}, {}},
      {"font.italic=\"1\" font.underline=\"1\"", {"font.italic = true", "font.underline = true"}, {}},
      {"font.height=\"-12\"", {"font.size = 12", "paragraphformat.linespacing = 12"}, {}},
      {"font.height=\"40\"", {"font.size = 36", "paragraphformat.linespacing = 34"}, {}},
      {"background.color=\"553648127\"", {"fillformat.visible = false"}, {"colorformat.rgb = 553648127"}},
      {"background.color=\"255\"", {"colorformat.rgb = 255"}, {"fillformat.visible = false"}},
      {"background.color=\"1073741824\"", {"colorformat.rgb = 16777215"}, {}},
      {"color=\"255\"", {"font.color = 255"}, {}},
      {"color=\"1090519039\"", {"font.color = 16777215"}, {}},
      {"color=\"33554432\"", {"font.color = 0"}, {}},
      {"alignment=\"1\"", {"paragraphformat.alignment = 2"}, {}},
      {"alignment=\"3\"", {"paragraphformat.alignment = 1"}, {}},
      {"border=\"0\"", {"lineformat.visible = false"}, {"shapes.addline"}},
      {"border=\"2\"", {"lineformat.weight = 0"}, {"lineformat.visible = false", "shapes.addline"}},
      {"border=\"4\"", {"lineformat.visible = false", "shapes.addline(0, 14.96, 74.8, 14.96)"}, {}},
  };
  for (const Case& c : cases) {
    // The cases share one fixture. Without clearing, an action left from an earlier case, such as
    // "font.bold = true", could satisfy an expected entry or break an absent one.
    ClearCalls();
    ASSERT_TRUE(Grid(std::string(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=40 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="样" x="0" y="0" height="20" width="100" )src") +
                         c.attributes + " name=t_1 )\n",
                     "x\n"));
    Export();
    const Lines actions = Actions();
    // Expected entries must equal a whole action, value included; neither their order nor other
    // actions between them matter.
    for (const std::string& e : c.expected) {
      EXPECT_NE(std::find(actions.begin(), actions.end(), e), actions.end()) << c.attributes << ": " << e;
    }
    for (const std::string& a : c.absent) {
      // rfind(a, 0) can match only at position 0, which makes it a test for a prefix.
      EXPECT_EQ(std::find_if(actions.begin(), actions.end(), [&](const std::string& l) { return l.rfind(a, 0) == 0; }),
                actions.end())
          << c.attributes << ": " << a;
    }
  }
}

TEST_F(WordExportTest, ShapesLinesAndPictures) {
  // A 1 x 1 PNG.
  const std::string png(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02"
      "\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01"
      "\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      69);
  // The folder "c" stands for drive C:, so the bitmap named C:\logo.png finds this file while
  // C:\missing.png finds nothing.
  folder_.Write("c/logo.png", png);
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=100 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
ellipse(band=header x="0" y="0" height="20" width="40" brush.color="255" pen.color="65280" pen.style="0" name=e_1 )
rectangle(band=header x="0" y="0" height="20" width="40" brush.color="536870912" pen.style="5" name=r_1 )
roundrectangle(band=header x="0" y="0" height="20" width="40" pen.style="3" name=rr_1 )
line(band=header x1="110" y1="20" x2="10" y2="20" pen.style="6" background.color="16711680" name=l_1 )
bitmap(band=header filename="C:\logo.png" x="10" y="30" height="20" width="20" name=p_1 )
bitmap(band=header filename="C:\missing.png" x="10" y="30" height="20" width="20" name=p_2 )
groupbox(band=header text="组" x="0" y="0" height="20" width="40" name=gb_1 )
)src",
                   "x\n"));
  Export();
  // The complete sequence is compared, so an extra or reordered call fails as well. Shape types 9,
  // 1 and 5 are Word's oval, rectangle and rounded rectangle. Pen style 5 hides the outline where
  // styles 0 and 3 set a dash style. The missing bitmap and the group box leave no action at all.
  EXPECT_EQ(Actions(), (Lines{"oleobject.connecttoobject(\"\", \"word.application\")",
                              "oleobject.connecttonewobject(\"word.application\")",
                              "application.visible = false",
                              "documents.add()",
                              "pagesetup.topmargin = 0",
                              "pagesetup.leftmargin = 0",
                              "pagesetup.bottommargin = 0",
                              "pagesetup.rightmargin = 0",
                              "colorformat.rgb = 16777215",
                              "fillformat.visible = true",
                              "fillformat.solid()",
                              "shapes.addshape(9, 0, 0, 29.92, 14.96)",
                              "shape.select()",
                              "colorformat.rgb = 255",
                              "colorformat.rgb = 65280",
                              "lineformat.dashstyle = 1",
                              "shapes.addshape(1, 0, 0, 29.92, 14.96)",
                              "shape.select()",
                              "fillformat.visible = false",
                              "colorformat.rgb = 0",
                              "lineformat.visible = false",
                              "shapes.addshape(5, 0, 0, 29.92, 14.96)",
                              "shape.select()",
                              "colorformat.rgb = 16777215",
                              "colorformat.rgb = 0",
                              "lineformat.dashstyle = 4",
                              "shapes.addline(82.28, 14.96, 7.48, 14.96)",
                              "shape.select()",
                              "colorformat.rgb = 0",
                              "colorformat.rgb = 16711680",
                              "shapes.addpicture(\"C:\\logo.png\", false, true, 7.48, 22.44, 14.96, 14.96)",
                              "application.visible = true",
                              "oleobject.disconnectobject()"}));
  const rt::ole::word::Document& doc = LastDocument();
  // Ellipse, rectangle, rounded rectangle, line and the one picture that was found, in the order
  // the source lists them; the two checks below index by that order.
  ASSERT_EQ(doc.shapes.size(), 5u);
  EXPECT_TRUE(doc.shapes[3].flip_horizontal);  // drawn from right to left
  EXPECT_EQ(doc.shapes[4].kind, rt::ole::word::ShapeKind::kPicture);
}

// Hidden objects are never drawn; an expression hides an object on its rows.
TEST_F(WordExportTest, HiddenObjectsAndRows) {
  // The column's visible attribute holds a default, then ~t, then an expression evaluated for the
  // row. On row 2, where a is 'b', it yields 0 and the box is left out; rows 1 and 3 yield 1.
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="never" x="0" y="0" height="10" width="40" visible="0" name=t_1 )
column(band=detail id=1 x="0" y="0" height="10" width="40" visible="1~tif(a = 'b', 0, 1)" name=a )
)src",
                   "a\nb\nc\n"));
  Export();
  EXPECT_EQ(Calls("selection.typetext"), (Lines{"selection.typetext(\"a\")", "selection.typetext(\"c\")"}));
}

// The group header prints where its group starts, on that row's place.
TEST_F(WordExportTest, GroupBandsWhereTheirGroupsStartAndEnd) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=10 )
table(column=(type=char(10) name=make dbname="t.make" ) )
group(level=1 header.height=8 trailer.height=6 by=("make" ) )
column(band=header.1 id=1 x="0" y="0" height="8" width="40" name=make )
text(band=trailer.1 text="小计" x="0" y="0" height="6" width="40" name=t_trail )
)src",
                   "大众\n大众\n丰田\n"));
  // Boxes are added object by object, not from the top of the page down: both group header texts
  // come before both trailers, although the first trailer at 48 lies above the second group header
  // at 54.
  Export();
  // header 20 | h1 8 | 10 | 10 | t1 6 | h1 8 | 10 | t1 6: the group
  // headers at 20 and 54, the trailers at 48 and 72 pixels.
  EXPECT_EQ(Calls("shapes.addtextbox"),
            (Lines{"shapes.addtextbox(1, 0, 14.96, 29.92, 5.984)", "shapes.addtextbox(1, 0, 40.392, 29.92, 5.984)",
                   "shapes.addtextbox(1, 0, 35.904, 29.92, 4.488)", "shapes.addtextbox(1, 0, 53.856, 29.92, 4.488)"}));
  // The column in the group header shows the value of its group's first row: row 1 for the first
  // group, row 3 for the second.
  EXPECT_EQ(Calls("selection.typetext"),
            (Lines{"selection.typetext(\"大众\")", "selection.typetext(\"丰田\")", "selection.typetext(\"小计\")",
                   "selection.typetext(\"小计\")"}));
}

}  // namespace
}  // namespace gridkit_test

namespace gridkit_test {
namespace {

// The layers are placed on every page from the top margin's edge; grid
// style ("1") is laid out object by object like the others.
TEST_F(WordExportTest, LayersOnEveryPageAndTheGridStyleObjectByObject) {
  std::string rows;
  // Twelve rows of 100 pixels are 1200, more than the roughly 1126 of a whole page, so a second
  // page is needed.
  for (int i = 1; i <= 12; ++i) rows += "r" + std::to_string(i) + "\n";
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=1 print.margin.top=30 grid.lines=0 )
header(height=20 )
detail(height=100 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=background text="草稿" x="0" y="10" height="20" width="100" name=t_back )
text(band=foreground text="机密" x="0" y="50" height="20" width="100" name=t_fore )
)src",
                   rows));
  // Makes sure the grid style took hold; otherwise the rest would pass without testing it.
  ASSERT_EQ(dw().Describe(String("DataWindow.Processing")).str(), "1");
  const long pages = rt::ToLong(dw().Describe(String("evaluate('pagecount()',1)"))).value();
  ASSERT_GE(pages, 2);
  Export();
  const auto texts = PagesOfTexts(LastDocument());
  std::vector<int> every;
  for (int p = 1; p <= pages; ++p) every.push_back(p);
  EXPECT_EQ(texts.at("草稿"), every);
  EXPECT_EQ(texts.at("机密"), every);
  const Lines boxes = Calls("shapes.addtextbox");
  // The detail band has no object of its own here, so the two layer texts account for all boxes,
  // one of each for every page.
  ASSERT_EQ(boxes.size(), static_cast<size_t>(2 * pages));
  EXPECT_EQ(boxes[0], "shapes.addtextbox(1, 0, 29.92, 74.8, 14.96)");  // 30 + 10 pixels
  // The background text takes the first boxes, one a page, so index "pages" is the foreground text
  // on page 1. It lies at 30 + 50 = 80 pixels, 59.84 points; the header's 20 pixels are not added
  // to a layer.
  EXPECT_EQ(boxes[static_cast<size_t>(pages)], "shapes.addtextbox(1, 0, 59.84, 74.8, 14.96)");
}

// The current directory through the exporter's own declaration of
// GetCurrentDirectoryA.
TEST_F(WordExportTest, TheCurrentDirectoryByTheKernelFunction) {
  // The second argument is the buffer the function fills, so it is passed with its full 255
  // characters and read back from args after the call.
  std::vector<Any> args = {Any(rt::ULong(255u)), Any(String(std::string(255, ' ')))};
  // The result is the length of the path without its terminator: 3 for C:\.
  EXPECT_EQ(rt::ToWholeValue(exporter_->Call("getcurrentdirectorya", args)), 3);
  EXPECT_EQ(args[1].as<String>().str(), "C:\\");
}

}  // namespace
}  // namespace gridkit_test

namespace gridkit_test {
namespace {

// In layout units the margins are pixels already: they are added after an
// object's place is converted, never converted once more.
TEST_F(WordExportTest, MarginsAddInPixelsInTheGridsOwnUnits) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=0 processing=0 print.margin.top=96 print.margin.left=64 )
header(height=200 )
detail(height=80 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="t" x="32" y="40" height="64" width="320" name=t_1 )
line(band=header x1="32" y1="120" x2="352" y2="120" name=l_1 )
)src",
                   "x\n"));
  Export();
  // Top margin 96 units = 24 pixels, left 64 = 14; the text at (7, 10)
  // pixels and the line at y 30 pixels on top of them.
  EXPECT_EQ(Calls("pagesetup.topmargin"), (Lines{"pagesetup.topmargin = 17.952"}));
  // Across, 7 + 14 = 21 pixels are 15.708 points; down, 10 + 24 = 34 are 25.432. Converting the
  // top margin again would shrink its 24 pixels to 6 and move the box up.
  EXPECT_EQ(Calls("shapes.addtextbox"), (Lines{"shapes.addtextbox(1, 15.708, 25.432, 52.36, 11.968)"}));
  // Both ends of the line get the left margin: x2 is 77 + 14 = 91 pixels, 68.068 points, and y is
  // 30 + 24 = 54 pixels, 40.392 points.
  EXPECT_EQ(Calls("shapes.addline"), (Lines{"shapes.addline(15.708, 40.392, 68.068, 40.392)"}));
}

}  // namespace
}  // namespace gridkit_test
