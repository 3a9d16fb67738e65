// What only the server database does: its types both ways, values that do
// not fit, the connection settings, its error codes and a lost connection.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "db/embedded_sql.h"
#include "db/postgres_sql.h"
#include "testing/database.h"

namespace {

using rt::Any;
using rt::Long;
using rt::String;
using rt::db::Transaction;
using rt::testing::DatabaseKind;
namespace pg = rt::db::postgres;

// For the tests that need a live server. The PostgresSql tests further down only work on text and
// run without one.
class Postgres : public ::testing::Test {
 protected:
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(DatabaseKind::kPostgres);
    ASSERT_TRUE(database.Connect(DatabaseKind::kPostgres));
  }
  Transaction trans;
  rt::testing::TempDatabase database{trans};
};

// The password of the test server's password file.
std::string TestPassword() {
  // With PGPASSFILE unset the stream does not open, line stays empty and the result is an empty
  // string, not a crash on a null pointer.
  const char* file = std::getenv("PGPASSFILE");
  std::ifstream in(file ? file : "");
  std::string line;
  std::getline(in, line);
  // The password is the last field of a colon-separated line: in h:1:d:u:pw the last colon is at 7
  // and the text from 8 is pw. Without a colon, npos + 1 wraps to 0 and the whole line is
  // returned.
  return line.substr(line.rfind(':') + 1);
}

TEST_F(Postgres, ValuesComeBackAsTheyWent) {
  database.Run(
      "create table item (s smallint, i integer, b bigint, n numeric(20,4), t text, d date, tm time, ts timestamp, "
      "blob bytea, flag boolean, f double precision)");
  // The length is given because the first byte is a NUL, where a plain C string would end. 8
  // covers the seven bytes written and the literal's closing NUL, so there is a NUL at both ends.
  const std::string bytes("\0\x01\xff'\"\\x", 8);
  // Values at the edge of their types: the lowest smallint, the highest integer, 2^53 + 1, which a
  // double cannot hold, and a numeric using all 20 digits. A detour through a wider or floating
  // type would change some of them.
  const std::vector<Any> in = {rt::Integer(-32768),
                               Long(2147483647),
                               rt::LongLong(9007199254740993),
                               rt::ToDec(String("1234567890123456.7891")),
                               String("帕萨特 \"豪华\" 'O''Brien'"),
                               rt::Date(2026, 2, 28),
                               rt::Time(23, 59, 58, 123456),
                               rt::DateTime(rt::Date(1999, 12, 31), rt::Time(0, 0, 1, 5)),
                               rt::Blob(bytes),
                               rt::Boolean(true),
                               rt::Double(0.1)};
  database.Run("insert into item values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", in);
  // Null values that already have a type, in the order of the table's columns: each one asks for
  // its column as that type.
  std::vector<Any> out = {rt::Integer(), Long(), rt::LongLong(), rt::Decimal(), String(), rt::Date(),
                          rt::Time(),    rt::DateTime(), rt::Blob(), rt::Boolean(), rt::Double()};
  ASSERT_EQ(rt::db::SelectInto(trans, "select * from item", {}, out).value(), 0) << trans.SQLErrText.str();
  for (size_t i = 0; i < in.size(); ++i) EXPECT_EQ(rt::ToString(out[i]).str(), rt::ToString(in[i]).str()) << i;
  EXPECT_EQ(out[8].as<rt::Blob>().bytes(), bytes);

  // Read by their own types: integers long or longlong, numeric decimal
  // with its scale, bytea blob, nulls null.
  database.Run("insert into item (n) values (null)");
  // These have no type yet, so each takes the type that its column calls for.
  std::vector<Any> own(11);
  // The condition leaves out the second row, whose columns are all null; two rows would make this
  // select an error.
  ASSERT_EQ(rt::db::SelectInto(trans, "select * from item where n is not null", {}, own).value(), 0);
  EXPECT_EQ(own[1].type(), rt::Type::kLong);
  EXPECT_EQ(own[2].type(), rt::Type::kLongLong);
  ASSERT_EQ(own[3].type(), rt::Type::kDecimal);
  EXPECT_EQ(own[3].as<rt::Decimal>().scale(), 4);
  EXPECT_EQ(own[3].as<rt::Decimal>().ToString(), "1234567890123456.7891");
  EXPECT_EQ(own[8].type(), rt::Type::kBlob);
  EXPECT_EQ(own[10].type(), rt::Type::kDouble);
  std::vector<Any> null(1);
  ASSERT_EQ(rt::db::SelectInto(trans, "select n from item where t is null", {}, null).value(), 0);
  EXPECT_TRUE(null[0].IsNull());
}

