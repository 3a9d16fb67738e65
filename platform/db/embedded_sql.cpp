/*
 * Runs SQL on a transaction's driver in three ways: to the end, for a single row, or row by row
 * through a cursor. All three build a Statement, whose constructor prepares, checks and binds, and
 * then call Step for rows. Values pass through Statement::Column, which picks a conversion from
 * the wanted type and the kind the database reports. Outcomes are left on the transaction by Fail,
 * Succeed and NotFound, and the functions answer its SQLCode from there.
 */
#include "db/embedded_sql.h"

#include <utility>

#include "core/convert.h"

namespace rt::db {

namespace {

std::string TextOf(const DriverStatement& stmt, int index) { return std::string(stmt.Text(index).value_or("")); }

Blob BlobOf(const DriverStatement& stmt, int index) { return Blob(std::string(stmt.Bytes(index))); }

}  // namespace

// failed_ starts true and is cleared only on the last line, so an early return leaves a statement
// that is failed and not ok(). The prepared statement stays in a local until the checks pass and
// is destroyed on the way out otherwise.
Statement::Statement(Transaction& trans, std::string_view sql, const std::vector<Any>& params)
    : trans_(RefOf(trans)) {
  failed_ = true;
  if (!trans.Prepare()) return;
  Driver& driver = *trans.driver();
  Driver::Prepared prepared = driver.Prepare(sql);
  if (prepared.refused) {
    trans.Fail(driver.ErrorCode(), driver.ErrorText());
    return;
  }
  std::unique_ptr<DriverStatement> stmt = std::move(prepared.statement);
  std::string error;
  // Stands for the errors found here; a refused Bind replaces it with the driver's code.
  int code = -1;
  if (!stmt) {
    error = "No SQL statement";
  } else if (prepared.more) {
    error = "More than one SQL statement";  // the later ones would be silently lost
  } else if (static_cast<size_t>(stmt->ParameterCount()) != params.size()) {
    error = "statement takes " + std::to_string(stmt->ParameterCount()) + " parameter(s), " +
            std::to_string(params.size()) + " given";
  }
  for (size_t i = 0; error.empty() && i < params.size(); ++i) {
    code = stmt->Bind(static_cast<int>(i + 1), params[i]);
    if (code != 0) error = "cannot bind parameter " + std::to_string(i + 1) + " (" + params[i].TypeName() + ")";
  }
  if (!error.empty()) {
    trans.Fail(code, error);
    return;
  }
  stmt_ = std::move(stmt);
  // Registered only once stmt_ is set, which is what the destructor tests before it unregisters.
  trans.Register(this);
  failed_ = false;
}

Statement::~Statement() {
  if (!stmt_) return;
  if (Transaction* trans = trans_.get()) trans->Unregister(this);
}

void Statement::Finalize() { stmt_.reset(); }

bool Statement::Step() {
  if (!stmt_) return false;
  if (stmt_->Step()) return true;
  if (stmt_->failed()) {
    Transaction& trans = *trans_;  // alive: it would have finalized this statement
    trans.Fail(trans.driver()->ErrorCode(), trans.driver()->ErrorText());
    failed_ = true;
  }
  return false;
}

int Statement::ColumnCount() const { return stmt_ ? stmt_->ColumnCount() : 0; }

std::string Statement::ColumnName(int index) const { return stmt_ ? stmt_->ColumnName(index) : ""; }

std::string Statement::ColumnDeclType(int index) const { return stmt_ ? stmt_->ColumnDeclType(index) : ""; }

// Needs a current row: stmt_ is used unchecked, so call it only after Step answered true.
Any Statement::Column(int index, Type want) const {
  const DriverStatement& stmt = *stmt_;
  const ValueKind kind = stmt.Kind(index);
  // A null keeps the wanted type, so NULL read as kDecimal is a null decimal and not an untyped
  // null.
  if (kind == ValueKind::kNull) return want == Type::kUnset ? Any() : Any::NullOf(want);
  switch (want) {
    case Type::kUnset:
      switch (kind) {
        case ValueKind::kInteger: {
          int64_t v = stmt.Integer(index);
          // 2147483647 still comes back as a Long, 2147483648 as a LongLong.
          if (v >= INT32_MIN && v <= INT32_MAX) return Long(static_cast<int32_t>(v));
          return LongLong(v);
        }
        case ValueKind::kFloat: return Double(stmt.Float(index));
        case ValueKind::kDecimal: return ToDec(String(TextOf(stmt, index)));
        case ValueKind::kBlob: return BlobOf(stmt, index);
        default: return String(TextOf(stmt, index));
      }
    case Type::kString: return String(TextOf(stmt, index));
    case Type::kDecimal: {
      // Integers convert directly and numerics through their text, so neither passes through a
      // double and loses digits.
      if (kind == ValueKind::kInteger) return Decimal(static_cast<int64_t>(stmt.Integer(index)));
      if (kind == ValueKind::kFloat) return Decimal::FromDouble(stmt.Float(index));
      return ToDec(String(TextOf(stmt, index)));
    }
    case Type::kDate: return ToDate(String(TextOf(stmt, index)));
    case Type::kTime: return ToTime(String(TextOf(stmt, index)));
    case Type::kDateTime: return ToDateTime(String(TextOf(stmt, index)));
    case Type::kBlob: return BlobOf(stmt, index);
    case Type::kBoolean: return Boolean(stmt.Integer(index) != 0);
    // The remaining types start from a LongLong or a Double, and ConvertTo brings that to the
    // wanted type. Numeric and text values go through a double here.
    default: {
      Any number = kind == ValueKind::kInteger ? Any(LongLong(stmt.Integer(index)))
                   : kind == ValueKind::kFloat ? Any(Double(stmt.Float(index)))
                                               : Any(ToDouble(String(TextOf(stmt, index))));
      return ConvertTo(number, want);
    }
  }
}

Long Execute(Transaction& trans, std::string_view sql, const std::vector<Any>& params) {
  Statement stmt(trans, sql, params);
  if (!stmt.ok()) return trans.SQLCode;
  // Rows are dropped, but stepping to the end completes the statement before Changes() is read.
  while (stmt.Step()) {
  }
  if (!stmt.failed()) trans.Succeed(trans.driver()->Changes());
  return trans.SQLCode;
}

namespace {
void ReadRow(const Statement& stmt, std::vector<Any>& into) {
  for (size_t i = 0; i < into.size() && static_cast<int>(i) < stmt.ColumnCount(); ++i) {
    // The element's present type is the type asked for, so a caller reusing a vector asks for what
    // the previous row left in it. Surplus elements stay untouched: with three elements and two
    // columns, the third keeps its value.
    into[i] = stmt.Column(static_cast<int>(i), into[i].type() == Type::kObject ? Type::kUnset : into[i].type());
  }
}
}  // namespace

Long SelectInto(Transaction& trans, std::string_view sql, const std::vector<Any>& params, std::vector<Any>& into) {
  Statement stmt(trans, sql, params);
  if (!stmt.ok()) return trans.SQLCode;
  if (!stmt.Step()) {
    if (!stmt.failed()) trans.NotFound();
    return trans.SQLCode;
  }
  // Read into a copy before the second Step, which invalidates the row's values. The caller's
  // variables change only once that Step has shown there is no further row and no error.
  std::vector<Any> row = into;
  ReadRow(stmt, row);
  if (stmt.Step()) {
    trans.Fail(-1, "Select returned more than one row");
    return trans.SQLCode;
  }
  if (stmt.failed()) return trans.SQLCode;
  into = std::move(row);
  trans.Succeed(1);
  return trans.SQLCode;
}

Long Cursor::Open(const std::vector<Any>& params) {
  Transaction& trans = *trans_;
  stmt_ = std::make_unique<Statement>(trans, sql_, params);
  if (!stmt_->ok()) {
    stmt_.reset();
    return trans.SQLCode;
  }
  trans.Succeed();
  return trans.SQLCode;
}

Long Cursor::Fetch(std::vector<Any>& into) {
  Transaction& trans = *trans_;
  if (!stmt_ || !stmt_->ok()) {
    trans.Fail(-1, "Cursor is not open");
    return trans.SQLCode;
  }
  if (!stmt_->Step()) {
    if (!stmt_->failed()) trans.NotFound();
    return trans.SQLCode;
  }
  ReadRow(*stmt_, into);
  trans.Succeed(1);
  return trans.SQLCode;
}

Long Cursor::Close() {
  // Tested before the reset, and false too when a disconnect has finalized the statement. The
  // statement is released before trans_ is dereferenced, so it is let go even if that raises.
  const bool open = stmt_ && stmt_->ok();
  stmt_.reset();
  Transaction& trans = *trans_;
  if (!open) {
    trans.Fail(-1, "Cursor is not open");
    return trans.SQLCode;
  }
  trans.Succeed();
  return trans.SQLCode;
}

}  // namespace rt::db
