// A temporary database reached through one of the runtime's transactions
// (its own, or one given such as sqlca): SQLite in memory or in a file, or
// PostgreSQL on the test server. Disconnected when the object dies.
//
// Suites that run on both drivers take the kind as their parameter from
// the one table kDatabaseKinds (RT_ON_EVERY_DATABASE, OnEveryDatabase) and
// skip, saying why, where the kind cannot be had (RT_SKIP_UNAVAILABLE). The test server
// is the one scripts/test starts (scripts/test_server.sh), found through
// RT_TEST_PG_SERVER, RT_TEST_PG_USER, RT_TEST_PG_DATABASE and PGPASSFILE.
// Its databases of one test program live in a schema of their own
// (rt_test_<process>), made afresh when the first connects and dropped when
// the last disconnects; every connection's search path names it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "db/transaction.h"

namespace rt::testing {

enum class DatabaseKind { kSqlite, kPostgres };
inline constexpr DatabaseKind kDatabaseKinds[] = {DatabaseKind::kSqlite, DatabaseKind::kPostgres};
// "SQLite", "PostgreSQL": the suffix of each case's name.
std::string DatabaseKindName(const ::testing::TestParamInfo<DatabaseKind>& info);
// Why the kind cannot be had here; nullopt when it can.
std::optional<std::string> Unavailable(DatabaseKind kind);

// The test server's connection settings on a transaction (password from
// the password file).
void UseTestServer(db::Transaction& trans);
// The test server's process that serves `trans`; 0 when it cannot be read.
int32_t ServerProcess(db::Transaction& trans);
// Ends that process, as a failing network would cut the connection, and
// waits until it is gone.
void CutConnection(int32_t process);

class TempDatabase {
 public:
  TempDatabase() : trans_(own_) {}
  explicit TempDatabase(db::Transaction& trans) : trans_(trans) {}
  ~TempDatabase() { Disconnect(); }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  // Connects to a fresh SQLite database in memory, or to the file `file`.
  ::testing::AssertionResult Connect(const std::filesystem::path& file = {});
  // Connects to a database of the kind: for SQLite as above, for
  // PostgreSQL the test program's schema on the test server (the
  // transaction's connection settings are put back on Disconnect).
  ::testing::AssertionResult Connect(DatabaseKind kind, const std::filesystem::path& file = {});
  void Disconnect();

  // Runs a statement, inside the open transaction; fails the test on an
  // error.
  void Run(std::string_view sql, const std::vector<Any>& params = {});
  // Runs and commits a statement, so that a test's Rollback keeps it.
  void Exec(std::string_view sql, const std::vector<Any>& params = {});
  // One value as text ("<null>" for null, "<none>" for no row); an error
  // fails the test.
  std::string Query(std::string_view sql, const std::vector<Any>& params = {});

  db::Transaction& trans() { return trans_; }
  // The column definition of a key the database numbers.
  std::string IdentityKey() const { return trans_.dialect().IdentityKey(); }

 private:
  ::testing::AssertionResult UseSchema();

  db::Transaction own_;
  db::Transaction& trans_;
  bool shares_schema_ = false;
  std::vector<String> settings_;  // the transaction's, before the test server's
};

// A fixture whose SetUp connects to the database kind() names (SQLite
// unless overridden), run on every kind: its TEST_P take the kind as their
// parameter.
template <class Fixture>
class OnEveryDatabase : public Fixture, public ::testing::WithParamInterface<DatabaseKind> {
 protected:
  DatabaseKind kind() const override { return this->GetParam(); }
};

}  // namespace rt::testing

// Skips the test, saying why, when `kind` cannot be had here.
#define RT_SKIP_UNAVAILABLE(kind)                                                          \
  if (const std::optional<std::string> rt_unavailable = ::rt::testing::Unavailable(kind)) \
  GTEST_SKIP() << *rt_unavailable

// Runs every TEST_P of `suite` on each database kind.
#define RT_ON_EVERY_DATABASE(suite)                                                               \
  INSTANTIATE_TEST_SUITE_P(Databases, suite, ::testing::ValuesIn(::rt::testing::kDatabaseKinds), \
                           ::rt::testing::DatabaseKindName)
