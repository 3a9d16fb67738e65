#include "db/transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "core/library.h"
#include "core/names.h"
#include "db/embedded_sql.h"

namespace rt::db {

RT_DEFINE_NAMED_CLASS(Transaction, "transaction", "nonvisualobject") {
  c.Property("dbms", &Transaction::DBMS)
      .Property("database", &Transaction::Database)
      .Property("servername", &Transaction::ServerName)
      .Property("logid", &Transaction::LogID)
      .Property("logpass", &Transaction::LogPass)
      .Property("userid", &Transaction::UserID)
      .Property("dbpass", &Transaction::DBPass)
      .Property("dbparm", &Transaction::DBParm)
      .Property("lock", &Transaction::Lock)
      .Property("autocommit", &Transaction::AutoCommit)
      .Property("sqlcode", &Transaction::SQLCode)
      .Property("sqldbcode", &Transaction::SQLDBCode)
      .Property("sqlerrtext", &Transaction::SQLErrText)
      .Property("sqlnrows", &Transaction::SQLNRows)
      .Property("sqlreturndata", &Transaction::SQLReturnData);
  c.Function("connect", &Transaction::Connect)
      .Function("disconnect", &Transaction::Disconnect)
      .Function("commit", &Transaction::Commit)
      .Function("rollback", &Transaction::Rollback)
      .Function("syntaxfromsql", &Transaction::SyntaxFromSQL);
}

Transaction::Transaction() { Succeed(); }

Transaction::~Transaction() { Close(); }

void Transaction::Unregister(Statement* stmt) {
  statements_.erase(std::remove(statements_.begin(), statements_.end(), stmt), statements_.end());
}

void Transaction::FinalizeStatements() {
  for (Statement* stmt : std::exchange(statements_, {})) stmt->Finalize();
}

void Transaction::Close() {
  FinalizeStatements();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Transaction::Succeed(int64_t rows) {
  SQLCode = 0;
  SQLDBCode = 0;
  SQLErrText = "";
  SQLNRows = static_cast<int32_t>(rows);
}

void Transaction::NotFound() {
  Succeed();
  SQLCode = 100;
}

void Transaction::Fail(int db_code, const std::string& text) {
  SQLCode = -1;
  SQLDBCode = db_code;
  SQLErrText = text;
  SQLNRows = 0;
}

Long Transaction::Connect() {
  std::string dbms = ToLowerAscii(DBMS.str());
  if (dbms != "sqlite" && dbms != "sqlite3" && dbms != "sql") {
    Fail(-1, "DBMS " + DBMS.str() + " is not supported");
    return SQLCode;
  }
  if (db_) {
    Fail(-1, "Transaction already connected");
    return SQLCode;
  }
  std::string file = Database.empty() ? ":memory:" : Database.str();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Fail(rc, db ? sqlite3_errmsg(db) : "cannot open database");
    sqlite3_close_v2(db);
    return SQLCode;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  db_ = db;
  Succeed();
  return SQLCode;
}

bool Transaction::RequireConnection() {
  if (db_) return true;
  Fail(-1, "Transaction not connected");
  return false;
}

Long Transaction::Disconnect() {
  // Open cursors close first. An open transaction is committed at
  // disconnect, as the runtime does; a commit that fails is reported, and
  // the close rolls it back.
  FinalizeStatements();
  const Long rc = End("COMMIT");
  Close();
  return rc;
}

bool Transaction::Prepare() {
  if (!RequireConnection()) return false;
  if (!AutoCommit.value() && sqlite3_get_autocommit(db_)) {
    char* error = nullptr;
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, &error) != SQLITE_OK) {
      Fail(sqlite3_errcode(db_), error ? error : "cannot begin a transaction");
      sqlite3_free(error);
      return false;
    }
  }
  return true;
}

Long Transaction::End(const char* sql) {
  if (!RequireConnection()) return SQLCode;
  if (sqlite3_get_autocommit(db_)) {  // nothing open: nothing to do
    Succeed();
    return SQLCode;
  }
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    Fail(sqlite3_errcode(db_), error ? error : sql);
    sqlite3_free(error);
  } else {
    Succeed();
  }
  return SQLCode;
}

Long Transaction::Commit() { return End("COMMIT"); }
Long Transaction::Rollback() { return End("ROLLBACK"); }

bool Transaction::Run(const char* sql) {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok) Fail(sqlite3_extended_errcode(db_), error ? error : sql);
  sqlite3_free(error);
  return ok;
}

bool Transaction::BeginSavepoint() { return Prepare() && Run("SAVEPOINT rt_savepoint"); }

bool Transaction::ReleaseSavepoint() { return RequireConnection() && Run("RELEASE rt_savepoint"); }

bool Transaction::RollbackToSavepoint() {
  return RequireConnection() && Run("ROLLBACK TO rt_savepoint") && Run("RELEASE rt_savepoint");
}

Transaction& sqlca() {
  static Transaction* t = new Transaction();
  return *t;
}

}  // namespace rt::db