TEST_F(Postgres, AValueThatDoesNotFitIsTheServersErrorNeverACut) {
  database.Run("create table fit (code varchar(5), amount numeric(4,2), n integer, t text)");
  struct Case {
    const char* column;
    Any value;
    const char* message;
  };
  // Each value is just too big: six characters for varchar(5), 123.45 where numeric(4,2) ends at
  // 99.99, and 3000000000 where integer ends at 2147483647.
  const Case cases[] = {
      {"code", String("车架号码太长"), "value too long for type character varying(5)"},
      {"amount", rt::ToDec(String("123.45")), "numeric field overflow"},
      {"n", rt::LongLong(3000000000), "out of range for type integer"},
  };
  for (const Case& c : cases) {
    // A column name cannot be a parameter, so it goes into the text; the value itself is bound.
    EXPECT_EQ(rt::db::Execute(trans, std::string("insert into fit (") + c.column + ") values (?)", {c.value}).value(),
              -1)
        << c.column;
    EXPECT_NE(trans.SQLErrText.str().find(c.message), std::string::npos) << trans.SQLErrText.str();
    EXPECT_NE(trans.SQLDBCode.value(), 0);
  }
  // A text holding a NUL cannot be text on the server: refused, not cut.
  EXPECT_EQ(rt::db::Execute(trans, "insert into fit (t) values (?)", {String(std::string("ab\0cd", 5))}).value(), -1);
  // None of the refused inserts left a row, and the transaction still answers queries after them.
  EXPECT_EQ(database.Query("select count(*) from fit"), "0");
  EXPECT_EQ(database.Query("select ?", {String("五个字")}), "五个字");  // five bytes or not, a text is its characters
}

TEST_F(Postgres, ErrorCodesAreTheServersSqlState) {
  database.Run("create table owner (id integer primary key)");
  database.Run("insert into owner values (1)");
  EXPECT_EQ(rt::db::Execute(trans, "insert into owner values (1)").value(), -1);
  // A state made of digits only is reported as that number, here the standard state for a unique
  // violation.
  EXPECT_EQ(trans.SQLDBCode.value(), 23505);
  EXPECT_NE(trans.SQLErrText.str().find("duplicate key"), std::string::npos) << trans.SQLErrText.str();
  EXPECT_EQ(rt::db::Execute(trans, "select * from nowhere").value(), -1);
  // This state contains a letter, so the expected number comes from the same conversion the
  // driver's codes are checked against below.
  EXPECT_EQ(trans.SQLDBCode.value(), pg::SqlStateCode("42P01"));
  EXPECT_NE(trans.SQLErrText.str().find("nowhere"), std::string::npos);
}

