#include "db/embedded_sql.h"

#include <sqlite3.h>

#include <utility>

#include "core/convert.h"

namespace rt::db {

namespace {

// Dates and times travel as the default texts, which SQLite's date
// functions read too.
std::string TextOf(const Any& v) { return ToString(v).str(); }

int Bind(sqlite3_stmt* stmt, int index, const Any& v) {
  if (v.IsNull()) return sqlite3_bind_null(stmt, index);
  switch (v.type()) {
    case Type::kInteger:
    case Type::kLong:
    case Type::kULong:
    case Type::kLongLong:
    case Type::kBoolean:
      return sqlite3_bind_int64(stmt, index, v.type() == Type::kBoolean ? v.as<Boolean>().value() : ToWholeValue(v));
    case Type::kDouble:
    case Type::kReal:
      return sqlite3_bind_double(stmt, index, ToDoubleValue(v));
    case Type::kBlob: {
      const std::string& b = v.as<Blob>().bytes();
      return sqlite3_bind_blob64(stmt, index, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    case Type::kDecimal:  // exact as text; numeric columns take it as a number
    case Type::kString:
    case Type::kDate:
    case Type::kTime:
    case Type::kDateTime: {
      std::string text = v.type() == Type::kString ? v.as<String>().str() : TextOf(v);
      return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
      return SQLITE_MISMATCH;
  }
}

std::string ColumnText(sqlite3_stmt* stmt, int index) {
  const unsigned char* text = sqlite3_column_text(stmt, index);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, index)))
              : std::string();
}

// A zero-length blob reads as a null pointer.
Blob ColumnBlob(sqlite3_stmt* stmt, int index) {
  const char* p = static_cast<const char*>(sqlite3_column_blob(stmt, index));
  return Blob(p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, index))) : std::string());
}

// True when `sql` holds more than blanks, comments and semicolons.
bool HoldsStatement(sqlite3* db, std::string_view sql) {
  while (!sql.empty()) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK || stmt) return true;
    if (!tail || tail == sql.data()) return false;
    sql.remove_prefix(static_cast<size_t>(tail - sql.data()));
  }
  return false;
}

}  // namespace

Statement::Statement(Transaction& trans, std::string_view sql, const std::vector<Any>& params)
    : trans_(RefOf(trans)) {
  failed_ = true;
  if (!trans.Prepare()) return;
  sqlite3* db = trans.handle();
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) {
    trans.Fail(sqlite3_errcode(db), sqlite3_errmsg(db));
    stmt_ = nullptr;
    return;
  }
  std::string error;
  int code = -1;
  if (!stmt_) {
    error = "No SQL statement";
  } else if (HoldsStatement(db, sql.substr(static_cast<size_t>(tail - sql.data())))) {
    error = "More than one SQL statement";  // the later ones would be silently lost
  } else if (static_cast<size_t>(sqlite3_bind_parameter_count(stmt_)) != params.size()) {
    error = "statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) + " parameter(s), " +
            std::to_string(params.size()) + " given";
  }
  for (size_t i = 0; error.empty() && i < params.size(); ++i) {
    code = Bind(stmt_, static_cast<int>(i + 1), params[i]);
    if (code != SQLITE_OK) error = "cannot bind parameter " + std::to_string(i + 1) + " (" + params[i].TypeName() + ")";
  }
  if (!error.empty()) {
    trans.Fail(code, error);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return;
  }
  trans.Register(this);
  failed_ = false;
}

Statement::~Statement() {
  if (!stmt_) return;
  if (Transaction* trans = trans_.get()) trans->Unregister(this);
  sqlite3_finalize(stmt_);
}

void Statement::Finalize() {
  sqlite3_finalize(std::exchange(stmt_, nullptr));
}

bool Statement::Step() {
  if (!stmt_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    Transaction& trans = *trans_;  // alive: it would have finalized this statement
    sqlite3* db = trans.handle();
    trans.Fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    failed_ = true;
  }
  return false;
}

int Statement::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string Statement::ColumnName(int index) const {
  const char* name = stmt_ ? sqlite3_column_name(stmt_, index) : nullptr;
  return name ? name : "";
}

std::string Statement::ColumnDeclType(int index) const {
  const char* type = stmt_ ? sqlite3_column_decltype(stmt_, index) : nullptr;
  return type ? type : "";
}

Any Statement::Column(int index, Type want) const {
  int kind = sqlite3_column_type(stmt_, index);
  if (kind == SQLITE_NULL) return want == Type::kUnset ? Any() : Any::NullOf(want);
  switch (want) {
    case Type::kUnset:
      switch (kind) {
        case SQLITE_INTEGER: {
          int64_t v = sqlite3_column_int64(stmt_, index);
          if (v >= INT32_MIN && v <= INT32_MAX) return Long(static_cast<int32_t>(v));
          return LongLong(v);
        }
        case SQLITE_FLOAT: return Double(sqlite3_column_double(stmt_, index));
        case SQLITE_BLOB: return ColumnBlob(stmt_, index);
        default: return String(ColumnText(stmt_, index));
      }
    case Type::kString: return String(ColumnText(stmt_, index));
    case Type::kDecimal: {
      if (kind == SQLITE_INTEGER) return Decimal(static_cast<int64_t>(sqlite3_column_int64(stmt_, index)));
      if (kind == SQLITE_FLOAT) return Decimal::FromDouble(sqlite3_column_double(stmt_, index));
      return ToDec(String(ColumnText(stmt_, index)));
    }
    case Type::kDate: return ToDate(String(ColumnText(stmt_, index)));
    case Type::kTime: return ToTime(String(ColumnText(stmt_, index)));
    case Type::kDateTime: return ToDateTime(String(ColumnText(stmt_, index)));
    case Type::kBlob: return ColumnBlob(stmt_, index);
    case Type::kBoolean: return Boolean(sqlite3_column_int64(stmt_, index) != 0);
    default: {
      Any number = kind == SQLITE_INTEGER ? Any(LongLong(sqlite3_column_int64(stmt_, index)))
                   : kind == SQLITE_FLOAT ? Any(Double(sqlite3_column_double(stmt_, index)))
                                          : Any(ToDouble(String(ColumnText(stmt_, index))));
      return ConvertTo(number, want);
    }
  }
}

Long Execute(Transaction& trans, std::string_view sql, const std::vector<Any>& params) {
  Statement stmt(trans, sql, params);
  if (!stmt.ok()) return trans.SQLCode;
  while (stmt.Step()) {
  }
  if (!stmt.failed()) trans.Succeed(sqlite3_changes64(trans.handle()));
  return trans.SQLCode;
}

namespace {
void ReadRow(const Statement& stmt, std::vector<Any>& into) {
  for (size_t i = 0; i < into.size() && static_cast<int>(i) < stmt.ColumnCount(); ++i) {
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
