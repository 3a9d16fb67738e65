// Retrieval through a transaction: rows, statuses and events, bound
// retrieval arguments, failures, and drop-down children.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/runtime.h"
#include "db/postgres_sql.h"
#include "dw/datawindowchild.h"
#include "dw/sql/sql_arguments.h"
#include "testing/grid.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

using testing::CarSource;
using testing::Journal;

class Retrieve : public rt::testing::OnEveryDatabase<testing::CarGrid> {};
RT_ON_EVERY_DATABASE(Retrieve);

TEST_P(Retrieve, RowsArriveNotModifiedAndTyped) {
  Load(CarSource());
  // A row is inserted and deleted first, so the retrieval starts from a used grid; the checks for
  // three rows and a DeletedCount of 0 show that nothing of it is left.
  e().InsertRow(0);
  e().DeleteRow(1);
  EXPECT_EQ(e().Retrieve(), 3);
  EXPECT_EQ(dw.Take(), (Journal{"retrievestart", "sqlpreview 1 1 0 0", "retrieveend 3"}));  // no rowfocuschanged
  EXPECT_EQ(dw.statements, std::vector<std::string>{"SELECT name, price, qty, sold, rate FROM car ORDER BY name"});
  EXPECT_EQ(Names(), "Audi|BMW|Citroen");
  EXPECT_EQ(e().DeletedCount(), 0);
  EXPECT_EQ(e().GetRow(), 1);
  // Column 0 asks for the status of the row as a whole, and 0 is not modified; otherwise a later
  // Update would write back rows nobody edited.
  for (int64_t r = 1; r <= 3; ++r) EXPECT_EQ(e().GetItemStatus(r, 0, Buffer::kPrimary), 0);
  EXPECT_EQ(e().GetItemDecimal(1, "price").ToString(), "30000.5");
  EXPECT_EQ(e().GetItemLong(1, "qty").value(), 2);
  EXPECT_EQ(e().GetItemDate(1, "sold"), Date(2024, 1, 5));
  EXPECT_TRUE(e().GetItemDate(3, "sold").IsNull());
  EXPECT_EQ(e().GetItemNumber(3, "rate").value(), 0.5);
  EXPECT_EQ(trans.SQLNRows.value(), 3);

  // The same by name, as scripts call it.
  dw.Call("reset");
  EXPECT_EQ(dw.Call("settransobject", {Any(RefOf(trans))}).as<Long>().value(), 1);
  EXPECT_EQ(dw.Call("retrieve").as<Long>().value(), 3);
}

