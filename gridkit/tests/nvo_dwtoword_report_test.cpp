// Nested reports: the rows a report object shows for a parent row, drawn
// at the report object's place, reports inside reports in turn.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/convert.h"
#include "db/transaction.h"
#include "dw/datastore.h"
#include "dw/datawindowchild.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::Long;
using rt::String;
using Lines = std::vector<std::string>;

// The visits of one vehicle: a header text and a date column per row.
const char* kVisits = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=12 )
detail(height=10 )
table(column=(type=char(20) name=vin dbname="visit.vin" )
 column=(type=date name=visit_on dbname="visit.visit_on" )
 retrieve="SELECT vin, visit_on FROM visit WHERE vin = :avin ORDER BY visit_on" arguments=(("avin", string)) )
text(band=header text="保养" x="0" y="0" height="10" width="80" font.face="Arial" name=t_visits )
column(band=detail id=2 x="0" y="0" height="10" width="80" font.face="Arial" name=visit_on )
)src";

// Each vehicle with its visits beside it.
const char* kVehicles = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=60 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" ) )
column(band=detail id=1 x="10" y="2" height="10" width="80" font.face="Arial" name=vin )
report(band=detail dataobject="d_t_visits" x="100" y="5" height="50" width="300" nest_arguments=(("vin")) name=r_visits )
)src";

class NestedReports : public WordExportTest {
 protected:
  void SetUp() override {
    WordExportTest::SetUp();
    ASSERT_TRUE(db_.Connect());
    db_.Exec("CREATE TABLE visit (vin TEXT, visit_on DATE, note TEXT)");
    db_.Exec("CREATE TABLE vehicle (vin TEXT, km INTEGER)");
    db_.Exec("INSERT INTO vehicle VALUES ('V1', 100), ('V2', 250)");
    db_.Exec(
        "INSERT INTO visit VALUES ('V1', '2024-01-02', 'a'), ('V1', '2024-02-03', 'b'), ('V2', '2024-03-04', 'it''s')");
    runtime().DefineObject("d_t_visits", kVisits);
  }
  rt::testing::TempDatabase db_{rt::db::sqlca()};
};

TEST_F(NestedReports, EachRowsReportIsRetrievedForItAndDrawnAtTheReportObject) {
  ASSERT_TRUE(Grid(kVehicles, "V1\nV2\nV3\n"));
  const size_t objects = runtime().LiveObjects();
  Export();
  EXPECT_EQ(runtime().LiveObjects(), objects);  // the data stores it made are gone
  // Row r's report lies at (100, 20 + 60 (r - 1) + 5) pixels; its header,
  // then its rows 10 pixels apart below the 12 of the header.
  EXPECT_EQ(Calls("shapes.addtextbox"),
            (Lines{"shapes.addtextbox(1, 7.48, 16.456, 59.84, 7.48)", "shapes.addtextbox(1, 7.48, 61.336, 59.84, 7.48)",
                   "shapes.addtextbox(1, 7.48, 106.216, 59.84, 7.48)",
                   // row 1: the report at (100, 25)
                   "shapes.addtextbox(1, 74.8, 18.7, 59.84, 7.48)", "shapes.addtextbox(1, 74.8, 27.676, 59.84, 7.48)",
                   "shapes.addtextbox(1, 74.8, 35.156, 59.84, 7.48)",
                   // row 2: the report at (100, 85), one visit
                   "shapes.addtextbox(1, 74.8, 63.58, 59.84, 7.48)", "shapes.addtextbox(1, 74.8, 72.556, 59.84, 7.48)"}));
  EXPECT_EQ(Calls("selection.typetext"),
            (Lines{"selection.typetext(\"V1\")", "selection.typetext(\"V2\")", "selection.typetext(\"V3\")",
                   "selection.typetext(\"保养\")", "selection.typetext(\"2024/01/02\")",
                   "selection.typetext(\"2024/02/03\")", "selection.typetext(\"保养\")",
                   "selection.typetext(\"2024/03/04\")"}));
}

// A data store whose retrieve shows the five values it was given.
const char* kEcho = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=12 )
detail(height=10 )
table(column=(type=char(40) name=a1 dbname="a1" )
 column=(type=char(40) name=a2 dbname="a2" )
 column=(type=char(40) name=a3 dbname="a3" )
 column=(type=char(40) name=a4 dbname="a4" )
 column=(type=char(40) name=a5 dbname="a5" )
 retrieve="SELECT :p1 AS a1, :p2 AS a2, :p3 AS a3, :p4 AS a4, :p5 AS a5 WHERE :p1 IS NULL OR :p1 <> 'skip'"
 arguments=(("p1", string),("p2", string),("p3", string),("p4", string),("p5", string)) )
)src";

