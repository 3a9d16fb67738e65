// Save as SQLInsert: statements that a database runs to give the same rows.
#include <sqlite3.h>

#include <limits>
#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/save/sql_insert_writer.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

// An n of 0 gives an empty string; the text is repeated as bytes, so a character of several bytes
// stays whole in each copy.
std::string Repeat(std::string_view s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

using SaveSql = SaveTest;

// Covers the literal forms one by one: a quote inside a text is doubled, as in 'O''Brien & <Co>',
// while a double quote, a tab and a line break stand in the literal as they are. Numbers go
// without quotes, dates as quoted texts, and a null as the bare word NULL. Each statement ends in
// " ;" and a line break of its own.
TEST_F(SaveSql, OneInsertPerRowWithQuotesDoubledAndNulls) {
  ASSERT_EQ(Save("C:\\cars.sql", SaveAsType::kSqlInsert), 1);
  const std::string head = "INSERT INTO \"car\" ( \"name\", \"price\", \"qty\", \"sold\", \"note\" ) VALUES ( ";
  // The file holds code page 936 bytes, so it is decoded before it is compared with the UTF-8
  // literals here.
  EXPECT_EQ(FromCp936(Bytes("cars.sql")),
            head + "'奔驰', 30000.5, 2, '2024-01-05', 'a\"b\tc' ) ;\r\n" +  //
                head + "'Audi', NULL, 1, NULL, 'line1\r\nline2' ) ;\r\n" +   //
                head + "'O''Brien & <Co>', -12.25, 7, '1999-12-31', NULL ) ;\r\n");
}

// The test above fixes the spelling of the statements; this one runs them, so that a spelling
// SQLite would read differently shows up as a changed row.
TEST_F(SaveSql, TheStatementsRebuildTheRows) {
  ASSERT_EQ(Save("C:\\cars.sql", SaveAsType::kSqlInsert), 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // The INSERT statements name their columns, so they are matched to this table by name. NUMERIC
  // and INTEGER keep the numbers as numbers, which quote() below then shows without quotes.
  const std::string sql = "CREATE TABLE car (name TEXT, price NUMERIC, qty INTEGER, sold TEXT, note TEXT);" +
                          FromCp936(Bytes("cars.sql"));
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::string rows;
  // quote() gives a null as the text NULL, and other texts in single quotes. That keeps a null
  // apart from an empty text, and it means the callback never gets a null pointer, which it could
  // not append to a string. The order by rowid is the order of insertion.
  sqlite3_exec(
      db, "SELECT quote(name), quote(price), quote(qty), quote(sold), quote(note) FROM car ORDER BY rowid",
      [](void* out, int n, char** values, char**) {
        for (int i = 0; i < n; ++i) *static_cast<std::string*>(out) += std::string(i ? "|" : "") + values[i];
        *static_cast<std::string*>(out) += "\n";
        // Any other result would make sqlite3_exec stop after the first row.
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(rows,
            "'奔驰'|30000.5|2|'2024-01-05'|'a\"b\tc'\n"
            "'Audi'|NULL|1|NULL|'line1\r\nline2'\n"
            "'O''Brien & <Co>'|-12.25|7|'1999-12-31'|NULL\n");
}

// A double column and a float column stand side by side so that both precisions are checked. The
// longest text below, 1500 times "a😀", has 3000 characters and 7500 bytes and so stays within
// char(8000).
constexpr std::string_view kSqlKinds = R"src(release 9;
datawindow(units=0 )
detail(height=84 )
table(column=(type=char(8000) name=t dbname="k.t" ) column=(type=number name=d dbname="k.d" )
 column=(type=real name=r dbname="k.r" ) update="k" )
)src";

TEST_F(SaveSql, EveryValueRunsBackIntoTheSameRow) {
  struct Row {
    std::string text;
    double number;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The first two texts are built with an explicit length, since a plain literal would end at its
  // NUL. The numbers take in both infinities and the ends of the double range: 4.9e-324 is the
  // smallest value above zero, and 0.1 has no exact binary form, so it needs enough digits to come
  // back the same.
  const std::vector<Row> rows = {
      {std::string("a\0b", 3), inf},
      {std::string("\0", 1), -inf},
      {"😀 it's 中文 ₩\xE2\x82\xA9", 1e308},
      {"", -12.5},
      {"'", 4.9e-324},
      {"tab\there\r\nand € \xC2\x85", 0.1},
      // More codes than one call of char() takes, more pieces than SQLite nests.
      {Repeat("😀", 250), 2},
      {Repeat("a😀", 1500), 3},
  };
  ASSERT_EQ(engine().SetDefinition(kSqlKinds), 1);
  for (const Row& row : rows) {
    const int64_t r = engine().InsertRow(0);
    ASSERT_EQ(engine().SetItem(r, "t", Any(String(row.text))), 1);
    ASSERT_EQ(engine().SetItem(r, "d", Any(Double(row.number))), 1);
    // Narrowing moves the extremes: 1e308 lies beyond a float's range and 4.9e-324 becomes 0, so
    // this column gets other edge values than "d" does.
    ASSERT_EQ(engine().SetItem(r, "r", Any(Real(static_cast<float>(row.number)))), 1);
  }
  ASSERT_EQ(Save("C:\\kinds.sql", SaveAsType::kSqlInsert), 1);
  const std::string file = FromCp936(Bytes("kinds.sql"));
  // sqlite3_exec reads its script as a C string, so a raw NUL in the file would cut the script off
  // there. The writer has to close the literal and join the character in with char(0).
  EXPECT_NE(file.find("'a' || char(0) || 'b'"), std::string::npos) << file;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  const std::string sql = "CREATE TABLE k (t TEXT, d REAL, r REAL);" + file;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT t, d, r FROM k ORDER BY rowid", -1, &stmt, nullptr), SQLITE_OK);
  for (const Row& row : rows) {
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The length comes from sqlite3_column_bytes because the text may contain a NUL. It is asked
    // for after sqlite3_column_text, so it counts the bytes of the UTF-8 form just returned.
    EXPECT_EQ(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0))), row.text);
    // The comparison is exact, without tolerance, so a number written with too few digits fails
    // here.
    EXPECT_EQ(sqlite3_column_double(stmt, 1), row.number) << row.text;
    EXPECT_EQ(static_cast<float>(sqlite3_column_double(stmt, 2)), static_cast<float>(row.number)) << row.text;
  }
  EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
  // The statement goes first: sqlite3_close refuses to close a connection that still has an open
  // statement.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(SaveSql, AValueNoStatementCanGiveBackFailsTheSaveAndWritesNothing) {
  struct Case {
    std::string text;
    double number;
  };
  // NaN has no SQL literal. \xC0 can start no UTF-8 character, and \xE4\xB8 is a three-byte
  // character without its last byte.
  const std::vector<Case> cases = {
      {"fine", std::numeric_limits<double>::quiet_NaN()},
      {"lone \xC0 byte", 1},
      {"cut \xE4\xB8", 1},
  };
  for (const Case& c : cases) {
    // Loading the definition anew drops the row of the case before, so each failure is due to its
    // own value. Column "r" is left unset.
    ASSERT_EQ(engine().SetDefinition(kSqlKinds), 1);
    const int64_t r = engine().InsertRow(0);
    ASSERT_EQ(engine().SetItem(r, "t", Any(String(c.text))), 1);
    ASSERT_EQ(engine().SetItem(r, "d", Any(Double(c.number))), 1);
    EXPECT_EQ(Save("C:\\bad.sql", SaveAsType::kSqlInsert), -1) << c.text;
    // A failed save must leave no file at all, not even an empty or partly written one.
    EXPECT_EQ(Listing(), std::vector<std::string>{});
  }
}

TEST_F(SaveSql, TheTableComesFromTheUpdateTableElseTheSelect) {
  struct Case {
    std::string_view modify;
    std::string_view table;  // "" when the save fails
  };
  // Inside the quoted Modify values ~' stands for a quote, so the second case selects from stock
  // with 'from x' as a mere literal in its WHERE. The name is split at its dot and each part
  // quoted: main.car becomes "main"."car". The empty results cover names that are no plain table
  // name, such as three parts or a space, a select without FROM, and a column name that would
  // break out of its quotes.
  const Case cases[] = {
      {"DataWindow.Table.UpdateTable='main.car'", "\"main\".\"car\""},
      {"DataWindow.Table.UpdateTable='' DataWindow.Table.Select='SELECT name FROM stock WHERE a = ~'from x~''",
       "\"stock\""},
      {"DataWindow.Table.UpdateTable='' DataWindow.Table.Select='SELECT (SELECT 1 FROM z) AS n FROM \"车场\" s'",
       "\"车场\""},
      {"DataWindow.Table.UpdateTable='' DataWindow.Table.Select='PBSELECT( VERSION(400) TABLE(NAME=~\"owner~\") "
       "COLUMN(NAME=~\"owner.name~\"))'",
       "\"owner\""},
      {"DataWindow.Table.UpdateTable='car; DROP TABLE car'", ""},
      {"DataWindow.Table.UpdateTable='a.b.c'", ""},
      {"DataWindow.Table.UpdateTable='' DataWindow.Table.Select='SELECT 1 FROM \"car park\"'", ""},
      {"DataWindow.Table.UpdateTable='' DataWindow.Table.Select='SELECT 1'", ""},
      {"name.name='x\" ) ; DROP TABLE car --'", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modify);
    // The Modify calls change the definition, so the object is set again for each case and starts
    // from the same state.
    store_->SetProperty("dataobject", String("d_save_cars"));
    ASSERT_EQ(engine().ImportString(kSaveRows), 3);
    ASSERT_EQ(engine().Modify(c.modify), "");
    // The file of the case before would otherwise show up in Listing() and spoil the check of a
    // failing case. Removing a file that does not exist is no error.
    std::filesystem::remove(folder_ / "c" / "t.sql");
    const long rc = Save("C:\\t.sql", SaveAsType::kSqlInsert);
    if (c.table.empty()) {
      EXPECT_EQ(rc, -1);
      EXPECT_EQ(Listing(), std::vector<std::string>{});
    } else {
      ASSERT_EQ(rc, 1);
      // rfind with position 0 tests for a prefix. The " ( " after the name makes sure that nothing
      // follows the table.
      EXPECT_EQ(FromCp936(Bytes("t.sql")).rfind("INSERT INTO " + std::string(c.table) + " ( ", 0), 0u);
    }
  }
}

TEST(FirstSelectTable, TheOutermostFrom) {
  struct Case {
    std::string_view sql, table;
  };
  // The word "from" is passed over inside literals, quoted names, comments and nested selects. The
  // name comes back without its quotes or brackets and with doubled quotes undone: "x""y" gives
  // x"y. A derived table, a missing name or an unclosed literal gives an empty text.
  const Case cases[] = {
      {"SELECT a FROM car", "car"},
      {"select a from  Car.Stock where x = 1", "Car.Stock"},
      {"SELECT 'from x' AS a, \"from\" FROM t1", "t1"},
      {"SELECT a -- from c\n FROM d", "d"},
      {"SELECT /* from c */ a FROM [my table]", "my table"},
      {"SELECT (SELECT max(b) FROM inner_t) FROM outer_t", "outer_t"},
      {"SELECT a FROM \"x\"\"y\"", "x\"y"},
      {"SELECT a FROM (SELECT 1)", ""},
      {"SELECT 1", ""},
      {"SELECT 'unclosed FROM t", ""},
      {"SELECT a FROM", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstSelectTable(c.sql), c.table) << c.sql;
}

}  // namespace
}  // namespace rt::dw::testing
