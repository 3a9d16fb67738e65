/*
 * Connects scripts to a database and keeps the result codes of the last operation. Connect picks
 * and opens a driver, ConnectDriver takes ownership of it, and later calls go through driver_,
 * with Check turning a driver failure into codes. Work on a connection starts with
 * RequireConnection, directly or through Prepare or End, because Check reads driver_ without
 * testing it. Closing finalizes the registered statements first and then lets the driver go.
 */
#include "db/transaction.h"

#include <algorithm>
#include <utility>

#include "core/library.h"
#include "core/names.h"
#include "db/embedded_sql.h"
#include "db/postgres_driver.h"
#include "db/sqlite_driver.h"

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
  // Prepare, the savepoints, ConnectDriver and the code setters are not registered, so they are
  // reached from C++ alone.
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
  // The list is emptied before the walk, so an Unregister made while a statement finalizes works
  // on the empty member and not on the vector being iterated.
  for (Statement* stmt : std::exchange(statements_, {})) stmt->Finalize();
}

void Transaction::Close() {
  FinalizeStatements();
  driver_.reset();
}

void Transaction::Succeed(int64_t rows) {
  SQLCode = 0;
  SQLDBCode = 0;
  SQLErrText = "";
  SQLNRows = static_cast<int32_t>(rows);
}

void Transaction::NotFound() {
  Succeed();
  // Set after Succeed, which would otherwise put it back to 0; SQLNRows stays 0.
  SQLCode = 100;
}

void Transaction::Fail(int db_code, const std::string& text) {
  SQLCode = -1;
  SQLDBCode = db_code;
  SQLErrText = text;
  SQLNRows = 0;
}

namespace {

bool IsSqlite(const std::string& dbms) { return dbms == "sqlite" || dbms == "sqlite3" || dbms == "sql"; }
bool IsPostgres(const std::string& dbms) { return dbms == "postgresql" || dbms == "pgsql" || dbms == "pg"; }

}  // namespace

// The open driver decides, since DBMS can be changed after connecting and ConnectDriver accepts a
// driver that DBMS does not name. Unconnected, a name that Connect would refuse still gets the
// SQLite dialect.
const Dialect& Transaction::dialect() const {
  if (driver_) return driver_->dialect();
  return IsPostgres(ToLowerAscii(DBMS.str())) ? PostgresDialect() : SqliteDialect();
}

Long Transaction::Connect() {
  const std::string dbms = ToLowerAscii(DBMS.str());
  if (!IsSqlite(dbms) && !IsPostgres(dbms)) {
    Fail(-1, "DBMS " + DBMS.str() + " is not supported");
    return SQLCode;
  }
  // Tested before opening, so a second Connect leaves the present connection untouched and opens
  // no other.
  if (driver_) {
    Fail(-1, "Transaction already connected");
    return SQLCode;
  }
  int code = 0;
  std::string text;
  std::unique_ptr<Driver> driver =
      IsSqlite(dbms) ? OpenSqlite(Database.empty() ? ":memory:" : Database.str(), &code, &text)
                     : OpenPostgres({ServerName.str(), Database.str(), LogID.str(), LogPass.str(), DBParm.str()},
                                    &code, &text);
  if (!driver) {
    Fail(code, text);
    return SQLCode;
  }
  return ConnectDriver(std::move(driver));
}

Long Transaction::ConnectDriver(std::unique_ptr<Driver> driver) {
  // Repeated here because callers can come without Connect. A refused driver is destroyed with the
  // parameter that owns it.
  if (driver_) {
    Fail(-1, "Transaction already connected");
    return SQLCode;
  }
  driver_ = std::move(driver);
  Succeed();
  return SQLCode;
}

bool Transaction::RequireConnection() {
  if (driver_) return true;
  Fail(-1, "Transaction not connected");
  return false;
}

Long Transaction::Disconnect() {
  // Open cursors close first. An open transaction is committed at
  // disconnect, as the runtime does; a commit that fails is reported, and
  // the close rolls it back.
  FinalizeStatements();
  // End comes before Close because it needs the driver. Its result is kept in rc, so a failed
  // commit is still what the caller gets once the driver is gone.
  const Long rc = End(&Driver::Commit);
  Close();
  return rc;
}

bool Transaction::Check(bool ok) {
  if (!ok) Fail(driver_->ErrorCode(), driver_->ErrorText());
  return ok;
}

bool Transaction::Prepare() {
  if (!RequireConnection()) return false;
  // Evaluated left to right: with AutoCommit on nothing begins, and a transaction already open is
  // joined. Success leaves the codes as they were.
  return AutoCommit.value() || driver_->InTransaction() || Check(driver_->Begin());
}

// Takes the driver method to run, so Commit and Rollback share the same handling of codes. With no
// transaction open, both report success.
Long Transaction::End(bool (Driver::*end)()) {
  if (!RequireConnection()) return SQLCode;
  // Nothing open: nothing to do.
  if (!driver_->InTransaction() || Check(((*driver_).*end)())) Succeed();
  return SQLCode;
}

Long Transaction::Commit() { return End(&Driver::Commit); }
Long Transaction::Rollback() { return End(&Driver::Rollback); }

// Prepare goes first so that, with AutoCommit off, the savepoint lies inside a transaction that a
// later Commit or Rollback ends.
bool Transaction::BeginSavepoint() { return Prepare() && Check(driver_->Savepoint()); }

bool Transaction::ReleaseSavepoint() { return RequireConnection() && Check(driver_->ReleaseSavepoint()); }

bool Transaction::RollbackToSavepoint() {
  return RequireConnection() && Check(driver_->RollbackToSavepoint());
}

Transaction& sqlca() {
  // Allocated once and never deleted, so the object stays usable during exit and its destructor
  // does not run then.
  static Transaction* t = new Transaction();
  return *t;
}

}  // namespace rt::db
