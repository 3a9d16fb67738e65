// Report objects: nested rows retrieved per parent row with the report's
// arguments when first asked for, Describe of the nested objects, GetChild,
// and the depth bound.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"
#include "db/sqlite_driver.h"
#include "dw/datawindowchild.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"
#include "testing/grid.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

constexpr std::string_view kParts = R"src(release 9;
datawindow(units=0 )
detail(height=20 )
table(column=(type=char(20) name=part dbname="part.part" )
 retrieve="SELECT part FROM part WHERE car = :as_car AND n >= :al_n ORDER BY part"
 arguments=(("as_car", string),("al_n", number)) )
column(band=detail id=1 name=part x="5" y="0" width="80" height="20" )
)src";

// The car grid with one report object in `band` showing d_nest_parts.
std::string Parent(std::string_view nest, std::string_view band = "detail") {
  return R"src(release 9;
datawindow(units=0 )
detail(height=120 )
table(column=(type=char(20) name=name ) column=(type=long name=qty )
 retrieve="SELECT name, qty FROM car ORDER BY name" )
column(band=detail id=1 name=name x="0" y="0" width="100" height="20" )
report(band=)src" + std::string(band) + R"src( dataobject="d_nest_parts" x="0" y="20" width="300" height="100" name=rpt_parts nest_arguments=)src" +
         std::string(nest) + " )\n";
}

class NestedReport : public testing::CarGrid {
 protected:
  void SetUp() override {
    CarGrid::SetUp();
    Runtime::Get().DefineObject("d_nest_parts", std::string(kParts));
    Exec("create table part (car text, part text, n integer)");
    Exec("insert into part values ('Audi', 'wheel', 4), ('Audi', 'door', 2), ('BMW', 'seat', 1)");
  }
  // The parts of every parent row: "door|wheel/seat/" for three rows.
  std::string AllParts() {
    std::string out;
    for (int64_t r = 1; r <= e().RowCount(); ++r) {
      if (r > 1) out += '/';
      Engine* nested = e().NestedReport("rpt_parts", r);
      if (!nested) return "no report at row " + std::to_string(r);
      for (int64_t n = 1; n <= nested->RowCount(); ++n) out += (n > 1 ? "|" : "") + nested->GetItemString(n, "part").str();
    }
    return out;
  }
};

