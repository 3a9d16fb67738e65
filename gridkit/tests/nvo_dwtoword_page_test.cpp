// The page export end to end: what it sends to Word, in order, and what
// it leaves behind on every way out.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "core/error.h"
#include "ole/automation_server.h"
#include "ole/member_path.h"
#include "ole/word/application_object.h"
#include "ui/display.h"
#include "ui/pointer.h"
#include "ui/scripted_user.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using Lines = std::vector<std::string>;

// A grid in pixels: a header text with an underline border, a detail
// column and a dotted red line under the header.
const char* kSmall = R"src(release 9;
datawindow(units=1 color=16777215 processing=0 print.margin.top=40 print.margin.left=10 print.margin.bottom=20 print.margin.right=10 )
header(height=30 )
summary(height=0 )
footer(height=0 )
detail(height=24 )
table(column=(type=char(20) name=vin dbname="cars.vin" ) )
text(band=header alignment="2" text="车架号" x="10" y="4" height="20" width="200" font.face="Arial" font.height="-9" font.weight="700" border="4" name=vin_t )
column(band=detail id=1 x="10" y="2" height="20" width="200" font.face="Arial" font.height="-9" name=vin )
line(band=header x1="10" y1="28" x2="330" y2="28" pen.style="2" pen.color="255" name=l_1 )
)src";

// The text box settings after "shape.select()" for an unbordered regular
// 9-point Arial text that is typed as `text`.
Lines PlainTextBox(const std::string& box, int alignment, const std::string& text) {
  // The size is the 9 of font.height="-9", while the exact line spacing is 10. The list fits only
  // boxes without border and background: an underline border adds a line call in the middle, and a
  // background replaces the hidden fill.
  return {box,
          "shape.select()",
          "lineformat.weight = 0",
          "paragraphformat.alignment = " + std::to_string(alignment),
          "lineformat.visible = false",
          "font.bold = false",
          "font.name = \"Arial\"",
          "font.italic = false",
          "font.underline = false",
          "font.size = 9",
          "paragraphformat.linespacingrule = 4",
          "paragraphformat.linespacing = 10",
          "fillformat.visible = false",
          "font.color = 0",
          "selection.typetext(\"" + text + "\")",
          "textframe.marginleft = 0",
          "textframe.marginright = 0",
          "textframe.margintop = 0",
          "textframe.marginbottom = 0"};
}