// Values travel apart from the SQL, so the recorded statement shows question marks where the names
// stood. One value may fill several marks: al_qty = 2 is bound for both qty and price. A list gets
// a mark per element, three for the array below. Names match without regard to case.
TEST_P(Retrieve, ArgumentsAreBoundByName) {
  // The third name is itself a piece of SQL: if the value were spliced into the text, the
  // condition would hold for more rows than the one expected.
  Exec("insert into car (name, price, qty) values ('O''Brien \"GT\"', 1, 1), ('帕萨特', 2, 1), ('x'' or ''1''=''1', 3, 1)");
  struct Case {
    std::string retrieve;
    std::string arguments;
    std::vector<Any> args;
    std::string names;
    std::string sql;  // what sqlpreview saw
  };
  AnyArray list{Type::kString, {Any("BMW"), Any("帕萨特"), Any("none")}};
  // In the last case :as_x stands in a literal and in a block comment, and a second :al in a line
  // comment. These stay as text, and just the :al after qty becomes a mark.
  const std::vector<Case> cases = {
      {"SELECT name FROM car WHERE name = :as_name", R"(("as_name", string))", {Any("O'Brien \"GT\"")},
       "O'Brien \"GT\"", "SELECT name FROM car WHERE name = ?"},
      {"SELECT name FROM car WHERE name = :AS_Name", R"(("as_name", string))", {Any("帕萨特")}, "帕萨特",
       "SELECT name FROM car WHERE name = ?"},
      {"SELECT name FROM car WHERE name = :as_name", R"(("as_name", string))", {Any("x' or '1'='1")},
       "x' or '1'='1", "SELECT name FROM car WHERE name = ?"},
      {"SELECT name FROM car WHERE qty >= :al_qty AND price >= :al_qty ORDER BY name",
       R"(("al_qty", number))", {Any(Long(2))}, "Audi|Citroen", "SELECT name FROM car WHERE qty >= ? AND price >= ? ORDER BY name"},
      {"SELECT name FROM car WHERE name IN (:as_names) ORDER BY name", R"(("as_names", stringlist))", {Any(list)},
       "BMW|帕萨特", "SELECT name FROM car WHERE name IN (?, ?, ?) ORDER BY name"},
      {"SELECT name FROM car WHERE name <> ':as_x' AND qty = :al /* :as_x */ ORDER BY name -- :al",
       R"(("as_x", string),("al", number))", {Any("unused"), Any(Long(3))}, "Citroen",
       "SELECT name FROM car WHERE name <> ':as_x' AND qty = ? /* :as_x */ ORDER BY name -- :al"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.retrieve);
    Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=char(30) name=name dbname="car.name" )
 retrieve=")src" + c.retrieve + "\" arguments=(" + c.arguments + ") )\n");
    dw.statements.clear();
    EXPECT_EQ(e().Retrieve(c.args), static_cast<int64_t>(std::count(c.names.begin(), c.names.end(), '|') + 1));
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(dw.statements, std::vector<std::string>{c.sql});
  }
  // By name with two arguments.
  std::vector<Any> args = {Any("unused"), Any(Long(1))};
  // The last case's object is still loaded, now with al = 1: BMW and the three inserted cars have
  // qty 1, which makes 4.
  EXPECT_EQ(dw.Call("retrieve", args).as<Long>().value(), 4);
}

TEST_P(Retrieve, FailuresAnswerMinusOneAndRaiseDbError) {
  struct Case {
    std::string source;
    std::vector<Any> args;
    std::string error;  // the dberror line up to the SQL
  };
  const std::string one_arg = CarSource("arguments=((\"as_name\", string))",
                                        "SELECT name, price, qty, sold, rate FROM car WHERE name = :as_name");
  // The first three are the grid's own refusals, with code -1; the last comes from the database,
  // so its code and text differ between SQLite and PostgreSQL.
  const std::vector<Case> cases = {
      {one_arg, {}, "dberror -1 Retrieval argument as_name was not given"},
      {CarSource("", "SELECT name FROM car WHERE name = :as_undeclared"), {},
       "dberror -1 Retrieval argument as_undeclared is not declared"},
      {CarSource("", "PBSELECT( VERSION(400) TABLE(NAME=~\"car; drop table car~\" ) COLUMN(NAME=~\"car.name~\"))"), {},
       "dberror -1 PBSELECT: not a table name: car; drop table car"},
      {CarSource("", "SELECT name FROM nowhere"), {},
       OnSqlite() ? "dberror 1 no such table: nowhere"
                  : "dberror " + std::to_string(db::postgres::SqlStateCode("42P01")) +
                        " relation \"nowhere\" does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Load(c.source);
    dw.Take();
    EXPECT_EQ(e().Retrieve(c.args), -1);
    const Journal journal = dw.Take();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().substr(0, c.error.size()), c.error);
    EXPECT_EQ(e().last_db_error().empty(), false);
  }
  // Values past the declared arguments are ignored, as a nested report's
  // filler passes five whatever the object declares.
  Load(one_arg);
  // Five values for one declared argument: the first is bound and the others are passed over. Too
  // few is an error, too many is not.
  EXPECT_EQ(e().Retrieve({Any("Audi"), Any("BMW"), Any(), Any(), Any()}), 1);
  EXPECT_EQ(Names(), "Audi");
  // Without a transaction, or with one not connected.
  Load(CarSource());
  EXPECT_EQ(e().SetTransObject(nullptr), -1);
  db::Transaction other;
  // An unconnected transaction is accepted here and fails at Retrieve, unlike the null one, which
  // is refused at once.
  EXPECT_EQ(e().SetTransObject(&other), 1);
  dw.Take();
  EXPECT_EQ(e().Retrieve(), -1);
  EXPECT_NE(dw.Take().back().find("dberror -1 Transaction not connected"), std::string::npos);
  {
    // The inner block ends the transaction's life while the grid still refers to it. The grid must
    // then answer null rather than a dangling pointer, and Retrieve and Update both report the
    // loss.
    db::Transaction gone;
    gone.Connect();
    e().SetTransObject(&gone);
  }
  EXPECT_EQ(e().transaction(), nullptr);
  EXPECT_EQ(e().Retrieve(), -1);
  EXPECT_EQ(e().last_db_error(), "The transaction was destroyed");
  e().SetItem(1, "qty", Long(1));
  EXPECT_EQ(e().Update(), -1);
  EXPECT_EQ(e().last_db_error(), "The transaction was destroyed");
}

