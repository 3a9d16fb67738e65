/*
 * Runs embedded SQL through a Transaction and checks the codes it answers: 0 for success, 100 for
 * no row, -1 for an error. The EmbeddedSql cases run on each database kind against a new car
 * table, using rt::db calls and the TempDatabase helper on one shared transaction, so both see the
 * same uncommitted work. Error text, database code and row count are left on that transaction and
 * are read right after the call they belong to. The Transactions cases make their own connections,
 * to see what connecting, disconnecting and open cursors do to one another.
 */
#include "db/embedded_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/error.h"
#include "testing/database.h"
#include "testing/temp_folder.h"

namespace {

using rt::Any;
using rt::Long;
using rt::String;
using rt::db::Transaction;

class EmbeddedSql : public ::testing::TestWithParam<rt::testing::DatabaseKind> {
 protected:
  // The availability check comes before Connect, so that a database this machine does not have is
  // not reported as a failed connection.
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(GetParam());
    ASSERT_TRUE(database.Connect(GetParam()));
    // IdentityKey gives the key column in the wording of the database at hand. The tests insert no
    // id and count on the rows being numbered 1, 2, 3 in insert order.
    database.Run("create table car (id " + database.IdentityKey() + ", model text, price numeric, sold date)");
  }
  // Must stay above database, which is built on a reference to it: members are destroyed in
  // reverse order, so the transaction is still there when the TempDatabase cleans up.
  Transaction trans;
  rt::testing::TempDatabase database{trans};
};
RT_ON_EVERY_DATABASE(EmbeddedSql);

TEST_P(EmbeddedSql, ParametersAreBoundNeverSpliced) {
  // Quotes of both kinds, characters beyond ASCII and a piece of SQL: pasted into the statement
  // text, O'Brien would end the literal early and the third value would drop the table.
  const std::vector<String> awkward = {"O'Brien", "帕萨特 \"豪华\"", "x'); drop table car; --", ""};
  for (const String& model : awkward) {
    EXPECT_EQ(rt::db::Execute(trans, "insert into car (model, price) values (?, ?)", {model, rt::Decimal(1)}).value(), 0);
    EXPECT_EQ(trans.SQLNRows.value(), 1);
  }
  // Counting starts after all the inserts, so a count of 1 shows both that the value was stored
  // unchanged and that the table outlived every one of them.
  for (const String& model : awkward) {
    Long count;
    EXPECT_EQ(rt::db::SelectIntoVars(trans, "select count(*) from car where model = ?", {model}, count).value(), 0);
    EXPECT_EQ(count.value(), 1) << model.str();
  }
}

TEST_P(EmbeddedSql, SelectIntoAnswersZeroNotFoundOrError) {
  // One insert with two rows, which get ids 1 and 2; the selects below pick them by those numbers.
  rt::db::Execute(trans, "insert into car (model, price, sold) values ('途观', 226500.5, '2026-06-01'), ('A4', 3, null)");
  String model;
  rt::Decimal price;
  rt::Date sold;
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select model, price, sold from car where id = ?", {Long(1)}, model, price, sold)
                .value(),
            0);
  EXPECT_EQ(model.str(), "途观");
  EXPECT_EQ(price.ToString(), "226500.5");
  EXPECT_EQ(sold, rt::Date(2026, 6, 1));

  // sold still holds the date of the first row here, so the null has to replace it. A null column
  // is a found row and answers 0, not 100.
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select sold from car where id = 2", {}, sold).value(), 0);
  EXPECT_TRUE(sold.IsNull());

  model = "kept";
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select model from car where id = 99", {}, model).value(), 100);
  EXPECT_EQ(model.str(), "kept");  // not found leaves the variable alone
  // Both rows match. A select into single variables answers -1 for that instead of taking the
  // first row.
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select model from car", {}, model).value(), -1);
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select model from nowhere", {}, model).value(), -1);
  EXPECT_NE(trans.SQLErrText.str().find("nowhere"), std::string::npos) << trans.SQLErrText.str();
  EXPECT_NE(trans.SQLDBCode.value(), 0);
}