class NestedRetrieval : public NestedReports {
 protected:
  void SetUp() override {
    NestedReports::SetUp();
    runtime().DefineObject("d_t_echo", kEcho);
    store_ = runtime().Create<rt::dw::DataStore>();
    store_->SetDataObject(String("d_t_echo"));
  }
  void TearDown() override {
    runtime().Destroy(store_);
    NestedReports::TearDown();
  }
  // The grid's report object r_1 with these nest arguments, retrieved
  // with "X" and 7.
  void Parent(const std::string& nest,
              const std::string& retrieve = "SELECT vin, km FROM vehicle WHERE vin <> :pvin ORDER BY vin") {
    ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=60 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" )
 column=(type=long name=km dbname="vehicle.km" )
 retrieve=")src" + retrieve + R"src(" arguments=(("pvin", string),("pmax", number)) )
report(band=detail dataobject="d_t_echo" x="100" y="5" height="50" width="300" )src" +
                     (nest.empty() ? std::string() : "nest_arguments=" + nest) + R"src( name=r_1 )
)src"));
    dw().SetTransObject(rt::db::sqlca());
    ASSERT_EQ(dw().Retrieve({Any(String("X")), Any(Long(7))}).value(), 2);
  }
  std::vector<std::string> Row(long row) {
    const long count = rt::ToWholeValue(Call("uf_report_retrieve", {Any(DwRef()), Any(store_), Any(String("r_1")),
                                                                      Any(Long(static_cast<int32_t>(row)))}));
    EXPECT_EQ(count, store_->RowCount().value());
    std::vector<std::string> out;
    if (store_->RowCount().value() == 0) return out;
    for (const char* c : {"a1", "a2", "a3", "a4", "a5"}) {
      const String v = store_->GetItemString(Long(1), Any(String(c)));
      out.push_back(v.IsNull() ? "<null>" : v.str());
    }
    return out;
  }
  rt::Ref<rt::dw::DataStore> store_;
};

TEST_F(NestedRetrieval, ArgumentsFromTheParentsArgumentsColumnsAndExpressions) {
  Parent(R"n((("pvin"),("vin"),("km * 2"),("'fine'"),("vin + '-' + string(km)")))n");
  EXPECT_EQ(Row(2), (std::vector<std::string>{"X", "V2", "500", "fine", "V2-250"}));
}

// The declarations come from the table block's arguments list, not from
// the first "arguments" in the syntax (here inside the retrieve text).
TEST_F(NestedRetrieval, TheParentsArgumentsComeFromItsTableBlock) {
  Parent(R"n((("pvin"),("pmax")))n",
         "SELECT vin, km FROM vehicle WHERE 'arguments=((zz, string))' <> :pvin AND :pmax > 0 ORDER BY vin");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"X", "7", "<null>", "<null>", "<null>"}));
}

TEST_F(NestedRetrieval, FiveArgumentsGoAndTheRestAreNull) {
  Parent(R"n((("vin"),("vin"),("vin"),("vin"),("vin"),("vin"),("vin")))n");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"V1", "V1", "V1", "V1", "V1"}));
  Parent(R"n((("vin")))n");
  EXPECT_EQ(Row(2), (std::vector<std::string>{"V2", "<null>", "<null>", "<null>", "<null>"}));
  Parent("");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"<null>", "<null>", "<null>", "<null>", "<null>"}));
}

// The filter of the report as the grid shows it (with quotes in it) keeps
// the rows it lets through.
TEST_F(NestedRetrieval, TheShownReportsFilterIsApplied) {
  Parent(R"n((("vin"),("vin + char(39)")))n");
  rt::Ref<rt::dw::DataWindowChild> shown;
  ASSERT_EQ(dw().GetChild(String("r_1"), shown).value(), 1);
  ASSERT_EQ(shown->Modify(String("DataWindow.Table.Filter='a2 <> ~\"V1~'~\"'")).str(), "");
  ASSERT_EQ(shown->Describe(String("DataWindow.Table.Filter")).str(), "a2 <> \"V1'\"");
  EXPECT_TRUE(Row(1).empty());
  EXPECT_EQ(store_->FilteredCount().value(), 1);
  EXPECT_EQ(Row(2).size(), 5u);
}

TEST_F(NestedReports, AReportWithoutRowsDrawsNothing) {
  ASSERT_TRUE(Grid(kVehicles, "V3\n"));
  Export();
  EXPECT_EQ(Calls("shapes.addtextbox").size(), 1u);  // the vin alone
}

// A report whose header shows the report itself, and a grid showing it
// once a row.
const char* kSelf = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=12 )
detail(height=10 )
table(column=(type=char(20) name=vin dbname="visit.vin" )
 retrieve="SELECT vin FROM visit WHERE vin = 'V2'" )
