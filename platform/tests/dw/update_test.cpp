// Update through a transaction: the statements per row status, their WHERE
// clauses, identity keys read back, and failures that leave the rows as
// they were.
#include <gtest/gtest.h>

#include <functional>

#include "testing/grid.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

using testing::CarSource;
using testing::Journal;

// Each test gets a car table in the current database and a recorder that notes the events and SQL
// statements of its engine. Tests edit rows, call `Update`, then compare the statements, the row
// statuses and what the database really holds.
class Update : public rt::testing::OnEveryDatabase<testing::CarDatabase> {
 protected:
  // The query of `expr` over the rows of `table`, in the order of `order`,
  // joined by blanks: each database has its own aggregate for it.
  std::string Joined(const std::string& expr, const std::string& table, const std::string& order) const {
    if (OnSqlite()) return "select group_concat(" + expr + ", ' ') from " + table;
    return "select string_agg(" + expr + ", ' ' order by " + order + ") from " + table;
  }
  // Defines the object, connects it and retrieves, then empties the journal and the statement list
  // so that a test sees its own update alone. The assertions leave this helper but not the test
  // that called it.
  void Load(const std::string& source) {
    ASSERT_TRUE(rt::testing::Define(e(), source));
    ASSERT_EQ(e().SetTransObject(&trans), 1);
    ASSERT_GE(e().Retrieve(), 0) << e().last_db_error();
    dw.Take();
    dw.statements.clear();
  }
  // Column 0 asks for the status of the row as a whole; a column name or number would give that
  // one item's status.
  int Status(int64_t row, Buffer buffer = Buffer::kPrimary) { return e().GetItemStatus(row, 0, buffer); }
  Engine& e() { return dw.engine(); }
  testing::u_dw_dbrecorder dw;
};

RT_ON_EVERY_DATABASE(Update);

constexpr int kNotModified = 0, kDataModified = 1, kNewModified = 3;

TEST_P(Update, WritesEveryKindOfChangeThenResetsTheFlags) {
  Load(CarSource());
  // Holds double quotes, blanks and an apostrophe, all of which would disturb SQL text if the
  // value were pasted in. It travels as a parameter instead.
  const String awkward = "帕萨特 \"GL\" O'Neil";
  e().SetItem(1, "price", Decimal(31000));
  // Deleting BMW moves Citroen up to row 2, so the inserted row becomes row 3 and the untouched
  // one row 4. `InsertRow(0)` appends and returns the new row's number.
  e().DeleteRow(2);
  e().SetItem(e().InsertRow(0), "name", awkward);
  e().SetItem(3, "qty", Long(4));
  e().InsertRow(0);  // never changed: not inserted
  ASSERT_EQ(e().Update(), 1) << e().last_db_error();
  // Deletes come first, then updates, then inserts, whatever order the edits were made in. The SET
  // list and the INSERT name just the columns that were given a value.
  EXPECT_EQ(dw.statements, (std::vector<std::string>{R"(DELETE FROM "car" WHERE "name" = ?)",
                                                     R"(UPDATE "car" SET "price" = ? WHERE "name" = ?)",
                                                     R"(INSERT INTO "car" ("name", "qty") VALUES (?, ?))"}));
  // request update, type delete/update/insert, buffer, row
  EXPECT_EQ(dw.Take(), (Journal{"sqlpreview 3 3 1 1", "sqlpreview 3 4 0 1", "sqlpreview 3 2 0 3"}));
  EXPECT_EQ(Query("select price from car where name = 'Audi'"), "31000");
  EXPECT_EQ(Query("select count(*) from car where name = 'BMW'"), "0");
  EXPECT_EQ(Query("select qty from car where name = ?", {awkward}), "4");
  // The reset also covers row 4, which was never sent to the database.
  EXPECT_EQ((std::vector<int>{Status(1), Status(2), Status(3), Status(4)}),
            (std::vector<int>{kNotModified, kNotModified, kNotModified, kNotModified}));
  EXPECT_EQ(e().DeletedCount(), 0);
  // With statuses reset and the delete buffer empty, a second call succeeds without sending a
  // statement or raising an event.
  EXPECT_EQ(e().Update(), 1);  // nothing left to write
  EXPECT_TRUE(dw.Take().empty());
}

