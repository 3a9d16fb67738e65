// The engine against a PostgreSQL server, timed by the wall clock (the
// server works in its own process): the pair PgRetrieve, a retrieval of a
// million rows of ten columns into a grid (_Engine) against a plain libpq
// loop reading the same rows one at a time, as the driver does, into
// vectors (_Libpq); and PgUpdate_10k, an Update of 10,000 changed rows.
//
// The server is the tests' (scripts/test_server.sh): run
//   scripts/test_server.sh build-bench/bin/platform_bench --benchmark_filter=Pg
// Rows: RT_BENCH_ROWS (default 1,000,000).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_grid.h"
#include "core/decimal.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/datastore.h"

namespace {

using rt::dw::DataStore;

// Times a million-row retrieval through the engine and through bare libpq, and a keyed update
// through the engine. Every benchmark first calls Connect and then Table, and returns early if
// either has marked the state as skipped. The two retrievals share one server table, so they read
// identical rows, while the update has a smaller table of its own. Tables are committed and stay
// on the server, so later runs reuse them as long as the row count matches.
constexpr int kUpdateRows = 10000;

// An unset variable reads as empty, since a std::string must not be built from a null pointer.
std::string Setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The argument is pasted in after FROM, so it may carry further SQL, as PgUpdate_10k does with an
// ORDER BY. That benchmark also searches this text for exact column declarations: respacing or
// renaming them makes find return npos, and replace then throws.
std::string Source(const std::string& table) {
  return R"src(release 9;
datawindow(units=0 processing=1 )
table(column=(type=long name=id ) column=(type=char(20) name=model ) column=(type=char(40) name=name )
 column=(type=long name=qty ) column=(type=long name=year ) column=(type=decimal(2) name=price )
 column=(type=number name=rate ) column=(type=date name=sold ) column=(type=datetime name=stamp )
 column=(type=char(10) name=code )
 retrieve="SELECT id, model, name, qty, year, price, rate, sold, stamp, code FROM )src" +
         table + R"src(" )
)src";
}

// The same rows every run, made by the server.
constexpr const char* kRows =
    "SELECT g, 'M' || (g % 97), md5(g::text), g % 10, 1990 + g % 35, (100000 + (g::bigint * 7919) % 9900000) / 100.0, "
    "(g % 1000000) / 1000.0, date '2000-01-01' + g % 9000, "
    "timestamp '2000-01-01' + (g % 9000) * interval '1 day' + (g % 86400) * interval '1 second', "
    "upper(substr(md5((g * 3)::text), 1, 8)) FROM generate_series(1, ?) AS g";

// A connection to the test server; false (the benchmark skipped) without one.
bool Connect(rt::db::Transaction& trans, benchmark::State& state) {
  if (Setting("RT_TEST_PG_SERVER").empty()) {
    state.SkipWithError("no PostgreSQL server: run under scripts/test_server.sh");
    return false;
  }
  trans.DBMS = "PostgreSQL";
  trans.ServerName = Setting("RT_TEST_PG_SERVER");
  trans.Database = Setting("RT_TEST_PG_DATABASE");
  trans.LogID = Setting("RT_TEST_PG_USER");
  if (trans.Connect().value() != 0) {
    state.SkipWithError(trans.SQLErrText.c_str());
    return false;
  }
  return true;
}

