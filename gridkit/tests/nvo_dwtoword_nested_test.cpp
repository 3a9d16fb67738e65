// The nested-report export called by itself, on a Word the test connects:
// the worked examples of its geometry, text boxes and lines.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "dw/datastore.h"
#include "ole/member_path.h"
#include "testing/grid.h"
#include "win32/gdi_objects.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::Long;
using rt::String;
using Lines = std::vector<std::string>;

// A column in pixels at (10, 5), 80 x 20, right aligned, underlined
// border, bold 宋体 of 14 points, in a header whose top is 0.
TEST_F(NestedExport, ATextBoxAtTheReportsCorner) {
  const Lines actions = Exported(Report(
      "column(band=header id=1 x=\"10\" y=\"5\" height=\"20\" width=\"80\" alignment=\"1\" border=\"4\" "
      "font.weight=\"700\" font.face=\"宋体\" font.height=\"-14\" background.color=\"0\" color=\"67108864\" name=a )\n"));
  EXPECT_EQ(actions, (Lines{"shapes.addtextbox(1, 82.28, 153.34, 59.84, 14.96)",
                            "shape.select()",
                            "lineformat.weight = 0",
                            "paragraphformat.alignment = 2",
                            "lineformat.visible = false",
                            "shapes.addline(82.28, 168.3, 142.12, 168.3)",
                            "font.bold = true",
                            "font.name = \"宋体\"",
                            "font.italic = false",
                            "font.underline = false",
                            "font.size = 15",
                            "paragraphformat.linespacingrule = 4",
                            "paragraphformat.linespacing = 14",
                            "colorformat.rgb = 0",
                            // the button face of the colour scheme
                            "font.color = " + std::to_string(rt::win32::GetSysColor(rt::win32::kColorBtnFace)),
                            "selection.typetext(\"x\")",
                            "textframe.marginleft = 0",
                            "textframe.marginright = 0",
                            "textframe.margintop = 0",
                            "textframe.marginbottom = 0"}));
}

TEST_F(NestedExport, ALineMovesWithTheReport) {
  EXPECT_EQ(Exported(Report("line(band=header x1=\"10\" y1=\"5\" x2=\"110\" y2=\"5\" pen.style=\"4\" name=l_1 )\n")),
            (Lines{"shapes.addline(82.28, 153.34, 157.08, 153.34)", "shape.select()", "colorformat.rgb = 0",
                   "fillformat.visible = false", "lineformat.dashstyle = 4"}));
}

// Detail rows 20 apart below the 40 of the header; the summary after the
// last row; the footer hangs from the page's bottom edge.
TEST_F(NestedExport, TheBandsOfANestedReport) {
  const Lines actions = Exported(
      Report("column(band=detail id=1 x=\"0\" y=\"0\" height=\"10\" width=\"50\" name=a )\n"
             "text(band=summary text=\"s\" x=\"0\" y=\"0\" height=\"10\" width=\"50\" name=t_sum )\n"
             "text(band=footer text=\"f\" x=\"0\" y=\"0\" height=\"10\" width=\"50\" name=t_foot )\n",
             "header(height=40 )\ndetail(height=20 )\nsummary(height=10 )\nfooter(height=30 )\n"),
      "a\nb\nc\n");
  Lines boxes;
  for (const std::string& a : actions) {
    if (a.rfind("shapes.addtextbox", 0) == 0) boxes.push_back(a);
  }
  // 841.9 points are 1125.53 pixels; 30 of footer above that.
  EXPECT_EQ(boxes, (Lines{"shapes.addtextbox(1, 74.8, 179.52, 37.4, 7.48)",
                          "shapes.addtextbox(1, 74.8, 194.48, 37.4, 7.48)",
                          "shapes.addtextbox(1, 74.8, 209.44, 37.4, 7.48)",
                          "shapes.addtextbox(1, 74.8, 224.4, 37.4, 7.48)",
                          "shapes.addtextbox(1, 74.8, 819.808, 37.4, 7.48)"}));
}

TEST_F(NestedExport, NothingForAReportWithoutRows) {
  EXPECT_TRUE(Exported(Report("column(band=detail id=1 x=\"0\" y=\"0\" height=\"10\" width=\"50\" name=a )\n"), "")
                  .empty());
}

// Without an export in progress the picture goes into a document of its
// own, which Word shows.
TEST_F(NestedExport, APictureOfItsOwnOutsideAnExport) {
  ASSERT_TRUE(rt::testing::Define(store_->engine(), R"src(release 9;
datawindow(units=1 processing=2 label.width=100 label.height=30 )
detail(height=30 )
table(column=(type=char(20) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="0" height="20" width="80" name=a )
)src",
                                  "x\ny\n"));
  Call("uf_to_word_other_report", {Any(store_)});
  const Lines actions = Actions();
  ASSERT_EQ(actions.size(), 9u) << ::testing::PrintToString(actions);
  EXPECT_EQ(actions[0], "oleobject.connecttoobject(\"\", \"word.application\")");
  EXPECT_EQ(actions[1], "documents.add()");
  EXPECT_EQ(actions[6].rfind("shapes.addpicture(", 0), 0u);
  EXPECT_EQ(actions[7], "application.visible = true");
  EXPECT_EQ(actions[8], "oleobject.disconnectobject()");
  // The export's own connection is as it was.
  EXPECT_EQ(exporter_->GetProperty("ole_object").object().get(), word_.get());
}

}  // namespace
}  // namespace gridkit_test