TEST_F(NestedReport, EachParentRowRetrievesWithItsArguments) {
  struct Case {
    std::string nest;
    std::string parts;  // per parent row Audi (qty 2), BMW (qty 1), Citroen (qty 3)
  };
  const std::vector<Case> cases = {
      {R"((("name"),("qty")))", "door|wheel/seat/"},
      {R"((("name"),("qty + 1")))", "wheel//"},
      {R"((("name")))", "//"},  // the missing argument is null
      {R"((("'Audi'"),("0")))", "door|wheel/door|wheel/door|wheel"},
      {R"((("name"),("0"),("qty")))", "door|wheel/seat/"},  // more expressions than arguments
      {R"((("name"),("nosuch(")))", "//"},                  // a bad expression retrieves nothing
      {R"((("name"),("name")))", "//"},
      {"", "//"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nest);
    Load(Parent(c.nest.empty() ? "\"\"" : c.nest));
    dw.statements.clear();
    EXPECT_EQ(e().Retrieve(), 3);
    EXPECT_EQ(AllParts(), c.parts);
    EXPECT_EQ(dw.statements, std::vector<std::string>{"SELECT name, qty FROM car ORDER BY name"});
  }
}

TEST_F(NestedReport, RowsKeepTheirNestedRows) {
  Load(Parent(R"((("name"),("qty")))"));
  ASSERT_EQ(e().Retrieve(), 3);
  ASSERT_EQ(e().SetSort("name D"), 1);
  ASSERT_EQ(e().Sort(), 1);
  EXPECT_EQ(AllParts(), "/seat/door|wheel");
  ASSERT_EQ(e().SetFilter("name <> 'BMW'"), 1);
  ASSERT_EQ(e().Filter(), 1);
  EXPECT_EQ(AllParts(), "/door|wheel");
  ASSERT_EQ(e().SetFilter(""), 1);
  ASSERT_EQ(e().Filter(), 1);
  EXPECT_EQ(e().RowCount(), 3);
  EXPECT_EQ(e().GetItemString(3, "name").str(), "BMW");
  EXPECT_EQ(AllParts(), "/door|wheel/seat");

  // A row inserted since has a nested report without rows; a new Retrieve fills every row again.
  EXPECT_EQ(e().InsertRow(0), 4);
  ASSERT_NE(e().NestedReport("rpt_parts", 4), nullptr);
  EXPECT_EQ(e().NestedReport("rpt_parts", 4)->RowCount(), 0);
  EXPECT_EQ(e().NestedReport("rpt_parts", 5), nullptr);
  EXPECT_EQ(e().NestedReport("name", 1), nullptr);
  ASSERT_EQ(e().SetSort(""), 1);
  EXPECT_EQ(e().Retrieve(), 3);
  EXPECT_EQ(AllParts(), "door|wheel/seat/");
}

TEST_F(NestedReport, ReportOutsideTheDetailBandUsesRowOne) {
  Load(Parent(R"((("name"),("0")))", "header"));
  ASSERT_EQ(e().Retrieve(), 3);
  EXPECT_EQ(AllParts(), "door|wheel/door|wheel/door|wheel");
  EXPECT_EQ(e().NestedReport("rpt_parts", 0), e().NestedReport("rpt_parts", 2));
}

TEST_F(NestedReport, DescribeReachesTheNestedObjects) {
  Load(Parent(R"((("name"),("qty")))"));
  ASSERT_EQ(e().Retrieve(), 3);
  struct Case {
    std::string request;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"rpt_parts.DataObject", "d_nest_parts"},
      {"rpt_parts.Nest_Arguments", R"((("name"),("qty")))"},
      {"rpt_parts.type", "report"},
      {"rpt_parts.Object.part.x", "5"},
      {"RPT_PARTS.OBJECT.PART.X", "5"},
      {"rpt_parts.Object.part.type", "column"},
      {"rpt_parts.Object.DataWindow.Table.Select",
       "SELECT part FROM part WHERE car = :as_car AND n >= :al_n ORDER BY part"},
      {"rpt_parts.Object.DataWindow.Table.Filter", "?"},
      {"rpt_parts.Object.Evaluate('part',1)", "door"},  // the nested report of the current row
      {"rpt_parts.Object.Evaluate('as_car',1)", "Audi"},
      {"rpt_parts.Object.nothing.x", "!"},
      {"rpt_parts.Object.", "!"},
      {"rpt_none.Object.part.x", "!"},
      {"name.Object.part.x", "!"},
  };
  for (const Case& c : cases) EXPECT_EQ(e().Describe(c.request), c.answer) << c.request;
  ASSERT_EQ(e().SetRow(2), 1);
  EXPECT_EQ(e().Describe("rpt_parts.Object.Evaluate('part',1)"), "seat");

  // GetChild hands out the same nested report.
  Ref<DataWindowChild> child;
  ASSERT_EQ(dw.GetChild("rpt_parts", child).value(), 1);
  EXPECT_EQ(child->RowCount().value(), 1);
  EXPECT_EQ(child->GetItemString(1, "part").str(), "seat");
  EXPECT_EQ(e().Retrieve(), 3);  // the nested reports are made again; the old child is let go
  EXPECT_FALSE(child.get());
}

TEST_F(NestedReport, NestingIsBounded) {
  Runtime::Get().DefineObject("d_nest_self", R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) retrieve="SELECT name FROM car ORDER BY name" )
