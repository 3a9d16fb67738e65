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

#include "bench/bench_grid.h"
#include "bench/car_rows.h"
#include "core/datetime.h"
#include "dw/datastore.h"
#include "dw/save_as.h"
#include "win32/path_map.h"

extern char** environ;

namespace {

using rt_bench::Check;
using rt::dw::DataStore;
using rt::dw::Engine;

constexpr const char* kSelect = "SELECT model, name, qty, year, price, cost, sold, due, code, id FROM t";

std::string CentsText(int64_t cents) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return buf;
}

size_t Rows() { return rt_bench::RowsFromEnvironment("RT_BENCH_SAVE_ROWS", 1000000); }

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
    if (store.engine().Create(std::string("release 9;\n") + rt_bench::kCarTable, &error) != 1) {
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
    rt_bench::CarRows rows;
    for (size_t i = 0; i < n; ++i) {
      const rt_bench::CarRow r = rows.Next();
      rt_bench::AppendCarRow(e, r);
      const auto& [model, name, code, qty, year, price, cost, sold, due, id] = r;
      const std::string texts[] = {CentsText(price), CentsText(cost), rt_bench::DateText(sold), rt_bench::DateText(due)};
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

void SaveText_Engine(benchmark::State& state) {
  Fixture& f = Fixture::Data();
  size_t bytes = 0;
  for (auto _ : state) {
    if (rt::dw::SaveAs(f.store.engine(), "C:\\save.txt", rt::dw::SaveAsType::kText, false, "t") != 1) {
      state.SkipWithError("SaveAs failed");
      return;
    }
    bytes += rt_bench::FileSize(f.folder / "save.txt");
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
    bytes += rt_bench::FileSize(out);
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
    bytes += rt_bench::FileSize(f.folder / "save.psr");
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["peak_added_mb"] = static_cast<double>(peak_kb) / 1024.0;
}
void PsReport_1M(benchmark::State& state) { PsReport(state, Rows()); }
void PsReport_100k(benchmark::State& state) { PsReport(state, Rows() / 10); }

// Ten rows of a wide grid, saved with the heading texts.
void SaveTextHeadings(benchmark::State& state, int columns) {
  Engine e;
  if (e.Create(rt_bench::WideSource(columns)) != 1) std::abort();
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

const bool registered = [] {
  rt_bench::Register("SaveText_Engine", SaveText_Engine, 5, true);
  rt_bench::Register("SaveText_Shell", SaveText_Shell, 5, true);
  rt_bench::Register("PsReport_1M", PsReport_1M, 2, true);
  rt_bench::Register("PsReport_100k", PsReport_100k, 5, true);
  rt_bench::Register("SaveTextHeadings_8000", SaveTextHeadings_8000, 1, true);
  rt_bench::Register("SaveTextHeadings_1000", SaveTextHeadings_1000, 3, true);
  return true;
}();

}  // namespace