TEST_P(Retrieve, RetrieveStartCanStopOrAppend) {
  Load(CarSource());
  // Answer 1 from retrievestart ends the call before the SQL is previewed, so the journal holds
  // neither sqlpreview nor retrieveend.
  dw.start_answer = 1;
  EXPECT_EQ(e().Retrieve(), -1);
  EXPECT_EQ(dw.Take(), Journal{"retrievestart"});
  EXPECT_EQ(e().RowCount(), 0);

  dw.start_answer = 0;
  e().Retrieve();
  // The edit marks row 1, so its status later shows that the append kept the old row and did not
  // fetch it anew.
  e().SetItem(1, "qty", Long(7));
  dw.start_answer = 2;  // keep the rows, append the retrieved ones
  EXPECT_EQ(e().Retrieve(), 6);
  EXPECT_EQ(Names(), "Audi|BMW|Citroen|Audi|BMW|Citroen");
  EXPECT_EQ(e().GetItemStatus(1, 0, Buffer::kPrimary), static_cast<int>(RowStatus::kDataModified));

  dw.start_answer = 0;
  dw.preview_answer = 1;  // sqlpreview stops the statement
  EXPECT_EQ(e().Retrieve(), -1);
  // With start_answer back at 0 the old rows are dropped even though the statement is stopped; the
  // six from the append do not come back.
  EXPECT_EQ(e().RowCount(), 0);

  // A script that destroys the transaction on the way.
  dw.preview_answer = 0;
  auto doomed = std::make_unique<db::Transaction>();
  ASSERT_EQ(doomed->Connect().value(), 0);
  e().SetTransObject(doomed.get());
  // The transaction goes away in the middle of Retrieve, so Retrieve has to look again after the
  // script returns instead of using the pointer it started with.
  dw.during_preview = [&] { doomed.reset(); };
  EXPECT_EQ(e().Retrieve(), -1);
  EXPECT_EQ(e().last_db_error(), "The transaction was destroyed");
}

TEST_P(Retrieve, FilterAndSortApplyAfterRetrieval) {
  Load(CarSource("filter=\"qty < 3\" sort=\"price D\""));
  // Retrieve answers the rows left after the filter: Citroen with qty 3 goes to the filtered
  // buffer, which leaves 2. The sort runs by price descending, so BMW comes ahead of Audi.
  EXPECT_EQ(e().Retrieve(), 2);
  EXPECT_EQ(Names(), "BMW|Audi");
  EXPECT_EQ(e().FilteredCount(), 1);
}

