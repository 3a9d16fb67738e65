// What the Word export asks of a grid and of a nested report, in order,
// through the engine's trace: every property when it is needed, terms
// joined by "or" all asked, the evaluation texts as they are written.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/convert.h"
#include "db/transaction.h"
#include "dw/datastore.h"
#include "dw/engine.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::Long;
using rt::String;
using Lines = std::vector<std::string>;

// The engine's trace as "Describe text" and "Modify text" lines.
Lines Traced(const rt::dw::Engine& engine) {
  Lines out;
  for (const rt::dw::TraceEntry& e : engine.trace()) out.push_back(e.op + " " + e.text);
  return out;
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The nine attributes every placement reads, then its type.
Lines Attributes(const std::string& name) {
  Lines out;
  for (const char* p : {".Alignment", ".Border", ".Font.Weight", ".Font.Face", ".Font.Italic", ".Font.Underline",
                        ".Font.Height", ".Background.Color", ".Color", ".Type"}) {
    out.push_back("Describe " + name + p);
  }
  return out;
}

std::string RowHeight(int row) { return "Describe Evaluate('RowHeight()'," + std::to_string(row) + ")"; }

// The height of an object that does not grow, cut at its band's end or not.
Lines Height(const std::string& name, const std::string& band, bool cut) {
  return {"Describe " + name + ".band", "Describe " + name + ".Height.AutoSize", "Describe " + name + ".y",
          "Describe " + name + ".height", "Describe DataWindow." + band + ".Height",
          cut ? "Describe " + name + ".y" : "Describe " + name + ".HEIGHT"};
}

const char* kPage = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
summary(height=10 )
footer(height=0 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="车" x="0" y="0" height="10" width="40" name=t_1 )
column(band=detail id=1 x="0" y="0" height="10" width="40" name=a )
text(band=summary text="合计" x="0" y="0" height="10" width="40" name=t_2 )
line(band=footer x1="0" y1="0" x2="10" y2="0" name=l_1 )
)src";

TEST_F(WordExportTest, TheGridIsAskedEveryPropertyWhenThePlacementNeedsIt) {
  ASSERT_TRUE(Grid(kPage, "x\ny\n"));
  dw().engine().SetTrace(true);
  Export();
  const auto detail_row = [](int row) {
    const std::string r = std::to_string(row);
    Lines rows = {"Describe a.Visible", "Describe Evaluate(''," + r + ")", "Describe a.X", "Describe a.Band",
                  "Describe evaluate('Page()'," + r + ")", "Describe datawindow.firstRowOnpage"};
    for (int above = 1; above < row; ++above) rows.push_back(RowHeight(above));
    return Joined({rows,
                   {"Describe a.Y", "Describe a.WIDTH"},
                   Height("a", "detail", true),
                   {"Describe DataWindow.Detail.Height.AutoSize"},
                   Attributes("a"),
                   {"Describe a.coltype", "Describe a.Edit.Style"}});
  };
  const Lines expected = Joined({
      {"Describe DataWindow.Units", "Describe DataWindow.Processing", "Describe DataWindow.Print.Preview",
       "Modify DataWindow.Print.Preview=yes", "Describe DataWindow.Footer.Height", "Describe DataWindow.Objects"},
      // Every name's band: its height, whether it is a layer, whether it grows.
      {"Describe t_1.band", "Describe DataWindow.header.height", "Describe DataWindow.header.Height.AutoSize",
       "Describe a.band", "Describe DataWindow.detail.height", "Describe DataWindow.detail.Height.AutoSize",
       "Describe t_2.band", "Describe DataWindow.summary.height", "Describe DataWindow.summary.Height.AutoSize",
       "Describe l_1.band", "Describe DataWindow.footer.height", "Describe DataWindow.footer.Height.AutoSize"},
      {"Describe DataWindow.Detail.Height.AutoSize", "Describe DataWindow.Bands", "Describe DataWindow.header.Height",
       "Describe DataWindow.detail.Height", "Describe DataWindow.summary.Height", "Describe DataWindow.footer.Height"},
      {"Describe DataWindow.Print.Margin.Top", "Describe DataWindow.Print.Margin.Left",
       "Describe DataWindow.Print.Margin.Bottom", "Describe DataWindow.Print.Margin.Right", "Describe DataWindow.Color",
       "Describe evaluate('pagecount()',1)"},
      // The header text on its one page.
      {"Describe t_1.Band", "Describe evaluate('pagecount()',1)", "Describe t_1.Visible", "Describe Evaluate('',1)",
       "Describe t_1.X", "Describe t_1.Band", "Describe datawindow.firstRowOnpage", "Describe t_1.Y",
       "Describe t_1.WIDTH"},
      Height("t_1", "header", false),
      {"Describe DataWindow.Detail.Height.AutoSize"},
      Attributes("t_1"),
      {"Describe t_1.Text"},
      // The column on each row, below the rows above it.
      {"Describe a.Band"},
      detail_row(1),
      detail_row(2),
      // The summary after the last row and the rows above it.
      {"Describe t_2.Band", "Describe evaluate('pagecount()',1)", "Describe t_2.Visible", "Describe Evaluate('',1)",
       "Describe t_2.X", "Describe t_2.Band", "Describe datawindow.firstRowOnpage",
       "Describe Evaluate('RowHeight()',2)", "Describe Evaluate('RowHeight()',1)", "Describe t_2.Y",
       "Describe t_2.WIDTH"},
      Height("t_2", "summary", true),
      {"Describe DataWindow.Detail.Height.AutoSize"},
      Attributes("t_2"),
      {"Describe t_2.Text", "Modify DataWindow.Print.Preview=no"},
  });
  EXPECT_EQ(Traced(dw().engine()), expected);
  EXPECT_EQ(Calls("shapes.addtextbox").size(), 4u);
}

