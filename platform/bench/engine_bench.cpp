// The DataWindow engine against SQLite (in memory, no index) on the same
// rows (bench_grid.h): filters, sorts, a find, drop-down lookups, row
// copies and a retrieval from a database file against reading the same
// rows with the C API; a filter against a plain loop over the engine's own
// columns; a two-key sort at four times the rows against itself. Counters
// report the bytes the engine's storage holds against the raw size of the
// values.
//
// Run the pairs interleaved and read their minimums:
//   platform_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//     --benchmark_report_aggregates_only=true --benchmark_out=run.json
//   python3 platform/bench/pair_ratios.py run.json
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_grid.h"
#include "db/transaction.h"
#include "dw/datastore.h"

namespace {

using rt_bench::Grid;
using rt_bench::SharedGrid;
using rt::dw::Buffer;
using rt::dw::DataStore;
using rt::dw::Engine;

Grid& Data() { return SharedGrid(rt_bench::BenchRows()); }
// A second grid beside Data()'s, 4,000,000 rows at the default setting; both stay in memory until
// the program ends.
Grid& Data4x() { return SharedGrid(4 * rt_bench::BenchRows()); }

// Times Filter() alone, with the expression set beforehand. RestoreOrder runs once, so iterations
// after the first work on a grid already filtered.
void EngineFilter(benchmark::State& state, Grid& g, const std::string& filter) {
  g.RestoreOrder();
  Engine& e = g.store.engine();
  if (e.SetFilter(filter) != 1) {
    state.SkipWithError("bad filter");
    return;
  }
  for (auto _ : state) e.Filter();
  // Read before the next lines replace the filter, or the counter would no longer tell how many
  // rows passed `filter`. The grid is shared, so the benchmark's own filter must not stay on it.
  state.counters["rows"] = static_cast<double>(e.RowCount());
  e.SetFilter("");
  e.Filter();
}

// The rows counter can be held against the engine side's: a pair whose counts differ is not doing
// the same work.
void SqliteQuery(benchmark::State& state, Grid& g, const std::string& sql) {
  size_t rows = 0;
  for (auto _ : state) rows = rt_bench::SqliteRowids(g.memory, sql);
  state.counters["rows"] = static_cast<double>(rows);
}

void EngineSort(benchmark::State& state, Grid& g, const std::string& sort) {
  Engine& e = g.store.engine();
  for (auto _ : state) {
    state.PauseTiming();
    // Sorting leaves the shared grid in sorted order, so each iteration first puts the rows back,
    // untimed. Without this, all but the first would time a sort of sorted rows.
    g.RestoreOrder();
    if (e.SetSort(sort) != 1) {
      state.SkipWithError("bad sort");
      return;
    }
    state.ResumeTiming();
    e.Sort();
  }
  state.counters["rows"] = static_cast<double>(e.RowCount());
}

// --- filters ---

constexpr const char* kFilter = "price > 50000 and model like 'A%' and qty < 5";

void Filter_Engine(benchmark::State& state) { EngineFilter(state, Data(), kFilter); }
void Filter_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT rowid FROM t WHERE price > 50000 AND model LIKE 'A%' AND qty < 5");
}

