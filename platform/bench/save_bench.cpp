// SaveAs Text of a million rows of ten columns (ints, decimals, strings
// with some Chinese, dates) against the sqlite3 command-line shell writing
// the same table tab-separated (`sqlite3 -separator <TAB> db 'SELECT ...'
// > file`). Both are timed by the wall clock, the shell from its start to
// its exit; counters give the bytes written per second.
//
// Rows: RT_BENCH_SAVE_ROWS (default 1,000,000).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/car_rows.h"
#include "core/datetime.h"
#include "dw/datastore.h"
#include "dw/save/save_as.h"
#include "win32/path_map.h"

extern char** environ;

namespace {

using rt::dw::DataStore;
using rt::dw::Engine;

constexpr const char* kSelect = "SELECT model, name, qty, year, price, cost, sold, due, code, id FROM t";

std::string DateText(int32_t serial) {
  const rt::Date d = rt::Date::FromSerial(serial);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
  return buf;
}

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

// The rows, once: in a DataStore and in a database file.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("rt_save_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    rt::PathMap::Get().SetDriveRoot('C', folder);
    database = (folder / "t.db").string();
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
    const size_t n = rt_bench::RowsFromEnvironment("RT_BENCH_SAVE_ROWS", 1000000);
    e.storage().Reserve(n);
    rt_bench::CarRows rows;
    for (size_t i = 0; i < n; ++i) {
      const rt_bench::CarRow r = rows.Next();
      rt_bench::AppendCarRow(e, r);
      const auto& [model, name, code, qty, year, price, cost, sold, due, id] = r;
      const std::string texts[] = {CentsText(price), CentsText(cost), DateText(sold), DateText(due)};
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
    std::atexit([] { std::filesystem::remove_all(Data().folder); });
  }
  static Fixture& Data();

  DataStore store;
  std::filesystem::path folder;
  std::string database;
};

// Made once and never destroyed: the grid must not outlive the runtime at exit.
Fixture& Fixture::Data() {
  static Fixture* f = new Fixture();
  return *f;
}

void BM_SaveAsText(benchmark::State& state) {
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
void BM_Sqlite3ShellTabSeparated(benchmark::State& state) {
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

BENCHMARK(BM_SaveAsText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Sqlite3ShellTabSeparated)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