TEST_P(Retrieve, DecimalsDatesAndTimesConvertExactly) {
  // A whole-number column holding a fraction or a text: the server's stays text.
  Exec(std::string("create table kinds (d numeric, t text, dt text, tm text, n ") + (OnSqlite() ? "integer)" : "text)"));
  // The second row has the awkward inputs: a date without a time, a time without seconds, and
  // texts where numbers belong.
  Exec("insert into kinds values (1234567.89, '12.345', '2024-03-01 13:45:10.250000', '08:30:00', 12.5), "
       "(0.1, 'abc', '2024-03-01', '8:30', 'x')");
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=decimal(2) name=d ) column=(type=decimal(3) name=t ) column=(type=datetime name=dt )
 column=(type=time name=tm ) column=(type=long name=n )
 retrieve="SELECT d, t, dt, tm, n FROM kinds" )
)src");
  ASSERT_EQ(e().Retrieve(), 2);
  EXPECT_EQ(e().GetItemDecimal(1, "d").ToString(), "1234567.89");
  EXPECT_EQ(e().GetItemDecimal(1, "t").ToString(), "12.345");
  EXPECT_EQ(e().GetItemDateTime(1, "dt"), DateTime(Date(2024, 3, 1), Time(13, 45, 10, 250000)));
  EXPECT_EQ(e().GetItemTime(1, "tm"), Time(8, 30, 0));
  EXPECT_EQ(e().GetItemLong(1, "n").value(), 13);  // rounded half away from zero
  EXPECT_EQ(e().GetItemDecimal(2, "d").ToString(), "0.1");
  EXPECT_EQ(e().GetItemDecimal(2, "t").ToString(), "0");  // no number
  EXPECT_EQ(e().GetItemDateTime(2, "dt"), DateTime(Date(2024, 3, 1)));
  EXPECT_EQ(e().GetItemTime(2, "tm"), Time(8, 30, 0));
  // Text that is no number gives 0, not null, in a whole-number column as in the decimal one
  // above.
  EXPECT_EQ(e().GetItemLong(2, "n").value(), 0);
}

// Decimal texts as a server sends its numeric: each keeps its exact value,
// more places than the column's or more digits than a whole number holds
// included.
TEST_P(Retrieve, DecimalTextsKeepTheirExactValue) {
  // The column is decimal(2), yet 1.239 keeps its third place, so retrieval must not round to the
  // column. 12345678901234567.12 has 19 digits, more than a double holds exactly, and can't pass
  // through one unchanged. Exponents and surrounding blanks are read, and a lone sign gives 0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"-1234.5", "-1234.5"},          {"0.07", "0.07"},   {"1.239", "1.239"},
      {"12345678901234567.12", "12345678901234567.12"},    {"-999999999999999999", "-999999999999999999"},
      {"1e3", "1000"},                 {"  7 ", "7"},      {"-", "0"},
      {".5", "0.5"},
  };
  // The amounts are stored as text, so the database hands them over as written instead of
  // normalizing them. ORDER BY n then brings case i back as row i + 1.
  Exec("create table amounts (n integer, t text)");
  for (size_t i = 0; i < cases.size(); ++i) {
    Exec("insert into amounts values (?, ?)", {Long(static_cast<int32_t>(i)), String(cases[i].first)});
  }
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=decimal(2) name=t ) retrieve="SELECT t FROM amounts ORDER BY n" )
)src");
  ASSERT_EQ(e().Retrieve(), static_cast<int64_t>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(e().GetItemDecimal(static_cast<int64_t>(i) + 1, "t").ToString(), cases[i].second) << cases[i].first;
  }
}

TEST_P(Retrieve, DropDownChildRetrievesThroughItsTransaction) {
  Runtime::Get().DefineObject("d_db_models", R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=model ) retrieve="SELECT model FROM models ORDER BY model" )
)src");
  const std::string parent = R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) column=(type=char(20) name=model )
 retrieve="SELECT name, name FROM car ORDER BY name" )
