/*
 * Opens and clears away the databases that tests use. SQLite connects directly; for PostgreSQL the
 * transaction's settings are saved, replaced by the test server's, and the connection is pointed
 * at a schema named after the process. A counter shared by all TempDatabase objects decides which
 * connection creates the schema and which drops it. Disconnect reverses both kinds and may run
 * twice, since the destructor calls it too.
 */
#include "testing/database.h"

#include <unistd.h>

#include <cstdlib>

#include "core/binding.h"
#include "db/embedded_sql.h"

namespace rt::testing {

namespace {

// A variable set to an empty text counts as not set.
const char* Setting(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// The connection settings UseTestServer sets.
std::vector<String*> Settings(db::Transaction& t) {
  // Settings are saved and put back by position, so the order must stay fixed, and a field that
  // UseTestServer writes but this list lacks would keep the test server's value.
  return {&t.DBMS, &t.ServerName, &t.Database, &t.LogID, &t.LogPass, &t.DBParm};
}

// The process id keeps test programs that run at the same time apart on one server.
std::string SchemaName() { return "rt_test_" + std::to_string(getpid()); }

int schema_users = 0;  // connected databases that use the schema

}  // namespace

std::string DatabaseKindName(const ::testing::TestParamInfo<DatabaseKind>& info) {
  return info.param == DatabaseKind::kSqlite ? "SQLite" : "PostgreSQL";
}

std::optional<std::string> Unavailable(DatabaseKind kind) {
  if (kind == DatabaseKind::kSqlite || Setting("RT_TEST_PG_SERVER")) return std::nullopt;
  if (const char* why = Setting("RT_TEST_PG_SKIP")) return std::string(why);
  return "no PostgreSQL server for the tests: RT_TEST_PG_SERVER is not set (scripts/test starts one with "
         "scripts/test_server.sh)";
}

void UseTestServer(db::Transaction& trans) {
  const auto setting = [](const char* name) { return String(Setting(name) ? Setting(name) : ""); };
  trans.DBMS = "PostgreSQL";
  trans.ServerName = setting("RT_TEST_PG_SERVER");
  trans.Database = setting("RT_TEST_PG_DATABASE");
  trans.LogID = setting("RT_TEST_PG_USER");
  trans.LogPass = "";
  trans.DBParm = "";
}

int32_t ServerProcess(db::Transaction& trans) {
  Long pid;
  return db::SelectIntoVars(trans, "SELECT pg_backend_pid()", {}, pid).value() == 0 ? pid.value() : 0;
}

void CutConnection(int32_t process) {
  db::Transaction admin;
  UseTestServer(admin);
  // Each poll below gets a transaction of its own; within a single one the server may keep showing
  // the same snapshot of its activity.
  admin.AutoCommit = true;
  ASSERT_EQ(admin.Connect().value(), 0) << admin.SQLErrText.str();
  ASSERT_EQ(db::Execute(admin, "SELECT pg_terminate_backend(?)", {Long(process)}).value(), 0) << admin.SQLErrText.str();
  // pg_terminate_backend only signals the process, so its end is awaited: at most 500 rounds with
  // a sleep of 10 ms, about five seconds.
  for (int wait = 0; wait < 500; ++wait) {
    Long left;
    db::SelectIntoVars(admin, "SELECT count(*) FROM pg_stat_activity WHERE pid = ?", {Long(process)}, left);
    if (left.value() == 0) break;
    db::Execute(admin, "SELECT pg_sleep(0.01)");
  }
  admin.Disconnect();
}

::testing::AssertionResult TempDatabase::Connect(const std::filesystem::path& file) {
  trans_.DBMS = "SQLite";
  trans_.Database = file.string();
  if (trans_.Connect().value() != 0) {
    return ::testing::AssertionFailure() << "cannot connect to " << (file.empty() ? "memory" : file.string()) << ": "
                                         << trans_.SQLErrText.str();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TempDatabase::Connect(DatabaseKind kind, const std::filesystem::path& file) {
  if (kind == DatabaseKind::kSqlite) return Connect(file);
  if (const std::optional<std::string> why = Unavailable(kind)) return ::testing::AssertionFailure() << *why;
  // Saved before UseTestServer overwrites them. If connecting then fails, they stay saved until
  // Disconnect puts them back.
  settings_.clear();
  for (const String* s : Settings(trans_)) settings_.push_back(*s);
  UseTestServer(trans_);
  if (trans_.Connect().value() != 0) {
    return ::testing::AssertionFailure() << "cannot connect to the test server: " << trans_.SQLErrText.str();
  }
  return UseSchema();
}

::testing::AssertionResult TempDatabase::UseSchema() {
  const std::string schema = SchemaName();
  std::vector<std::string> setup;
  // Only the first user makes the schema, dropping one left by an earlier process with the same
  // id; later users would otherwise wipe the tables of those still connected.
  if (schema_users == 0) setup = {"DROP SCHEMA IF EXISTS " + schema + " CASCADE", "CREATE SCHEMA " + schema};
  setup.push_back("SET search_path TO " + schema);
  for (const std::string& sql : setup) {
    // Each step is committed: a SET is undone when its transaction rolls back, so a test's first
    // Rollback would lose the search path, and other connections see the new schema only after the
    // commit.
    if (db::Execute(trans_, sql).value() != 0 || trans_.Commit().value() != 0) {
      return ::testing::AssertionFailure() << sql << ": " << trans_.SQLErrText.str();
    }
  }
  ++schema_users;
  shares_schema_ = true;
  return ::testing::AssertionSuccess();
}

void TempDatabase::Disconnect() {
  // The flag is tested first, so only an object that raised the counter lowers it, and once. With
  // two users the first to leave takes it from 2 to 1 and the schema stays; the second reaches 0
  // and drops it.
  if (shares_schema_ && --schema_users == 0 && trans_.IsConnected()) {
    // Ends whatever the test left open; in a failed transaction PostgreSQL would refuse the
    // statements that follow.
    trans_.Rollback();
    db::Execute(trans_, "SET lock_timeout = '5s'");  // a connection left in a transaction is not waited for long
    db::Execute(trans_, "DROP SCHEMA IF EXISTS " + SchemaName() + " CASCADE");
    trans_.Commit();
  }
  shares_schema_ = false;
  if (trans_.IsConnected()) trans_.Disconnect();
  const std::vector<String*> settings = Settings(trans_);
  // Nothing was saved for a plain SQLite connection, so its settings stay as they are.
  for (size_t i = 0; i < settings_.size(); ++i) *settings[i] = settings_[i];
  settings_.clear();
}

void TempDatabase::Run(std::string_view sql, const std::vector<Any>& params) {
  ASSERT_EQ(db::Execute(trans_, sql, params).value(), 0) << sql << ": " << trans_.SQLErrText.str();
}

void TempDatabase::Exec(std::string_view sql, const std::vector<Any>& params) {
  // A fatal failure inside Run returns only from Run; the wrapper stops here too, before the
  // commit.
  ASSERT_NO_FATAL_FAILURE(Run(sql, params));
  ASSERT_EQ(trans_.Commit().value(), 0);
}

std::string TempDatabase::Query(std::string_view sql, const std::vector<Any>& params) {
  std::vector<Any> into = {Any(String())};
  const Long rc = db::SelectInto(trans_, sql, params, into);
  // 100 means that no row was found, and must be sorted out before other nonzero codes count as
  // errors.
  if (rc.value() == 100) return "<none>";
  if (rc.value() != 0) {
    ADD_FAILURE() << sql << ": " << trans_.SQLErrText.str();
    return "<error>";
  }
  const String s = ArgTraits<String>::From(into[0]);
  return s.IsNull() ? "<null>" : s.str();
}

}  // namespace rt::testing