// Makes `table` with `rows` rows unless it has them.
bool Table(rt::db::Transaction& trans, const std::string& table, size_t rows, benchmark::State& state) {
  // Only the row count is compared, not the contents. After a change to kRows or to the columns,
  // an existing table of the right size is still used until it is dropped.
  rt::Long have;
  if (rt::db::SelectIntoVars(trans, "SELECT count(*) FROM " + table, {}, have).value() == 0 &&
      static_cast<size_t>(have.value()) == rows) {
    return true;
  }
  // The count fails when the table does not exist, and PostgreSQL refuses further statements in a
  // failed transaction until it is rolled back.
  trans.Rollback();
  // The chain stops at the first failure, so SQLErrText still describes that statement. For g = 1
  // the insert makes model M1, quantity 1, year 1991 and price (100000 + 7919) / 100 = 1079.19.
  // ANALYZE runs after the rows are in, to give the planner statistics on them.
  const bool ok =
      rt::db::Execute(trans, "DROP TABLE IF EXISTS " + table).value() == 0 &&
      rt::db::Execute(trans, "CREATE TABLE " + table +
                                 " (id integer primary key, model text, name text, qty integer, year integer, "
                                 "price numeric(12,2), rate double precision, sold date, stamp timestamp, "
                                 "code varchar(10))")
              .value() == 0 &&
      rt::db::Execute(trans, "INSERT INTO " + table + " " + kRows, {rt::LongLong(static_cast<int64_t>(rows))})
              .value() == 0 &&
      trans.Commit().value() == 0 && rt::db::Execute(trans, "ANALYZE " + table).value() == 0 &&
      trans.Commit().value() == 0;
  if (!ok) state.SkipWithError(trans.SQLErrText.c_str());
  return ok;
}

void PgRetrieve_Engine(benchmark::State& state) {
  rt::db::Transaction trans;
  if (!Connect(trans, state) || !Table(trans, "rt_bench_rows", rt_bench::BenchRows(), state)) return;
  DataStore store;
  std::string error;
  if (store.engine().Create(Source("rt_bench_rows"), &error) != 1) std::abort();
  // The store works through this transaction, which is declared first and therefore destroyed
  // after it.
  store.engine().SetTransObject(&trans);
  int64_t rows = 0;
  for (auto _ : state) {
    rows = store.engine().Retrieve();
    // Part of the timed round; it ends the transaction the retrieval read in, so the next round
    // does not continue it.
    trans.Commit();
  }
  if (rows != static_cast<int64_t>(rt_bench::BenchRows())) state.SkipWithError(store.engine().last_db_error().c_str());
  state.counters["rows"] = static_cast<double>(rows);
}

// What a program would do without the engine: rows one at a time, parsed
// into vectors.
void PgRetrieve_Libpq(benchmark::State& state) {
  {
    // This transaction serves only to make the table. It goes out of scope before the plain
    // connection is opened.
    rt::db::Transaction trans;
    if (!Connect(trans, state) || !Table(trans, "rt_bench_rows", rt_bench::BenchRows(), state)) return;
  }
  const std::string server = Setting("RT_TEST_PG_SERVER");
  // Splits at the last colon: "localhost:5433" gives "localhost" and "5433". The setting must
  // contain a colon, as otherwise both parts would be the whole string.
  const std::string host = server.substr(0, server.rfind(':')), port = server.substr(server.rfind(':') + 1);
  const std::string user = Setting("RT_TEST_PG_USER"), database = Setting("RT_TEST_PG_DATABASE");
  const char* names[] = {"host", "port", "user", "dbname", "client_encoding", nullptr};
  const char* values[] = {host.c_str(), port.c_str(), user.c_str(), database.c_str(), "UTF8", nullptr};
  PGconn* conn = PQconnectdbParams(names, values, 0);
  if (PQstatus(conn) != CONNECTION_OK) {
    // The message belongs to the connection, so it is used before PQfinish, which is required even
    // after a failed connect.
    state.SkipWithError(PQerrorMessage(conn));
    PQfinish(conn);
    return;
  }
  size_t rows = 0;
  for (auto _ : state) {
    PQsendQueryParams(conn,
                      "SELECT id, model, name, qty, year, price, rate, sold, stamp, code FROM rt_bench_rows", 0,
                      nullptr, nullptr, nullptr, nullptr, 0);
    // Has to come right after the send and before the first PQgetResult. Without it libpq gathers
    // the whole result under another status, and the loop below would store nothing.
    PQsetSingleRowMode(conn);
    // Declared inside the loop, so growing and freeing the vectors is part of each round's time.
    std::vector<std::string> model, name, sold, stamp, code;
    std::vector<int32_t> id, qty, year;
    std::vector<double> price, rate;
    // The column is read from row 0 because each result holds a single row. Values arrive as text,
    // and an empty one, which is also how a null reads, leaves 0.
    const auto whole = [](const PGresult* r, int c) {
      int32_t v = 0;
      const char* t = PQgetvalue(r, 0, c);
      std::from_chars(t, t + PQgetlength(r, 0, c), v);
      return v;
    };
    const auto real = [](const PGresult* r, int c) {
      double v = 0;
      const char* t = PQgetvalue(r, 0, c);
      std::from_chars(t, t + PQgetlength(r, 0, c), v);
      return v;
    };
    const auto text = [](const PGresult* r, int c) {
      return std::string(PQgetvalue(r, 0, c), static_cast<size_t>(PQgetlength(r, 0, c)));
    };
    // Reads until null, which libpq requires before another query can be sent. The last result
    // carries no row; it is cleared like the others but not stored.
    while (PGresult* r = PQgetResult(conn)) {
      if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
        id.push_back(whole(r, 0));
        model.push_back(text(r, 1));
        name.push_back(text(r, 2));
        qty.push_back(whole(r, 3));
        year.push_back(whole(r, 4));
        price.push_back(real(r, 5));
        rate.push_back(real(r, 6));
        sold.push_back(text(r, 7));
        stamp.push_back(text(r, 8));
        code.push_back(text(r, 9));
      }
      PQclear(r);
    }
    rows = id.size();
    benchmark::DoNotOptimize(model.data());
  }
  PQfinish(conn);
  state.counters["rows"] = static_cast<double>(rows);
}

