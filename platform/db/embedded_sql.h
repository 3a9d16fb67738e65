// Embedded SQL: statements on a transaction with bound parameters only.
// Parameters are written "?" in the statement text and bound in order, so
// nothing a user typed ever becomes SQL text. Every call sets the
// transaction's SQLCode (0, 100, -1), SQLDBCode, SQLErrText and SQLNRows
// and answers SQLCode.
//
// Values read back convert to the type of the variable they land in (a
// decimal column read into a rt::Decimal is exact); an unset Any takes the
// column's own type: integer columns long, real columns double, a server's
// numeric decimal, text string, blob blob, NULL a null.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding.h"
#include "db/driver.h"
#include "db/transaction.h"

namespace rt::db {

// A prepared statement with its parameters bound. It keeps its transaction
// by weak reference; the transaction finalizes it when it disconnects or is
// destroyed, and then it is no longer ok().
class Statement {
 public:
  // Prepares and binds; check ok() (codes set on the transaction).
  Statement(Transaction& trans, std::string_view sql, const std::vector<Any>& params);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // The driver's statement, for reading rows directly; null unless ok().
  const DriverStatement* driver() const { return stmt_.get(); }
  // Steps once: true with a row, false at the end or on an error (codes set).
  bool Step();
  bool failed() const { return failed_; }
  int ColumnCount() const;
  std::string ColumnName(int index) const;       // 0-based
  std::string ColumnDeclType(int index) const;   // "" when not a table column
  // The value of column `index` of the current row, converted to `want`
  // (kUnset: the column's own type).
  Any Column(int index, Type want = Type::kUnset) const;
  // Lets go of the prepared statement (the transaction calls it).
  void Finalize();

 private:
  Ref<Transaction> trans_;
  std::unique_ptr<DriverStatement> stmt_;
  bool failed_ = false;
};

// EXECUTE IMMEDIATE / INSERT / UPDATE / DELETE: SQLNRows the rows changed.
Long Execute(Transaction& trans, std::string_view sql, const std::vector<Any>& params = {});

// SELECT ... INTO: reads the one row into `into` (its elements' types say
// what to convert to). 100 when no row; -1 when more than one.
Long SelectInto(Transaction& trans, std::string_view sql, const std::vector<Any>& params, std::vector<Any>& into);

// The same into typed variables: SelectInto(sqlca(), sql, {a, b}, name, count).
template <class... Out>
Long SelectIntoVars(Transaction& trans, std::string_view sql, const std::vector<Any>& params, Out&... out) {
  std::vector<Any> into = {ArgTraits<Out>::To(out)...};
  Long rc = SelectInto(trans, sql, params, into);
  if (rc.value() == 0) {
    size_t i = 0;
    ((out = ArgTraits<Out>::From(into[i++])), ...);
  }
  return rc;
}

// DECLARE / OPEN / FETCH / CLOSE. The cursor keeps its transaction by weak
// reference: once the transaction is destroyed, every call raises the
// null-object-reference error. Disconnect closes an open cursor.
class Cursor {
 public:
  Cursor(Transaction& trans, std::string sql) : trans_(RefOf(trans)), sql_(std::move(sql)) {}
  Long Open(const std::vector<Any>& params = {});
  // The next row into `into`: 0, 100 at the end, -1 when not open.
  Long Fetch(std::vector<Any>& into);
  template <class... Out>
  Long FetchVars(Out&... out) {
    std::vector<Any> into = {ArgTraits<Out>::To(out)...};
    Long rc = Fetch(into);
    if (rc.value() == 0) {
      size_t i = 0;
      ((out = ArgTraits<Out>::From(into[i++])), ...);
    }
    return rc;
  }
  Long Close();

 private:
  Ref<Transaction> trans_;
  std::string sql_;
  std::unique_ptr<Statement> stmt_;
};

}  // namespace rt::db
