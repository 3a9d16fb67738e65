/*
 * Puts the driver interface over SQLite's C API. OpenSqlite opens and sets up a connection and
 * hands it to a driver, whose Prepare compiles the first statement of a text into a statement
 * object that binds, steps and reads columns straight through SQLite. Errors meet in the driver:
 * its own calls and a failed Step both store a code and text there through Record. Text and blob
 * values are views into memory that SQLite owns, so they last no longer than the current row.
 */
#include "db/sqlite_driver.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <utility>

#include "core/convert.h"

namespace rt::db {

namespace {

// Answers SQLite's result code, 0 when the value was bound. A type with no counterpart gives
// SQLITE_MISMATCH without a call to SQLite.
int BindValue(sqlite3_stmt* stmt, int index, const Any& v) {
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
      // SQLITE_TRANSIENT makes SQLite copy the bytes, since `v` may be gone before the statement
      // runs. An empty blob stays a blob and does not become NULL, because a std::string's data()
      // is never null.
      return sqlite3_bind_blob64(stmt, index, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    case Type::kDecimal:  // exact as text; numeric columns take it as a number
    case Type::kString:
    case Type::kDate:
    case Type::kTime:
    case Type::kDateTime: {
      // `text` dies at the end of this block, so here too SQLite must take a copy.
      std::string text = v.type() == Type::kString ? v.as<String>().str() : ToString(v).str();
      return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
      return SQLITE_MISMATCH;
  }
}

// True when `sql` holds more than blanks, comments and semicolons.
bool HoldsStatement(sqlite3* db, std::string_view sql) {
  // Each round compiles one piece and moves on to its tail. A piece of only blanks or comments
  // compiles to a null statement.
  while (!sql.empty()) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    sqlite3_finalize(stmt);
    // A piece that fails to compile counts as a statement too. In "CREATE TABLE t(a); SELECT a
    // FROM t" the SELECT cannot compile yet, as the table is not there until the first statement
    // has run.
    if (rc != SQLITE_OK || stmt) return true;
    // No progress means nothing is left to read, and going on would loop forever.
    if (!tail || tail == sql.data()) return false;
    sql.remove_prefix(static_cast<size_t>(tail - sql.data()));
  }
  return false;
}

// Where a result column comes from. The functions exist only in builds
// with column metadata, so they are looked up rather than linked.
class ColumnOrigins {
 public:
  ColumnOrigins() {
    // Without the option both pointers stay null and Of answers "" for every column.
    if (!sqlite3_compileoption_used("ENABLE_COLUMN_METADATA")) return;
    table_ = reinterpret_cast<NameFn>(dlsym(RTLD_DEFAULT, "sqlite3_column_table_name"));
    origin_ = reinterpret_cast<NameFn>(dlsym(RTLD_DEFAULT, "sqlite3_column_origin_name"));
  }
  std::string Of(sqlite3_stmt* stmt, int index) const {
    if (!table_ || !origin_) return "";
    const char* table = table_(stmt, index);
    const char* column = origin_(stmt, index);
    // SQLite gives null for a column that is an expression or a subquery, which has no origin to
    // name.
    return table && column ? std::string(table) + "." + column : "";
  }

 private:
  using NameFn = const char* (*)(sqlite3_stmt*, int);
  NameFn table_ = nullptr;
  NameFn origin_ = nullptr;
};

class SqliteSql final : public Dialect {
 public:
  std::string ByteLength(std::string_view text) const override {
    // SQLite's length() counts characters in a text but bytes in a blob: in a UTF-8 database "é"
    // has length 1, and 2 after the cast.
    return "length(CAST(" + std::string(text) + " AS BLOB))";
  }
  std::string ReturnIdentity(std::string_view) const override { return ""; }  // last_insert_rowid
  // An INTEGER PRIMARY KEY is the rowid itself, which is why LastIdentity can read the new key
  // from last_insert_rowid. AUTOINCREMENT keeps the keys of deleted rows from being used again.
  std::string IdentityKey() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
};

class SqliteDriver;

// Owns `stmt_` and finalizes it, but only refers to the driver, which must still exist when Step
// fails and reports its error there. Step is defined below the driver because it needs the
// complete class.
class SqliteStatement final : public DriverStatement {
 public:
  SqliteStatement(SqliteDriver& driver, sqlite3_stmt* stmt) : driver_(driver), stmt_(stmt) {}
  ~SqliteStatement() override { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int ParameterCount() const override { return sqlite3_bind_parameter_count(stmt_); }
  int Bind(int index, const Any& value) override { return BindValue(stmt_, index, value); }
  bool Step() override;
  bool failed() const override { return failed_; }
  bool ReadOnly() const override { return sqlite3_stmt_readonly(stmt_) != 0; }

  int ColumnCount() const override { return sqlite3_column_count(stmt_); }
  std::string ColumnName(int index) const override {
    const char* name = sqlite3_column_name(stmt_, index);
    return name ? name : "";
  }
  std::string ColumnDeclType(int index) const override {
    const char* type = sqlite3_column_decltype(stmt_, index);
    return type ? type : "";
  }
  std::string ColumnOrigin(int index) const override {
    // Looked up once, on first use, and shared by all statements.
    static const ColumnOrigins origins;
    return origins.Of(stmt_, index);
  }

  // Has to be asked before Text or Bytes reads the same column, as those may convert the value and
  // leave its reported type undefined.
  ValueKind Kind(int index) const override {
    switch (sqlite3_column_type(stmt_, index)) {
      case SQLITE_NULL: return ValueKind::kNull;
      case SQLITE_INTEGER: return ValueKind::kInteger;
      case SQLITE_FLOAT: return ValueKind::kFloat;
      case SQLITE_BLOB: return ValueKind::kBlob;
      default: return ValueKind::kText;
    }
  }
  int64_t Integer(int index) const override { return sqlite3_column_int64(stmt_, index); }
  double Float(int index) const override { return sqlite3_column_double(stmt_, index); }
  std::optional<std::string_view> Text(int index) const override {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    if (!p) return std::nullopt;
    // The length is asked after the text, because sqlite3_column_text may convert the value and so
    // change its size.
    return std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
  }
  // A zero-length blob reads as a null pointer.
  std::string_view Bytes(int index) const override {
    const char* p = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, index))) : std::string_view();
  }

