// The Word export of a 20-page grid (a vehicle per row, each with a
// nested report of its service visits) through gridkit's nvo_dwtoword,
// from the call to the .docx written, against LibreOffice turning the
// grid's SaveAs HTMLTable of the same rows into a .docx (`soffice
// --headless --convert-to "docx:MS Word 2007 XML"`, timed by the wall
// clock from its start to its exit; skipped when soffice is missing). The second benchmark's
// counter `times_the_export` is how many exports fit in one conversion.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "dw/save/save_as_type.h"
#include "ole/automation_server.h"
#include "ole/word/application_object.h"
#include "ole/word/word_output.h"
#include "ui/desktop.h"
#include "win32/path_map.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The grid is filled until one more vehicle would start page 21, so this sets the row count of
// both benchmarks.
constexpr int kPages = 20;

// The nested report, retrieved once per vehicle through :as_vin. With two visits it needs 18 for
// the header and 2 x 16 for the rows, 50 in all, which fits the height of 60 that r_visits gets in
// kVehicles.
const char* kVisits = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=18 )
detail(height=16 )
table(column=(type=date name=visit_on dbname="service_visit.visit_on" )
 column=(type=char(40) name=work dbname="service_visit.work" )
 retrieve="SELECT visit_on, work FROM service_visit WHERE vin = :as_vin ORDER BY visit_on" arguments=(("as_vin", string)) )
text(band=header text="保养日期" x="0" y="0" height="16" width="90" font.face="宋体" font.height="-9" font.weight="700" name=t_1 )
text(band=header text="保养项目" x="100" y="0" height="16" width="200" font.face="宋体" font.height="-9" font.weight="700" name=t_2 )
column(band=detail id=1 x="0" y="0" height="16" width="90" font.face="宋体" font.height="-9" name=visit_on )
column(band=detail id=2 x="100" y="0" height="16" width="200" font.face="宋体" font.height="-9" name=work )
)src";

// The outer grid. Its r_visits names d_bench_visits, the name kVisits is registered under in
// Setup, and hands over vin as the argument. The report ends at 26 + 60 = 86, above the row line
// at 88 and inside the detail height of 90, so changing one of these means checking the others.
const char* kVehicles = R"src(release 9;
datawindow(units=1 color=16777215 processing=0 print.margin.top=40 print.margin.left=40 print.margin.bottom=40 print.margin.right=40 )
header(height=40 )
summary(height=30 )
footer(height=24 )
detail(height=90 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" )
 column=(type=char(30) name=model dbname="vehicle.model" )
 column=(type=decimal(2) name=price dbname="vehicle.price" )
 column=(type=date name=sold_on dbname="vehicle.sold_on" )
 retrieve="SELECT vin, model, price, sold_on FROM vehicle ORDER BY vin" )
text(band=header text="车辆与保养记录" x="0" y="4" height="24" width="300" font.face="黑体" font.height="-12" font.weight="700" name=t_title )
line(band=header x1="0" y1="36" x2="640" y2="36" name=l_head )
column(band=detail id=1 x="0" y="4" height="18" width="170" font.face="宋体" font.height="-10" name=vin )
column(band=detail id=2 x="180" y="4" height="18" width="120" font.face="宋体" font.height="-10" name=model )
column(band=detail id=3 x="310" y="4" height="18" width="110" font.face="宋体" font.height="-10" alignment="1" name=price )
column(band=detail id=4 x="430" y="4" height="18" width="100" font.face="宋体" font.height="-10" name=sold_on )
report(band=detail dataobject="d_bench_visits" x="30" y="26" height="60" width="400" nest_arguments=(("vin")) name=r_visits )
line(band=detail x1="0" y1="88" x2="640" y2="88" pen.style="2" name=l_row )
text(band=footer text="经销商管理系统" x="0" y="4" height="16" width="200" font.face="宋体" font.height="-9" name=t_foot )
compute(band=summary expression="'共 ' + string(count(vin for all)) + ' 辆'" x="0" y="4" height="20" width="200" font.face="宋体" font.height="-10" name=c_count )
)src";

