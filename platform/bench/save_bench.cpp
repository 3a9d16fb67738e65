// SaveAs Text of a million rows of ten columns (ints, decimals, strings
// with some Chinese, dates) against the sqlite3 command-line shell writing
// the same table tab-separated (`sqlite3 -separator <TAB> db 'SELECT ...'
// > file`). Both are timed by the wall clock, the shell from its start to
// its exit; counters give the bytes written per second. SaveAs PSReport of
// the same rows against a tenth of them, with the peak memory the save
// added (which should not grow with the rows); SaveAs Text with headings of
// a grid of 8,000 columns against one of 1,000.
//
// Rows: RT_BENCH_SAVE_ROWS (default 1,000,000).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench_grid.h"
#include "core/datetime.h"
#include "dw/datastore.h"
#include "dw/save/save_as.h"
#include "win32/path_map.h"

extern char** environ;

namespace {

using rt::dw::DataStore;
using rt::dw::Engine;

constexpr const char* kSelect = "SELECT model, name, qty, year, price, cost, sold, due, code, id FROM t";

size_t Rows() {
  const char* n = std::getenv("RT_BENCH_SAVE_ROWS");
  return n ? std::strtoul(n, nullptr, 10) : 1000000;
}

class Generator {
 public:
  uint64_t Below(uint64_t n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % n;
  }
  // Latin letters, or one row in eight Chinese characters.
  std::string Word(size_t min, size_t max) {
    static constexpr const char* kHan[] = {"车", "主", "奔", "驰", "销", "售", "张", "王"};
    const size_t len = min + Below(max - min + 1);
    const bool han = Below(8) == 0;
    std::string s;
    for (size_t i = 0; i < len; ++i) s += han ? std::string(kHan[Below(8)]) : std::string(1, 'a' + Below(26));
    return s;
  }

 private:
  uint64_t state_ = 7;
};

std::string CentsText(int64_t cents) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return buf;
}

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// Where every save of this file goes: drive C.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("rt_save_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(f);
    rt::PathMap::Get().SetDriveRoot('C', f);
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return f;
  }();
  return folder;
}