// Appends the parts in the order given, so one expected log can mix fixed calls with the blocks
// PlainTextBox builds.
Lines Joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Checks the complete call log, so an additional, missing or reordered call fails it.
TEST_F(WordExportTest, APageFromTheConnectionToTheFinish) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\nLSV002\n"));
  Export();
  // Positions are pixels, page margin included, times 0.748. Left is (10 + 10) * 0.748 = 14.96 and
  // top is (40 + 4) * 0.748 = 32.912. The underline lies at the box's bottom, 32.912 + 14.96 =
  // 47.872. The grid's alignment 2, centred, arrives as 1, because Word numbers centre 1 and right
  // 2, the reverse of the grid.
  const Lines header = {"shapes.addtextbox(1, 14.96, 32.912, 149.6, 14.96)",
                        "shape.select()",
                        "lineformat.weight = 0",
                        "paragraphformat.alignment = 1",
                        "lineformat.visible = false",
                        "shapes.addline(14.96, 47.872, 164.56, 47.872)",
                        "font.bold = true",
                        "font.name = \"Arial\"",
                        "font.italic = false",
                        "font.underline = false",
                        "font.size = 9",
                        "paragraphformat.linespacingrule = 4",
                        "paragraphformat.linespacing = 10",
                        "fillformat.visible = false",
                        "font.color = 0",
                        "selection.typetext(\"车架号\")",
                        "textframe.marginleft = 0",
                        "textframe.marginright = 0",
                        "textframe.margintop = 0",
                        "textframe.marginbottom = 0"};
  // The objects come in the order of the grid's source, not band by band: the header's line
  // follows both detail rows. The row tops are (40 + 30 + 2) * 0.748 = 53.856 and, 24 pixels
  // further down, 71.808. The line lies at (40 + 28) * 0.748 = 50.864. The grid's colour is set as
  // the background before any shape is drawn.
  const Lines expected = Joined({
      {"oleobject.connecttoobject(\"\", \"word.application\")", "oleobject.connecttonewobject(\"word.application\")",
       "application.visible = false", "documents.add()", "pagesetup.topmargin = 29.92", "pagesetup.leftmargin = 7.48",
       "pagesetup.bottommargin = 14.96", "pagesetup.rightmargin = 7.48", "colorformat.rgb = 16777215",
       "fillformat.visible = true", "fillformat.solid()"},
      header,
      PlainTextBox("shapes.addtextbox(1, 14.96, 53.856, 149.6, 14.96)", 0, "LSV001"),
      PlainTextBox("shapes.addtextbox(1, 14.96, 71.808, 149.6, 14.96)", 0, "LSV002"),
      {"shapes.addline(14.96, 50.864, 254.32, 50.864)", "shape.select()", "colorformat.rgb = 255",
       "fillformat.visible = false", "lineformat.dashstyle = 4", "application.visible = true",
       "oleobject.disconnectobject()"},
  });
  EXPECT_EQ(Actions(), expected);
  ASSERT_EQ(written().size(), 1u);
  const rt::ole::word::Document& doc = LastDocument();
  EXPECT_EQ(doc.shapes.size(), 5u);  // three text boxes, the underline and the line
  EXPECT_DOUBLE_EQ(doc.setup.top_margin, 29.92);
}

// The counts are taken after the grid is set up and before the export, so they differ at the end
// only by what the export itself left behind.
TEST_F(WordExportTest, EveryWayOutLeavesTheGridAndTheWindowAsTheyWere) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\nLSV002\n"));
  const size_t controls = host_->ControlArray().size();
  const size_t objects = runtime().LiveObjects();
  // A pointer other than the arrow shows that the export restores the one it found; a plain reset
  // to the arrow would fail the check.
  rt::ui::SetPointer(rt::ui::PointerShape::kIBeam);
  Export();
  EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kIBeam);
  EXPECT_TRUE(dw().redraw());
  EXPECT_EQ(dw().Describe(rt::String("DataWindow.Print.Preview")).str(), "no");
  EXPECT_EQ(host_->ControlArray().size(), controls);  // no progress bar, no measuring edit
  EXPECT_EQ(runtime().LiveObjects(), objects);        // no data store, no automation object
  // Disconnecting does not end Word: the instance the export started is still running and visible
  // to the user, although the automation object that drove it is gone.
  const auto& app = dynamic_cast<rt::ole::word::ApplicationObject&>(
      *rt::ole::AutomationServers::Get().Running("word.application").back());
  EXPECT_TRUE(app.visible());
}

// Having no rows is not an error: there is no message and no attempt to connect, and the window
// gets no additional control.
TEST_F(WordExportTest, AGridWithoutRowsIsLeftAtOnce) {
  ASSERT_TRUE(Grid(kSmall));
  const size_t controls = host_->ControlArray().size();
  Export();
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(user().message_boxes().empty());
  EXPECT_EQ(host_->ControlArray().size(), controls);
  EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
}

// The environment is read before Word is contacted, so after the message the call log is still
// empty.
TEST_F(WordExportTest, AnEnvironmentThatCannotBeReadIsSaidAndNothingIsExported) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\n"));
  rt::ui::Display().environment_fails = true;
  Export();
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "提示");
  EXPECT_EQ(user().message_boxes()[0].text, "取版本号时发生错误");
  EXPECT_TRUE(Calls().empty());
}