// The filter's work written by hand over the engine's columns: every row
// tested in buffer order, the rows that pass and those that do not kept in
// two lists, as a filter leaves them.
void FilterLoop_Engine(benchmark::State& state) { EngineFilter(state, Data(), kFilter); }
void FilterLoop_Loop(benchmark::State& state) {
  Grid& g = Data();
  // The loop reads only the primary buffer, so every row has to be back in it, in the order made,
  // before the list is taken.
  g.RestoreOrder();
  const rt::dw::RowStorage& s = g.store.engine().storage();
  const rt::dw::ColumnData &model = s.column(0), &qty = s.column(2), &price = s.column(4);
  // The buffer is a list of storage slots in row order; the column values are looked up by slot,
  // not by row number.
  const std::vector<uint32_t>& rows = g.store.engine().rows(Buffer::kPrimary);
  std::vector<uint32_t> kept, dropped;
  for (auto _ : state) {
    // clear() keeps the capacity, so once the lists have grown, later iterations append without
    // allocating.
    kept.clear();
    dropped.clear();
    for (const uint32_t slot : rows) {
      int64_t p = 0, q = 0;
      // Prices are held in cents, so kFilter's 50000 becomes 5000000 here: 50000.01 is 5000001 and
      // passes, 50000.00 does not. This condition must follow any change to kFilter. A column
      // without a value fails the row.
      const bool pass = price.Ordinal(slot, &p) && p > 5000000 && !model.IsNull(slot) &&
                        model.Text(slot).starts_with('A') && qty.Ordinal(slot, &q) && q < 5;
      (pass ? kept : dropped).push_back(slot);
    }
    // Keeps the compiler from dropping the lists, and the work of filling them, as unused.
    benchmark::DoNotOptimize(kept.data());
    benchmark::DoNotOptimize(dropped.data());
  }
  state.counters["rows"] = static_cast<double>(kept.size());
}

void PosFilter_Engine(benchmark::State& state) { EngineFilter(state, Data(), "pos(model, 'XY') > 0"); }
void PosFilter_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT rowid FROM t WHERE instr(model, 'XY') > 0");
}

// Compares the label shown for the year, not the number stored, so each row's year has to be
// turned into its label. The label goes between single quotes as it is and must hold none itself.
void LookupFilter_Engine(benchmark::State& state) {
  Grid& g = Data();
  EngineFilter(state, g, "lookupdisplay(year) = '" + g.year_label_2005 + "'");
}
// The join does the lookup in SQL. Rows whose year is missing from `years` drop out, which changes
// nothing, as they have no label to match.
void LookupFilter_Sqlite(benchmark::State& state) {
  Grid& g = Data();
  SqliteQuery(state, g,
              "SELECT t.rowid FROM t JOIN years y ON y.year = t.year WHERE y.label = '" + g.year_label_2005 + "'");
}

// --- sorts ---

void Sort_Engine(benchmark::State& state) { EngineSort(state, Data(), "model A, price D"); }
void Sort_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT rowid FROM t ORDER BY model, price DESC");
}
// For a sort growing as n log n, 1,000,000 to 4,000,000 rows gives a ratio near 4.4 against
// Sort_Engine (4 x 21.9 / 19.9); a ratio near 16 would mean quadratic growth.
void Sort4x_Engine(benchmark::State& state) { EngineSort(state, Data4x(), "model A, price D"); }
void Sort4x_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data4x(), "SELECT rowid FROM t ORDER BY model, price DESC");
}

void ExprSort_Engine(benchmark::State& state) { EngineSort(state, Data(), "price*qty D"); }
void ExprSort_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT rowid FROM t ORDER BY price*qty DESC");
}

// Sorts by the same product as ExprSort_Engine, but through a named computed field, so the two
// together show what the field adds.
void ComputeSort_Engine(benchmark::State& state) {
  Grid& g = Data();
  Engine& e = g.store.engine();
  // The grid outlives this call, and repetitions come here again, so the field is created only
  // when Describe does not find it. It stays on the shared grid for the benchmarks that follow.
  if (e.Describe("total.type") != "compute" &&
      !e.Modify("create compute(band=detail name=total expression=\"price*qty\" x=0 y=0 width=100 height=60 )")
           .empty()) {
    state.SkipWithError("cannot create the computed field");
    return;
  }
  EngineSort(state, g, "total D");
}
void ComputeSort_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT rowid FROM t ORDER BY price*qty DESC");
}