TEST_P(Update, WhereClausesFollowTheUpdateProperties) {
  struct Case {
    std::string table;
    std::function<void(Engine&)> change;
    std::vector<std::string> statements;
  };
  const auto price = [](Engine& e) { e.SetItem(1, "price", Decimal(1)); };
  const auto rename = [](Engine& e) { e.SetItem(1, "name", String("Alfa")); };
  // With `updatewhere` 0 the WHERE clause holds the key; 1 adds the original values of the
  // updatable columns, and 2 adds those of the modified ones. `rate` stays out of it even when
  // modified. Citroen has no sale date, and since `= NULL` matches no row, the clause says `IS
  // NULL`. A changed key becomes a delete and an insert of the full row unless
  // `updatekeyinplace=yes`, which sets the new name where the old one matches.
  const std::vector<Case> cases = {
      {"update=\"car\" updatewhere=0", price, {R"(UPDATE "car" SET "price" = ? WHERE "name" = ?)"}},
      {"update=\"car\" updatewhere=1", price,
       // rate: no where clause
       {R"(UPDATE "car" SET "price" = ? WHERE "name" = ? AND "price" = ? AND "qty" = ? AND "sold" = ?)"}},
      {"update=\"car\" updatewhere=1", [](Engine& e) { e.SetItem(3, "qty", Long(0)); },
       {R"(UPDATE "car" SET "qty" = ? WHERE "name" = ? AND "price" = ? AND "qty" = ? AND "sold" IS NULL)"}},
      {"update=\"car\" updatewhere=2",
       [](Engine& e) {
         e.SetItem(1, "price", Decimal(1));
         e.SetItem(1, "rate", Double(9));
       },
       {R"(UPDATE "car" SET "price" = ?, "rate" = ? WHERE "name" = ? AND "price" = ?)"}},
      {"update=\"car\" updatewhere=2", [](Engine& e) { e.DeleteRow(1); }, {R"(DELETE FROM "car" WHERE "name" = ?)"}},
      {"update=\"car\" updatewhere=0", rename,
       {R"(DELETE FROM "car" WHERE "name" = ?)",
        R"(INSERT INTO "car" ("name", "price", "qty", "sold", "rate") VALUES (?, ?, ?, ?, ?))"}},
      {"update=\"car\" updatewhere=0 updatekeyinplace=yes", rename,
       {R"(UPDATE "car" SET "name" = ? WHERE "name" = ?)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statements.front());
    Load(CarSource(c.table));
    c.change(e());
    EXPECT_EQ(e().Update(), 1) << e().last_db_error();
    EXPECT_EQ(dw.statements, c.statements);
    // Ends the case's changes so that the next `Load` retrieves the original rows. The price
    // checked after the loop depends on this, because several cases set it to 1.
    trans.Rollback();
  }
  // The key changed in place or by delete and insert: the database agrees.
  Load(CarSource("update=\"car\" updatekeyinplace=yes"));
  rename(e());
  ASSERT_EQ(e().Update(), 1);
  // The price has followed the row to its new key, and the old key is gone.
  EXPECT_EQ(Query("select price from car where name = 'Alfa'"), "30000.5");
  EXPECT_EQ(Query("select count(*) from car where name = 'Audi'"), "0");
}

TEST_P(Update, IdentityKeysAreReadBackIntoTheRow) {
  // The unique name is what makes the second insert fail later, after a delete and a first insert
  // have already run.
  Exec("create table owner (id " + database.IdentityKey() + ", name text not null unique)");
  // The server reads the identity back from the insert itself.
  const std::string insert = std::string(R"(INSERT INTO "owner" ("name") VALUES (?))") + (OnSqlite() ? "" : R"( RETURNING "id")");
  Exec("insert into owner (name) values ('张伟')");
  const std::string source = R"src(release 9;
datawindow(units=0 )
table(column=(type=long update=yes key=yes identity=yes name=id dbname="owner.id" )
 column=(type=char(20) update=yes name=name dbname="owner.name" )
 retrieve="SELECT id, name FROM owner ORDER BY id" update="owner" updatewhere=0 )
)src";
  Load(source);
  // Deleting the one retrieved row leaves the primary buffer empty, so the two inserted rows are
  // rows 1 and 2.
  e().DeleteRow(1);
  e().SetItem(e().InsertRow(0), "name", String("李娜"));
  e().SetItem(e().InsertRow(0), "name", String("李娜"));  // the second violates the unique name

  // The failure leaves rows, statuses, the delete buffer and the ids as they were.
  EXPECT_EQ(e().Update(), -1);
  // All three statements were sent, the last one being the insert that failed. Everything checked
  // below therefore shows work being taken back, not work that never began.
  EXPECT_EQ(dw.statements, (std::vector<std::string>{R"(DELETE FROM "owner" WHERE "id" = ?)", insert, insert}));
  const Journal journal = dw.Take();
  const std::string unique = OnSqlite() ? "UNIQUE constraint failed: owner.name"
                                        : "duplicate key value violates unique constraint \"owner_name_key\"\n"
                                          "Key (name)=(李娜) already exists.";
  // The event carries the database's own error code, 2067 in SQLite and 23505 on the server, then
  // the message, the statement, and finally buffer 0 and row 2.
  EXPECT_EQ(journal.back(),
            "dberror " + std::string(OnSqlite() ? "2067 " : "23505 ") + unique + " | " + insert + " | 0 2");
  EXPECT_EQ(e().last_db_error(), unique);
  EXPECT_EQ(e().RowCount(), 2);
  EXPECT_EQ((std::vector<int>{Status(1), Status(2)}), (std::vector<int>{kNewModified, kNewModified}));
  // Row 1 was inserted without error before the failure. Its id must still be null, or the row
  // would hold a key that no longer exists in the database.
  EXPECT_TRUE(e().GetItemLong(1, "id").IsNull());
  EXPECT_TRUE(e().GetItemLong(2, "id").IsNull());
  ASSERT_EQ(e().DeletedCount(), 1);
  EXPECT_EQ(e().GetItemString(1, "name", Buffer::kDelete).str(), "张伟");
  EXPECT_EQ(Status(1, Buffer::kDelete), kNotModified);
  ASSERT_EQ(trans.Rollback().value(), 0);  // the caller ends the transaction

  e().SetItem(2, "name", String("王芳"));
  // The first argument accepts a pending edit and the second resets the flags. Passing false keeps
  // the statuses, which lets the test look at them after a successful write.
  ASSERT_EQ(e().Update(true, false), 1) << e().last_db_error();  // flags kept
  // A server's sequence keeps the numbers that the rolled back inserts took.
  const int32_t next = OnSqlite() ? 2 : 4;
  EXPECT_EQ(e().GetItemLong(1, "id").value(), next);
  EXPECT_EQ(e().GetItemLong(2, "id").value(), next + 1);
  EXPECT_EQ(e().GetItemStatus(1, "id", Buffer::kPrimary), kNotModified);  // read back, not modified
  EXPECT_EQ(Status(1), kNewModified);
  EXPECT_EQ(Query("select name from owner where id = ?", {Long(next + 1)}), "王芳");
  EXPECT_EQ(Query("select count(*) from owner where name = '张伟'"), "0");
}

TEST_P(Update, ARowChangedUnderneathFails) {
  Load(CarSource("update=\"car\" updatewhere=1"));
  // Changes the quantity behind the engine's back. The row was retrieved with 2, and
  // `updatewhere=1` puts that original value into the WHERE clause, so the statement matches no
  // row.
  Exec("update car set qty = 9 where name = 'Audi'");
  e().SetItem(1, "price", Decimal(1));
  e().SetItem(2, "price", Decimal(2));
  EXPECT_EQ(e().Update(), -1);
  // The database reports no error when nothing matches, so the engine raises code -3 itself,
  // naming the statement and row 1 of the primary buffer.
  EXPECT_EQ(dw.Take().back(),
            R"(dberror -3 Row changed between retrieve and update. | UPDATE "car" SET "price" = ? WHERE "name" = ? )"
            R"(AND "price" = ? AND "qty" = ? AND "sold" = ? | 0 1)");
  EXPECT_EQ(Status(1), kDataModified);
  // The update ends at the first failing row: BMW keeps its pending change and its old price in
  // the table.
  EXPECT_EQ(Status(2), kDataModified);
  EXPECT_EQ(Query("select price from car where name = 'BMW'"), "45000");
}

TEST_P(Update, RefusedWithoutUpdateProperties) {
  struct Case {
    std::string source;
    std::function<void(Engine&)> change;
    int result;
    std::string error;
  };
  std::string no_key = CarSource();
  no_key.replace(no_key.find("key=yes "), 8, "");
  std::string unmarked = CarSource();  // no column says update=yes
  // `update=yes ` is 11 characters long, blank included. The loop ends once no column carries it
  // any more.
  for (size_t at; (at = unmarked.find("update=yes ")) != std::string::npos;) unmarked.erase(at, 11);
  const auto change = [](Engine& e) { e.SetItem(1, "qty", Long(5)); };
  const auto insert = [](Engine& e) { e.SetItem(e.InsertRow(0), "name", String("Dacia")); };
  // The requirements depend on the work to do. An object without an update table succeeds when no
  // row changed, and a missing key matters for updates but not for inserts.
  const std::vector<Case> cases = {
      {CarSource(""), change, -1, "The DataWindow object is not updatable: it names no update table"},
      {CarSource(""), [](Engine&) {}, 1, ""},  // nothing to write
      {no_key, change, -1, "The DataWindow object has no key columns to update rows by"},
      {no_key, insert, 1, ""},  // an insert needs no key
      {unmarked, change, 1, ""},  // the update table's columns are updatable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Load(c.source);
    c.change(e());
    EXPECT_EQ(e().Update(), c.result);
    EXPECT_EQ(e().last_db_error(), c.error);
    trans.Rollback();
  }
}

TEST_P(Update, SqlPreviewSkipsOrStops) {
  Load(CarSource());
  e().SetItem(1, "qty", Long(5));
  e().SetItem(2, "qty", Long(6));
  // Answer 1 ends the update with -1 but leaves the error text empty, since the script chose to
  // stop and no error occurred.
  dw.preview_answer = 1;  // stop: nothing changes
  EXPECT_EQ(e().Update(), -1);
  EXPECT_EQ(Status(1), kDataModified);
  EXPECT_TRUE(e().last_db_error().empty());
  dw.preview_answer = 2;  // skip each statement: the flags reset all the same
  EXPECT_EQ(e().Update(), 1);
  EXPECT_EQ(Status(1), kNotModified);
  // The row holds 5 and counts as unmodified, while the table still has 2. Skipping a statement
  // therefore gives up the change for later updates as well.
  EXPECT_EQ(Query("select qty from car where name = 'Audi'"), "2");

  // A script that changes the rows under the update stops it.
  dw.preview_answer = 0;
  e().SetItem(1, "qty", Long(5));
  // `during_preview` runs while the engine is in the middle of its rows. After a `Reset` the row
  // about to be written no longer exists, so the engine must notice this before it goes on.
  dw.during_preview = [&] { e().Reset(); };
  EXPECT_EQ(e().Update(), -1);
  EXPECT_EQ(e().last_db_error(), "The rows changed during the update");
  // Goes further than `Reset`: the whole definition is replaced during the event. The earlier call
  // left no rows, so a new one is inserted to cause a statement, and the replaced object ends up
  // empty.
  dw.during_preview = [&] { e().SetDefinition(CarSource()); };
  e().InsertRow(0);
  e().SetItem(1, "name", String("Dacia"));
  EXPECT_EQ(e().Update(), -1);
  EXPECT_EQ(e().RowCount(), 0);
}

TEST_P(Update, AcceptsThePendingEditFirst) {
  Load(CarSource());
  ASSERT_EQ(e().SetColumn("qty"), 1);
  ASSERT_EQ(e().SetRow(2), 1);
  // The text sits in the edit and not yet in the row, so an update that skipped accepting it would
  // find nothing to write.
  ASSERT_EQ(e().SetText("5"), 1);
  EXPECT_EQ(dw.Call("update").as<Long>().value(), 1);  // by name, with the defaults
  EXPECT_EQ(Query("select qty from car where name = 'BMW'"), "5");
  e().SetText("6");
  std::vector<Any> args = {Any(Boolean(false)), Any(Boolean(true))};
  // With accepting turned off the row is still unmodified. The call succeeds with nothing to
  // write, and the table keeps 5 instead of 6.
  EXPECT_EQ(dw.Call("update", args).as<Long>().value(), 1);  // the edit stays pending
  EXPECT_EQ(Query("select qty from car where name = 'BMW'"), "5");
}

// One Update is all or nothing in the database, whatever AutoCommit says, so
// that the rows, still marked as before, match it and a retry can succeed.
// With AutoCommit off the caller's own pending statements stay.
TEST_P(Update, AFailingUpdateChangesNothingInTheDatabase) {
  // A deferred constraint is not checked by the DELETE but at the end of the transaction. This
  // makes an update fail after all of its statements have succeeded.
  Exec("create table sale (car text references car (name) deferrable initially deferred)");
  Exec("insert into sale values ('Citroen')");
  struct Case {
    bool autocommit;
    std::function<void(Engine&)> change, fix;
    std::string error;
  };
  // Row 1 is valid and is written first; row 2 then breaks the check on `qty`. The order matters,
  // because there has to be finished work to undo.
  const auto bad_qty = [](Engine& e) {
    e.SetItem(1, "qty", Long(7));
    e.SetItem(2, "qty", Long(-1));
  };
  // Repairs row 2 alone. Row 1 still carries its 7 as a pending change, and the retry has to write
  // it.
  const auto good_qty = [](Engine& e) { e.SetItem(2, "qty", Long(5)); };
  const std::string check = OnSqlite() ? "CHECK constraint failed: qty >= 0"
                                       : "new row for relation \"car\" violates check constraint \"car_qty_check\"\n"
                                         "Failing row contains (BMW, 45000, -1, 2024-02-10, 2).";
  const std::string foreign = OnSqlite() ? "FOREIGN KEY constraint failed"
                                         : "update or delete on table \"car\" violates foreign key constraint "
                                           "\"sale_car_fkey\" on table \"sale\"\n"
                                           "Key (name)=(Citroen) is still referenced from table \"sale\".";
  const std::vector<Case> cases = {
      {true, bad_qty, good_qty, check},
      {false, bad_qty, good_qty, check},
      // a deferred constraint fails when the savepoint commits
      {true,
       [](Engine& e) {
         e.SetItem(1, "qty", Long(7));
         e.DeleteRow(3);
       },
       [this](Engine&) { Exec("delete from sale"); }, foreign},
  };
  const std::string all = Joined("name || ':' || qty", "car", "name");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error + (c.autocommit ? " autocommit" : ""));
    trans.AutoCommit = c.autocommit;
    // An earlier case ends by committing 7 for Audi, so the starting value is put back before each
    // run.
    Exec("update car set qty = 2 where name = 'Audi'");
    Load(CarSource());
    const std::string before = Query(all);
    if (!c.autocommit) {
      // Stands for the caller's own unfinished work. The failing update has to undo its statements
      // without undoing this one.
      ASSERT_EQ(db::Execute(trans, "insert into car (name) values ('Dacia')").value(), 0);
    }
    c.change(e());
    EXPECT_EQ(e().Update(), -1);
    EXPECT_EQ(e().last_db_error(), c.error);
    EXPECT_EQ(trans.SQLErrText.str(), c.error);
    // The snapshot was taken before Dacia was inserted and still matches: Dacia has no quantity,
    // joining text with null gives null, and the aggregate skips nulls. The count below looks for
    // that row separately.
    EXPECT_EQ(Query(all), before);
    EXPECT_EQ(Status(1), kDataModified);
    EXPECT_EQ(Query("select count(*) from car where name = 'Dacia'"), c.autocommit ? "0" : "1");
    ASSERT_EQ(trans.Rollback().value(), 0);

    // The retry uses the same engine without loading again, so it works from the statuses and
    // original values that the failure left in place.
    c.fix(e());
    ASSERT_EQ(e().Update(), 1) << e().last_db_error();
    ASSERT_EQ(trans.Commit().value(), 0);
    EXPECT_EQ(Query("select qty from car where name = 'Audi'"), "7");
    EXPECT_EQ(Status(1), kNotModified);
  }
}

