#include "database.h"

#include <sqlite3.h>

#include <cstdio>

#include "db/embedded_sql.h"
#include "db/sql_script.h"
#include "db/transaction.h"
#include "scenes.h"

namespace demo {

namespace {

namespace fs = std::filesystem;

std::string g_place;

// The script's statements as one text.
std::string Joined(const std::string& schema, const rt::db::Dialect& dialect) {
  std::string out;
  for (const std::string& statement : rt::db::ScriptStatements(schema, dialect)) out += statement;
  return out;
}

// Runs `sql` on `db`; false with the reason printed when it fails.
bool Exec(sqlite3* db, const fs::path& file, const char* what, const std::string& sql) {
  char* error = nullptr;
  // Switching the journal can answer busy at once, without the busy
  // handler, while another demo switches it: try again for up to 5 s.
  int rc = SQLITE_BUSY;
  for (int attempt = 0; attempt < 100 && (rc == SQLITE_BUSY || rc == SQLITE_LOCKED); ++attempt) {
    if (attempt) sqlite3_sleep(50);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_free(error);
    error = nullptr;
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  }
  if (rc == SQLITE_OK) return true;
  std::fprintf(stderr, "dealerdemo: cannot %s %s: %s\n", what, file.c_str(), error ? error : sqlite3_errmsg(db));
  sqlite3_free(error);
  return false;
}

// Makes the tables and sample rows that are missing. Another demo on the
// same folder is waited for: its writes, like the runtime's connection's,
// wait on a busy database, and with the write-ahead log its readers never
// block a writer.
bool SetUpFile(const fs::path& file, const std::string& schema) {
  const bool created = !fs::exists(file);
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "dealerdemo: cannot open %s: %s\n", file.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 5000);
  bool ok = Exec(db, file, "use the write-ahead log in", "PRAGMA journal_mode=WAL") &&
            Exec(db, file, "set up", "BEGIN IMMEDIATE;" + Joined(schema, rt::db::SqliteDialect()) + ";COMMIT");
  int vehicles = -1;
  sqlite3_stmt* count = nullptr;
  if (ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM vehicle", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW) {
    vehicles = sqlite3_column_int(count, 0);
  }
  sqlite3_finalize(count);
  if (ok && vehicles < 0) {
    std::fprintf(stderr, "dealerdemo: cannot count the vehicles in %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    ok = false;
  }
  sqlite3_close(db);
  if (ok) {
    std::printf("%s the database %s, which holds %d vehicles\n", created ? "created" : "opened", file.c_str(),
                vehicles);
  }
  return ok;
}

// Runs one set-up statement on sqlca; false with the reason printed.
bool Run(const std::string& sql, const std::vector<rt::Any>& params = {}) {
  if (rt::db::Execute(rt::db::sqlca(), sql, params).value() == 0) return true;
  std::fprintf(stderr, "dealerdemo: cannot set up the server's database: %s\n%s\n",
               rt::db::sqlca().SQLErrText.c_str(), sql.c_str());
  return false;
}

}  // namespace

bool OpenFileDatabase(const fs::path& file, const std::string& schema) {
  if (!SetUpFile(file, schema)) return false;
  rt::db::Transaction& sqlca = rt::db::sqlca();
  sqlca.Database = file.string();
  if (sqlca.Connect().value() != 0) {
    std::fprintf(stderr, "dealerdemo: cannot connect to %s: %s\n", file.c_str(), sqlca.SQLErrText.c_str());
    return false;
  }
  g_place = file.string();
  Wrote(file);
  return true;
}

bool OpenServerDatabase(const std::string& schema) {
  rt::db::Transaction& sqlca = rt::db::sqlca();
  sqlca.DBMS = "PostgreSQL";
  if (sqlca.Connect().value() != 0) {
    std::fprintf(stderr, "dealerdemo: cannot connect to the PostgreSQL server: %s\n", sqlca.SQLErrText.c_str());
    return false;
  }
  // One demo at a time sets up a database; the lock ends with the commit.
  if (!Run("SELECT pg_advisory_xact_lock(?)", {rt::LongLong(0x6465616c6572)})) return false;
  for (const std::string& statement : rt::db::ScriptStatements(schema, sqlca.dialect())) {
    if (!Run(statement)) return false;
  }
  rt::String name;
  rt::Long vehicles;
  if (rt::db::SelectIntoVars(sqlca, "SELECT current_database(), count(*) FROM vehicle", {}, name, vehicles).value() !=
          0 ||
      sqlca.Commit().value() != 0) {
    std::fprintf(stderr, "dealerdemo: cannot set up the server's database: %s\n", sqlca.SQLErrText.c_str());
    return false;
  }
  g_place = "the PostgreSQL database " + name.str();
  std::printf("opened %s, which holds %d vehicles\n", g_place.c_str(), vehicles.value());
  return true;
}

const std::string& DatabasePlace() { return g_place; }

}  // namespace demo
