// The driver interface a transaction works through: one connection to a
// database and the statements prepared on it. SQLite is the embedded one
// (sqlite_driver.h), PostgreSQL the server one (postgres_driver.h).
//
// A failed call answers false (or null) and leaves its code and text in
// ErrorCode() and ErrorText() until the next failure. Statements must be
// destroyed before their connection. Values read from a row stay valid
// until the next Step or read of the same column.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace rt::db {

// The type a value of a row has in the database. An exact number (a
// server's numeric) is read as its text.
enum class ValueKind { kNull, kInteger, kFloat, kDecimal, kText, kBlob };

// The SQL that differs between the databases: generated SQL asks its
// connection's dialect instead of writing one database's form.
class Dialect {
 public:
  virtual ~Dialect() = default;
  // The length in bytes of the text expression `text`.
  virtual std::string ByteLength(std::string_view text) const = 0;
  // What ends an INSERT so that it answers the identity column `quoted` as
  // its row (LastIdentity reads it); "" where the database keeps the last
  // identity itself.
  virtual std::string ReturnIdentity(std::string_view quoted) const = 0;
  // A column definition: a whole-number primary key the database numbers.
  virtual std::string IdentityKey() const = 0;
};

// The embedded database's dialect, the default.
const Dialect& SqliteDialect();

class DriverStatement {
 public:
  virtual ~DriverStatement() = default;

  virtual int ParameterCount() const = 0;
  // Binds parameter `index` (1-based): 0, or the driver's code when the
  // value cannot be bound.
  virtual int Bind(int index, const Any& value) = 0;
  // Steps once: true with a row, false at the end or on an error (then
  // failed() is true and the connection has the error).
  virtual bool Step() = 0;
  virtual bool failed() const = 0;
  // True when running the statement cannot change the database.
  virtual bool ReadOnly() const = 0;

  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int index) const = 0;      // 0-based
  virtual std::string ColumnDeclType(int index) const = 0;  // "" when not a table column
  // "table.column" the result column comes from; "" when unknown.
  virtual std::string ColumnOrigin(int index) const = 0;

  // The current row's value of column `index`, read as each type wants
  // (converted by the database when it has another type).
  virtual ValueKind Kind(int index) const = 0;
  virtual int64_t Integer(int index) const = 0;
  virtual double Float(int index) const = 0;
  // nullopt for a null.
  virtual std::optional<std::string_view> Text(int index) const = 0;
  virtual std::string_view Bytes(int index) const = 0;
};

class Driver {
 public:
  virtual ~Driver() = default;

  // The result of preparing the first statement of a text.
  struct Prepared {
    std::unique_ptr<DriverStatement> statement;  // null: refused, or no statement
    bool refused = false;                        // the database refused it (error set)
    bool more = false;                           // another statement follows the first
  };
  virtual Prepared Prepare(std::string_view sql) = 0;

  // Whether a transaction is open (begun and not yet ended).
  virtual bool InTransaction() const = 0;
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual bool Rollback() = 0;
  // A savepoint inside the open transaction, or one of its own outside
  // any; savepoints nest. Rolling back undoes what came after and ends it.
  virtual bool Savepoint() = 0;
  virtual bool ReleaseSavepoint() = 0;
  virtual bool RollbackToSavepoint() = 0;

  // Of the last statement run: the identity (row id) of its insert, and
  // the rows it changed.
  virtual int64_t LastIdentity() const = 0;
  virtual int64_t Changes() const = 0;

  virtual int ErrorCode() const = 0;
  virtual std::string ErrorText() const = 0;

  virtual const Dialect& dialect() const { return SqliteDialect(); }
};

}  // namespace rt::db