// The database, the grid on a window, its rows, and an exporter.
class Setup {
 public:
  // On a failed library load or connection the constructor stops early with error_ set and grid_
  // and exporter_ still empty, so callers must look at error() before they use grid() or Export().
  // The process id in the folder name keeps simultaneous runs apart.
  Setup() : folder_(fs::temp_directory_path() / ("rt_word_bench_" + std::to_string(getpid()))) {
    fs::create_directories(folder_ / "c");
    // Maps drive C into the temporary folder, so "C:\\out" and "C:\\grid.html" both end up under
    // folder_/c and go away with it.
    rt::PathMap::Get().SetDriveRoot('C', folder_ / "c");
    rt::Runtime& runtime = rt::Runtime::Get();
    if (runtime.LoadLibrary("gridkit") != 1) {
      error_ = runtime.LastLoadError();
      return;
    }
    rt::db::Transaction& sqlca = rt::db::sqlca();
    sqlca.Database = (folder_ / "bench.db").string();
    if (sqlca.Connect().value() != 0) {
      error_ = sqlca.SQLErrText.str();
      return;
    }
    Exec("CREATE TABLE vehicle (vin TEXT PRIMARY KEY, model TEXT, price NUMERIC, sold_on DATE)");
    Exec("CREATE TABLE service_visit (vin TEXT, visit_on DATE, work TEXT)");
    runtime.DefineObject("d_bench_visits", kVisits);
    rt::Ref<rt::ui::Window> w;
    rt::ui::Open(w, "window");
    window_ = w;
    grid_ = rt::RefOf(w->AddControl<rt::dw::DataWindow>("dw_1"));
    rt::ui::Place(*grid_, 0, 0, 3000, 2000);
    grid_->Create(rt::String(kVehicles));
    grid_->SetTransObject(sqlca);
    // Rows until the grid prints on 20 pages.
    for (int n = 1;; ++n) {
      // The number has a fixed six digits, so ORDER BY vin keeps insertion order and a new vehicle
      // lands at the end: n = 1 gives LSVAU2180N2100001, priced 150037.
      const std::string vin = "LSVAU2180N2" + std::to_string(100000 + n);
      Exec("INSERT INTO vehicle VALUES ('" + vin + "', '" + (n % 3 ? "帕萨特" : "途观") + "', " +
           std::to_string(150000 + n * 37) + ", '2026-03-15')");
      Exec("INSERT INTO service_visit VALUES ('" + vin + "', '2026-04-20', '首次保养'), ('" + vin +
           "', '2026-10-18', '更换机油和机滤')");
      // The page count is that of the rows the grid holds, so each insert needs a new retrieve
      // before it is asked.
      grid_->Retrieve();
      const long pages = rt::ToLong(grid_->Describe(rt::String("evaluate('pagecount()',1)"))).value();
      // The first vehicle that pushes the count past kPages is deleted again, and the second
      // retrieve brings the grid back to the rows of the previous pass, which still fitted.
      if (pages > kPages) {
        Exec("DELETE FROM vehicle WHERE vin = '" + vin + "'");
        grid_->Retrieve();
        break;
      }
    }
    sqlca.Commit();
    exporter_ = runtime.Create("nvo_dwtoword");
    rt::ole::word::WordOutput::Get().settings().output_folder = "C:\\out";
  }
  ~Setup() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  const std::string& error() const { return error_; }
  const fs::path& folder() const { return folder_; }
  rt::dw::DataWindow& grid() { return *grid_; }

  // One export from the call to the .docx written; its path.
  fs::path Export() {
    std::vector<rt::Any> args = {rt::Any(grid_)};
    exporter_->Call("uf_datawindow_to_word", args);
    const auto& saved = rt::ole::word::WordOutput::Get().saved();
    // An empty path tells the caller that nothing has been saved; otherwise the last entry of the
    // list is the export just made.
    return saved.empty() ? fs::path() : saved.back();
  }
  // The export's document: pages and shapes.
  std::pair<int, size_t> Counts() const {
    // Reads the Word object that the export left running, so this must come after Export() and
    // before AutomationServers is reset; with no such object or no active document it answers
    // zeros.
    const auto running = rt::ole::AutomationServers::Get().Running("word.application");
    auto* app = running.empty() ? nullptr : dynamic_cast<rt::ole::word::ApplicationObject*>(running.back());
    if (!app || !app->active()) return {0, 0};
    return {app->active()->Pages(), app->active()->model().shapes.size()};
  }

 private:
  static void Exec(const std::string& sql) { rt::db::Execute(rt::db::sqlca(), sql); }

