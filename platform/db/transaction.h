// The runtime's transaction object: a connection to a database with the
// properties scripts read and set, and the codes of the last statement:
// SQLCode 0 for success, 100 for no (more) rows, -1 for an error, with
// SQLDBCode and SQLErrText from the database and SQLNRows the rows touched.
//
// DBMS "SQLite" (the default; also "SQL", "SQLite3") opens the file named by
// Database, or an in-memory database for "" or ":memory:". DBMS
// "PostgreSQL" ("PGSQL", "PG"; any case) connects to the server ServerName
// ("host" or "host:port"), database Database, as LogID with LogPass, with
// the further settings of DBParm (postgres_driver.h). With AutoCommit
// off, the first statement after a Connect, Commit or Rollback begins a
// transaction that lasts until the next Commit or Rollback.
//
// The transaction works through its driver (driver.h), chosen by DBMS.
// Statements prepared on a transaction (embedded SQL, open cursors) hold it
// by weak reference and register here; Disconnect and destruction close
// them first, so that the connection really closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/value.h"
#include "db/driver.h"

namespace rt::db {

class Statement;

class Transaction : public NonVisualObject {
  RT_DECLARE_CLASS(Transaction)

 public:
  Transaction();
  ~Transaction() override;

  String DBMS = "SQLite";
  String Database;
  String ServerName;
  String LogID;
  String LogPass;
  String UserID;
  String DBPass;
  String DBParm;
  String Lock;
  Boolean AutoCommit = false;
  Long SQLCode;
  Long SQLDBCode;
  String SQLErrText;
  Long SQLNRows;
  String SQLReturnData;

  // CONNECT and DISCONNECT; the result is SQLCode.
  Long Connect();
  // Connects through a driver already open (the one Connect would choose,
  // or another).
  Long ConnectDriver(std::unique_ptr<Driver> driver);
  Long Disconnect();
  bool IsConnected() const { return driver_ != nullptr; }
  // COMMIT and ROLLBACK.
  Long Commit();
  Long Rollback();

  // The object source of a grid over a SELECT (see dw/syntax_from_sql.h);
  // "" and `error` filled when it cannot be made.
  String SyntaxFromSQL(String sql, String presentation, String& error);

  // For statements run on this transaction: begins the transaction an
  // AutoCommit-off connection is in. False (codes set) when not connected.
  bool Prepare();
  // The connection's driver; null when not connected.
  Driver* driver() const { return driver_.get(); }
  // The SQL dialect of the connection, or of DBMS when not connected.
  const Dialect& dialect() const;

  // Sets the codes of the last statement.
  void Succeed(int64_t rows = 0);
  void NotFound();
  void Fail(int db_code, const std::string& text);

  // A savepoint around a group of statements, so that the group can be
  // undone alone: inside the open transaction with AutoCommit off, as a
  // transaction of its own with AutoCommit on (released, it commits).
  // Savepoints nest. False with the codes set on failure; success leaves
  // the codes alone.
  bool BeginSavepoint();
  bool ReleaseSavepoint();
  // Undoes the statements since the savepoint and ends it.
  bool RollbackToSavepoint();

  // Statements register while prepared (see embedded_sql.h).
  void Register(Statement* stmt) { statements_.push_back(stmt); }
  void Unregister(Statement* stmt);

 private:
  // Fails with "not connected" when there is no connection.
  bool RequireConnection();
  Long End(bool (Driver::*end)());
  // Fails with the driver's error unless `ok`.
  bool Check(bool ok);
  void FinalizeStatements();
  void Close();

  std::unique_ptr<Driver> driver_;
  std::vector<Statement*> statements_;
};

// The application's default transaction (the global "sqlca").
Transaction& sqlca();

}  // namespace rt::db