// The rows, once per size: in a DataStore and in a database file.
struct Fixture {
  explicit Fixture(size_t n) {
    folder = Folder();
    database = (folder / ("t" + std::to_string(n) + ".db")).string();
    std::string error;
    if (store.engine().Create(R"src(release 9;
table(column=(type=char(20) name=model ) column=(type=char(40) name=name ) column=(type=long name=qty )
 column=(type=long name=year ) column=(type=decimal(2) name=price ) column=(type=decimal(2) name=cost )
 column=(type=date name=sold ) column=(type=date name=due ) column=(type=char(10) name=code )
 column=(type=long name=id ) )
)src",
                              &error) != 1) {
      std::abort();
    }
    sqlite3* db = nullptr;
    Check(sqlite3_open(database.c_str(), &db), db);
    Check(sqlite3_exec(db,
                       "PRAGMA journal_mode=OFF; CREATE TABLE t (model TEXT, name TEXT, qty INTEGER, year INTEGER, "
                       "price TEXT, cost TEXT, sold TEXT, due TEXT, code TEXT, id INTEGER); BEGIN",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr), db);
    Engine& e = store.engine();
    e.storage().Reserve(n);
    Generator gen;
    const int32_t base = rt::Date(2000, 1, 1).Serial();
    for (size_t i = 0; i < n; ++i) {
      const std::string model = gen.Word(4, 16), name = gen.Word(6, 18), code = gen.Word(8, 8);
      const auto qty = static_cast<int32_t>(gen.Below(10)), year = 1990 + static_cast<int32_t>(gen.Below(35));
      // Cents that never end in 0, so that both sides write the same digits.
      const int64_t price = 100002 + 10 * static_cast<int64_t>(gen.Below(990000));
      const int64_t cost = price / 2 * 2 + 1;
      const int32_t sold = base + static_cast<int32_t>(gen.Below(9000)), due = sold + 30;
      const auto id = static_cast<int32_t>(i + 1);
      const uint32_t slot = e.AppendRetrievedRow();
      auto& s = e.storage();
      s.column(0).SetText(slot, model);
      s.column(1).SetText(slot, name);
      s.column(2).SetOrdinal(slot, qty);
      s.column(3).SetOrdinal(slot, year);
      s.column(4).SetOrdinal(slot, price);
      s.column(5).SetOrdinal(slot, cost);
      s.column(6).SetOrdinal(slot, sold);
      s.column(7).SetOrdinal(slot, due);
      s.column(8).SetText(slot, code);
      s.column(9).SetOrdinal(slot, id);
      const std::string texts[] = {CentsText(price), CentsText(cost), bench::DateText(sold), bench::DateText(due)};
      sqlite3_bind_text(insert, 1, model.data(), static_cast<int>(model.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, qty);
      sqlite3_bind_int(insert, 4, year);
      for (int k = 0; k < 4; ++k) {
        sqlite3_bind_text(insert, 5 + k, texts[k].data(), static_cast<int>(texts[k].size()), SQLITE_TRANSIENT);
      }
      sqlite3_bind_text(insert, 9, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 10, id);
      Check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    e.RowsArrived();
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
  }
  static Fixture& Data(size_t rows = Rows());

  DataStore store;
  std::filesystem::path folder;
  std::string database;
};

// Made once and never destroyed: the grid must not outlive the runtime at exit.
Fixture& Fixture::Data(size_t rows) {
  static std::map<size_t, Fixture*> made;
  Fixture*& f = made[rows];
  if (!f) f = new Fixture(rows);
  return *f;
}

size_t FileSize(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<size_t>(size);
}

void SaveText_Engine(benchmark::State& state) {
  Fixture& f = Fixture::Data();
  size_t bytes = 0;
  for (auto _ : state) {
    if (rt::dw::SaveAs(f.store.engine(), "C:\\save.txt", rt::dw::SaveAsType::kText, false, "t") != 1) {
      state.SkipWithError("SaveAs failed");
      return;
    }
    bytes += FileSize(f.folder / "save.txt");
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// The shell started without a shell in between, its output sent to the file.
void SaveText_Shell(benchmark::State& state) {
  Fixture& f = Fixture::Data();
  const std::string out = (f.folder / "shell.txt").string();
  size_t bytes = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>("sqlite3"), const_cast<char*>("-separator"), const_cast<char*>("\t"),
                    const_cast<char*>(f.database.c_str()), const_cast<char*>(kSelect), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the sqlite3 shell failed");
      return;
    }
    bytes += FileSize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// The process's resident set: now, and its peak since the last ResetPeak.
size_t ResidentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::strtoul(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void PsReport(benchmark::State& state, size_t rows) {
  Fixture& f = Fixture::Data(rows);
  size_t bytes = 0, peak_kb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    const size_t before = ResidentKb("VmRSS:");
    state.ResumeTiming();
    if (rt::dw::SaveAs(f.store.engine(), "C:\\save.psr", rt::dw::SaveAsType::kPsReport, false, "t") != 1) {
      state.SkipWithError("SaveAs failed");
      return;
    }
    state.PauseTiming();
    peak_kb = std::max(peak_kb, ResidentKb("VmHWM:") - before);
    state.ResumeTiming();
    bytes += FileSize(f.folder / "save.psr");
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["peak_added_mb"] = static_cast<double>(peak_kb) / 1024.0;
}
void PsReport_1M(benchmark::State& state) { PsReport(state, Rows()); }
void PsReport_100k(benchmark::State& state) { PsReport(state, Rows() / 10); }

// Ten rows of a wide grid, saved with the heading texts.
void SaveTextHeadings(benchmark::State& state, int columns) {
  Engine e;
  if (e.Create(bench::WideSource(columns)) != 1) std::abort();
  std::string row;
  for (int c = 1; c <= columns; ++c) row += std::to_string(c) + (c < columns ? "\t" : "\n");
  std::string rows;
  for (int r = 0; r < 10; ++r) rows += row;
  if (e.ImportString(rows) != 10) std::abort();
  Folder();
  for (auto _ : state) {
    if (rt::dw::SaveAs(e, "C:\\wide.txt", rt::dw::SaveAsType::kText, true, "") != 1) {
      state.SkipWithError("SaveAs failed");
      return;
    }
  }
}
void SaveTextHeadings_8000(benchmark::State& state) { SaveTextHeadings(state, 8000); }
void SaveTextHeadings_1000(benchmark::State& state) { SaveTextHeadings(state, 1000); }

BENCHMARK(SaveText_Engine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SaveText_Shell)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

const bool registered = [] {
  bench::Register("PsReport_1M", PsReport_1M, 2, true);
  bench::Register("PsReport_100k", PsReport_100k, 5, true);
  bench::Register("SaveTextHeadings_8000", SaveTextHeadings_8000, 1, true);
  bench::Register("SaveTextHeadings_1000", SaveTextHeadings_1000, 3, true);
  return true;
}();

}  // namespace