// The connection cut in the middle of an update: the rows keep what they
// were given and their statuses, and the server rolls back what came before.
TEST_P(Update, ACutConnectionLeavesTheRowsAndTheTableAsTheyWere) {
  if (OnSqlite()) GTEST_SKIP() << "an embedded database has no connection to cut";
  Load(CarSource());
  e().SetItem(1, "price", Decimal(1));
  e().SetItem(2, "price", Decimal(2));
  e().SetItem(e().InsertRow(0), "name", String("Dacia"));
  // Identifies this connection's process on the server, so that the hook below can cut exactly
  // this one.
  const int32_t process = rt::testing::ServerProcess(trans);
  ASSERT_NE(process, 0);
  // A second connection is needed to look at the table once the first is gone.
  db::Transaction admin;
  rt::testing::TempDatabase other{admin};
  ASSERT_TRUE(other.Connect(kind()));
  const std::string all = Joined("name || ':' || price", "car", "name");
  const std::string before = other.Query(all);
  int previews = 0;
  dw.during_preview = [&] {
    // The second preview comes after the first UPDATE has run and before the second is sent, so
    // the server has uncommitted work to discard.
    if (++previews == 2) rt::testing::CutConnection(process);  // after the first statement ran
  };
  EXPECT_EQ(e().Update(), -1);
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(trans.SQLCode.value(), -1);
  EXPECT_NE(trans.SQLDBCode.value(), 0);
  EXPECT_FALSE(e().last_db_error().empty());
  // Citroen, row 3, was never edited. The other three keep the statuses they had before the call,
  // so the changes can be sent again later.
  EXPECT_EQ((std::vector<int>{Status(1), Status(2), Status(3), Status(4)}),
            (std::vector<int>{kDataModified, kDataModified, kNotModified, kNewModified}));
  EXPECT_EQ(e().GetItemDecimal(1, "price").ToString(), "1");
  EXPECT_EQ(e().GetItemDecimal(2, "price").ToString(), "2");
  EXPECT_EQ(other.Query(all), before);
  // The connection is dead, so ending the transaction must report failure and not pretend that
  // something was saved.
  EXPECT_EQ(trans.Commit().value(), -1);
}