void LookupSort_Engine(benchmark::State& state) { EngineSort(state, Data(), "lookupdisplay(year) A"); }
// The LEFT JOIN keeps rows whose year has no label, so the query orders all of `t`, as the engine
// sorts all its rows.
void LookupSort_Sqlite(benchmark::State& state) {
  SqliteQuery(state, Data(), "SELECT t.rowid FROM t LEFT JOIN years y ON y.year = t.year ORDER BY y.label");
}

// --- find ---

std::string FindText(const Grid& g) {
  // Writes cents as a decimal with both places: 1205 gives 12, then 0, then 5, so "12.05".
  // Printing the remainder as one number would give "12.5".
  return "name = '" + g.near_end_name + "' and price = " + std::to_string(g.near_end_price / 100) + "." +
         std::to_string(g.near_end_price % 100 / 10) + std::to_string(g.near_end_price % 10);
}

void Find_Engine(benchmark::State& state) {
  Grid& g = Data();
  // The row searched for lies near the end only in the order made; after an earlier sort it could
  // be anywhere, and the time would depend on which benchmark ran before.
  g.RestoreOrder();
  Engine& e = g.store.engine();
  const std::string text = FindText(g);
  int64_t row = 0;
  for (auto _ : state) row = e.Find(text, 1, e.RowCount());
  state.counters["row"] = static_cast<double>(row);
}

void Find_Sqlite(benchmark::State& state) {
  Grid& g = Data();
  sqlite3_stmt* stmt = nullptr;
  // Prepared once, so the loop times binding and stepping but not parsing. LIMIT 1 ends the scan
  // at the first match.
  rt_bench::Check(
      sqlite3_prepare_v2(g.memory, "SELECT rowid FROM t WHERE name = ? AND price = ? LIMIT 1", -1, &stmt, nullptr),
      g.memory);
  int64_t row = 0;
  for (auto _ : state) {
    // SQLITE_STATIC makes SQLite use the name's bytes in place, so the string must stay unchanged
    // while bound; it belongs to the grid, which is never destroyed.
    sqlite3_bind_text(stmt, 1, g.near_end_name.data(), static_cast<int>(g.near_end_name.size()), SQLITE_STATIC);
    sqlite3_bind_double(stmt, 2, static_cast<double>(g.near_end_price) / 100.0);
    if (sqlite3_step(stmt) == SQLITE_ROW) row = sqlite3_column_int64(stmt, 0);
    // A statement that has returned a row refuses new bindings until it is reset.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  state.counters["row"] = static_cast<double>(row);
}

// --- items ---

void GetItems(benchmark::State& state, rt::dw::ColumnId column) {
  Engine& e = Data().store.engine();
  const int64_t n = e.RowCount();
  int64_t row = 0;
  for (auto _ : state) {
    // Walks the rows from 1 to n and round again: with n = 3 it reads 1, 2, 3, 1. The grid must
    // hold at least one row, since n divides.
    row = row % n + 1;
    benchmark::DoNotOptimize(e.GetItem(row, column));
  }
}
// "id" is the tenth column, so both sides read the same values and differ only in how the column
// is named.
void GetItemByName_Name(benchmark::State& state) { GetItems(state, "id"); }
void GetItemByName_Number(benchmark::State& state) { GetItems(state, 10); }

// --- row copies ---

void RowsCopy_Engine(benchmark::State& state) {
  Grid& g = Data();
  g.RestoreOrder();
  Engine& e = g.store.engine();
  DataStore target;
  if (target.engine().Create(rt_bench::GridSource(false)) != 1) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    // Empties the target untimed. Otherwise each copy would go in front of the earlier ones, and
    // the grid would grow with the iterations.
    target.engine().Reset();
    state.ResumeTiming();
    e.RowsCopy(1, e.RowCount(), Buffer::kPrimary, target.engine(), 1, Buffer::kPrimary);
  }
  state.counters["rows"] = static_cast<double>(target.engine().RowCount());
}

