// The DataWindow engine against SQLite on the same million rows: a filter,
// a two-key sort, a find near the end, and a retrieval from a database file
// against reading the same rows with the C API. Counters report the bytes
// the engine's storage holds against the raw size of the values.
//
// Rows: RT_BENCH_ROWS (default 1,000,000), so that a profiler can run a
// smaller grid.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "db/transaction.h"
#include "dw/datastore.h"

namespace {

using rt::dw::ColumnData;
using rt::dw::DataStore;
using rt::dw::Engine;

constexpr std::string_view kColumns = "model, name, qty, year, price, rate, sold, stamp, code, id";

std::string Source() {
  return R"src(release 9;
datawindow(units=0 processing=1 )
table(column=(type=char(20) name=model ) column=(type=char(40) name=name ) column=(type=long name=qty )
 column=(type=long name=year ) column=(type=decimal(2) name=price ) column=(type=number name=rate )
 column=(type=date name=sold ) column=(type=datetime name=stamp ) column=(type=char(10) name=code )
 column=(type=long name=id )
 retrieve="SELECT )src" + std::string(kColumns) + R"src( FROM t" )
)src";
}

size_t Rows() {
  const char* n = std::getenv("RT_BENCH_ROWS");
  return n ? std::strtoul(n, nullptr, 10) : 1000000;
}

// One generated row; the same sequence every run.
struct Row {
  std::string model, name, code;
  int32_t qty, year, id;
  int64_t price_cents;
  double rate;
  int32_t sold;   // day serial
  int64_t stamp;  // microseconds since 0001-01-01
};

class Generator {
 public:
  Row Next(int32_t id) {
    Row r;
    r.model = Word(4, 16, true);
    r.name = Word(10, 36, false) + " " + Word(3, 3, false);
    r.code = Word(8, 8, true);
    r.qty = static_cast<int32_t>(Below(10));
    r.year = 1990 + static_cast<int32_t>(Below(35));
    r.id = id;
    r.price_cents = 100000 + static_cast<int64_t>(Below(9900000));
    r.rate = static_cast<double>(Below(1000000)) / 1000.0;
    r.sold = rt::Date(2000, 1, 1).Serial() + static_cast<int32_t>(Below(9000));
    r.stamp = rt::TotalMicroseconds(r.sold, static_cast<int64_t>(Below(86400)) * 1000000LL);
    return r;
  }

 private:
  uint64_t Below(uint64_t n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % n;
  }
  std::string Word(size_t min, size_t max, bool upper) {
    const size_t len = min + Below(max - min + 1);
    std::string s;
    for (size_t i = 0; i < len; ++i) s += static_cast<char>((upper ? 'A' : 'a') + Below(26));
    return s;
  }
  uint64_t state_ = 42;
};

std::string DateText(int32_t serial) {
  const rt::Date d = rt::Date::FromSerial(serial);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
  return buf;
}

