// The picture fallback for other presentation styles, and the grid to a
// Word table.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/convert.h"
#include "ole/automation_server.h"
#include "ole/word/application_object.h"
#include "ui/pointer.h"
#include "win32/files.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::String;
using Lines = std::vector<std::string>;

// Label style: laid out by the grid, not object by object.
const char* kLabels = R"src(release 9;
datawindow(units=1 processing=2 label.width=200 label.height=60 label.columns=2 )
detail(height=60 )
table(column=(type=char(20) name=name dbname="c.name" ) )
column(band=detail id=1 x="10" y="10" height="20" width="150" name=name )
)src";

// The tests share two things that outlive a single call: the files in the folder that plays drive
// C:, and the registration of Word. Pictures reads the first, Unstartable and Startable switch the
// second.
class WordExportOther : public WordExportTest {
 protected:
  // The folder's "c" directory is what the export sees as C:\, so its own picture and files
  // planted by a test both turn up here. The extension is compared exactly, in lower case. A
  // directory iterator promises no order, so compare the result with at most one expected name or
  // sort it first.
  std::vector<std::filesystem::path> Pictures() const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder_ / "c")) {
      if (e.path().extension() == ".wmf") out.push_back(e.path());
    }
    return out;
  }
  // A factory that returns null makes both ways of connecting fail, which the export reports as
  // error -3. The registration stays until it is replaced, so each use is paired with Startable.
  void Unstartable() {
    rt::ole::AutomationServers::Get().Register("word.application", [] { return nullptr; });
  }
  // Registers a factory that builds a new Word application object at each start, undoing
  // Unstartable.
  void Startable() {
    rt::ole::AutomationServers::Get().Register(
        "word.application", [] { return std::make_unique<rt::ole::word::ApplicationObject>(); });
  }
};

// Three rows still give a single picture: the label grid is drawn as a whole and the document ends
// up with one shape.
TEST_F(WordExportOther, AnotherStyleGoesToWordAsOnePicture) {
  ASSERT_TRUE(Grid(kLabels, "张伟\n李娜\n王芳\n"));
  // This planted file has the extension the export uses for its own picture. It shows that the
  // clean-up removes just the file the export made and does not sweep up every .wmf in the
  // directory.
  folder_.Write("c/temp.wmf", "an earlier run's file");
  const size_t controls = host_->ControlArray().size();
  Export();
  const Lines actions = Actions();
  ASSERT_EQ(actions.size(), 11u);
  // The first connection asks for a Word that is already running. None is, so the second call
  // starts one. Eight calls of preparation, the picture, the showing and the release make the
  // eleven.
  EXPECT_EQ(Lines(actions.begin(), actions.begin() + 8),
            (Lines{"oleobject.connecttoobject(\"\", \"word.application\")",
                   "oleobject.connecttonewobject(\"word.application\")", "application.visible = false", "documents.add()",
                   "pagesetup.topmargin = 0", "pagesetup.leftmargin = 0", "pagesetup.bottommargin = 0",
                   "pagesetup.rightmargin = 0"}));
  // The middle of the file name is left unchecked, so only its start and its end are compared. The
  // two arguments after the name are Word's LinkToFile, false, and SaveWithDocument, true: the
  // document carries the picture itself, which is why the file may be deleted afterwards.
  EXPECT_EQ(actions[8].rfind("shapes.addpicture(\"C:\\~dwtoword-", 0), 0u) << actions[8];
  EXPECT_NE(actions[8].find(".wmf\", false, true)"), std::string::npos) << actions[8];
  EXPECT_EQ(actions[9], "application.visible = true");
  EXPECT_EQ(actions[10], "oleobject.disconnectobject()");
  ASSERT_EQ(written().size(), 1u);
  ASSERT_EQ(LastDocument().shapes.size(), 1u);
  EXPECT_EQ(LastDocument().shapes[0].picture_format, "wmf");
  // The bytes are in the document although the file they came from is already deleted.
  EXPECT_FALSE(LastDocument().shapes[0].picture.empty());
  // Its own file is gone; another's is left alone.
  EXPECT_EQ(Pictures(), std::vector<std::filesystem::path>{folder_ / "c" / "temp.wmf"});
  EXPECT_EQ(folder_.Read("c/temp.wmf"), "an earlier run's file");
  // A control added to the window for drawing the picture must be gone again, so the count equals
  // the one taken before the export.
  EXPECT_EQ(host_->ControlArray().size(), controls);
}

TEST_F(WordExportOther, APictureThatCannotBeSavedIsSaid) {
  ASSERT_TRUE(Grid(kLabels, "张伟\n"));
  // A current directory that is gone.
  std::filesystem::create_directories(folder_ / "c" / "gone");
  // The order matters: the change of directory can succeed, giving 1, only while the directory
  // exists. Removing it afterwards leaves a current directory in which the picture cannot be
  // saved.
  ASSERT_EQ(rt::ChangeDirectory(String("C:\\gone")).value(), 1);
  std::filesystem::remove_all(folder_ / "c" / "gone");
  const size_t controls = host_->ControlArray().size();
  Export();
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "保存错误");
  EXPECT_EQ(user().message_boxes()[0].text, "保存严重错误，请与管理员联系!");
  // The picture is saved before Word is contacted, so a failed save leaves no call to Word at all,
  // not even an attempt to connect.
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(host_->ControlArray().size(), controls);
}