void RowsCopy_Sqlite(benchmark::State& state) {
  Grid& g = Data();
  // WHERE 0 selects nothing, so `u` takes the columns of `t` without rows; IF NOT EXISTS lets a
  // repetition reuse the table.
  rt_bench::SqliteExec(g.memory, "CREATE TABLE IF NOT EXISTS u AS SELECT * FROM t WHERE 0");
  for (auto _ : state) {
    state.PauseTiming();
    rt_bench::SqliteExec(g.memory, "DELETE FROM u");
    state.ResumeTiming();
    rt_bench::SqliteExec(g.memory, "INSERT INTO u SELECT * FROM t");
  }
  // Must come before the DELETE below: sqlite3_changes reports on the latest statement that
  // changed rows, here the last INSERT.
  state.counters["rows"] = static_cast<double>(sqlite3_changes(g.memory));
  rt_bench::SqliteExec(g.memory, "DELETE FROM u");
}

// k rows copied before row 1 of a grid of k rows.
void RowsCopyFront(benchmark::State& state, int64_t k) {
  Grid& g = Data();
  g.RestoreOrder();
  DataStore source, target;
  if (source.engine().Create(rt_bench::GridSource(false)) != 1 || target.engine().Create(rt_bench::GridSource(false)) != 1)
    std::abort();
  // Takes the first k rows of the shared grid, which therefore needs at least k rows for the sizes
  // in the names to hold.
  g.store.engine().RowsCopy(1, k, Buffer::kPrimary, source.engine(), 0, Buffer::kPrimary);
  for (auto _ : state) {
    state.PauseTiming();
    target.engine().Reset();
    // Fills the emptied target with k rows again, untimed, so that the timed copy below has k rows
    // to put its own in front of. The target ends with 2k rows, 200,000 for the larger size.
    source.engine().RowsCopy(1, k, Buffer::kPrimary, target.engine(), 0, Buffer::kPrimary);
    state.ResumeTiming();
    source.engine().RowsCopy(1, k, Buffer::kPrimary, target.engine(), 1, Buffer::kPrimary);
  }
  state.counters["rows"] = static_cast<double>(target.engine().RowCount());
}
// Ten times the rows: linear work gives a ratio near 10, while shifting the existing rows once for
// every row inserted would push it towards 100.
void RowsCopyFront_100k(benchmark::State& state) { RowsCopyFront(state, 100000); }
void RowsCopyFront_10k(benchmark::State& state) { RowsCopyFront(state, 10000); }

// --- retrieval and memory ---

void Retrieve_Engine(benchmark::State& state) {
  Grid& g = Data();
  rt::db::Transaction trans;
  // File() writes the database on its first call, so it is called before the loop and its cost
  // stays out of the time.
  trans.Database = g.File();
  if (trans.Connect().value() != 0) std::abort();
  DataStore store;
  if (store.engine().Create(rt_bench::GridSource(false)) != 1) std::abort();
  // The store is given a pointer to `trans`, which is declared first and so is destroyed after the
  // store.
  store.engine().SetTransObject(&trans);
  int64_t rows = 0;
  for (auto _ : state) rows = store.engine().Retrieve();
  const double bytes = static_cast<double>(store.engine().storage().MemoryUsage());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["storage_bytes"] = bytes;
  state.counters["raw_bytes"] = static_cast<double>(g.raw_bytes);
  // Raw bytes come from the shared grid, whose rows the file repeats. A ratio of 1.5 would mean
  // that storage takes half as much again as the values.
  state.counters["storage_per_raw"] = bytes / static_cast<double>(g.raw_bytes);
}