column(band=detail id=1 x="0" y="0" height="10" width="80" name=vin )
report(band=header dataobject="d_t_self" x="2" y="1" height="10" width="80" name=r_self )
)src";
const char* kShowsSelf = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=60 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" ) )
report(band=detail dataobject="d_t_self" x="100" y="5" height="50" width="300" name=r_1 )
)src";

// A report that shows itself ends at the depth limit.
TEST_F(NestedReports, AReportInsideItselfEnds) {
  runtime().DefineObject("d_t_self", kSelf);
  ASSERT_TRUE(Grid(kShowsSelf, "V1\n"));
  Export();
  EXPECT_EQ(Calls("shapes.addtextbox").size(), static_cast<size_t>(nvo_dwtoword::kMaxReportDepth));
}

// The budget of nested reports holds for each report of the grid: a report
// that shows itself cuts its own tree short, never the next row's report.
TEST_F(NestedReports, EachReportOfTheGridHasABudgetOfItsOwn) {
  runtime().DefineObject("d_t_self", kSelf);
  ASSERT_TRUE(Grid(kShowsSelf, "V1\nV2\nV3\n"));
  static_cast<nvo_dwtoword&>(*exporter_).set_max_nested_reports(5);
  Export();
  EXPECT_EQ(Calls("shapes.addtextbox").size(), 15u);  // five for each row's report
}

// A report in a nested report's header leaves its parent's bands alone:
// the parent's rows still start below the parent's own header.
TEST_F(NestedReports, AReportInsideAReportKeepsItsParentsBands) {
  runtime().DefineObject("d_t_inner", R"src(release 9;
datawindow(units=1 processing=0 )
header(height=100 )
detail(height=10 )
table(column=(type=char(20) name=vin dbname="visit.vin" )
 retrieve="SELECT vin FROM visit WHERE vin = 'V2'" )
)src");
  runtime().DefineObject("d_t_outer", R"src(release 9;
datawindow(units=1 processing=0 )
header(height=30 )
detail(height=10 )
table(column=(type=date name=visit_on dbname="visit.visit_on" )
 retrieve="SELECT visit_on FROM visit WHERE vin = 'V1' ORDER BY visit_on" )
report(band=header dataobject="d_t_inner" x="0" y="0" height="20" width="80" name=r_inner )
column(band=detail id=1 x="0" y="0" height="10" width="80" font.face="Arial" name=visit_on )
)src");
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=0 )
detail(height=200 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" ) )
report(band=detail dataobject="d_t_outer" x="0" y="0" height="50" width="300" name=r_1 )
)src",
                   "V1\n"));
  Export();
  // The outer report's two rows at 30 and 40 pixels.
  EXPECT_EQ(Calls("shapes.addtextbox"),
            (Lines{"shapes.addtextbox(1, 0, 22.44, 59.84, 7.48)", "shapes.addtextbox(1, 0, 29.92, 59.84, 7.48)"}));
  EXPECT_EQ(rt::ToWholeValue(exporter_->GetProperty("ii_detailnum_dwc")), 2);
}

// A nested report of another presentation style goes in as a picture at
// its corner, into the export's own document; its file goes afterwards.
TEST_F(NestedReports, ANestedReportOfAnotherStyleIsAPictureInTheSameDocument) {
  runtime().DefineObject("d_t_labels", R"src(release 9;
datawindow(units=1 processing=2 label.width=100 label.height=30 label.columns=2 )
detail(height=30 )
table(column=(type=char(20) name=vin dbname="visit.vin" )
 retrieve="SELECT vin FROM visit" )
column(band=detail id=1 x="0" y="0" height="20" width="80" name=vin )
)src");
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=60 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" ) )
report(band=detail dataobject="d_t_labels" x="100" y="5" height="50" width="300" name=r_1 )
)src",
                   "V1\n"));
  Export();
  const Lines actions = Actions();
  ASSERT_EQ(Calls("shapes.addpicture").size(), 1u);
  const std::string picture = Calls("shapes.addpicture")[0];
  EXPECT_NE(picture.find(".wmf\", false, true, 74.8, 18.7)"), std::string::npos) << picture;
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "documents.add()"), 1);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "application.visible = true"), 1);
  EXPECT_EQ(actions.back(), "oleobject.disconnectobject()");
  ASSERT_EQ(written().size(), 1u);
  EXPECT_EQ(LastDocument().shapes.size(), 1u);
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "c")) {
    EXPECT_NE(entry.path().extension(), ".wmf") << entry.path();
  }
}

}  // namespace
}  // namespace gridkit_test
