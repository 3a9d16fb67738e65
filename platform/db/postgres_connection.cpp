/*
 * Carries out the driver interface over one libpq connection. Prepare has the server describe a
 * text, caches the plan and hands out a Statement, which later comes back through Send to start
 * running and Ended to record its counts. Inside a transaction, Guard sets a savepoint ahead of a
 * statement and Unguard returns to it on failure, so one failed statement does not spoil the
 * transaction. Commands first call Free, because rows still arriving occupy the connection, and
 * Track afterwards copies the server's transaction state into the members.
 */
#include "db/postgres_connection.h"

#include <charconv>
#include <utility>

#include "db/postgres_driver.h"
#include "db/postgres_sql.h"

namespace rt::db::postgres {

namespace {

constexpr Oid kText = 25;
// On reaching this count the cache is emptied whole, not trimmed entry by entry.
constexpr size_t kPlansKept = 500;
// SQLSTATE 42P18: a parameter whose type the server cannot tell.
constexpr std::string_view kIndeterminateType = "42P18";

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Statements that keep every described plan valid; any other may change
// what a text describes as (a table made, altered or dropped).
bool KeepsPlans(std::string_view tag) {
  for (std::string_view keep : {"SELECT", "INSERT", "UPDATE", "DELETE", "MERGE", "FETCH", "MOVE", "COPY", "BEGIN",
                                "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "SET", "SHOW", "START", "VALUES"}) {
    // Compares a whole word: "SELECT 5" matches SELECT, while a tag that merely begins with the
    // same letters does not. "CREATE TABLE" matches none, so the plans are dropped.
    if (tag.substr(0, keep.size()) == keep && (tag.size() == keep.size() || tag[keep.size()] == ' ')) return true;
  }
  return false;
}

// N of the "$N" in a message; 0 for none.
int ParameterNamed(const char* message) {
  const std::string_view m = message ? message : "";
  const size_t dollar = m.find('$');
  int n = 0;
  // "... parameter $2" gives 2. Without digits after the dollar sign from_chars leaves n at 0.
  if (dollar != std::string_view::npos) std::from_chars(m.data() + dollar + 1, m.data() + m.size(), n);
  return n;
}

// PQcmdTuples gives the count as text, "3" for the tag "INSERT 0 3", and an empty string for
// commands that have none, which leaves 0.
int64_t TagCount(const PGresult* result) {
  const std::string_view rows = PQcmdTuples(const_cast<PGresult*>(result));
  int64_t n = 0;
  std::from_chars(rows.data(), rows.data() + rows.size(), n);
  return n;
}

}  // namespace

// Takes ownership of `conn`; the destructor closes it with PQfinish.
Connection::Connection(PGconn* conn, std::string password) : conn_(conn), password_(std::move(password)) {}

Connection::~Connection() { PQfinish(conn_); }

const Dialect& Connection::dialect() const { return PostgresDialect(); }

bool Connection::Usable() {
  // PQstatus asks libpq and not the server, so this catches only a loss that an earlier call has
  // noticed.
  if (PQstatus(conn_) == CONNECTION_OK) return true;
  Record(ErrorOf(nullptr));
  return false;
}

// Prefers the server's own fields, then the result's message, then the connection's, then a fixed
// text. `result` may be null, as after a failed send. Without an SQLSTATE, a lost connection
// counts as 08006 and anything else as XX000. Call it before PQclear, since the fields belong to
// the result.
std::pair<int, std::string> Connection::ErrorOf(const PGresult* result) const {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* detail = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
  const bool lost = PQstatus(conn_) != CONNECTION_OK;
  std::string text;
  if (primary) {
    text = primary;
    if (detail) text += std::string("\n") + detail;
  } else {
    text = Trimmed(result && *PQresultErrorMessage(result) ? PQresultErrorMessage(result) : PQerrorMessage(conn_));
  }
  if (text.empty()) text = lost ? "the connection to the server was lost" : "the server refused the statement";
  const std::string_view code = state ? state : lost ? "08006" : "XX000";
  return {SqlStateCode(code), std::move(text)};
}

void Connection::Record(std::pair<int, std::string> error) {
  code_ = error.first;
  text_ = std::move(error.second);
  // Done at the point of storing, so text_ is already scrubbed when ErrorText() hands it out.
  Scrub(&text_, password_);
}

// Asks libpq for the state instead of counting Begin and Commit calls, so a BEGIN or COMMIT run as
// ordinary SQL is noticed as well. Once idle, no savepoint can exist any more, and the records of
// them are cleared.
void Connection::Track() {
  switch (PQtransactionStatus(conn_)) {
    case PQTRANS_IDLE:
      in_transaction_ = false;
      statement_savepoint_ = false;
      savepoints_.clear();
      break;
    case PQTRANS_INTRANS:
    // A failed transaction is still open until it is rolled back.
    case PQTRANS_INERROR: in_transaction_ = true; break;
    default: break;  // busy or lost: as it was
  }
}

void Connection::Free() {
  if (receiving_) receiving_->Receive(true);
}

bool Connection::Command(const char* sql) {
  Free();
  if (!Usable()) return false;
  // PQexec accepts several statements in one string, which the savepoint calls use to save round
  // trips. It stops at the first error and returns the last result, so one status check covers
  // them all.
  PGresult* result = PQexec(conn_, sql);
  const ExecStatusType status = PQresultStatus(result);
  const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  if (!ok) Record(ErrorOf(result));
  PQclear(result);
  Track();
  return ok;
}

// A failed statement makes PostgreSQL refuse everything else in the transaction until a rollback,
// hence the savepoint. Outside a transaction it answers true with *guarded false, as there is
// nothing to protect. The first guarded statement sends only SAVEPOINT; the next one releases that
// savepoint and sets a new one in the same string.
bool Connection::Guard(bool* guarded) {
  *guarded = false;
  Free();
  if (!Usable()) return false;
  if (!in_transaction_) return true;
  // The savepoint of the statement before is let go only now: one round
  // trip per statement.
  if (!Command(statement_savepoint_ ? "RELEASE SAVEPOINT rt_statement; SAVEPOINT rt_statement"
                                    : "SAVEPOINT rt_statement")) {
    statement_savepoint_ = false;
    return false;
  }
  statement_savepoint_ = *guarded = true;
  return true;
}

// Undoes the statement that failed; its error stays the one recorded.
void Connection::Unguard() {
  // Nothing can be rolled back on a lost connection. Otherwise the code and text are saved first,
  // because Command may record an error of its own. The savepoint survives ROLLBACK TO, so
  // statement_savepoint_ stays true and the next Guard releases it.
  if (PQstatus(conn_) != CONNECTION_OK) return;
  const int code = code_;
  const std::string text = text_;
  Command("ROLLBACK TO SAVEPOINT rt_statement");
  code_ = code;
  text_ = text;
}

// Answers null with the error recorded when the server refuses the text. A cached text costs no
// round trip. The unnamed prepared statement serves only for describing, as Send passes the text
// again.
std::shared_ptr<const Plan> Connection::Describe(const std::string& sql, int placeholders) {
  if (const auto found = plans_.find(sql); found != plans_.end()) return found->second;
  bool guarded = false;
  if (!Guard(&guarded)) return nullptr;
  // A parameter whose type the server cannot tell ("? IS NULL") is taken
  // as text, one at a time as the server names them ("... parameter $2").
  std::vector<Oid> types;
  PGresult* prepared = PQprepare(conn_, "", sql.c_str(), 0, nullptr);
  // One retry per placeholder is enough, since a retry settles at least one type. For two unknown
  // parameters, if the server names $1 and then $2, types goes from {25, 0} to {25, 25}, where 0
  // leaves the choice to the server.
  for (int attempt = 0; attempt < placeholders && PQresultStatus(prepared) != PGRES_COMMAND_OK; ++attempt) {
    const char* state = PQresultErrorField(prepared, PG_DIAG_SQLSTATE);
    if (!state || state != kIndeterminateType) break;
    const int named = ParameterNamed(PQresultErrorField(prepared, PG_DIAG_MESSAGE_PRIMARY));
    types.resize(static_cast<size_t>(placeholders), 0);
    if (named >= 1 && named <= placeholders && types[static_cast<size_t>(named - 1)] == 0) {
      types[static_cast<size_t>(named - 1)] = kText;
    } else {
      // The message named no usable parameter, so all the undecided ones become text at once: {0,
      // 25, 0} turns into {25, 25, 25}.
      for (Oid& t : types) t = t == 0 ? kText : t;
    }
    PQclear(prepared);
    // The failed prepare has aborted the transaction; without this the next attempt would be
    // refused whatever its types.
    if (guarded) Command("ROLLBACK TO SAVEPOINT rt_statement");
    prepared = PQprepare(conn_, "", sql.c_str(), placeholders, types.data());
  }
  PGresult* described = nullptr;
  if (PQresultStatus(prepared) == PGRES_COMMAND_OK) described = PQdescribePrepared(conn_, "");
  const PGresult* failed = PQresultStatus(prepared) != PGRES_COMMAND_OK ? prepared
                           : PQresultStatus(described) != PGRES_COMMAND_OK ? described
                                                                            : nullptr;
  std::shared_ptr<Plan> plan;
  if (failed) {
    Record(ErrorOf(failed));
    if (guarded) Unguard();
  } else {
    plan = std::make_shared<Plan>();
    plan->sql = sql;
    for (int i = 0; i < PQnparams(described); ++i) plan->parameters.push_back(PQparamtype(described, i));
    for (int i = 0; i < PQnfields(described); ++i) {
      plan->columns.push_back(ResultColumn{PQfname(described, i), PQftype(described, i), PQfmod(described, i),
                                           PQftable(described, i), PQftablecol(described, i)});
    }
    // Statements share ownership of their plan, so emptying the cache leaves those in use intact.
    if (plans_.size() >= kPlansKept) plans_.clear();
    plans_.emplace(sql, plan);
  }
  PQclear(prepared);
  PQclear(described);
  Track();
  return plan;
}

Driver::Prepared Connection::Prepare(std::string_view sql) {
  Prepared out;
  const FirstStatement first = Numbered(sql);
  // Neither a statement nor refused: the caller tells an empty text from a rejected one by this.
  if (first.sql.empty()) return out;
  std::shared_ptr<const Plan> plan = Describe(first.sql, first.placeholders);
  if (!plan) {
    out.refused = true;
    return out;
  }
  out.statement = std::make_unique<Statement>(*this, std::move(plan));
  out.more = first.more;
  return out;
}

bool Connection::Send(Statement& statement, const Plan& plan, const std::vector<std::optional<std::string>>& values,
                      const std::vector<int>& formats, bool* guarded) {
  // Guard comes first because it runs commands of its own, which cannot go out once this statement
  // is sent.
  if (!Guard(guarded)) return false;
  std::vector<const char*> pointers;
  std::vector<int> lengths;
  for (const std::optional<std::string>& v : values) {
    // A null pointer sends NULL, while an empty string has a pointer and length 0 and stays an
    // empty value.
    pointers.push_back(v ? v->data() : nullptr);
    lengths.push_back(v ? static_cast<int>(v->size()) : 0);
  }
  const auto n = static_cast<int>(values.size());
  if (!PQsendQueryParams(conn_, plan.sql.c_str(), n, plan.parameters.data(), pointers.data(), lengths.data(),
                         formats.data(), 0)) {
    Record(ErrorOf(nullptr));
    if (*guarded) Unguard();
    return false;
  }
  // Has to follow the send directly, before any result is fetched. It makes rows arrive one at a
  // time instead of being collected whole in memory.
  PQsetSingleRowMode(conn_);
  // From here on, Free finds this statement and has it read its remaining rows before another
  // command runs.
  receiving_ = &statement;
  return true;
}

void Connection::Ended(Statement& statement, const PGresult* result, bool guarded,
                       std::optional<int64_t> first_value) {
  // Must come before Unguard, whose Command calls Free and would otherwise ask the statement that
  // has just ended to receive again.
  Forget(statement);
  if (!result) {
    if (guarded) Unguard();
    Track();
    return;
  }
  const std::string_view tag = PQcmdStatus(const_cast<PGresult*>(result));
  if (tag.starts_with("INSERT") || tag.starts_with("UPDATE") || tag.starts_with("DELETE") ||
      tag.starts_with("MERGE")) {
    changes_ = TagCount(result);
  }
  // The identity is the first column of the first returned row, so an INSERT that returns no row
  // sets it to 0.
  if (tag.starts_with("INSERT")) identity_ = first_value.value_or(0);
  if (!KeepsPlans(tag)) plans_.clear();
  Track();
}

bool Connection::Begin() { return Command("BEGIN"); }

bool Connection::Commit() {
  Free();
  if (!Usable()) return false;
  // Not sent through Command, because the tag is needed: the server reports plain success even
  // where COMMIT ended in a rollback.
  PGresult* result = PQexec(conn_, "COMMIT");
  bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  if (!ok) {
    Record(ErrorOf(result));
  } else if (std::string_view(PQcmdStatus(result)) == "ROLLBACK") {
    // A transaction that had failed ends in a rollback: no success.
    Record({SqlStateCode("25P02"), "COMMIT rolled back a transaction that had failed"});
    ok = false;
  }
  PQclear(result);
  Track();
  return ok;
}

bool Connection::Rollback() { return Command("ROLLBACK"); }

// Outside a transaction the savepoint is a transaction of its own.
bool Connection::Savepoint() {
  Free();
  if (!Usable()) return false;
  // Decided after Free, since a statement that ends there can change in_transaction_.
  const bool begins = !in_transaction_;
  // The statement savepoint is released first. Otherwise rt_savepoint would lie inside it and
  // vanish when the next Guard releases it.
  const bool ok = begins ? Command("BEGIN")
                         : Command(statement_savepoint_ ? "RELEASE SAVEPOINT rt_statement; SAVEPOINT rt_savepoint"
                                                        : "SAVEPOINT rt_savepoint");
  if (!ok) return false;
  statement_savepoint_ = false;
  // A savepoint outside a transaction and one nested in it give {true, false}. The inner one then
  // ends with RELEASE and the outer one with COMMIT. Both levels can share one name, as PostgreSQL
  // resolves it to the newest and uncovers the older one on release.
  savepoints_.push_back(begins);
  return true;
}

bool Connection::ReleaseSavepoint() {
  // Read and popped before the command runs, because Track clears the whole list when a commit
  // ends the transaction. With no savepoint open, the RELEASE is sent anyway and the server's
  // refusal is recorded.
  const bool began = !savepoints_.empty() && savepoints_.back();
  if (!savepoints_.empty()) savepoints_.pop_back();
  statement_savepoint_ = false;  // released with it
  return began ? Commit() : Command("RELEASE SAVEPOINT rt_savepoint");
}

bool Connection::RollbackToSavepoint() {
  const bool began = !savepoints_.empty() && savepoints_.back();
  if (!savepoints_.empty()) savepoints_.pop_back();
  // The statement savepoint was set after rt_savepoint, so rolling back to that one removes it
  // too.
  statement_savepoint_ = false;
  // ROLLBACK TO leaves the savepoint itself in place, so a RELEASE follows to end it.
  return began ? Rollback() : Command("ROLLBACK TO SAVEPOINT rt_savepoint; RELEASE SAVEPOINT rt_savepoint");
}

std::string Connection::TableColumn(Oid table, int attribute) {
  // The table fills the bits above the low 16 and the attribute the low 16: table 16384, attribute
  // 3 gives 1073741827. The cast keeps a negative attribute from spreading into the table's bits.
  const uint64_t key = (uint64_t{table} << 16) ^ static_cast<uint16_t>(attribute);
  if (const auto found = origins_.find(key); found != origins_.end()) return found->second;
  bool guarded = false;
  if (!Guard(&guarded)) return "";
  const std::string oid = std::to_string(table), number = std::to_string(attribute);
  const char* values[] = {oid.c_str(), number.c_str()};
  PGresult* result = PQexecParams(conn_,
                                  "SELECT c.relname, a.attname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_attribute "
                                  "a ON a.attrelid = c.oid WHERE c.oid = $1::oid AND a.attnum = $2::int2",
                                  2, nullptr, values, nullptr, nullptr, 0);
  std::string name;
  if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1) {
    name = std::string(PQgetvalue(result, 0, 0)) + "." + PQgetvalue(result, 0, 1);
  } else if (PQresultStatus(result) != PGRES_TUPLES_OK && guarded) {
    // The lookup's own error is not recorded; Unguard only makes the transaction usable again and
    // the caller gets "".
    Unguard();
  }
  PQclear(result);
  Track();
  origins_.emplace(key, name);
  return name;
}

}  // namespace rt::db::postgres
