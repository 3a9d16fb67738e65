// Inside the PostgreSQL driver (postgres_driver.h): the connection and its
// statements. Only the driver's own sources include this.
//
// One command runs on a connection at a time. A statement whose rows are
// still arriving holds it (receiving); whatever else needs the connection
// first calls Free(), which reads that statement's remaining rows ahead.
#pragma once

#include <libpq-fe.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/driver.h"

namespace rt::db::postgres {

struct ResultColumn {
  std::string name;
  Oid type = 0;
  int modifier = -1;
  Oid table = 0;  // the table the column comes from, 0 for none
  int attribute = 0;
};

// A statement text as the server described it.
struct Plan {
  std::string sql;  // numbered ("$n")
  std::vector<Oid> parameters;
  std::vector<ResultColumn> columns;
};

class Connection;

class Statement final : public DriverStatement {
 public:
  Statement(Connection& connection, std::shared_ptr<const Plan> plan);
  ~Statement() override;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int ParameterCount() const override { return static_cast<int>(plan_->parameters.size()); }
  int Bind(int index, const Any& value) override;
  bool Step() override;
  bool failed() const override { return failed_; }
  bool ReadOnly() const override;

  int ColumnCount() const override { return static_cast<int>(plan_->columns.size()); }
  std::string ColumnName(int index) const override;
  std::string ColumnDeclType(int index) const override;
  std::string ColumnOrigin(int index) const override;

  ValueKind Kind(int index) const override;
  int64_t Integer(int index) const override;
  double Float(int index) const override;
  std::optional<std::string_view> Text(int index) const override;
  std::string_view Bytes(int index) const override;

  // Reads the rest of the rows into memory (keep) or drops them, and ends
  // the statement on the connection.
  void Receive(bool keep);

 private:
  enum class State { kBound, kReceiving, kDone };
  // One result from the server: a row is kept, the end ends the statement.
  bool Take(PGresult* result, bool keep);
  void End(PGresult* result);
  Oid TypeOf(int index) const;

  Connection& c_;
  std::shared_ptr<const Plan> plan_;
  std::vector<std::optional<std::string>> values_;
  std::vector<int> formats_;
  State state_ = State::kBound;
  bool guarded_ = false;  // runs in the statement savepoint
  PGresult* row_ = nullptr;
  std::deque<PGresult*> ahead_;
  bool failed_ = false;
  std::optional<std::pair<int, std::string>> error_;  // of a statement read ahead, until stepped to
  std::optional<int64_t> first_value_;  // the first row's first column, for an INSERT's identity
  mutable std::vector<std::string> bytes_;
};

class Connection final : public Driver {
 public:
  Connection(PGconn* conn, std::string password);
  ~Connection() override;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Prepared Prepare(std::string_view sql) override;
  bool InTransaction() const override { return in_transaction_; }
  bool Begin() override;
  bool Commit() override;
  bool Rollback() override;
  bool Savepoint() override;
  bool ReleaseSavepoint() override;
  bool RollbackToSavepoint() override;
  int64_t LastIdentity() const override { return identity_; }
  int64_t Changes() const override { return changes_; }
  int ErrorCode() const override { return code_; }
  std::string ErrorText() const override { return text_; }
  const Dialect& dialect() const override;

  // For the statements.
  PGconn* conn() const { return conn_; }
  // Lets the statement receiving rows read the rest ahead.
  void Free();
  // Sends the statement; false (error recorded) when it cannot be sent.
  bool Send(Statement& statement, const Plan& plan, const std::vector<std::optional<std::string>>& values,
            const std::vector<int>& formats, bool* guarded);
  // The statement's last result: `result` its end, null when it failed
  // with `error`.
  void Ended(Statement& statement, const PGresult* result, bool guarded, std::optional<int64_t> first_value);
  bool receiving(const Statement& statement) const { return receiving_ == &statement; }
  void Forget(const Statement& statement) {
    if (receiving_ == &statement) receiving_ = nullptr;
  }
  // "table.column" of a table's column; "" when unknown.
  std::string TableColumn(Oid table, int attribute);
  // The code and text of a failed result (or of the connection).
  std::pair<int, std::string> ErrorOf(const PGresult* result) const;
  void Record(std::pair<int, std::string> error);

 private:
  std::shared_ptr<const Plan> Describe(const std::string& sql, int placeholders);
  // A command without parameters or rows; false with the error recorded.
  bool Command(const char* sql);
  // Inside a transaction, a savepoint for the next statement alone.
  bool Guard(bool* guarded);
  void Unguard();
  void Track();
  bool Usable();

  PGconn* conn_;
  std::string password_;  // kept out of every error text
  Statement* receiving_ = nullptr;
  bool in_transaction_ = false;
  bool statement_savepoint_ = false;  // one is open (released lazily)
  std::vector<bool> savepoints_;      // per open savepoint: it began the transaction
  int64_t changes_ = 0;
  int64_t identity_ = 0;
  int code_ = 0;
  std::string text_;
  std::unordered_map<std::string, std::shared_ptr<const Plan>> plans_;
  std::unordered_map<uint64_t, std::string> origins_;
};

}  // namespace rt::db::postgres
