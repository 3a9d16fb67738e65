// SyntaxFromSQL over a small in-memory database: never a crash, the
// database stays as it was, and a source it makes creates a grid that
// retrieves.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/convert.h"
#include "db/embedded_sql.h"
#include "db/sqlite_driver.h"
#include "db/transaction.h"
#include "dw/engine.h"
#include "dw/syntax/definition.h"
#include "dw/sql/syntax_from_sql.h"

using namespace rt;

namespace {

// A statement stops after some 100000 steps of the database's machine.
int progress_calls = 0;
// SQLite calls this every 100 machine steps and interrupts the statement once it returns nonzero,
// here on call 1001.
int StopLongStatements(void*) { return ++progress_calls > 1000; }

// Built on the first call and shared by every input after it. The pointer is never deleted, so the
// connection stays open until the process ends.
db::Transaction& Database() {
  static db::Transaction* trans = [] {
    auto* t = new db::Transaction();
    if (t->Connect().value() != 0) __builtin_trap();
    // Caps a single string, blob or statement at 1048576 bytes, so a fuzzed expression cannot
    // build a huge value within its step budget.
    sqlite3_limit(db::SqliteHandle(t->driver()), SQLITE_LIMIT_LENGTH, 1 << 20);
    db::Execute(*t, "create table car (name varchar(20) primary key, price numeric(10,2), qty integer, sold date, "
                    "at datetime, opens time, rate real, note text)");
    db::Execute(*t, "insert into car values ('Audi', 30000.5, 2, '2024-01-05', '2024-01-05 10:00:00', '08:30:00', "
                    "1.5, '奥迪'), ('BMW', 45000, 1, null, null, null, 2, null)");
    t->Commit();
    return t;
  }();
  return *trans;
}

// A fingerprint of the table, its row count and the sum of qty: the two rows inserted above give
// "2:3.0".
std::string Count(db::Transaction& trans) {
  std::vector<Any> into = {Any(String())};
  db::SelectInto(trans, "select count(*) || ':' || total(qty) from car", {}, into);
  return ToString(into[0]).str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  db::Transaction& trans = Database();
  // Static, so it is taken once, before the first fuzzed statement runs, and every later input is
  // held to that same state.
  static const std::string before = Count(trans);
  FuzzedDataProvider in(data, size);
  static const char* const kStyles[] = {"style(type=grid)", "style(type=tabular)", ""};
  // 0 to 2 pick a fixed style, the last of them empty; 3 takes a fuzzed one.
  const uint8_t pick = in.ConsumeIntegralInRange<uint8_t>(0, 3);
  const std::string presentation = pick < 3 ? kStyles[pick] : in.ConsumeRandomLengthString(32);
  const std::string sql = in.ConsumeRemainingBytesAsString();

  sqlite3_progress_handler(db::SqliteHandle(trans.driver()), 100, StopLongStatements, nullptr);
  progress_calls = 0;
  std::string error;
  const std::string syntax = dw::SyntaxFromSQL(trans, sql, presentation, &error);
  if (!syntax.empty()) {
    // The grid it makes reads its own source back and retrieves.
    dw::Engine engine;
    if (engine.Create(syntax, &error) != 1) __builtin_trap();
    if (!dw::Definition::Parse(engine.Describe("DataWindow.Syntax"), &error)) __builtin_trap();
    engine.SetTransObject(&trans);
    // Retrieve gets a step budget of its own, not what SyntaxFromSQL left over.
    progress_calls = 0;
    const int64_t rows = engine.Retrieve();
    // An interrupted or failed retrieve may answer -1; a count of rows must agree with the grid.
    if (rows < -1 || (rows >= 0 && rows != engine.RowCount())) __builtin_trap();
  }
  // The handler goes before the final Count, which could otherwise be interrupted on a used-up
  // budget and look like a changed database.
  sqlite3_progress_handler(db::SqliteHandle(trans.driver()), 0, nullptr, nullptr);
  // Ends the transaction the fuzzed statements ran in, so that Count sees only what outlasts a
  // rollback and the next input starts clear of it.
  trans.Rollback();
  if (Count(trans) != before) __builtin_trap();
  return 0;
}