// By the time connecting fails, the grid and the window have been prepared for the export, so this
// early end must undo that just as a finished export does.
TEST_F(WordExportTest, AWordThatCannotStartIsSaidAndTheGridIsGivenBack) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\n"));
  rt::ole::AutomationServers::Get().Register("word.application", [] { return nullptr; });
  const size_t controls = host_->ControlArray().size();
  Export();
  // Registered again before the assertions, since a failing ASSERT would return from the test and
  // leave the null factory in place.
  rt::ole::AutomationServers::Get().Register(
      "word.application", [] { return std::make_unique<rt::ole::word::ApplicationObject>(); });
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "OLE错误");
  EXPECT_EQ(user().message_boxes()[0].text, "OLE无法连接!错误号：-3\r\n请确认您是否装了OFFICE!");
  // Both connections are tried, first to a running Word and then to a new one, and nothing follows
  // them: without a connection there is nothing to show or release.
  EXPECT_EQ(Actions(), (Lines{"oleobject.connecttoobject(\"\", \"word.application\")",
                              "oleobject.connecttonewobject(\"word.application\")"}));
  EXPECT_TRUE(dw().redraw());
  EXPECT_EQ(host_->ControlArray().size(), controls);
  EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
  EXPECT_EQ(dw().Describe(rt::String("DataWindow.Print.Preview")).str(), "no");
}

// A text Word refuses (a font of size 0) ends the export with the error,
// and still everything is put back and Word is shown and let go.
TEST_F(WordExportTest, ARuntimeErrorStillPutsEverythingBack) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\n"));
  // An empty result from Modify means the change was accepted. Only vin gets the size 0, so the
  // header text before it is drawn normally and the error comes in the middle of the page.
  ASSERT_EQ(dw().Modify(rt::String("vin.font.height='0'")).str(), "");
  const size_t controls = host_->ControlArray().size();
  const size_t objects = runtime().LiveObjects();
  // The error reaches the caller; the export cleans up on the way but does not swallow it.
  EXPECT_THROW(Export(), rt::RuntimeError);
  EXPECT_TRUE(dw().redraw());
  EXPECT_EQ(dw().Describe(rt::String("DataWindow.Print.Preview")).str(), "no");
  EXPECT_EQ(host_->ControlArray().size(), controls);
  EXPECT_EQ(runtime().LiveObjects(), objects);
  EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
  const Lines actions = Actions();
  // Must be fatal, as size() - 2 would wrap around on a shorter log.
  ASSERT_GE(actions.size(), 2u);
  // Word is shown before it is released, even after an error. A Word hidden at the start would
  // otherwise keep running with no window the user could close.
  EXPECT_EQ(actions[actions.size() - 2], "application.visible = true");
  EXPECT_EQ(actions.back(), "oleobject.disconnectobject()");
  EXPECT_EQ(written().size(), 1u);  // what was drawn is in the document
}

TEST_F(WordExportTest, AWordTheUserHasOpenIsNotHidden) {
  ASSERT_TRUE(Grid(kSmall, "LSV001\n"));
  // This second automation object plays the user: it starts Word and makes it visible before the
  // export begins, and it stays connected until the checks are done.
  rt::Ref<rt::PowerObject> users = runtime().Create("oleobject");
  std::vector<Any> args = {Any(rt::String("word.application"))};
  ASSERT_EQ(rt::ToWholeValue(users->Call("connecttonewobject", args)), 0);
  rt::ole::SetPath(users, "visible", Any(rt::Boolean(true)));
  // Drops the calls made by the test's own connection, so that actions[0] is the export's first
  // call.
  ClearCalls();
  Export();
  const Lines actions = Actions();
  EXPECT_EQ(actions[0], "oleobject.connecttoobject(\"\", \"word.application\")");
  // Connecting to the running Word succeeded, so neither a new instance nor the hiding step comes
  // between the connection and the new document.
  EXPECT_EQ(actions[1], "documents.add()");
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "application.visible = false"), 0);
  runtime().Destroy(users);
}

}  // namespace
}  // namespace gridkit_test