TEST_P(EmbeddedSql, CursorsFetchUntilOneHundred) {
  rt::db::Execute(trans, "insert into car (model) values ('a'), ('b'), ('c')");
  // Only declares the cursor. The value for the question mark is given at Open.
  rt::db::Cursor cur(trans, "select id, model from car where id >= ? order by id");
  String model;
  Long id;
  // An unopened cursor answers -1 and not 100, so a fetch loop has to stop on anything other than
  // 0.
  EXPECT_EQ(cur.FetchVars(id, model).value(), -1);  // not open yet
  ASSERT_EQ(cur.Open({Long(2)}).value(), 0);
  std::vector<std::string> seen;
  while (cur.FetchVars(id, model).value() == 0) seen.push_back(std::to_string(id.value()) + model.str());
  EXPECT_EQ(trans.SQLCode.value(), 100);
  // With ids 1 to 3 and the start at 2, the loop sees 2b and 3c, and the third fetch gives the
  // 100.
  EXPECT_EQ(seen, (std::vector<std::string>{"2b", "3c"}));
  EXPECT_EQ(cur.Close().value(), 0);
  EXPECT_EQ(cur.Close().value(), -1);
}

TEST_P(EmbeddedSql, CommitAndRollbackWithoutAutoCommit) {
  // SetUp created the table without committing it; this makes it permanent before the inserts
  // begin.
  EXPECT_EQ(trans.Commit().value(), 0);
  rt::db::Execute(trans, "insert into car (model) values ('kept')");
  EXPECT_EQ(trans.Commit().value(), 0);
  rt::db::Execute(trans, "insert into car (model) values ('undone')");
  // Undoes the work since the last commit: the second row goes, the first stays, and the count
  // below is 1.
  EXPECT_EQ(trans.Rollback().value(), 0);
  Long count;
  rt::db::SelectIntoVars(trans, "select count(*) from car", {}, count);
  EXPECT_EQ(count.value(), 1);
}

TEST_P(EmbeddedSql, OneStatementAtATime) {
  // A comment and a spare semicolon after the statement do not count as a second statement.
  EXPECT_EQ(rt::db::Execute(trans, "insert into car (model) values ('a'); -- done\n;").value(), 0);
  // Text that holds no statement at all is an error with a message, not a success that did
  // nothing.
  EXPECT_EQ(rt::db::Execute(trans, "  -- nothing\n").value(), -1);
  EXPECT_FALSE(trans.SQLErrText.empty());
  // The empty statement between the semicolons does not hide the delete after it, and the whole
  // text is refused before its first half runs.
  EXPECT_EQ(rt::db::Execute(trans, "insert into car (model) values ('b');; delete from car").value(), -1);
  Long count;
  EXPECT_EQ(rt::db::SelectIntoVars(trans, "select count(*) from car;", {}, count).value(), 0);
  EXPECT_EQ(count.value(), 1);  // neither half of the refused text ran
}

TEST_P(EmbeddedSql, DisconnectReportsACommitThatFails) {
  // The foreign key is checked at commit and not at the insert, which gives the test a transaction
  // whose statements all succeed and whose commit cannot.
  ASSERT_EQ(rt::db::Execute(trans, "create table sale (car integer references car (id) deferrable initially deferred)")
                .value(),
            0);
  ASSERT_EQ(trans.Commit().value(), 0);
  ASSERT_EQ(rt::db::Execute(trans, "insert into sale values (42)").value(), 0);  // no car 42
  // Disconnect commits the pending insert, and that is where the missing car is noticed. The
  // failure is reported, yet the connection ends all the same.
  EXPECT_EQ(trans.Disconnect().value(), -1);
  EXPECT_FALSE(trans.IsConnected());
}

TEST_P(EmbeddedSql, AFailedStatementUndoesOnlyItself) {
  ASSERT_EQ(trans.Commit().value(), 0);
  database.Exec("create table owner (id integer primary key, name text)");
  EXPECT_EQ(rt::db::Execute(trans, "insert into owner values (1, 'first')").value(), 0);
  // After an error PostgreSQL refuses further statements until the transaction, or a savepoint in
  // it, is rolled back. The insert of the second owner works only if each failure is undone on its
  // own, without losing the first owner.
  EXPECT_EQ(rt::db::Execute(trans, "insert into owner values (1, 'again')").value(), -1);
  EXPECT_EQ(rt::db::Execute(trans, "select * from nowhere").value(), -1);
  EXPECT_EQ(rt::db::Execute(trans, "insert into owner values (2, 'second')").value(), 0) << trans.SQLErrText.str();
  EXPECT_EQ(trans.Commit().value(), 0);
  EXPECT_EQ(database.Query("select count(*) from owner"), "2");
}