// A growing detail band: its detail objects measured for row 1, each
// property asked as the measure goes, a hidden one left at its visibility.
TEST_F(WordExportTest, AGrowingDetailBandIsMeasuredObjectByObject) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=10 height.autosize=yes )
table(column=(type=char(10) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="2" height="10" width="40" name=a )
line(band=detail x1="0" y1="20" x2="10" y2="20" visible="0" name=l_1 )
)src",
                   "x\n"));
  dw().engine().SetTrace(true);
  Export();
  const Lines traced = Traced(dw().engine());
  const auto measure = std::find(traced.begin(), traced.end(), "Describe DataWindow.footer.Height");
  ASSERT_LT(measure + 10, traced.end());
  // After the band table: the column, which grows not itself, then the
  // hidden line, left at its visibility.
  const Lines after(measure + 1, measure + 9);
  EXPECT_EQ(after, (Lines{"Describe a.Visible", "Describe Evaluate('',1)", "Describe a.Band",
                          "Describe a.Height.AutoSize", "Describe a.Y", "Describe a.height", "Describe l_1.Visible",
                          "Describe Evaluate('',1)"}));
  EXPECT_EQ(*(measure + 9), "Describe l_1.Band");
  EXPECT_EQ(*(measure + 10), "Describe DataWindow.Print.Margin.Top");
  EXPECT_EQ(rt::ToWholeValue(exporter_->GetProperty("ii_bandheight").array().items[1]), 12);
}