// 10,000 rows retrieved, each one's price and quantity changed, written
// back by key in one Update (timed), then rolled back for the next round.
void PgUpdate_10k(benchmark::State& state) {
  rt::db::Transaction trans;
  if (!Connect(trans, state) || !Table(trans, "rt_bench_update", kUpdateRows, state)) return;
  std::string source = Source("rt_bench_update ORDER BY id");
  // Turns the shared source into an updatable one. The lengths 17, 26 and 18 are those of the
  // searched texts and must change with them. The final insert lands before the last " )", which
  // closes the table clause after the retrieve string.
  source.replace(source.find("type=long name=id"), 17, "type=long name=id key=yes");
  source.replace(source.find("type=decimal(2) name=price"), 26, "type=decimal(2) name=price update=yes");
  source.replace(source.find("type=long name=qty"), 18, "type=long name=qty update=yes");
  source.insert(source.rfind(" )"), " update=\"rt_bench_update\" updatewhere=0");
  DataStore store;
  std::string error;
  if (store.engine().Create(source, &error) != 1) std::abort();
  store.engine().SetTransObject(&trans);
  for (auto _ : state) {
    state.PauseTiming();
    // Retrieving afresh, untimed, gives every round the same starting values. ORDER BY id puts id
    // r in grid row r.
    if (store.engine().Retrieve() != kUpdateRows) {
      state.SkipWithError(store.engine().last_db_error().c_str());
      break;
    }
    for (int64_t r = 1; r <= kUpdateRows; ++r) {
      // Row 8, for example, goes from price 1633.52 to 8 and from quantity 8 to 1.
      store.engine().SetItem(r, "price", rt::Decimal(r));
      store.engine().SetItem(r, "qty", rt::Long(static_cast<int32_t>(r % 7)));
    }
    state.ResumeTiming();
    if (store.engine().Update() != 1) {
      state.SkipWithError(store.engine().last_db_error().c_str());
      break;
    }
    state.PauseTiming();
    // Puts the old values back on the server, so the next round has the same changes to write and
    // the table stays fit for later runs. Because it is untimed and nothing is committed, the
    // figure covers Update alone.
    trans.Rollback();
    state.ResumeTiming();
  }
  state.counters["rows"] = kUpdateRows;
}

// The variable exists so that the lambda runs during static initialization, before the benchmarks
// are started. The names begin with Pg so that the filter can pick them out.
const bool registered = [] {
  rt_bench::Register("PgRetrieve_Engine", PgRetrieve_Engine, 5, true);
  rt_bench::Register("PgRetrieve_Libpq", PgRetrieve_Libpq, 5, true);
  rt_bench::Register("PgUpdate_10k", PgUpdate_10k, 3, true);
  return true;
}();

}  // namespace