// A statement run between two fetches of an open cursor: the cursor's
// rows are all still there.
TEST_P(EmbeddedSql, StatementsRunBetweenTheFetchesOfACursor) {
  for (int i = 1; i <= 50; ++i) database.Run("insert into car (model) values (?)", {String("m" + std::to_string(i))});
  rt::db::Cursor cur(trans, "select id, model from car order by id");
  ASSERT_EQ(cur.Open().value(), 0);
  Long id;
  String model;
  int fetched = 0;
  while (cur.FetchVars(id, model).value() == 0) {
    ++fetched;
    // Writes to the very table the cursor is reading. Rows come in id order, so fetched equals id
    // and row 1 gets price 1, row 50 price 50.
    ASSERT_EQ(rt::db::Execute(trans, "update car set price = ? where id = ?", {rt::Decimal(fetched), id}).value(), 0)
        << trans.SQLErrText.str();
  }
  // The last call on trans was the fetch that ended the loop, so SQLCode is that fetch's 100 and
  // not an update's 0.
  EXPECT_EQ(trans.SQLCode.value(), 100);
  EXPECT_EQ(fetched, 50);
  EXPECT_EQ(cur.Close().value(), 0);
  // 1 + 2 + ... + 50 = 50 * 51 / 2 = 1275, which holds only if each row was updated exactly once.
  EXPECT_EQ(database.Query("select sum(price) from car"), "1275");
}

TEST_P(EmbeddedSql, ATableChangedBetweenTwoRunsOfOneText) {
  database.Run("insert into car (model) values ('A4')");
  // Runs the text once before the table changes, so that anything kept from this run would be out
  // of date for the second one. The value compared is the first column, id.
  EXPECT_EQ(database.Query("select * from car"), "1");
  database.Run("alter table car add column color text");
  // A new id makes an old result visible: a stale answer would still be 1.
  database.Run("update car set id = 7");
  EXPECT_EQ(database.Query("select * from car"), "7");
}

// One Transaction goes through every failure and is then connected, so a failed Connect must leave
// it usable.
TEST(Transactions, ConnectErrorsAreCodesNotExceptions) {
  Transaction t;
  EXPECT_EQ(rt::db::Execute(t, "select 1").value(), -1);  // not connected
  t.DBMS = "ORA";
  EXPECT_EQ(t.Connect().value(), -1);
  t.DBMS = "SQLite";
  // SQLite creates a missing file but not a missing folder, so this open has to fail.
  t.Database = "/nonexistent-folder/x/y.db";
  EXPECT_EQ(t.Connect().value(), -1);
  EXPECT_FALSE(t.SQLErrText.empty());
  EXPECT_EQ(t.Disconnect().value(), -1);

  rt::testing::TempFolder folder("rt_transaction");
  std::filesystem::path file = folder / "test.db";
  t.Database = file.string();
  t.AutoCommit = true;
  ASSERT_EQ(t.Connect().value(), 0);
  rt::db::Execute(t, "create table x (a)");
  rt::db::Execute(t, "insert into x values (1)");
  EXPECT_EQ(t.Disconnect().value(), 0);
  // The second connection reads the row from the file, which shows that it was stored and not
  // merely held by the first connection.
  ASSERT_EQ(t.Connect().value(), 0);
  Long a;
  EXPECT_EQ(rt::db::SelectIntoVars(t, "select a from x", {}, a).value(), 0);
  EXPECT_EQ(a.value(), 1);
  t.Disconnect();
}

// The null-object-reference error, as any use of a destroyed object raises.
void ExpectDestroyed(const std::function<void()>& use) {
  try {
    use();
    // Reached only when use returned normally; without this, a call that raises nothing would
    // pass.
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference);
  }
}