column(band=detail id=1 name=name )
column(band=detail id=2 name=model dddw.name=d_db_models dddw.displaycolumn=model dddw.datacolumn=model )
)src";
  Exec("create table models (model text)");
  Exec("insert into models values ('A4'), ('X5')");
  // The second connection sees its own tables, or creating models again would fail. The contents
  // differ, A4 and X5 against Golf, so the child's rows tell which transaction fetched them.
  db::Transaction other;
  ASSERT_EQ(other.Connect().value(), 0);
  ASSERT_EQ(db::Execute(other, "create table models (model text)").value(), 0);
  ASSERT_EQ(db::Execute(other, "insert into models values ('Golf')").value(), 0);

  // A child without rows follows its grid's retrieval through the grid's transaction.
  Load(parent);
  EXPECT_EQ(e().Retrieve(), 3);
  Ref<DataWindowChild> child;
  ASSERT_EQ(dw.GetChild("model", child).value(), 1);
  EXPECT_EQ(child->RowCount().value(), 2);

  // Its own transaction, and its own Retrieve.
  EXPECT_EQ(child->Call("settransobject", {Any(RefOf(other))}).as<Long>().value(), 1);
  EXPECT_EQ(child->Call("retrieve").as<Long>().value(), 1);
  EXPECT_EQ(child->GetItemString(1, "model").str(), "Golf");
  EXPECT_EQ(e().Retrieve(), 3);  // a child that has rows is left alone
  // The one row is Golf; a repeated retrieval through the grid's transaction would give 2.
  EXPECT_EQ(child->RowCount().value(), 1);
  // Reset drops the rows but not the child's transaction, so Golf comes back instead of A4.
  child->Reset();
  EXPECT_EQ(e().Retrieve(), 3);  // an empty child uses its own transaction
  EXPECT_EQ(child->GetItemString(1, "model").str(), "Golf");
}

TEST(SqlArguments, RewritesOnlyRealPlaceholders) {
  const std::vector<Argument> declared = {{"a", "string"}, {"list", "numberlist"}};
  AnyArray numbers{Type::kLong, {Any(Long(1)), Any(Long(2))}};
  struct Case {
    std::string sql;
    std::vector<Any> values;
    std::string bound;  // "" when binding fails
    size_t params;
  };
  // Both arguments are declared for each case, so the values must cover both even if the SQL names
  // one: "v" alone fails for x = :a. Quoted text, brackets, backquotes, comments and the :: cast
  // are stepped over, and an unterminated literal runs to the end of the text. An empty list
  // leaves y in () with no parameters.
  const std::vector<Case> cases = {
      {"x = :a and y in (:list)", {Any("v"), Any(numbers)}, "x = ? and y in (?, ?)", 3},
      {"x = :A || ':a' || \":a\" || [:a] || `:a`", {Any("v"), Any(Long(1))}, "x = ? || ':a' || \":a\" || [:a] || `:a`", 1},
      {"x::text = 'it''s :a' -- :a\n and :a", {Any("v"), Any(Long(1))}, "x::text = 'it''s :a' -- :a\n and ?", 1},
      {"y in (:list)", {Any("v"), Any(AnyArray{Type::kLong, {}})}, "y in ()", 0},
      {"x = :a", {Any(numbers), Any(Long(1))}, "", 0},         // an array for a single value
      {"x = :b", {Any("v"), Any(Long(1))}, "", 0},             // not declared
      {"x = :a", {Any("v")}, "", 0},                           // one missing
      {"x = 'unterminated :a", {Any("v"), Any(Long(1))}, "x = 'unterminated :a", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    BoundSql out;
    std::string error;
    const bool ok = BindArguments(c.sql, declared, c.values, &out, &error);
    EXPECT_EQ(ok, !c.bound.empty()) << error;
    if (!ok) continue;
    EXPECT_EQ(out.sql, c.bound);
    // There is one parameter per question mark: "v" and the list 1, 2 make three.
    EXPECT_EQ(out.params.size(), c.params);
  }
  // Leading blanks and letter case do not matter in recognizing the painter's form.
  EXPECT_TRUE(IsPbSelect("  pbselect( version(400))"));
  EXPECT_FALSE(IsPbSelect("SELECT 1"));
}

}  // namespace
}  // namespace rt::dw