 private:
  SqliteDriver& driver_;
  sqlite3_stmt* stmt_;
  bool failed_ = false;
};

// Owns the connection. sqlite3_close_v2 puts off the actual closing while statements are still
// open, so one may be finalized after the driver is gone.
class SqliteDriver final : public Driver {
 public:
  explicit SqliteDriver(sqlite3* db) : db_(db) {}
  ~SqliteDriver() override { sqlite3_close_v2(db_); }
  SqliteDriver(const SqliteDriver&) = delete;
  SqliteDriver& operator=(const SqliteDriver&) = delete;

  Prepared Prepare(std::string_view sql) override {
    Prepared out;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK) {
      // Recorded at once, before another call on the connection can replace SQLite's own error.
      Record(sqlite3_errcode(db_), sqlite3_errmsg(db_));
      out.refused = true;
      return out;
    }
    // Neither a statement nor `refused` tells the caller that the text held nothing to run.
    if (!stmt) return out;
    out.statement = std::make_unique<SqliteStatement>(*this, stmt);
    // Only compiles what follows the first statement; nothing is run, and an error in it is not
    // recorded.
    out.more = HoldsStatement(db_, sql.substr(static_cast<size_t>(tail - sql.data())));
    return out;
  }

  bool InTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }
  // Immediate: the write lock is taken at the start, so a transaction that
  // read first never finds its snapshot stale when it then writes (another
  // connection waits for it instead, up to the busy timeout).
  bool Begin() override { return Exec("BEGIN IMMEDIATE", false, "cannot begin a transaction"); }
  bool Commit() override { return Exec("COMMIT", false, "COMMIT"); }
  bool Rollback() override { return Exec("ROLLBACK", false, "ROLLBACK"); }
  // Outside a transaction SQLite starts one for the savepoint, and releasing it then commits.
  bool Savepoint() override { return Run("SAVEPOINT rt_savepoint"); }
  bool ReleaseSavepoint() override { return Run("RELEASE rt_savepoint"); }
  // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it is released as well.
  // Savepoints share one name, and SQLite takes the innermost.
  bool RollbackToSavepoint() override { return Run("ROLLBACK TO rt_savepoint") && Run("RELEASE rt_savepoint"); }

  int64_t LastIdentity() const override { return sqlite3_last_insert_rowid(db_); }
  int64_t Changes() const override { return sqlite3_changes64(db_); }

  int ErrorCode() const override { return code_; }
  std::string ErrorText() const override { return text_; }

  sqlite3* handle() const { return db_; }
  // The error of the statement that just failed.
  void StatementFailed() { Record(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)); }

 private:
  void Record(int code, std::string text) {
    code_ = code;
    text_ = std::move(text);
  }
  // Runs `sql`; on failure the primary or extended code, and the database's
  // text or `fallback`.
  bool Exec(const char* sql, bool extended, const char* fallback) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
    // The extended code tells more: a broken unique constraint is 19 as a primary code and 2067
    // (19 + 8 * 256) as an extended one. Record copies the message before it is freed below.
    if (!ok) Record(extended ? sqlite3_extended_errcode(db_) : sqlite3_errcode(db_), error ? error : fallback);
    sqlite3_free(error);
    return ok;
  }
  bool Run(const char* sql) { return Exec(sql, true, sql); }

  sqlite3* db_;
  // A success does not clear the code and text, so they mean something only right after a failure.
  int code_ = 0;
  std::string text_;
};

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  // Any result besides a row or the normal end is an error; `failed_` lets the caller tell the two
  // kinds of false apart.
  if (rc != SQLITE_DONE) {
    driver_.StatementFailed();
    failed_ = true;
  }
  return false;
}

}  // namespace

const Dialect& SqliteDialect() {
  static const SqliteSql dialect;
  return dialect;
}

std::unique_ptr<Driver> OpenSqlite(const std::string& file, int* code, std::string* text) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *code = rc;
    *text = db ? sqlite3_errmsg(db) : "cannot open database";
    // SQLite usually gives a handle even when opening fails. It holds the message read above, so
    // it is closed only now; closing null does nothing.
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  // Foreign key enforcement is a setting of each connection, not of the file, so it is made at
  // every opening.
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  return std::make_unique<SqliteDriver>(db);
}

// The handle is only lent: the driver still owns and closes it. A null `driver` gives null.
sqlite3* SqliteHandle(Driver* driver) {
  auto* sqlite = dynamic_cast<SqliteDriver*>(driver);
  return sqlite ? sqlite->handle() : nullptr;
}

}  // namespace rt::db