// Here saving works and connecting fails, so a picture file already exists when the export gives
// up, and it has to be deleted on this way out too.
TEST_F(WordExportOther, APictureWithoutWordIsSaidAndItsFileGoes) {
  ASSERT_TRUE(Grid(kLabels, "张伟\n"));
  Unstartable();
  Export();
  // Word is registered again before the first ASSERT, because a failing ASSERT leaves the test at
  // once and would skip this line.
  Startable();
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "OLE错误");
  EXPECT_EQ(user().message_boxes()[0].text, "OLE无法连接!错误号：-3\r\n请确认您是否装了OFFICE!");
  EXPECT_TRUE(Pictures().empty());
}

// Three detail columns and a detail computed field, one of them named asd,
// a summary field and a header text; a drop-down column shows its text.
const char* kTable = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
summary(height=20 )
table(column=(type=char(10) name=vin dbname="t.vin" )
 column=(type=char(10) name=color dbname="t.color" values="红色	R/白色	W/" )
 column=(type=decimal(2) name=price dbname="t.price" )
 column=(type=char(10) name=asd dbname="t.asd" ) )
text(band=header text="车" x="0" y="0" height="20" width="50" name=t_1 )
column(band=detail id=1 x="0" y="0" height="20" width="50" tag="车架号" name=vin )
column(band=detail id=4 x="0" y="0" height="20" width="50" tag="不导" name=asd )
column(band=detail id=2 x="60" y="0" height="20" width="50" ddlb.limit=0 name=color )
compute(band=summary expression="sum(price for all)" x="0" y="0" height="20" width="50" tag="合计" name=total )
compute(band=detail expression="string(price, '0.0') + ' 元'" x="120" y="0" height="20" width="50" tag="价格" name=c_price )
)src";

// Only columns and computed fields of the detail band become table columns. The header text, the
// summary total and the column named asd are left out, which leaves vin, color and c_price. Two
// rows and a heading row then give tables.add its 3 by 3.
TEST_F(WordExportOther, TheGridAsAWordTable) {
  ASSERT_TRUE(Grid(kTable, "V1\tR\t1.5\tx\nV2\tW\t2\ty\n"));
  EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 1);
  // Headings come from each object's tag; color has none and gets "?". The left and right moves
  // after the headings cancel out. No move follows the last cell, so the net count is eight moves
  // for nine cells.
  EXPECT_EQ(Actions(), (Lines{"oleobject.connecttoobject(\"\", \"word.application\")",
                              "oleobject.connecttonewobject(\"word.application\")",
                              "application.visible = false",
                              "documents.add()",
                              "tables.add([range], 3, 3)",
                              "selection.typetext(\"车架号\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"?\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"价格\")",
                              "selection.moveright(12)",
                              "selection.moveleft(12)",
                              "selection.moveright(12)",
                              "selection.typetext(\"V1\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"红色\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"1.5 元\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"V2\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"白色\")",
                              "selection.moveright(12)",
                              "selection.typetext(\"2.0 元\")",
                              "application.visible = true",
                              "oleobject.disconnectobject()"}));
  const rt::ole::word::Document& doc = LastDocument();
  const auto table = std::find_if(doc.body.begin(), doc.body.end(),
                                  [](const rt::ole::word::Block& b) { return b.kind == rt::ole::word::Block::kTable; });
  ASSERT_NE(table, doc.body.end());
  // The indexes start at 0, so this is the third column of the second data row. Price 2 passes
  // through the format '0.0' and becomes "2.0 元".
  EXPECT_EQ(table->table.cells[2][2].paragraphs[0].runs[0].text, "2.0 元");
  EXPECT_TRUE(dw().redraw());
  EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
}

// Four rows of two objects: the header row counts in the cells, so the bar
// stops at eight tenths.
TEST_F(WordExportOther, TheTablesProgress) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=char(10) name=a dbname="t.a" )
 column=(type=char(10) name=b dbname="t.b" ) )
column(band=detail id=1 x="0" y="0" height="20" width="50" name=a )
column(band=detail id=2 x="60" y="0" height="20" width="50" name=b )
)src",
                   "1\t2\n3\t4\n5\t6\n7\t8\n"));
  // The return value is checked inside the callback, since the watcher hands back only the states
  // of the bar.
  const std::vector<std::string> seen =
      WatchingTheBar([&] { EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 1); });
  std::vector<std::string> expected = {"0% 0"};
  // There are (4 + 1) * 2 = 10 cells but only the 8 data cells move the bar. Integer division cuts
  // the width: step 3 gives 1399 * 3 / 10 = 419, and the last step gives 80% and 1119.
  for (int i = 1; i <= 8; ++i) expected.push_back(std::to_string(i * 10) + "% " + std::to_string(1399 * i / 10));
  EXPECT_EQ(seen, expected);
}

// The two cases that never reach Word come first, as the checks for an empty call log hold only
// until some export tries to connect.
TEST_F(WordExportOther, NoTableWithoutRowsOrColumnsOrWord) {
  ASSERT_TRUE(Grid(kTable));
  EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 0);
  EXPECT_TRUE(Calls().empty());
  // The table has a column, but the detail band shows only a text, so no table column can be made
  // from it.
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=20 )
table(column=(type=char(10) name=vin dbname="t.vin" ) )
text(band=detail text="车" x="0" y="0" height="20" width="50" name=t_1 )
)src",
                   "V1\n"));
  EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 0);
  EXPECT_TRUE(Calls().empty());
  ASSERT_TRUE(Grid(kTable, "V1\tR\t1.5\tx\n"));
  Unstartable();
  EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 0);
  Startable();
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "OLE错误");
  // This message differs from the page export's: it has an ASCII colon before the number and no
  // second line.
  EXPECT_EQ(user().message_boxes()[0].text, "OLE无法连接!错误号:-3");
}

}  // namespace
}  // namespace gridkit_test