TEST_F(Postgres, ConnectionSettingsAreKeywordsOfTheirOwn) {
  Transaction t;
  rt::testing::UseTestServer(t);
  // Mixes quoted and bare values, with and without a blank after the comma. The comma inside the
  // quoted name must not split it.
  t.DBParm = "sslmode='disable', connect_timeout=5,application_name='counter, 1'";
  t.AutoCommit = true;
  ASSERT_EQ(t.Connect().value(), 0) << t.SQLErrText.str();
  String name;
  // Asks the server which name it was given, so the setting is checked at the far end and not in
  // the parser.
  ASSERT_EQ(rt::db::SelectIntoVars(t, "select current_setting('application_name')", {}, name).value(), 0);
  EXPECT_EQ(name.str(), "counter, 1");
  t.Disconnect();

  // A database name that reads like connection settings is a name.
  t.Database = "postgres host=192.0.2.1";
  EXPECT_EQ(t.Connect().value(), -1);
  // The message holds the entire name, so its second half was not taken as a host setting.
  EXPECT_NE(t.SQLErrText.str().find("postgres host=192.0.2.1"), std::string::npos) << t.SQLErrText.str();

  // Puts the real database name back, so that DBParm is the only reason left for the failures in
  // the loop.
  rt::testing::UseTestServer(t);
  // Two settings that may not be given here, a quote that is never closed and a keyword without a
  // value.
  for (const char* dbparm : {"password='x'", "host=elsewhere", "sslmode='require", "sslmode"}) {
    t.DBParm = dbparm;
    EXPECT_EQ(t.Connect().value(), -1) << dbparm;
    EXPECT_NE(t.SQLErrText.str().find("DBParm"), std::string::npos) << t.SQLErrText.str();
    EXPECT_FALSE(t.IsConnected());
  }
}

TEST_F(Postgres, APasswordIsNeverInAnErrorText) {
  Transaction t;
  rt::testing::UseTestServer(t);
  t.LogPass = "Wrong-Pass-4711";
  EXPECT_EQ(t.Connect().value(), -1);
  EXPECT_EQ(t.SQLDBCode.value(), 8001);
  EXPECT_NE(t.SQLErrText.str().find("password authentication failed"), std::string::npos) << t.SQLErrText.str();
  EXPECT_EQ(t.SQLErrText.str().find("Wrong-Pass-4711"), std::string::npos);

  // The real password this time: a connection is needed to get an error from a statement.
  t.LogPass = TestPassword();
  ASSERT_EQ(t.Connect().value(), 0) << t.SQLErrText.str();
  // Even an error that would echo it does not show it.
  EXPECT_EQ(rt::db::Execute(t, "select * from \"" + t.LogPass.str() + "\"").value(), -1);
  // The server quotes the name of a missing table in its message, and the table name asked for is
  // the password.
  EXPECT_EQ(t.SQLErrText.str().find(t.LogPass.str()), std::string::npos) << t.SQLErrText.str();
  t.Disconnect();
}

TEST_F(Postgres, ALostConnectionFailsEveryCallAndCommitsNothing) {
  // Exec commits, so the table outlives the cut. Run on the next line does not, which makes its
  // row the work that must be lost.
  database.Exec("create table log (n integer)");
  database.Run("insert into log values (1)");
  // Has to be asked while the connection still works; CutConnection needs it to find the right
  // server process.
  const int32_t process = rt::testing::ServerProcess(trans);
  ASSERT_NE(process, 0);
  // A failed ASSERT inside a helper leaves only the helper, so the wrapper is what stops this
  // test.
  ASSERT_NO_FATAL_FAILURE(rt::testing::CutConnection(process));

  EXPECT_EQ(rt::db::Execute(trans, "insert into log values (2)").value(), -1);
  EXPECT_NE(trans.SQLDBCode.value(), 0);
  EXPECT_FALSE(trans.SQLErrText.empty());
  // The first row went with the connection, so a commit answering 0 would claim that it was
  // stored.
  EXPECT_EQ(trans.Commit().value(), -1);
  // trans can no longer ask anything, so the count comes from a connection of its own.
  Transaction reader;
  rt::testing::TempDatabase other{reader};
  ASSERT_TRUE(other.Connect(DatabaseKind::kPostgres));
  EXPECT_EQ(other.Query("select count(*) from log"), "0");
}

TEST_F(Postgres, ATimeZonesOffsetIsLeftOff) {
  database.Run("set time zone 'Asia/Shanghai'");
  rt::DateTime at;
  rt::Time time;
  // The server turns the timestamptz into the session's zone, 01:30 UTC being 09:30 in Shanghai,
  // and then the offset is dropped. The timetz is not converted: it keeps its 10:20:30 and loses
  // only the +05:30.
  ASSERT_EQ(rt::db::SelectIntoVars(trans,
                                   "select timestamptz '2026-03-15 01:30:00.25+00', timetz '10:20:30+05:30'", {}, at,
                                   time)
                .value(),
            0);
  EXPECT_EQ(rt::ToString(Any(at)).str(), "2026-03-15 09:30:00.250000");
  EXPECT_EQ(rt::ToString(Any(time)).str(), "10:20:30");
}