std::string StampText(int64_t us) {
  const int64_t secs = (us % rt::kMicrosecondsPerDay) / 1000000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", DateText(static_cast<int32_t>(us / rt::kMicrosecondsPerDay)).c_str(),
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return buf;
}

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// The data, once: a DataStore filled straight into its storage, the same
// rows in an in-memory SQLite table and in a database file.
struct Fixture {
  Fixture() {
    const size_t n = Rows();
    std::string error;
    if (store.engine().Create(Source(), &error) != 1) std::abort();
    Engine& e = store.engine();
    e.storage().Reserve(n);
    Check(sqlite3_open(":memory:", &memory), memory);
    Check(sqlite3_exec(memory,
                       "CREATE TABLE t (model TEXT, name TEXT, qty INTEGER, year INTEGER, price NUMERIC, rate REAL, "
                       "sold DATE, stamp DATETIME, code TEXT, id INTEGER); PRAGMA case_sensitive_like = ON; BEGIN",
                       nullptr, nullptr, nullptr),
          memory);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(memory, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr),
          memory);
    Generator gen;
    for (size_t i = 0; i < n; ++i) {
      const Row r = gen.Next(static_cast<int32_t>(i + 1));
      const uint32_t slot = e.AppendRetrievedRow();
      auto& s = e.storage();
      s.column(0).SetText(slot, r.model);
      s.column(1).SetText(slot, r.name);
      s.column(2).SetOrdinal(slot, r.qty);
      s.column(3).SetOrdinal(slot, r.year);
      s.column(4).SetOrdinal(slot, r.price_cents);
      s.column(5).SetFloat(slot, r.rate);
      s.column(6).SetOrdinal(slot, r.sold);
      s.column(7).SetOrdinal(slot, r.stamp);
      s.column(8).SetText(slot, r.code);
      s.column(9).SetOrdinal(slot, r.id);
      raw_bytes += r.model.size() + r.name.size() + r.code.size() + 4 * 4 + 8 * 3;

      const std::string sold = DateText(r.sold), stamp = StampText(r.stamp);
      sqlite3_bind_text(insert, 1, r.model.data(), static_cast<int>(r.model.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, r.name.data(), static_cast<int>(r.name.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 3, r.qty);
      sqlite3_bind_int(insert, 4, r.year);
      sqlite3_bind_double(insert, 5, static_cast<double>(r.price_cents) / 100.0);
      sqlite3_bind_double(insert, 6, r.rate);
      sqlite3_bind_text(insert, 7, sold.data(), static_cast<int>(sold.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert, 8, stamp.data(), static_cast<int>(stamp.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert, 9, r.code.data(), static_cast<int>(r.code.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 10, r.id);
      Check(sqlite3_step(insert), memory);
      sqlite3_reset(insert);
      if (i + 10 == n) {
        near_end_name = r.name;
        near_end_price = r.price_cents;
      }
    }
    sqlite3_finalize(insert);
    e.RowsArrived();
    Check(sqlite3_exec(memory, "COMMIT", nullptr, nullptr, nullptr), memory);
    file = File();
    std::remove(file.c_str());
    Check(sqlite3_exec(memory, ("VACUUM INTO '" + file + "'").c_str(), nullptr, nullptr, nullptr), memory);
    std::atexit([] { std::remove(File().c_str()); });
  }
  static std::string File() { return "/tmp/rt_engine_bench_" + std::to_string(getpid()) + ".db"; }
  // Back to the order the rows were made in, every row in the primary buffer.
  void RestoreOrder() {
    Engine& e = store.engine();
    e.SetFilter("");
    e.Filter();
    e.SetSort("id A");
    e.Sort();
  }

  DataStore store;
  sqlite3* memory = nullptr;
  std::string file;
  size_t raw_bytes = 0;
  std::string near_end_name;
  int64_t near_end_price = 0;
};

// Made once and never destroyed: the grid must not outlive the runtime at exit.
Fixture& Data() {
  static Fixture* f = new Fixture();
  return *f;
}

// SELECT rowid ... collected into a vector, as the engine collects rows.
size_t SqliteRowids(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
  std::vector<int64_t> rowids;
  while (sqlite3_step(stmt) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  benchmark::DoNotOptimize(rowids.data());
  return rowids.size();
}

constexpr const char* kFilter = "price > 50000 and model like 'A%' and qty < 5";

void BM_EngineFilter(benchmark::State& state) {
  Fixture& f = Data();
  f.RestoreOrder();
  Engine& e = f.store.engine();
  e.SetFilter(kFilter);
  for (auto _ : state) e.Filter();
  state.counters["rows"] = static_cast<double>(e.RowCount());
}

void BM_SqliteFilter(benchmark::State& state) {
  size_t rows = 0;
  for (auto _ : state) {
    rows = SqliteRowids(Data().memory, "SELECT rowid FROM t WHERE price > 50000 AND model LIKE 'A%' AND qty < 5");
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_EngineSort(benchmark::State& state) {
  Fixture& f = Data();
  Engine& e = f.store.engine();
  for (auto _ : state) {
    state.PauseTiming();
    f.RestoreOrder();
    e.SetSort("model A, price D");
    state.ResumeTiming();
    e.Sort();
  }
  state.counters["rows"] = static_cast<double>(e.RowCount());
}

void BM_SqliteSort(benchmark::State& state) {
  size_t rows = 0;
  for (auto _ : state) rows = SqliteRowids(Data().memory, "SELECT rowid FROM t ORDER BY model, price DESC");
  state.counters["rows"] = static_cast<double>(rows);
}

std::string FindText(const Fixture& f) {
  return "name = '" + f.near_end_name + "' and price = " + std::to_string(f.near_end_price / 100) + "." +
         std::to_string(f.near_end_price % 100 / 10) + std::to_string(f.near_end_price % 10);
}

void BM_EngineFind(benchmark::State& state) {
  Fixture& f = Data();
  f.RestoreOrder();
  Engine& e = f.store.engine();
  const std::string text = FindText(f);
  int64_t row = 0;
  for (auto _ : state) row = e.Find(text, 1, e.RowCount());
  state.counters["row"] = static_cast<double>(row);
}

void BM_SqliteFind(benchmark::State& state) {
  Fixture& f = Data();
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(f.memory, "SELECT rowid FROM t WHERE name = ? AND price = ? LIMIT 1", -1, &stmt, nullptr),
        f.memory);
  int64_t row = 0;
  for (auto _ : state) {
    sqlite3_bind_text(stmt, 1, f.near_end_name.data(), static_cast<int>(f.near_end_name.size()), SQLITE_STATIC);
    sqlite3_bind_double(stmt, 2, static_cast<double>(f.near_end_price) / 100.0);
    if (sqlite3_step(stmt) == SQLITE_ROW) row = sqlite3_column_int64(stmt, 0);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  state.counters["row"] = static_cast<double>(row);
}

void BM_EngineRetrieve(benchmark::State& state) {
  Fixture& f = Data();
  rt::db::Transaction trans;
  trans.Database = f.file;
  if (trans.Connect().value() != 0) std::abort();
  DataStore store;
  std::string error;
  if (store.engine().Create(Source(), &error) != 1) std::abort();
  store.engine().SetTransObject(&trans);
  int64_t rows = 0;
  for (auto _ : state) rows = store.engine().Retrieve();
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["storage_bytes"] = static_cast<double>(store.engine().storage().MemoryUsage());
  state.counters["raw_bytes"] = static_cast<double>(f.raw_bytes);
  state.counters["storage_per_raw"] =
      static_cast<double>(store.engine().storage().MemoryUsage()) / static_cast<double>(f.raw_bytes);
}

// What a program would do without the engine: step and copy into vectors.
void BM_SqliteRead(benchmark::State& state) {
  Fixture& f = Data();
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2(f.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
  size_t rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(db, ("SELECT " + std::string(kColumns) + " FROM t").c_str(), -1, &stmt, nullptr), db);
    std::vector<std::string> model, name, sold, stamp, code;
    std::vector<int32_t> qty, year, id;
    std::vector<double> price, rate;
    const auto text = [&](int i) {
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                         static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      model.push_back(text(0));
      name.push_back(text(1));
      qty.push_back(sqlite3_column_int(stmt, 2));
      year.push_back(sqlite3_column_int(stmt, 3));
      price.push_back(sqlite3_column_double(stmt, 4));
      rate.push_back(sqlite3_column_double(stmt, 5));
      sold.push_back(text(6));
      stamp.push_back(text(7));
      code.push_back(text(8));
      id.push_back(sqlite3_column_int(stmt, 9));
    }
    sqlite3_finalize(stmt);
    rows = id.size();
    benchmark::DoNotOptimize(model.data());
  }
  sqlite3_close(db);
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_EngineMemory(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) benchmark::DoNotOptimize(f.store.engine().storage().MemoryUsage());
  const double bytes = static_cast<double>(f.store.engine().storage().MemoryUsage());
  state.counters["storage_bytes"] = bytes;
  state.counters["raw_bytes"] = static_cast<double>(f.raw_bytes);
  state.counters["storage_per_raw"] = bytes / static_cast<double>(f.raw_bytes);
}

BENCHMARK(BM_EngineMemory)->Iterations(1);
BENCHMARK(BM_EngineFilter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteFilter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EngineSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SqliteSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineFind)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteFind)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EngineRetrieve)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SqliteRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
