// The sample dealership application: opens (creating when missing) its
// database in a folder of the user's choosing, or on a PostgreSQL server,
// loads the five class libraries by name, plays its scenes and tells what
// happened. Nothing is written outside that folder (and the server).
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
#include "database.h"
#include "db/transaction.h"
#include "scenes.h"
#include "win32/path_map.h"

RT_MODULE_CLASSES()

namespace {

namespace fs = std::filesystem;

constexpr const char* kHelp =
    "usage: dealerdemo [--data-dir FOLDER] [--postgresql]\n"
    "\n"
    "Plays the sample dealership application's scenes with a scripted user and\n"
    "tells what the user did and was shown.\n"
    "\n"
    "  --data-dir FOLDER  where the database (dealer.db), the toolbar images and\n"
    "                     the pictures go; made when missing (default:\n"
    "                     $XDG_DATA_HOME/dealerdemo or ~/.local/share/dealerdemo)\n"
    "  --postgresql       keep the database on the PostgreSQL server that libpq's\n"
    "                     environment names (PGHOST, PGPORT, PGDATABASE, PGUSER,\n"
    "                     PGPASSWORD or ~/.pgpass) instead of dealer.db\n"
    "  -h, --help         print this help and exit\n";

// Tries XDG_DATA_HOME, then HOME, then the current folder. A variable that is set but empty counts
// as missing; otherwise the path would become relative.
fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "dealerdemo";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dealerdemo";
  return fs::current_path() / "dealerdemo-data";
}

// Wrong usage gives exit status 2, so that a caller can tell it from the 1 that stands for a
// failed run.
int BadUsage(const std::string& problem) {
  std::fprintf(stderr, "dealerdemo: %s\nusage: dealerdemo [--data-dir FOLDER] [--postgresql]   (--help explains)\n",
               problem.c_str());
  return 2;
}

// The schema and sample data, copied beside the program by the build.
bool ReadSchema(std::string& text) {
  std::error_code ec;
  // On Linux this link leads to the running program itself, so the schema is found from whatever
  // folder the program is started.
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

int Run(int argc, char** argv) {
  fs::path folder = DefaultDataFolder();
  bool server = false;
  // Options are handled from left to right: --help ends the run as soon as it is reached, but an
  // unknown option before it is reported first. A repeated --data-dir keeps the last folder.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--postgresql") {
      server = true;
      continue;
    }
    if (arg != "--data-dir") return BadUsage("unknown option " + arg);
    if (i + 1 == argc) return BadUsage("the option --data-dir needs a folder");
    // Advancing i here consumes the folder, so the loop does not take it for an option. The test
    // above guarantees that this argument exists.
    folder = argv[++i];
  }
  std::string schema;
  // The schema is read before the data folder is made, so a missing schema leaves nothing behind
  // on disk.
  if (!ReadSchema(schema)) return 1;
  std::error_code ec;
  // The path is made absolute because it is handed on to several scenes. Both steps report through
  // ec, and the second runs only if the first succeeded. A folder that already exists is no error.
  folder = fs::absolute(folder, ec).lexically_normal();
  if (!ec) fs::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "dealerdemo: cannot make the data folder %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("data folder %s\n", folder.c_str());
  rt::PathMap::Get().AllowHostFolder(folder);  // the toolbar's images are read from it
  if (!(server ? demo::OpenServerDatabase(schema) : demo::OpenFileDatabase(folder / "dealer.db", schema))) return 1;

  rt::Runtime& runtime = rt::Runtime::Get();
  // The demo's own windows and menus are registered first, because the scenes create them by name.
  runtime.Register(rt::LocalClasses(), "demo");
  // Looking for the DataWindow objects up front names a missing one at once, before any scene has
  // changed the database.
  for (const char* object : {"d_vehicle_list", "d_vehicle_model", "d_editstyle", "d_linkage_order", "d_province",
                             "d_city", "d_car_brand", "d_customer_list", "d_printtree", "d_buttonbar_edit",
                             "d_service_visit", "d_vehicle_report", "d_vehicle_visits", "d_customer_labels"}) {
    if (!runtime.FindObjectSource(object)) {
      std::fprintf(stderr, "dealerdemo: the DataWindow object %s is not built into the program\n", object);
      return 1;
    }
  }
  // The libraries must be loaded before the first scene, since the scenes ask for objects such as
  // u_xsv_privileges by name. Any result but 1 stops the program.
  for (const char* lib : {"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}) {
    if (runtime.LoadLibrary(lib) != 1) {
      std::fprintf(stderr, "dealerdemo: cannot load the library %s: %s\n", lib, runtime.LastLoadError().c_str());
      return 1;
    }
  }
  std::printf("loaded the libraries dataserv, toolbar, gridkit, ctlkit and smsdesk\n");
  std::fflush(stdout);

  rt::db::Transaction& sqlca = rt::db::sqlca();
  struct Scene {
    const char* name;
    bool passed;
  };
  std::vector<Scene> scenes;
  // Each scene's reads end with it, so no scene holds a snapshot of the
  // database while another demo saves.
  const auto run = [&](const char* name, bool passed) {
    // The scene has already run at this point: it is evaluated as the argument passed, so the
    // commit follows it. A failed scene is committed and recorded as well, and the next one still
    // runs.
    sqlca.Commit();
    scenes.push_back({name, passed});
  };
  // The order matters, because scenes build on each other's data: the grid tools scene expects the
  // vehicle model that the code selection scene has saved.
  run("login", demo::RunLoginScene(std::cout));
  run("vehicle list", demo::RunVehicleScene(std::cout));
  run("code selection", demo::RunSelectCodeScene(std::cout));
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
    // Joins the names for the closing line, for example "toolbar, grid tools". The string stays
    // empty when all passed, and that decides the exit status.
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
    // Flushing the output first puts the story told so far ahead of the error message when both go
    // to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "dealerdemo: stopped by an unexpected error: %s\n", e.what());
    return 1;
  }
}