// The visibility expression's single quotes become double quotes; the
// computed field's are escaped with a tilde.
TEST_F(WordExportTest, TheEvaluationTextsOfVisibilityAndComputedFields) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=10 )
table(column=(type=char(10) name=status dbname="t.status" ) )
column(band=detail id=1 x="0" y="0" height="10" width="40" visible="1~tif(status = 'A', 1, 0)" name=status )
compute(band=detail expression="status + 'x'" x="50" y="0" height="10" width="40" name=c_1 )
)src",
                   "A\nB\nC\nD\n"));
  const std::string visible = dw().Describe(String("status.Visible")).str();
  dw().engine().SetTrace(true);
  EXPECT_EQ(rt::ToString(Call("uf_getvisible", {Any(DwRef()), Any(Long(4)), Any(String(visible))})).str(), "0");
  EXPECT_EQ(rt::ToString(Call("uf_getcompute", {Any(DwRef()), Any(Long(1)), Any(String("c_1"))})).str(), "Ax");
  EXPECT_EQ(Traced(dw().engine()),
            (Lines{"Describe Evaluate('if(status = \"A\", 1, 0)',4)", "Describe c_1.expression",
                   "Describe Evaluate('status + ~'x~'',1)"}));
}

// The functions and instance variables by name, with the types they are
// declared with.
TEST_F(WordExportTest, TheExportersMembersByTheirTypes) {
  ASSERT_TRUE(Grid(kPage, "x\ny\n"));
  Call("uf_bandsheight", {Any(DwRef())});
  EXPECT_EQ(exporter_->GetProperty("ii_bandheight").array().items.at(0).type(), rt::Type::kInteger);
  EXPECT_EQ(exporter_->GetProperty("ii_detailnum").type(), rt::Type::kInteger);
  EXPECT_EQ(exporter_->GetProperty("ii_detailnum_dwc").type(), rt::Type::kInteger);
  EXPECT_EQ(exporter_->GetProperty("ii_nowpage").type(), rt::Type::kInteger);
  const rt::ClassInfo& info = exporter_->Class();
  const std::vector<const rt::Member*> report = info.FindFunctions("uf_export_report");
  ASSERT_EQ(report.size(), 1u);
  ASSERT_EQ(report[0]->params.size(), 3u);
  EXPECT_EQ(report[0]->params[1].type, rt::Type::kInteger);
  EXPECT_EQ(report[0]->params[2].type, rt::Type::kInteger);
  Call("uf_setposition", {Any(DwRef())});
  for (const char* function : {"uf_linecount"}) {
    EXPECT_EQ(Call(function, {Any(DwRef()), Any(Long(1)), Any(String("a")), Any(String("1"))}).type(),
              rt::Type::kInteger);
  }
  rt::Ref<rt::dw::DataStore> store = runtime().Create<rt::dw::DataStore>();
  ASSERT_TRUE(rt::testing::Define(store->engine(), kPage, "x\n"));
  EXPECT_EQ(Call("uf_linecount_report", {Any(store), Any(Long(1)), Any(String("a")), Any(String("1"))}).type(),
            rt::Type::kInteger);
  runtime().Destroy(store);
}

// The grid to a table: each object's type and band asked while they are
// chosen, and each cell's type asked for the column and the computed case.
TEST_F(WordExportTest, TheTableAsksEachCellsObjectForItsType) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=detail text="t" x="0" y="0" height="10" width="40" name=t_1 )
column(band=detail id=1 x="0" y="0" height="10" width="40" tag="甲" name=a )
compute(band=detail expression="a + '!'" x="50" y="0" height="10" width="40" name=c_1 )
)src",
                   "x\n"));
  dw().engine().SetTrace(true);
  EXPECT_EQ(rt::ToWholeValue(Call("uf_grid_to_word", {Any(DwRef())})), 1);
  EXPECT_EQ(Traced(dw().engine()),
            (Lines{"Describe datawindow.Objects", "Describe t_1.type", "Describe t_1.band", "Describe a.type",
                   "Describe a.band", "Describe a.tag", "Describe c_1.type", "Describe c_1.band", "Describe c_1.tag",
                   "Describe a.type", "Describe Evaluate('LookupDisplay(a)',1)", "Describe a.type", "Describe c_1.type",
                   "Describe c_1.type", "Describe c_1.expression", "Describe Evaluate('a + ~'!~'',1)"}));
}