// Names come from the definition, which scripts can Modify: they go into the
// SQL quoted, and one that is no plain identifier is refused unsent.
TEST_P(Update, NamesThatAreNoPlainIdentifiersAreRefused) {
  struct Case {
    std::string modify, error;
  };
  // A table name may have an owner in front, but three parts are refused, as is an empty part in
  // `car..name`. A name that brings its own quotes is refused too, since the engine adds the
  // quotes itself.
  const std::vector<Case> cases = {
      {"DataWindow.Table.UpdateTable='car SET qty = 0 WHERE ? IS NOT NULL OR ? IS NOT NULL --'",
       "The update table name is not a plain identifier: car SET qty = 0 WHERE ? IS NOT NULL OR ? IS NOT NULL --"},
      {"DataWindow.Table.UpdateTable='car\"'", "The update table name is not a plain identifier: car\""},
      {"DataWindow.Table.UpdateTable='main.car.x'", "The update table name is not a plain identifier: main.car.x"},
      {"price.dbname='car.price = 0, qty'",
       "The database name of column price is not a plain identifier: car.price = 0, qty"},
      {"name.dbname='car.\"name\"'", "The database name of column name is not a plain identifier: car.\"name\""},
      {"name.dbname='car..name'", "The database name of column name is not a plain identifier: car..name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modify);
    Load(CarSource());
    // `Modify` accepts these texts without complaint; the check comes when `Update` builds its
    // SQL.
    ASSERT_EQ(e().Modify(c.modify), "");
    e().SetItem(1, "price", Decimal(1));
    EXPECT_EQ(e().Update(), -1);
    EXPECT_EQ(e().last_db_error(), c.error);
    // The refusal comes before any statement exists. The journal therefore shows an empty
    // statement, row 0 and no preview event.
    EXPECT_EQ(dw.Take(), (Journal{"dberror -1 " + c.error + " |  | 0 0"}));
    EXPECT_EQ(Status(1), kDataModified);
    EXPECT_EQ(Query(Joined("price || '/' || qty", "car", "name")), "30000.5/2 45000/1 18000/3");
  }
}

// Reserved words, owner names and Chinese names are plain identifiers.
TEST_P(Update, QuotedNamesReachTheirTable) {
  Exec("create table \"order\" (\"group\" integer primary key, 名称 text, \"select\" integer)");
  Exec("insert into \"order\" values (1, '甲', 1), (2, '乙', 2)");
  // The name in front of the table differs: SQLite calls its database `main`, while the server has
  // the schema in use.
  const std::string owner = OnSqlite() ? "main" : Query("select current_schema()");
  const std::string source = R"src(release 9;
datawindow(units=0 )
table(column=(type=long update=yes key=yes name=group_no dbname="order.group" )
 column=(type=char(20) update=yes name=title dbname=")src" + owner + R"src(.order.名称" )
 column=(type=long update=yes name=pick dbname="select" )
 retrieve="SELECT ~"group~", 名称, ~"select~" FROM ~"order~" ORDER BY 1" update=")src" + owner +
                             R"src(.order" updatewhere=1 )
)src";
  Load(source);
  e().SetItem(1, "title", String("丙"));
  e().DeleteRow(2);
  e().SetItem(e().InsertRow(0), "group_no", Long(3));
  ASSERT_EQ(e().Update(), 1) << e().last_db_error();
  const std::string table = "\"" + owner + "\".\"order\"";
  // Each part of a name is quoted on its own, and a column's table prefix is left out of the
  // statement. With `updatewhere=1` the DELETE compares all three original values as well, and the
  // INSERT lists the one column that was set.
  EXPECT_EQ(dw.statements,
            (std::vector<std::string>{
                "DELETE FROM " + table + R"( WHERE "group" = ? AND "名称" = ? AND "select" = ?)",
                "UPDATE " + table + R"( SET "名称" = ? WHERE "group" = ? AND "名称" = ? AND "select" = ?)",
                "INSERT INTO " + table + R"( ("group") VALUES (?))"}));
  // Row 3 was inserted without a title. `coalesce` turns that null into a dash, because the
  // aggregate would otherwise leave the row out of the result.
  EXPECT_EQ(Query(Joined(R"("group" || coalesce(名称, '-'))", R"("order")", R"("group")")), "1丙 3-");
}

}  // namespace
}  // namespace rt::dw
