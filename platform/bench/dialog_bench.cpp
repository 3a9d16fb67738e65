// The grid dialogs as the user drives them, through gridkit loaded by name
// and the scripted user. Pairs (bench/pair_ratios.py prints their ratios):
// FindAll_Replace against FindAll_Count, Replace All and Count All over one
// text column whose every row matches (RT_BENCH_DIALOG_ROWS, default
// 100,000), which shows Replace All growing as the count does, and the same
// pair on the grid grouped by that column (GroupedFindAll); and for each
// dialog that lists a grid's columns, and a layout scheme read and saved,
// <Name>_Full on RT_BENCH_DIALOG_COLUMNS columns (default 10,000, a
// computed field with a header after every tenth) against <Name>_Tenth;
// SortedSortDialog opens the sort dialog on the grid sorted by every column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "bench_grid.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "ui/window.h"

namespace {

// A shown window that holds the grid, as the application's windows do.
class w_bench_host : public rt::ui::Window {
  RT_DECLARE_CLASS(w_bench_host)

 public:
  rt::dw::DataWindow& dw_1 = AddControl<rt::dw::DataWindow>("dw_1");
};
RT_DEFINE_CLASS(w_bench_host, "window") {}

}  // namespace

// The program's own classes (the host window), registered by Desk.
RT_MODULE_CLASSES()

namespace {

long Setting(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtol(v, nullptr, 10) : fallback;
}

// gridkit and toolbar loaded once; a fresh host window per run.
class Desk {
 public:
  Desk() {
    if (rt::Runtime::Get().Register(rt::LocalClasses(), "bench") != 1) std::abort();
    for (const char* lib : {"toolbar", "gridkit"}) {
      if (rt::Runtime::Get().LoadLibrary(lib) != 1) std::abort();
    }
  }
  // The host's grid on object `source` (named d_bench), holding `rows`.
  rt::dw::DataWindow& Grid(const std::string& source, const std::string& rows) {
    if (!host_.IsValid()) rt::ui::Open(host_);
    rt::dw::DataWindow& grid = host_->dw_1;
    rt::Runtime::Get().DefineObject("d_bench", source);
    grid.SetDataObject("d_bench");
    grid.engine().ImportString(rows);
    return grid;
  }
  // Opens `dialog` on the grid; the current user plays its script.
  static void Open(rt::dw::DataWindow& grid, const char* dialog) {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, rt::Any(rt::RefOf<rt::PowerObject>(grid)), dialog);
    rt::ui::RunEventLoop();
  }

 private:
  rt::Ref<w_bench_host> host_;
};

Desk& TheDesk() {
  static Desk desk;
  return desk;
}

const char* kNames = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="name" ) )
text(band=header text="姓名" x="9" y="8" height="64" width="200" name=name_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name tabsequence=10 )
)src";

// The same grid grouped by the column, so that every replacement moves
// the group breaks.
const std::string kGroupedNames = std::string(kNames) + "group(level=1 header.height=40 trailer.height=0 by=(\"name\" ) )\n";

// `count`: Count All (查找统计) instead of Replace All.
void FindAll(benchmark::State& state, const std::string& source, bool count) {
  const long n = Setting("RT_BENCH_DIALOG_ROWS", 100000);
  std::string rows;
  for (long r = 0; r < n; ++r) rows += "apple\n";
  for (auto _ : state) {
    state.PauseTiming();
    rt::dw::DataWindow& grid = TheDesk().Grid(source, rows);
    rt::ui::ScriptedUser user;
    user.When("w_dw_replace")
        .Type("sle_value", "apple")
        .Type("sle_replace", "pear")
        .Click(count ? "cb_1" : "cb_replaceall")
        .CloseBox();
    state.ResumeTiming();
    Desk::Open(grid, "w_dw_replace");
    if (user.message_boxes().size() != 1) state.SkipWithError("no summary");
  }
  state.counters["rows"] = static_cast<double>(n);
}

void FindAll_Replace(benchmark::State& state) { FindAll(state, kNames, false); }
void FindAll_Count(benchmark::State& state) { FindAll(state, kNames, true); }
void GroupedFindAll_Replace(benchmark::State& state) { FindAll(state, kGroupedNames, false); }
void GroupedFindAll_Count(benchmark::State& state) { FindAll(state, kGroupedNames, true); }