TEST(Transactions, ACursorOutlivingItsTransactionRaisesTheNullObjectError) {
  // Held by pointer so that it can be destroyed while the cursor made on it is still in scope.
  auto trans = std::make_unique<Transaction>();
  ASSERT_EQ(trans->Connect().value(), 0);
  rt::db::Execute(*trans, "create table x (a)");
  rt::db::Execute(*trans, "insert into x values (1), (2)");
  rt::db::Cursor cur(*trans, "select a from x");
  ASSERT_EQ(cur.Open().value(), 0);
  Long a;
  // One of two rows is read, so the cursor is in the middle of its result when the transaction
  // goes.
  ASSERT_EQ(cur.FetchVars(a).value(), 0);
  trans.reset();
  // With the transaction gone there is nowhere to put an error code, so each cursor call raises
  // instead of answering -1.
  ExpectDestroyed([&] { cur.FetchVars(a); });
  ExpectDestroyed([&] { cur.Open(); });
  ExpectDestroyed([&] { cur.Close(); });
}

// A cursor left open keeps a read lock on the file; Disconnect closes it
// so that the connection really ends and another writer gets the file.
TEST(Transactions, DisconnectClosesOpenCursorsFirst) {
  rt::testing::TempFolder folder("rt_disconnect_cursor");
  const std::filesystem::path file = folder / "test.db";
  Transaction t;
  t.Database = file.string();
  t.AutoCommit = true;
  ASSERT_EQ(t.Connect().value(), 0);
  rt::db::Execute(t, "create table x (a)");
  rt::db::Execute(t, "insert into x values (1), (2)");
  rt::db::Cursor cur(t, "select a from x");
  ASSERT_EQ(cur.Open().value(), 0);
  Long a;
  // Leaves a row unread: the select is still running, and it is this that holds the read lock.
  ASSERT_EQ(cur.FetchVars(a).value(), 0);
  EXPECT_EQ(t.Disconnect().value(), 0);
  EXPECT_FALSE(t.IsConnected());

  sqlite3* other = nullptr;  // no busy timeout: a lock still held fails at once
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
  // SQLite grants an exclusive transaction only when no other connection holds a lock on the file,
  // so a cursor left running would show here as a busy error.
  EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  sqlite3_close(other);

  // The transaction still exists, so the closed cursor answers with a code and a text instead of
  // raising.
  EXPECT_EQ(cur.FetchVars(a).value(), -1);
  EXPECT_EQ(t.SQLErrText.str(), "Cursor is not open");
  EXPECT_EQ(cur.Close().value(), -1);
  ASSERT_EQ(t.Connect().value(), 0);  // the cursor opens again on the new connection
  ASSERT_EQ(cur.Open().value(), 0);
  EXPECT_EQ(cur.FetchVars(a).value(), 0);
  EXPECT_EQ(cur.Close().value(), 0);
  t.Disconnect();
}

TEST(Transactions, AReadThenWriteNeverFindsItsSnapshotStale) {
  // Another connection writes while this one's transaction has only read:
  // it waits for this one instead of making this one's write fail.
  rt::testing::TempFolder folder("rt_txn");
  const std::filesystem::path file = folder / "shared.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Closes the second connection on every way out, a failed ASSERT included.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> close_other(other, sqlite3_close);
  // In WAL mode a reader does not block a writer. A transaction that began as a plain reader could
  // therefore be overtaken, and its own later write would fail because its snapshot is old.
  ASSERT_EQ(sqlite3_exec(other,
                         "pragma journal_mode=wal; create table car (id integer primary key, model text);"
                         "insert into car (model) values ('first')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Transaction trans;
  rt::testing::TempDatabase database{trans};
  ASSERT_TRUE(database.Connect(file));
  Long count;
  ASSERT_EQ(rt::db::SelectIntoVars(trans, "select count(*) from car", {}, count).value(), 0);
  // Busy although trans has only read so far: it already holds the write lock, so nobody can write
  // between its read and its write.
  EXPECT_EQ(sqlite3_exec(other, "insert into car (model) values ('other')", nullptr, nullptr, nullptr), SQLITE_BUSY);
  EXPECT_EQ(rt::db::Execute(trans, "insert into car (model) values ('mine')").value(), 0) << trans.SQLErrText.str();
  EXPECT_EQ(trans.Commit().value(), 0);
  EXPECT_EQ(sqlite3_exec(other, "insert into car (model) values ('other')", nullptr, nullptr, nullptr), SQLITE_OK);
  rt::db::SelectIntoVars(trans, "select count(*) from car", {}, count);
  // The rows are first, mine and other, the last one let in by the commit.
  EXPECT_EQ(count.value(), 3);
}

}  // namespace
