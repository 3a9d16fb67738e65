// The generated grid the engine benchmarks share: rows of ten columns
// (model, name, qty, year, price, rate, sold, stamp, code, id), the same
// sequence every run, held by a DataStore filled straight into its storage
// and by an in-memory SQLite table `t` without an index. The year column is
// a drop-down of the object d_bench_years (year, label), whose rows are the
// SQLite table `years`. Grids are made once per size and never destroyed:
// a grid must not outlive the runtime at exit.
//
// Pairs: a benchmark named "Pair_Side" is measured against the other side
// of its pair (bench/pair_ratios.py prints the ratios of a run's minimums).
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "dw/datastore.h"

namespace rt_bench {

// RT_BENCH_ROWS, default 1,000,000.
size_t BenchRows();

// The object source; `drop_down` adds the year column's drop-down object.
std::string GridSource(bool drop_down);

// A grid of `columns` long columns c1..cN, each with its column object in
// the detail band and its heading text cK_t in the header band.
std::string WideSource(int columns);

struct Grid {
  rt::dw::DataStore store;
  sqlite3* memory = nullptr;
  size_t raw_bytes = 0;  // the values' own bytes
  std::string near_end_name;
  int64_t near_end_price = 0;  // cents
  std::string year_label_2005;
  // The rows again in the order they were made, every row in the primary buffer.
  void RestoreOrder();
  // The same rows in a database file, written on first request.
  const std::string& File();

 private:
  std::string file_;
};

Grid& SharedGrid(size_t rows);

void Check(int rc, sqlite3* db);
// SELECT rowid ... collected into a vector, as the engine collects rows.
size_t SqliteRowids(sqlite3* db, const std::string& sql);
// Runs SQL that returns no rows.
void SqliteExec(sqlite3* db, const std::string& sql);

// "yyyy-mm-dd" of a day serial.
std::string DateText(int32_t serial);

// Registers a benchmark run `iterations` times or (0) for at least half a
// second, timed by the wall clock with `real_time`; the minimum over
// repetitions joins the aggregates a run reports.
void Register(const char* name, void (*fn)(benchmark::State&), int iterations, bool real_time = false,
              benchmark::TimeUnit unit = benchmark::kMillisecond);

}  // namespace rt_bench