// The engine benchmarks' wide grid, and a computed field with a header
// after every tenth column.
std::string WideSource(long columns) {
  std::string source = rt_bench::WideSource(static_cast<int>(columns));
  for (long k = 10; k <= columns; k += 10) {
    const std::string name = "k" + std::to_string(k), x = std::to_string(k * 110);
    source += "compute(band=detail name=" + name + " expression=\"c" + std::to_string(k) + " * 2\" x=" + x +
              " y=0 width=100 height=60 )\n";
    source += "text(band=header name=" + name + "_t text=\"计" + std::to_string(k) + "\" x=" + x +
              " y=0 width=100 height=60 )\n";
  }
  return source;
}

std::string WideRows(long columns) {
  std::string row;
  for (long i = 1; i <= columns; ++i) row += (i > 1 ? "\t" : "") + std::to_string(i);
  return row + "\n" + row + "\n";
}

// "cN A, cN-1 D, ..." over every column, the last listed first.
std::string SortByEveryColumn(long columns) {
  std::string sort;
  for (long i = columns; i >= 1; --i) sort += (i < columns ? ", c" : "c") + std::to_string(i) + (i % 2 ? " A" : " D");
  return sort;
}

// Opening `dialog` on a grid of `columns` columns (sorted by each of them
// with `sorted`); `script` what the user does there.
void OpenWide(benchmark::State& state, const char* dialog, void (*script)(rt::ui::WindowScript&), long columns,
              bool sorted) {
  const std::string source = WideSource(columns), rows = WideRows(columns);
  const std::string sort = sorted ? SortByEveryColumn(columns) : "";
  for (auto _ : state) {
    state.PauseTiming();
    rt::dw::DataWindow& grid = TheDesk().Grid(source, rows);
    grid.SetSort(rt::String(sort));
    rt::ui::ScriptedUser user;
    script(user.When(dialog));
    state.ResumeTiming();
    Desk::Open(grid, dialog);
  }
  state.counters["columns"] = static_cast<double>(columns);
}

void Close(rt::ui::WindowScript& s) { s.CloseBox(); }

// 读取 twice (append, then refresh by name) and 保存, then 取消.
void ReadAndSave(rt::ui::WindowScript& s) { s.Click("cb_1").Click("cb_1").Click("cb_2").Click("cb_4"); }

// The layout scheme's table, empty, in a database of the run's own.
void FreshSchemes() {
  rt::db::Transaction& sqlca = rt::db::sqlca();
  if (!sqlca.IsConnected()) {
    sqlca.DBMS = "SQLite";
    sqlca.Database = "";
    sqlca.Connect();
    rt::db::Execute(sqlca,
                    "create table dwset (id integer primary key autoincrement, xh varchar(10), czy varchar(10), "
                    "dwname varchar(50), colname varchar(50), coltext varchar(50), colwidth varchar(10), "
                    "colvisible varchar(1))",
                    {});
    rt::Runtime::Get().SetGlobal("gs_userid", rt::Any(rt::String("u01")));
  }
  rt::db::Execute(sqlca, "delete from dwset", {});
  sqlca.Commit();
}

// Each dialog at the full width (RT_BENCH_DIALOG_COLUMNS, default 10,000)
// and at a tenth of it: a pair whose ratio near 10 shows the work growing
// with the columns, not with their square.
void RegisterWide(const std::string& name, const char* dialog, void (*script)(rt::ui::WindowScript&),
                  bool sorted = false) {
  const long full = Setting("RT_BENCH_DIALOG_COLUMNS", 10000);
  for (const auto& [side, columns, runs] : {std::tuple{"_Full", full, 1}, std::tuple{"_Tenth", full / 10, 3}}) {
    benchmark::RegisterBenchmark((name + side).c_str(),
                                 [=, columns = columns](benchmark::State& state) {
                                   FreshSchemes();
                                   OpenWide(state, dialog, script, columns, sorted);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs)
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  }
}

const bool registered = [] {
  rt_bench::Register("FindAll_Replace", FindAll_Replace, 3, true);
  rt_bench::Register("FindAll_Count", FindAll_Count, 3, true);
  rt_bench::Register("GroupedFindAll_Replace", GroupedFindAll_Replace, 3, true);
  rt_bench::Register("GroupedFindAll_Count", GroupedFindAll_Count, 3, true);
  RegisterWide("SortDialog", "w_set_dwsort", Close);
  RegisterWide("SortedSortDialog", "w_set_dwsort", Close, true);
  RegisterWide("ColumnDialog", "w_set_dwcolumn", Close);
  RegisterWide("FindDialog", "w_dw_find", Close);
  RegisterWide("StatisticsDialog", "w_dw_statistic", Close);
  RegisterWide("SavedFilterDialog", "w_set_dwfilter", Close);
  RegisterWide("LayoutScheme", "w_dw_set", ReadAndSave);
  return true;
}();

}  // namespace
