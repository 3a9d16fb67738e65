/*
 * Prepares the data the benchmarks run on: the same generated rows in a grid's storage and in an
 * in-memory SQLite database, so that both work on equal content. SharedGrid builds one grid per
 * row count through MakeGrid and keeps it, and Grid::File copies its database to disk on first
 * request. Because grids are shared, a benchmark that filters or sorts one can put it back with
 * RestoreOrder. Set-up steps that are checked abort the process when they fail.
 */
#include "bench/bench_grid.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "core/datetime.h"
#include "core/runtime.h"

namespace rt_bench {

namespace {

// The same order holds in GridSource, the SQLite table and the positional writes in MakeGrid;
// change them together.
constexpr std::string_view kColumns = "model, name, qty, year, price, rate, sold, stamp, code, id";
constexpr int kFirstYear = 1990, kYears = 35;

// Values are in the units the grid stores, such as cents and day serials; MakeGrid converts price
// and dates for SQLite.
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
  // The draws come from one sequence, so adding, dropping or moving one changes all the values
  // after it.
  Row Next(int32_t id) {
    Row r;
    r.model = Word(4, 16, true);
    // At most 36 + 1 + 3 = 40 characters, which just fills the char(40) column.
    r.name = Word(10, 36, false) + " " + Word(3, 3, false);
    r.code = Word(8, 8, true);
    r.qty = static_cast<int32_t>(Below(10));
    r.year = kFirstYear + static_cast<int32_t>(Below(kYears));
    r.id = id;
    // Gives 1000.00 to 99999.99 once divided by 100.
    r.price_cents = 100000 + static_cast<int64_t>(Below(9900000));
    r.rate = static_cast<double>(Below(1000000)) / 1000.0;
    r.sold = rt::Date(2000, 1, 1).Serial() + static_cast<int32_t>(Below(9000));
    // The stamp falls on the day sold at a whole second, so StampText loses nothing.
    r.stamp = rt::TotalMicroseconds(r.sold, static_cast<int64_t>(Below(86400)) * 1000000LL);
    return r;
  }
  std::string Word(size_t min, size_t max, bool upper) {
    // The + 1 makes `max` reachable: 4 and 16 give 4 plus 0 to 12.
    const size_t len = min + Below(max - min + 1);
    std::string s;
    for (size_t i = 0; i < len; ++i) s += static_cast<char>((upper ? 'A' : 'a') + Below(26));
    return s;
  }

 private:
  uint64_t Below(uint64_t n) {
    // A linear congruential step that relies on unsigned wrap-around. Its low bits repeat soonest,
    // so only the top 31 are used; `n` must not be zero, and values from 2^31 up are never
    // returned.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % n;
  }
  // The fixed start gives every new Generator the same sequence, so runs are comparable.
  uint64_t state_ = 42;
};

std::string StampText(int64_t us) {
  const int64_t secs = (us % rt::kMicrosecondsPerDay) / 1000000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", DateText(static_cast<int32_t>(us / rt::kMicrosecondsPerDay)).c_str(),
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return buf;
}

// Labels in no relation to the years' order, so that sorting by them moves rows.
std::vector<std::string> YearLabels() {
  // A separate generator, so the labels take no draws from the rows' sequence.
  Generator gen;
  std::vector<std::string> labels;
  for (int i = 0; i < kYears; ++i) labels.push_back("Year " + gen.Word(6, 12, false));
  return labels;
}

// Must run before a grid is created from a source that names d_bench_years; the flag makes it
// define the object once.
void DefineYears() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::Runtime::Get().DefineObject("d_bench_years", R"src(release 9;
table(column=(type=long name=year ) column=(type=char(20) name=label ) )
)src");
}

std::unique_ptr<Grid> MakeGrid(size_t n) {
  DefineYears();
  auto grid = std::make_unique<Grid>();
  Grid& g = *grid;
  std::string error;
  rt::dw::Engine& e = g.store.engine();
  if (e.Create(GridSource(true), &error) != 1) {
    std::fprintf(stderr, "bench grid: %s\n", error.c_str());
    std::abort();
  }
  e.storage().Reserve(n);
  Check(sqlite3_open(":memory:", &g.memory), g.memory);
  // BEGIN opens one transaction for all the inserts, sparing a commit per row. It has to be
  // committed before Grid::File runs, since SQLite refuses VACUUM inside a transaction.
  SqliteExec(g.memory,
             "CREATE TABLE t (model TEXT, name TEXT, qty INTEGER, year INTEGER, price NUMERIC, rate REAL, "
             "sold DATE, stamp DATETIME, code TEXT, id INTEGER); CREATE TABLE years (year INTEGER, label TEXT); "
             "PRAGMA case_sensitive_like = ON; BEGIN");
  const std::vector<std::string> labels = YearLabels();
  std::string child_rows;
  for (int i = 0; i < kYears; ++i) {
    child_rows += std::to_string(kFirstYear + i) + "\t" + labels[static_cast<size_t>(i)] + "\n";
    SqliteExec(g.memory, "INSERT INTO years VALUES (" + std::to_string(kFirstYear + i) + ", '" +
                             labels[static_cast<size_t>(i)] + "')");
  }
  g.year_label_2005 = labels[2005 - kFirstYear];
  rt::dw::Engine* child = e.GetChild("year");
  if (!child || child->ImportString(child_rows) != kYears) std::abort();

  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(g.memory, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr),
        g.memory);
  Generator gen;
  for (size_t i = 0; i < n; ++i) {
    const Row r = gen.Next(static_cast<int32_t>(i + 1));
    const uint32_t slot = e.AppendRetrievedRow();
    auto& s = e.storage();
    // Storage columns count from 0 and the SQLite parameters below from 1, both in table order.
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
    // Text bytes, plus four 4-byte values (qty, year, sold, id) and three 8-byte ones (price,
    // rate, stamp).
    g.raw_bytes += r.model.size() + r.name.size() + r.code.size() + 4 * 4 + 8 * 3;

    const std::string sold = DateText(r.sold), stamp = StampText(r.stamp);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so `r`, `sold` and `stamp` must
    // live until the step below has run.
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
    Check(sqlite3_step(insert), g.memory);
    sqlite3_reset(insert);
    // Picks the tenth row from the end: id 91 of 100. With fewer than ten rows the two fields are
    // never set.
    if (i + 10 == n) {
      g.near_end_name = r.name;
      g.near_end_price = r.price_cents;
    }
  }
  sqlite3_finalize(insert);
  e.RowsArrived();
  SqliteExec(g.memory, "COMMIT");
  return grid;
}

}  // namespace

