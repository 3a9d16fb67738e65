// The sample dealership application: opens (creating when missing) its
// database in a folder of the user's choosing, loads the five class
// libraries by name, plays its scenes and tells what happened. Nothing is
// written outside that folder.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "scenes.h"
#include "win32/path_map.h"

RT_MODULE_CLASSES()

namespace {

namespace fs = std::filesystem;

constexpr const char* kHelp =
    "usage: dealerdemo [--data-dir FOLDER]\n"
    "\n"
    "Plays the sample dealership application's scenes with a scripted user and\n"
    "tells what the user did and was shown.\n"
    "\n"
    "  --data-dir FOLDER  where the database (dealer.db), the toolbar images and\n"
    "                     the pictures go; made when missing (default:\n"
    "                     $XDG_DATA_HOME/dealerdemo or ~/.local/share/dealerdemo)\n"
    "  -h, --help         print this help and exit\n";

fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "dealerdemo";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dealerdemo";
  return fs::current_path() / "dealerdemo-data";
}

int BadUsage(const std::string& problem) {
  std::fprintf(stderr, "dealerdemo: %s\nusage: dealerdemo [--data-dir FOLDER]   (--help explains)\n", problem.c_str());
  return 2;
}

// The schema and sample data, copied beside the program by the build.
bool ReadSchema(std::string& text) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::fprintf(stderr, "dealerdemo: cannot find the program's own folder: %s\n", ec.message().c_str());
    return false;
  }
  const fs::path file = exe.parent_path() / "dealerdemo.sql";
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "dealerdemo: the database schema %s is missing\n", file.c_str());
    return false;
  }
  std::stringstream schema;
  schema << in.rdbuf();
  text = schema.str();
  return true;
}

// Runs `sql` on `db`; false with the reason printed when it fails.
bool Exec(sqlite3* db, const fs::path& file, const char* what, const std::string& sql) {
  char* error = nullptr;
  // Switching the journal can answer busy at once, without the busy
  // handler, while another demo switches it: try again for up to 5 s.
  int rc = SQLITE_BUSY;
  for (int attempt = 0; attempt < 100 && (rc == SQLITE_BUSY || rc == SQLITE_LOCKED); ++attempt) {
    if (attempt) sqlite3_sleep(50);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_free(error);
    error = nullptr;
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  }
  if (rc == SQLITE_OK) return true;
  std::fprintf(stderr, "dealerdemo: cannot %s %s: %s\n", what, file.c_str(), error ? error : sqlite3_errmsg(db));
  sqlite3_free(error);
  return false;
}

// Makes the tables and sample rows that are missing. Another demo on the
// same folder is waited for: its writes, like the runtime's connection's,
// wait on a busy database, and with the write-ahead log its readers never
// block a writer.
bool SetUpDatabase(const fs::path& file, const std::string& schema) {
  const bool created = !fs::exists(file);
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "dealerdemo: cannot open %s: %s\n", file.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 5000);
  bool ok = Exec(db, file, "use the write-ahead log in", "PRAGMA journal_mode=WAL") &&
            Exec(db, file, "set up", "BEGIN IMMEDIATE;" + schema + ";COMMIT");
  int vehicles = -1;
  sqlite3_stmt* count = nullptr;
  if (ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM vehicle", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW) {
    vehicles = sqlite3_column_int(count, 0);
  }
  sqlite3_finalize(count);
  if (ok && vehicles < 0) {
    std::fprintf(stderr, "dealerdemo: cannot count the vehicles in %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    ok = false;
  }
  sqlite3_close(db);
  if (ok) {
    std::printf("%s the database %s, which holds %d vehicles\n", created ? "created" : "opened", file.c_str(),
                vehicles);
  }
  return ok;
}