TEST_F(Postgres, AParameterOfNoTellableTypeIsText) {
  database.Run("create table car (model text)");
  database.Run("insert into car values ('A4'), ('Q5')");
  // A parameter tested only for null gives the server no hint of its type, and it would refuse the
  // statement. A4 is not null, so just the model comparison counts, and it finds one row.
  EXPECT_EQ(database.Query("select count(*) from car where ? is null or model = ?", {String("A4"), String("A4")}),
            "1");
}

TEST(PostgresSql, PlaceholdersAreNumberedOutsideQuotesAndComments) {
  struct Case {
    const char* sql;
    const char* numbered;
    int placeholders;
    // Whether another statement follows the first; semicolons and comments alone do not count.
    bool more;
  };
  // A question mark inside quotes, dollar quotes or comments is text, and comments nest. a$1 is a
  // name and stays. A blank is added where the number would run into its neighbours: ?1 becomes $1
  // 1, since $11 would be another parameter, and x?y becomes x $3 y, since x$3 would be a name. An
  // unclosed quote runs to the end of the text.
  const Case cases[] = {
      {"select ?, ?", "select $1, $2", 2, false},
      {"select '?''?', \"a?\"\"b\", E'\\'?', ? -- ?\n", "select '?''?', \"a?\"\"b\", E'\\'?', $1 -- ?\n", 1, false},
      {"select $$?;$$, $tag$ ? $$ ; $tag$, ?", "select $$?;$$, $tag$ ? $$ ; $tag$, $1", 1, false},
      {"select /* ? /* ; */ ? */ ?", "select /* ? /* ; */ ? */ $1", 1, false},
      {"select a$1, ?", "select a$1, $1", 1, false},
      {"select ?1, $?, x?y", "select $1 1, $ $2, x $3 y", 3, false},
      {"insert into t values (?); -- done\n;", "insert into t values ($1)", 1, false},
      {"delete from t;; delete from u", "delete from t", 0, true},
      {"  -- nothing\n", "", 0, false},
      {"select 'unterminated ?", "select 'unterminated ?", 0, false},
  };
  for (const Case& c : cases) {
    const pg::FirstStatement first = pg::Numbered(c.sql);
    EXPECT_EQ(first.sql, c.numbered) << c.sql;
    EXPECT_EQ(first.placeholders, c.placeholders) << c.sql;
    EXPECT_EQ(first.more, c.more) << c.sql;
  }
}

TEST(PostgresSql, OnlyStatementsThatCannotWriteReadOnly) {
  EXPECT_TRUE(pg::ReadsOnly("SELECT * FROM car"));
  EXPECT_TRUE(pg::ReadsOnly(" /* c */ (select 1) union (select 2)"));
  // The word in quotes is a value and does not count; the bare delete in the next case does,
  // although the statement ends in a select.
  EXPECT_TRUE(pg::ReadsOnly("with a as (select 'delete') select * from a"));
  EXPECT_FALSE(pg::ReadsOnly("with a as (delete from car returning *) select * from a"));
  EXPECT_FALSE(pg::ReadsOnly("insert into car default values returning *"));
  // Explain analyze really runs the statement it explains.
  EXPECT_FALSE(pg::ReadsOnly("explain analyze delete from car"));
}

TEST(PostgresSql, SqlStatesAsNumbers) {
  EXPECT_EQ(pg::SqlStateCode("23505"), 23505);
  // The leading zero is lost, as in any number.
  EXPECT_EQ(pg::SqlStateCode("08006"), 8006);
  // With a letter in it the state is read in base 36, P being 25: 4, 2, 25, 0, 1 gives 6844177.
  EXPECT_EQ(pg::SqlStateCode("42P01"), ((((4 * 36) + 2) * 36 + 25) * 36 + 0) * 36 + 1);
  EXPECT_GT(pg::SqlStateCode("22P02"), 99999);  // never one of the decimal codes
}

}  // namespace
