// The sample dealership application: opens (creating when missing) its
// database in a folder of the user's choosing, loads the five class
// libraries by name and says what it did. Nothing is written outside that
// folder.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "scenes.h"
#include "win32/path_map.h"

RT_MODULE_CLASSES()

namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "dealerdemo";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dealerdemo";
  return fs::current_path() / "dealerdemo-data";
}

int Usage() {
  std::fprintf(stderr, "usage: dealerdemo [--data-dir FOLDER]\n");
  return 2;
}

bool OpenDatabase(const fs::path& file) {
  bool created = !fs::exists(file);
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot open %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  std::ifstream in(RT_DEMO_SCHEMA);
  std::stringstream schema;
  schema << in.rdbuf();
  char* error = nullptr;
  if (sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "cannot set up %s: %s\n", file.c_str(), error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "select count(*) from vehicle", -1, &count, nullptr);
  int vehicles = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
  sqlite3_finalize(count);
  sqlite3_close(db);
  std::printf("database %s %s (%d vehicles)\n", file.c_str(), created ? "created" : "opened", vehicles);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder = DefaultDataFolder();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      folder = argv[++i];
    } else {
      return Usage();
    }
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  rt::PathMap::Get().AllowHostFolder(folder);  // the toolbar's images are read from it
  std::printf("data folder %s\n", folder.c_str());
  if (!OpenDatabase(folder / "dealer.db")) return 1;

  rt::Runtime& runtime = rt::Runtime::Get();
  runtime.Register(rt::LocalClasses(), "demo");
  for (const char* lib : {"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}) {
    if (runtime.LoadLibrary(lib) != 1) {
      std::fprintf(stderr, "cannot load %s: %s\n", lib, runtime.LastLoadError().c_str());
      return 1;
    }
    std::printf("loaded library %s\n", lib);
  }
  std::fflush(stdout);

  rt::db::Transaction& sqlca = rt::db::sqlca();
  sqlca.Database = (folder / "dealer.db").string();
  if (sqlca.Connect().value() != 0) {
    std::fprintf(stderr, "cannot connect: %s\n", sqlca.SQLErrText.c_str());
    return 1;
  }
  int failed = demo::RunVehicleScene(std::cout);
  failed |= demo::RunSelectCodeScene(std::cout);
  failed |= demo::RunLinkageScene(std::cout);
  failed |= demo::RunToolbarScene(std::cout, folder);
  sqlca.Disconnect();
  return failed;
}