// What a program would do without the engine: step and copy into vectors.
void Retrieve_Sqlite(benchmark::State& state) {
  Grid& g = Data();
  sqlite3* db = nullptr;
  rt_bench::Check(sqlite3_open_v2(g.File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
  size_t rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    // Prepared inside the loop, so parsing counts towards each retrieval.
    rt_bench::Check(sqlite3_prepare_v2(db, "SELECT model, name, qty, year, price, rate, sold, stamp, code, id FROM t", -1,
                                    &stmt, nullptr),
                 db);
    // New vectors in every iteration: their growth and release are part of the time.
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

// The result is the counters, not the time. It measures the grid filled straight into storage,
// where Retrieve_Engine reports the same counters after a retrieval.
void Memory(benchmark::State& state) {
  Grid& g = Data();
  for (auto _ : state) benchmark::DoNotOptimize(g.store.engine().storage().MemoryUsage());
  const double bytes = static_cast<double>(g.store.engine().storage().MemoryUsage());
  state.counters["storage_bytes"] = bytes;
  state.counters["raw_bytes"] = static_cast<double>(g.raw_bytes);
  state.counters["storage_per_raw"] = bytes / static_cast<double>(g.raw_bytes);
}

// Iterations 0: as many as half a second takes.
struct Entry {
  const char* name;
  void (*fn)(benchmark::State&);
  int iterations;
};
// With 0 the loop repeats until half a second has been timed, and paused work does not count
// towards that. A fixed number therefore also bounds untimed setup such as RestoreOrder before
// each sort.
constexpr Entry kBenchmarks[] = {
    {"Filter_Engine", Filter_Engine, 0},
    {"Filter_Sqlite", Filter_Sqlite, 0},
    {"FilterLoop_Engine", FilterLoop_Engine, 0},
    {"FilterLoop_Loop", FilterLoop_Loop, 0},
    {"PosFilter_Engine", PosFilter_Engine, 0},
    {"PosFilter_Sqlite", PosFilter_Sqlite, 0},
    {"LookupFilter_Engine", LookupFilter_Engine, 0},
    {"LookupFilter_Sqlite", LookupFilter_Sqlite, 0},
    {"Sort_Engine", Sort_Engine, 3},
    {"Sort_Sqlite", Sort_Sqlite, 3},
    {"Sort4x_Engine", Sort4x_Engine, 1},
    {"Sort4x_Sqlite", Sort4x_Sqlite, 1},
    {"ExprSort_Engine", ExprSort_Engine, 3},
    {"ExprSort_Sqlite", ExprSort_Sqlite, 3},
    {"ComputeSort_Engine", ComputeSort_Engine, 3},
    {"ComputeSort_Sqlite", ComputeSort_Sqlite, 3},
    {"LookupSort_Engine", LookupSort_Engine, 3},
    {"LookupSort_Sqlite", LookupSort_Sqlite, 3},
    {"Find_Engine", Find_Engine, 0},
    {"Find_Sqlite", Find_Sqlite, 0},
    {"RowsCopy_Engine", RowsCopy_Engine, 3},
    {"RowsCopy_Sqlite", RowsCopy_Sqlite, 3},
    {"RowsCopyFront_100k", RowsCopyFront_100k, 3},
    {"RowsCopyFront_10k", RowsCopyFront_10k, 10},
    {"Retrieve_Engine", Retrieve_Engine, 3},
    {"Retrieve_Sqlite", Retrieve_Sqlite, 3},
};

const bool registered = [] {
  // Registered directly, with one iteration, because the storage size does not depend on repeating
  // the loop.
  benchmark::RegisterBenchmark("Memory", Memory)->Iterations(1);
  for (const Entry& e : kBenchmarks) rt_bench::Register(e.name, e.fn, e.iterations);
  // Kept out of the table because Entry has no time unit, and one GetItem is too short to read in
  // the default milliseconds.
  rt_bench::Register("GetItemByName_Name", GetItemByName_Name, 0, false, benchmark::kNanosecond);
  rt_bench::Register("GetItemByName_Number", GetItemByName_Number, 0, false, benchmark::kNanosecond);
  return true;
}();

}  // namespace

// Benchmarks registered during static initialization are already known when this main reads the
// flags and runs them.
BENCHMARK_MAIN();