report(band=detail dataobject="d_nest_self" name=rpt_self nest_arguments=(("name")) )
)src");
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) retrieve="SELECT name FROM car ORDER BY name" )
report(band=detail dataobject="d_nest_self" name=rpt_self )
)src");
  ASSERT_EQ(e().Retrieve(), 3);
  Engine* level = &e();
  int depth = 0;
  while (Engine* nested = level->NestedReport("rpt_self", 3)) {
    EXPECT_EQ(nested->RowCount(), 3);
    EXPECT_EQ(nested->GetItemString(3, "name").str(), "Citroen");
    level = nested;
    ++depth;
  }
  EXPECT_EQ(depth, Engine::kReportDepth);

  std::string request;
  for (int i = 0; i < 1000; ++i) request += "rpt_self.Object.";
  EXPECT_EQ(e().Describe(request + "name.type"), "!");
  request.clear();
  for (int i = 0; i < Engine::kReportDepth; ++i) request += "rpt_self.Object.";
  EXPECT_EQ(e().Describe(request + "name.type"), "column");
}

// Counts the SELECTs the database runs while it lives.
class StatementCount {
 public:
  explicit StatementCount(db::Transaction& trans) : db_(db::SqliteHandle(trans.driver())) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementCount::Count, &count_);
  }
  ~StatementCount() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  int count() const { return count_; }

 private:
  static int Count(unsigned, void* count, void*, void* sql) {
    if (std::string_view(static_cast<const char*>(sql)).substr(0, 6) == "SELECT") ++*static_cast<int*>(count);
    return 0;
  }
  sqlite3* db_;
  int count_ = 0;
};

TEST_F(NestedReport, AReportNestedInItselfRetrievesOnlyWhatIsShown) {
  for (int i = 0; i < 6; ++i) Exec("insert into car (name, qty) values ('car " + std::to_string(i) + "', 1)");
  const std::string self = R"src(release 9;
datawindow(units=1 )
detail(height=30 )
table(column=(type=char(20) name=name ) retrieve="SELECT name FROM car ORDER BY name" )
column(band=detail id=1 name=name x="0" y="0" width="100" height="10" )
report(band=detail dataobject="d_nest_self" x="0" y="10" width="300" height="20" name=rpt_self nest_arguments=(("name")) )
)src";
  Runtime::Get().DefineObject("d_nest_self", self);
  Load(self);
  StatementCount statements(trans);
  ASSERT_EQ(e().Retrieve(), 9);
  EXPECT_EQ(statements.count(), 1);  // 1 + 9 + 81 + 729 + 6561 when every level retrieved at once
  // One row's chain of reports, each retrieved as it is first asked for.
  Engine* level = &e();
  for (int depth = 1; depth <= Engine::kReportDepth; ++depth) {
    level = level->NestedReport("rpt_self", 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->RowCount(), 9);
    EXPECT_EQ(statements.count(), 1 + depth);
  }
  EXPECT_EQ(level->NestedReport("rpt_self", 2), nullptr);
  EXPECT_EQ(e().NestedReport("rpt_self", 2)->RowCount(), 9);
  EXPECT_EQ(statements.count(), 1 + Engine::kReportDepth);
  // Drawing it whole retrieves the reports it shows: a box of 20 shows a
  // part of the first row of 30 only, so each of the nine rows shows one
  // chain down to the last level (row 2's first report is there already).
  paint::ImagePainter painter;
  paint::PaintWhole(e(), painter);
  EXPECT_EQ(statements.count(), 1 + Engine::kReportDepth + 9 * Engine::kReportDepth - 1);
}

TEST_F(NestedReport, UnknownDataObjectShowsNothing) {
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) retrieve="SELECT name FROM car ORDER BY name" )
report(band=detail dataobject="d_nest_missing" name=rpt_x nest_arguments=(("name")) )
report(band=detail dataobject="d_nest_parts" name=rpt_y nest_arguments="((" )
)src");
  EXPECT_EQ(e().Retrieve(), 3);
  EXPECT_EQ(e().NestedReport("rpt_x", 1), nullptr);
  ASSERT_NE(e().NestedReport("rpt_y", 1), nullptr);  // its arguments are no list: not retrieved
  EXPECT_EQ(e().NestedReport("rpt_y", 1)->RowCount(), 0);
  EXPECT_EQ(e().Describe("rpt_x.Object.name.x"), "!");
  Ref<DataWindowChild> child;
  EXPECT_EQ(dw.GetChild("rpt_x", child).value(), -1);
}

}  // namespace
}  // namespace rt::dw
