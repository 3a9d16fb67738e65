// SyntaxFromSQL: grid sources from a SELECT's result columns, and their
// composition with Create and Retrieve.
#include "dw/sql/syntax_from_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

// Fixture for the SQLite cases: the car table and the `trans` connection come from the base class,
// and the helpers turn a SELECT into a live engine and compare its columns. The two classes below
// reuse the helpers on other databases.
class SyntaxFromSql : public testing::CarDatabase {
 protected:
  // The engine made from the syntax of `sql`.
  std::unique_ptr<Engine> Make(std::string_view sql, std::string_view style = "style(type=grid)") {
    // Both checks are EXPECT, so a failing case still returns a non-null engine. Callers can
    // dereference the result at once and the later checks show what else went wrong.
    std::string error;
    const std::string syntax = SyntaxFromSQL(trans, sql, style, &error);
    EXPECT_EQ(error, "");
    auto engine = std::make_unique<Engine>();
    EXPECT_EQ(engine->Create(syntax, &error), 1) << error << "\n" << syntax;
    return engine;
  }
  // SQLite can name the table and column behind a result column if it was built with this option.
  // Expected `dbname` values depend on it, so tests ask at run time instead of assuming one build.
  static bool KnowsOrigins() { return sqlite3_compileoption_used("ENABLE_COLUMN_METADATA") != 0; }
  struct Column {
    std::string name, type, dbname;
  };
  // The engine's columns, in order, with their header texts.
  static void ExpectColumns(Engine& e, const std::vector<Column>& columns) {
    // The assertion leaves this helper alone, not the calling test. It stops the loop from asking
    // for columns that do not exist when the count differs.
    ASSERT_EQ(e.ColumnCount(), static_cast<int>(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      SCOPED_TRACE(c.name);
      // Engine columns count from 1 while the vector counts from 0, so entry 0 is compared with
      // column 1.
      EXPECT_EQ(e.ColumnName(static_cast<int>(i) + 1), c.name);
      EXPECT_EQ(e.Describe(c.name + ".coltype"), c.type);
      EXPECT_EQ(e.Describe(c.name + ".dbname"), c.dbname);
      EXPECT_EQ(e.Describe(c.name + "_t.text"), c.name);
      EXPECT_EQ(e.Describe(c.name + "_t.band"), "header");
      EXPECT_EQ(e.Describe(c.name + ".band"), "detail");
    }
  }
};

// Tests written with TEST_P on this class run once for each database kind; those on the other two
// classes with TEST_F run on a single one.
class SyntaxFromSqlOnEvery : public rt::testing::OnEveryDatabase<SyntaxFromSql> {};
RT_ON_EVERY_DATABASE(SyntaxFromSqlOnEvery);

class SyntaxFromSqlOnServer : public SyntaxFromSql {
 protected:
  rt::testing::DatabaseKind kind() const override { return rt::testing::DatabaseKind::kPostgres; }
};

TEST_F(SyntaxFromSql, ColumnTypesFromDeclaredTypesOrTheFirstValue) {
  Exec("create table vehicle (vin varchar(17), model char(10), note text, seats integer, price numeric(12,2), "
       "tax decimal(8), cost numeric, ratio real, weight double, made date, sold datetime, stamp timestamp, "
       "opens time, flag boolean)");
  // One row is needed: expressions have no declared type, so their column types come from the
  // values of this row. For example, `seats * 1.5` is 5 * 1.5 = 7.5 and becomes `number`.
  Exec("insert into vehicle values ('LSV1', 'A4', 'x', 5, 1.5, 2, 3, 0.5, 1.25, '2024-01-01', "
       "'2024-01-01 10:00:00', '2024-01-01 10:00:00', '10:00:00', 1)");
  // SQLite accepts bare columns beside `count(*)` in a grouped query. The server test further down
  // has to use a window function for the same purpose.
  const auto e = Make("SELECT vin AS code, model, note, seats, price, tax, cost, ratio, weight, made, sold, stamp, "
                      "opens, flag, count(*), 'x' || vin, seats * 1.5, null AS \"二\" FROM vehicle GROUP BY vin");
  const std::string table = KnowsOrigins() ? "vehicle." : "";
  // With origins known, `vin AS code` is expected as `vehicle.vin`. Without them the result
  // column's own name is all there is, so it is `code`, and an unaliased `model` stays `model`.
  const auto origin = [&](const std::string& column, const std::string& alias = "") {
    return KnowsOrigins() ? table + column : (alias.empty() ? column : alias);
  };
  // Result columns whose names cannot serve as object names are numbered in a sequence of their
  // own, so the first is `compute_0001` although it is the fifteenth column. Their `dbname` keeps
  // the text SQLite gives the column: the expression itself, or the alias.
  ExpectColumns(*e, {
      {"code", "char(17)", origin("vin", "code")},
      {"model", "char(10)", origin("model")},
      {"note", "char(255)", origin("note")},
      {"seats", "long", origin("seats")},
      {"price", "decimal(2)", origin("price")},
      {"tax", "decimal(0)", origin("tax")},
      {"cost", "decimal(0)", origin("cost")},
      {"ratio", "number", origin("ratio")},
      {"weight", "number", origin("weight")},
      {"made", "date", origin("made")},
      {"sold", "datetime", origin("sold")},
      {"stamp", "datetime", origin("stamp")},
      {"opens", "time", origin("opens")},
      {"flag", "long", origin("flag")},
      {"compute_0001", "long", "count(*)"},
      {"compute_0002", "char(255)", "'x' || vin"},
      {"compute_0003", "number", "seats * 1.5"},
      {"compute_0004", "char(255)", "二"},
  });
  EXPECT_EQ(e->Describe("datawindow.processing"), "1");
  EXPECT_EQ(Make("SELECT vin FROM vehicle", "style(type=tabular)")->Describe("datawindow.processing"), "0");
}

// A declared char length limits the edit; an unsized text does not.
TEST_F(SyntaxFromSql, EditLimitsFollowDeclaredLengths) {
  // `wide` is longer than the 255 used for unsized text, which shows that a declared length is not
  // capped there. `memo` gets type `char(255)` but limit 0, so the type's size must not be taken
  // for an edit limit.
  Exec("create table part (code varchar(255), name char(10), memo text, wide varchar(300))");
  const auto e = Make("SELECT code, name, memo, wide FROM part");
  EXPECT_EQ(e->Describe("code.edit.limit"), "255");
  EXPECT_EQ(e->Describe("name.edit.limit"), "10");
  EXPECT_EQ(e->Describe("memo.edit.limit"), "0");
  EXPECT_EQ(e->Describe("wide.edit.limit"), "300");
  EXPECT_EQ(e->Describe("memo.coltype"), "char(255)");
}

TEST_P(SyntaxFromSqlOnEvery, ComposesWithCreateIntoAWorkingGrid) {
  Exec("create table pbcatcol (pbc_tnam text, pbc_cnam text, pbc_hdr text)");
  Exec("insert into pbcatcol values ('vehicle', 'vin', '车架号'), ('vehicle', 'price', '价格')");
  // By name, as scripts call it on the transaction and the grid.
  std::vector<Any> args = {Any("SELECT pbc_cnam, pbc_hdr FROM pbcatcol ORDER BY pbc_cnam"),
                           Any("style(type=grid)"), Any(String("untouched"))};
  // The third argument is passed by reference and receives the error text. It starts as
  // "untouched", so the empty string checked next proves that success clears it.
  const String syntax = trans.Call("syntaxfromsql", args).as<String>();
  EXPECT_EQ(args[2].as<String>().str(), "");
  testing::u_dw_dbrecorder dw;
  std::vector<Any> create = {Any(syntax), Any(String())};
  // Retrieval below needs a created object, so failure stops the test here and prints the text
  // that `create` left in its second argument.
  ASSERT_EQ(dw.Call("create", create).as<Long>().value(), 1) << create[1].as<String>().str();
  ASSERT_EQ(dw.Call("settransobject", {Any(RefOf(trans))}).as<Long>().value(), 1);
  // The rows come in the order of `pbc_cnam`: `price` sorts before `vin`, so row 1 holds the
  // heading inserted second.
  ASSERT_EQ(dw.Call("retrieve").as<Long>().value(), 2);
  EXPECT_EQ(dw.GetItemString(1, "pbc_cnam").str(), "price");
  EXPECT_EQ(dw.GetItemString(1, "pbc_hdr").str(), "价格");
  EXPECT_EQ(dw.GetItemString(2, "pbc_hdr").str(), "车架号");
  EXPECT_EQ(dw.Describe("DataWindow.Table.Select").str(), "SELECT pbc_cnam, pbc_hdr FROM pbcatcol ORDER BY pbc_cnam");
}

TEST_P(SyntaxFromSqlOnEvery, ChineseNamesComposeWithUpdate) {
  Exec("create table 车辆 (编号 integer primary key, 型号 text)");
  Exec("insert into 车辆 values (1, '帕萨特')");
  const auto e = Make("SELECT 编号, 型号 FROM 车辆");
  // The generated syntax names no key, and updating an existing row needs one for its WHERE
  // clause. The key is therefore set here, under the generated name `compute_0001` that the
  // Chinese column received.
  ASSERT_EQ(e->Modify("DataWindow.Table.UpdateTable='车辆' compute_0001.key=yes"), "");  // its columns update
  ASSERT_EQ(e->SetTransObject(&trans), 1);
  ASSERT_EQ(e->Retrieve(), 1);
  e->SetItem(1, "compute_0002", String("途观"));
  ASSERT_EQ(e->Update(), 1) << e->last_db_error();
  EXPECT_EQ(Query("select 型号 from 车辆"), "途观");
}

TEST_F(SyntaxFromSql, FailuresGiveNoSyntaxAndAnErrorText) {
  struct Case {
    std::string sql, style, error;
  };
  // The INSERT with RETURNING does yield a column, so the check for missing columns cannot catch
  // it; it has to be refused because it writes. The DELETE yields none and gets the other message.
  std::vector<Case> cases = {
      {"SELEC name FROM car", "style(type=grid)", "near \"SELEC\": syntax error"},
      {"SELECT missing FROM car", "style(type=grid)", "no such column: missing"},
      {"  ", "style(type=grid)", "No SELECT statement"},
      {"SELECT name FROM car", "style(type=freeform)", "Presentation style freeform is not supported"},
      {"PBSELECT( VERSION(400) TABLE(NAME=\"car\"))", "", "A PBSELECT statement is not supported; give the SELECT as SQL"},
      {"SELECT name FROM car WHERE name = :as_name", "", "statement takes 1 parameter(s), 0 given"},
      {"DELETE FROM car", "", "The statement returns no columns"},
      {"INSERT INTO car (name) VALUES ('Zed') RETURNING name || ''", "", "The statement changes the database"},
  };
  // These two cases need the origin names, since the refused text is the table or column name that
  // would become a `dbname`.
  if (KnowsOrigins()) {
    Exec(R"(create table acct (id integer primary key, "note = ?, balance = 0 WHERE ? IS NOT NULL --" text))");
    // Doubled quotes inside a quoted SQL name stand for one quote, so the table is called `acct
    // "x"`, as the expected message shows.
    Exec(R"(create table "acct ""x""" (id integer))");
    cases.push_back({"SELECT * FROM acct", "",
                     "The table column name is not a plain identifier: acct.note = ?, balance = 0 WHERE ? IS NOT NULL --"});
    cases.push_back({R"(SELECT id FROM "acct ""x""")", "", R"(The table column name is not a plain identifier: acct "x".id)"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Declared inside the loop so that no message from the previous case can satisfy the
    // comparison.
    std::string error;
    EXPECT_EQ(SyntaxFromSQL(trans, c.sql, c.style, &error), "");
    EXPECT_EQ(error, c.error);
  }
  EXPECT_EQ(Query("select count(*) from car"), "3");  // DELETE and INSERT were only prepared
  // This transaction was never connected. The statement itself is valid, so the connection is the
  // one thing that can fail.
  db::Transaction idle;
  std::string error;
  EXPECT_EQ(SyntaxFromSQL(idle, "SELECT 1", "style(type=grid)", &error), "");
  EXPECT_EQ(error, "Transaction not connected");
}

// The server describes every result column, expressions too, and knows
// the table column each comes from.
TEST_F(SyntaxFromSqlOnServer, ColumnTypesFromTheServersTypes) {
  Exec("create table vehicle (vin varchar(17), model char(10), note text, seats integer, price numeric(12,2), "
       "tax decimal(8), cost numeric, ratio real, weight double precision, made date, sold timestamp, "
       "stamp timestamptz, opens time, flag boolean, big bigint, pic bytea)");
  Exec("insert into vehicle values ('LSV1', 'A4', 'x', 5, 1.5, 2, 3, 0.5, 1.25, '2024-01-01', "
       "'2024-01-01 10:00:00', '2024-01-01 10:00:00', '10:00:00', true, 1, 'ab')");
  // `count(*) over ()` counts without grouping, which lets it stand next to plain columns on the
  // server.
  const auto e = Make("SELECT vin AS code, model, note, seats, price, tax, cost, ratio, weight, made, sold, stamp, "
                      "opens, flag, big, pic, 'x' || vin, seats * 1.5, null AS \"二\", count(*) over () FROM vehicle");
  // The server calls an unnamed expression `?column?`, which is no usable object name, so it is
  // numbered; `count` is usable and stays. `seats * 1.5` is a numeric without a declared scale
  // here, hence `decimal(0)` where SQLite's value gave `number`.
  ExpectColumns(*e, {
      {"code", "char(17)", "vehicle.vin"},
      {"model", "char(10)", "vehicle.model"},
      {"note", "char(255)", "vehicle.note"},
      {"seats", "long", "vehicle.seats"},
      {"price", "decimal(2)", "vehicle.price"},
      {"tax", "decimal(0)", "vehicle.tax"},
      {"cost", "decimal(0)", "vehicle.cost"},
      {"ratio", "number", "vehicle.ratio"},
      {"weight", "number", "vehicle.weight"},
      {"made", "date", "vehicle.made"},
      {"sold", "datetime", "vehicle.sold"},
      {"stamp", "datetime", "vehicle.stamp"},
      {"opens", "time", "vehicle.opens"},
      {"flag", "long", "vehicle.flag"},
      {"big", "long", "vehicle.big"},
      {"pic", "char(255)", "vehicle.pic"},
      {"compute_0001", "char(255)", "?column?"},
      {"compute_0002", "decimal(0)", "?column?"},
      {"compute_0003", "char(255)", "二"},
      {"count", "long", "count"},
  });
}

TEST_F(SyntaxFromSqlOnServer, FailuresGiveNoSyntaxAndTheServersText) {
  Exec(R"(create table acct (id integer primary key, "note = ?, balance = 0 WHERE ? IS NOT NULL --" text))");
  struct Case {
    std::string sql, error;
  };
  // The WITH case ends in a SELECT and returns columns, yet its first part deletes rows, so
  // looking at the leading keyword would not be enough. A `?` is counted as a parameter, while
  // `:as_name` reaches the server's parser and fails there.
  const std::vector<Case> cases = {
      {"SELEC name FROM car", "syntax error at or near \"SELEC\""},
      {"SELECT missing FROM car", "column \"missing\" does not exist"},
      {"SELECT name FROM car WHERE name = :as_name", "syntax error at or near \":\""},  // no such placeholder
      {"SELECT name FROM car WHERE name = ?", "statement takes 1 parameter(s), 0 given"},
      {"DELETE FROM car", "The statement returns no columns"},
      {"INSERT INTO car (name) VALUES ('Zed') RETURNING name || ''", "The statement changes the database"},
      {"WITH gone AS (DELETE FROM car RETURNING name) SELECT * FROM gone", "The statement changes the database"},
      {"SELECT * FROM acct",
       "The table column name is not a plain identifier: acct.note = ?, balance = 0 WHERE ? IS NOT NULL --"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    std::string error;
    EXPECT_EQ(SyntaxFromSQL(trans, c.sql, "", &error), "");
    EXPECT_EQ(error, c.error);
  }
  // The count covers the DELETE, the INSERT and the WITH case together: each could have changed it
  // if preparing had executed the statement.
  EXPECT_EQ(Query("select count(*) from car"), "3");  // nothing ran
}

}  // namespace
}  // namespace rt::dw