// A nested report: its objects listed, its bands measured, then each
// object asked for its properties on each of its rows.
TEST_F(NestedExport, EveryPropertyOfANestedReportForEachRow) {
  ASSERT_TRUE(rt::testing::Define(store_->engine(), R"src(release 9;
datawindow(units=1 processing=0 )
header(height=0 )
detail(height=10 )
table(column=(type=char(10) name=a dbname="t.a" ) )
text(band=header text="h" x="0" y="0" height="10" width="40" name=t_1 )
column(band=detail id=1 x="0" y="0" height="8" width="40" name=a )
)src",
                                  "x\ny\n"));
  store_->engine().SetTrace(true);
  Call("uf_export_report", {Any(store_), Any(rt::Integer(100)), Any(rt::Integer(200))});
  const auto row = [](int r) {
    const std::string n = std::to_string(r);
    Lines rows = {"Describe a.Visible", "Describe Evaluate(''," + n + ")", "Describe a.X", "Describe a.Band",
                  "Describe datawindow.firstRowOnpage"};
    for (int above = 1; above < r; ++above) rows.push_back(RowHeight(above));
    return Joined({rows, {"Describe a.Y", "Describe a.WIDTH"}, Height("a", "detail", false), Attributes("a"),
                   {"Describe a.coltype", "Describe a.Edit.Style"}});
  };
  EXPECT_EQ(Traced(store_->engine()),
            Joined({{"Describe DataWindow.Units", "Describe DataWindow.Processing", "Describe DataWindow.Footer.Height",
                     "Describe DataWindow.Objects", "Describe t_1.band", "Describe DataWindow.header.height",
                     "Describe DataWindow.header.Height.AutoSize", "Describe a.band",
                     "Describe DataWindow.detail.height", "Describe DataWindow.detail.Height.AutoSize",
                     "Describe DataWindow.Detail.Height.AutoSize", "Describe DataWindow.Bands",
                     "Describe DataWindow.header.Height", "Describe DataWindow.detail.Height",
                     "Describe DataWindow.summary.Height", "Describe DataWindow.footer.Height", "Describe a.Band"},
                    row(1), row(2)}));
}

// The parent's table block for its arguments, each argument of a type the
// export takes evaluated for row 1, the nest arguments, a column read by
// its type.
TEST_F(WordExportTest, TheRetrievalReadsTheParentsArgumentsAndNestArguments) {
  rt::testing::TempDatabase db{rt::db::sqlca()};
  ASSERT_TRUE(db.Connect());
  runtime().DefineObject("d_t_reads", R"src(release 9;
datawindow(units=1 processing=0 )
detail(height=10 )
table(column=(type=char(10) name=v dbname="v" )
 retrieve="SELECT :p1 AS v" arguments=(("p1", string)) )
)src");
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=60 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" )
 retrieve="SELECT vin FROM vehicle" arguments=(("pvin", string),("pn", number),("pl", stringlist)) )
report(band=detail dataobject="d_t_reads" x="100" y="5" height="50" width="300"
 nest_arguments=(("vin"),("pvin")) name=r_1 )
)src",
                   "V1\n"));
  rt::Ref<rt::dw::DataStore> store = runtime().Create<rt::dw::DataStore>();
  store->SetDataObject(String("d_t_reads"));
  dw().engine().SetTrace(true);
  store->engine().SetTrace(true);
  EXPECT_EQ(rt::ToWholeValue(Call("uf_report_retrieve", {Any(DwRef()), Any(store), Any(String("r_1")), Any(Long(1))})),
            1);
  EXPECT_EQ(Traced(dw().engine()),
            (Lines{"Describe DataWindow.Syntax", "Describe evaluate('pvin',1)", "Describe evaluate('pn',1)",
                   "Describe r_1.Nest_Arguments", "Describe vin.coltype", "Describe vin.Edit.Style"}));
  EXPECT_EQ(Traced(store->engine()), (Lines{"Describe DataWindow.Table.Select"}));
  EXPECT_EQ(store->GetItemString(Long(1), Any(String("v"))).str(), "V1");
  runtime().Destroy(store);
}

}  // namespace
}  // namespace gridkit_test