int Run(int argc, char** argv) {
  fs::path folder = DefaultDataFolder();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg != "--data-dir") return BadUsage("unknown option " + arg);
    if (i + 1 == argc) return BadUsage("the option --data-dir needs a folder");
    folder = argv[++i];
  }
  std::string schema;
  if (!ReadSchema(schema)) return 1;
  std::error_code ec;
  folder = fs::absolute(folder, ec).lexically_normal();
  if (!ec) fs::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "dealerdemo: cannot make the data folder %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("data folder %s\n", folder.c_str());
  rt::PathMap::Get().AllowHostFolder(folder);  // the toolbar's images are read from it
  const fs::path database = folder / "dealer.db";
  if (!SetUpDatabase(database, schema)) return 1;

  rt::Runtime& runtime = rt::Runtime::Get();
  runtime.Register(rt::LocalClasses(), "demo");
  for (const char* object : {"d_vehicle_list", "d_vehicle_model", "d_editstyle", "d_linkage_order", "d_province",
                             "d_city", "d_car_brand", "d_customer_list", "d_printtree", "d_buttonbar_edit",
                             "d_service_visit", "d_vehicle_report", "d_vehicle_visits", "d_customer_labels"}) {
    if (!runtime.FindObjectSource(object)) {
      std::fprintf(stderr, "dealerdemo: the DataWindow object %s is not built into the program\n", object);
      return 1;
    }
  }
  for (const char* lib : {"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}) {
    if (runtime.LoadLibrary(lib) != 1) {
      std::fprintf(stderr, "dealerdemo: cannot load the library %s: %s\n", lib, runtime.LastLoadError().c_str());
      return 1;
    }
  }
  std::printf("loaded the libraries dataserv, toolbar, gridkit, ctlkit and smsdesk\n");
  std::fflush(stdout);

  rt::db::Transaction& sqlca = rt::db::sqlca();
  sqlca.Database = database.string();
  if (sqlca.Connect().value() != 0) {
    std::fprintf(stderr, "dealerdemo: cannot connect to %s: %s\n", database.c_str(), sqlca.SQLErrText.c_str());
    return 1;
  }
  demo::Wrote(database);
  struct Scene {
    const char* name;
    bool passed;
  };
  std::vector<Scene> scenes;
  // Each scene's reads end with it, so no scene holds a snapshot of the
  // database while another demo saves.
  const auto run = [&](const char* name, bool passed) {
    sqlca.Commit();
    scenes.push_back({name, passed});
  };
  run("login", demo::RunLoginScene(std::cout));
  run("vehicle list", demo::RunVehicleScene(std::cout));
  run("code selection", demo::RunSelectCodeScene(std::cout, database));
  run("linked drop-downs", demo::RunLinkageScene(std::cout));
  run("toolbar", demo::RunToolbarScene(std::cout, folder));
  run("grid tools", demo::RunGridToolsScene(std::cout));
  run("customer search", demo::RunSearchScene(std::cout, folder));
  run("vehicle tree", demo::RunTreeScene(std::cout, folder));
  run("Word document", demo::RunWordScene(std::cout, folder));
  run("Word export", demo::RunWordExportScene(std::cout, folder));
  run("SMS reminder", demo::RunSmsScene(std::cout));
  run("service visits", demo::RunCalendarScene(std::cout, folder));
  run("vehicle list export", demo::RunExportScene(std::cout, folder));
  sqlca.Disconnect();

  std::cout << "-- files written\n";
  for (const fs::path& file : demo::WrittenFiles()) std::cout << "  " << file.string() << "\n";
  std::string failed;
  for (const Scene& scene : scenes) {
    if (!scene.passed) failed += (failed.empty() ? "" : ", ") + std::string(scene.name);
  }
  if (!failed.empty()) {
    std::cout << "failed scenes (see the checks above): " << failed << "\n";
    return 1;
  }
  std::cout << "all " << scenes.size() << " scenes ran as expected\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "dealerdemo: stopped by an unexpected error: %s\n", e.what());
    return 1;
  }
}