  fs::path folder_;
  std::string error_;
  rt::Ref<rt::ui::Window> window_;
  rt::Ref<rt::dw::DataWindow> grid_;
  rt::Ref<rt::PowerObject> exporter_;
};

// Built on the first call and kept until the process exits. Both benchmarks therefore work on the
// same grid and rows, and since they call this ahead of their loops, filling the database is not
// timed.
Setup& Shared() {
  static Setup setup;
  return setup;
}

// Mean seconds per export, left by the first benchmark for the second. It stays 0 when the export
// did not run, and the ratio is then not reported.
double g_export_seconds = 0;

void BM_WordExportOf20Pages(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  std::error_code ec;
  double total = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    // A stopwatch of its own beside the library's, because the mean has to be handed to the other
    // benchmark; it covers Export() alone, as the cleanup below runs with the timing paused.
    const auto start = std::chrono::steady_clock::now();
    const fs::path file = s.Export();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    state.PauseTiming();
    if (file.empty() || !fs::exists(file)) state.SkipWithError("no document was written");
    // A fresh Word for the next export: documents pile up otherwise.
    rt::ole::AutomationServers::Get().Reset();
    fs::remove(file, ec);
    state.ResumeTiming();
  }
  g_export_seconds = runs ? total / static_cast<double>(runs) : 0;
  // One more untimed export: the loop resets the servers after every pass, so no document is left
  // for Counts() to read.
  s.Export();
  const auto [pages, shapes] = s.Counts();
  rt::ole::AutomationServers::Get().Reset();
  state.counters["pages"] = pages;
  state.counters["shapes"] = static_cast<double>(shapes);
  state.counters["rows"] = static_cast<double>(s.grid().RowCount().value());
}
BENCHMARK(BM_WordExportOf20Pages)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

bool Installed(const char* program) {
  // The shell's exit status is 0 only when the command is found on PATH; its output is discarded.
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

void BM_LibreOfficeHtmlTableToDocx(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.error().empty() || !Installed("soffice")) {
    state.SkipWithError("soffice is not installed");
    return;
  }
  // The same file that SaveAs writes below as C:\grid.html, seen through the drive mapping made in
  // Setup.
  const fs::path html = s.folder() / "c" / "grid.html";
  if (s.grid().SaveAs(rt::String("C:\\grid.html"), rt::dw::SaveAsType::kHtmlTable, rt::Boolean(true)).value() != 1) {
    state.SkipWithError("SaveAs HTMLTable failed");
    return;
  }
  const std::string outdir = (s.folder() / "soffice").string();
  // soffice keeps its user profile under HOME by default, so a home in the temporary folder keeps
  // the run away from the user's own settings.
  const std::string home = "HOME=" + (s.folder() / "soffice-home").string();
  double total = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const char* argv[] = {"soffice",  "--headless",   "--convert-to", "docx:MS Word 2007 XML",
                          "--outdir", outdir.c_str(), html.c_str(),   nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
      // Drops the inherited HOME, matching only at the start of an entry, so that the one added
      // below is the only one. The vector holds bare pointers into environ and home, both of which
      // outlive the spawn.
      if (std::string(*e).rfind("HOME=", 0) != 0) env.push_back(*e);
    }
    env.push_back(const_cast<char*>(home.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Stays -1 when the spawn itself fails, so the check after the loop body's timing reports that
    // case like a non-zero exit.
    int status = -1;
    if (posix_spawnp(&pid, "soffice", &actions, nullptr, const_cast<char* const*>(argv), env.data()) == 0) {
      waitpid(pid, &status, 0);
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || !fs::exists(s.folder() / "soffice" / "grid.docx")) state.SkipWithError("soffice failed");
  }
  const double seconds = runs ? total / static_cast<double>(runs) : 0;
  state.counters["rows"] = static_cast<double>(s.grid().RowCount().value());
  // For example, a mean conversion of 6 s against a mean export of 0.05 s gives 120.
  if (g_export_seconds > 0) state.counters["times_the_export"] = seconds / g_export_seconds;
}
// Real time matters here because the work is done in a child process, which the benchmark's own
// CPU time does not show. The count is fixed at three as each pass starts a whole office program.
BENCHMARK(BM_LibreOfficeHtmlTableToDocx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