size_t BenchRows() {
  const char* n = std::getenv("RT_BENCH_ROWS");
  return n ? std::strtoul(n, nullptr, 10) : 1000000;
}

// The drop-down variant shows year through a child grid of labels; MakeGrid needs it, as it fills
// that child. Column id 4 is year, counting from 1.
std::string GridSource(bool drop_down) {
  std::string source = R"src(release 9;
datawindow(units=0 processing=1 )
table(column=(type=char(20) name=model ) column=(type=char(40) name=name ) column=(type=long name=qty )
 column=(type=long name=year ) column=(type=decimal(2) name=price ) column=(type=number name=rate )
 column=(type=date name=sold ) column=(type=datetime name=stamp ) column=(type=char(10) name=code )
 column=(type=long name=id )
 retrieve="SELECT )src" + std::string(kColumns) + R"src( FROM t" )
)src";
  if (drop_down) {
    source += "column(band=detail id=4 name=year x=0 y=0 width=200 height=60 dddw.name=d_bench_years "
              "dddw.datacolumn=year dddw.displaycolumn=label )\n";
  }
  return source;
}

std::string WideSource(int columns) {
  std::string table = "table(", objects;
  // Column k gets its table entry, heading and detail field in one pass. They are 100 wide at
  // steps of 110, so c3 lies at x 330 with tab sequence 30.
  for (int k = 1; k <= columns; ++k) {
    const std::string c = "c" + std::to_string(k), x = std::to_string(k * 110);
    table += "column=(type=long name=" + c + " dbname=\"" + c + "\" )\n";
    objects += "text(band=header name=" + c + "_t text=\"Column " + std::to_string(k) + "\" x=" + x +
               " y=0 width=100 height=60 )\n";
    objects += "column(band=detail id=" + std::to_string(k) + " name=" + c + " x=" + x +
               " y=0 width=100 height=60 tabsequence=" + std::to_string(k * 10) + " )\n";
  }
  return "release 9;\ndatawindow(units=0 processing=0 )\nheader(height=80 )\ndetail(height=60 )\n" + table +
         ")\n" + objects;
}

// Clearing the filter first brings back the hidden rows for the sort; ids were given in loading
// order, so sorting by id restores it.
void Grid::RestoreOrder() {
  rt::dw::Engine& e = store.engine();
  e.SetFilter("");
  e.Filter();
  e.SetSort("id A");
  e.Sort();
}

const std::string& Grid::File() {
  if (!file_.empty()) return file_;
  static int made = 0;
  file_ = "/tmp/rt_engine_bench_" + std::to_string(getpid()) + "_" + std::to_string(++made) + ".db";
  // VACUUM INTO fails on an existing file with content, so a leftover of the same name is removed
  // first.
  std::remove(file_.c_str());
  SqliteExec(memory, "VACUUM INTO '" + file_ + "'");
  static std::vector<std::string> files;
  files.push_back(file_);
  // A handler is added for each file, but the first to run removes them all and empties the list
  // for the rest. `files` is constructed before the handler is registered, so it is still alive
  // when the handler runs.
  std::atexit([] {
    for (const std::string& f : files) std::remove(f.c_str());
    files.clear();
  });
  return file_;
}

Grid& SharedGrid(size_t rows) {
  static std::map<size_t, Grid*> grids;
  Grid*& g = grids[rows];
  // A new map entry starts as null. The released grid is never freed, so returned references stay
  // valid until the process ends.
  if (!g) g = MakeGrid(rows).release();
  return *g;
}

void Check(int rc, sqlite3* db) {
  // A successful step reports a row or completion rather than SQLITE_OK, so all three codes pass.
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

size_t SqliteRowids(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
  std::vector<int64_t> rowids;
  while (sqlite3_step(stmt) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  // Keeps the compiler from dropping the collected rowids as unused work.
  benchmark::DoNotOptimize(rowids.data());
  return rowids.size();
}

void SqliteExec(sqlite3* db, const std::string& sql) {
  Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

std::string DateText(int32_t serial) {
  const rt::Date d = rt::Date::FromSerial(serial);
  char buf[48];
  // Zero-padded year-month-day text sorts in date order, which matters because SQLite stores these
  // dates as text.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
  return buf;
}

void Register(const char* name, void (*fn)(benchmark::State&), int iterations, bool real_time,
              benchmark::TimeUnit unit) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, fn)->Unit(unit);
  // A positive count fixes the iterations; otherwise the library repeats until at least 0.5
  // seconds are measured.
  if (iterations > 0) {
    b->Iterations(iterations);
  } else {
    b->MinTime(0.5);
  }
  if (real_time) b->UseRealTime();
  // Adds the fastest repetition to the statistics reported over repeated runs.
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace rt_bench
