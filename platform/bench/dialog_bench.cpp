// The grid dialogs as the user drives them, through gridkit loaded by name
// and the scripted user: Replace All against Count All over one text
// column whose every row matches (RT_BENCH_DIALOG_ROWS, default 100,000),
// a pair that shows Replace All as linear as the count; and the dialogs
// that list a grid's columns opened on a grid of RT_BENCH_DIALOG_COLUMNS
// columns (default 10,000) with a header and a computed field per ten,
// and a layout scheme of as many columns read and saved.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

long Setting(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtol(v, nullptr, 10) : fallback;
}

// gridkit and toolbar loaded once; a fresh host window per run.
class Desk {
 public:
  Desk() {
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
  // Opens `dialog` on the grid and lets `user` play its script.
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

// `count`: Count All (查找统计) instead of Replace All.
void FindAll(benchmark::State& state, bool count) {
  const long n = Setting("RT_BENCH_DIALOG_ROWS", 100000);
  std::string rows;
  for (long r = 0; r < n; ++r) rows += "apple\n";
  for (auto _ : state) {
    state.PauseTiming();
    rt::dw::DataWindow& grid = TheDesk().Grid(kNames, rows);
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

void BM_CountAll(benchmark::State& state) { FindAll(state, true); }
void BM_ReplaceAll(benchmark::State& state) { FindAll(state, false); }

BENCHMARK(BM_CountAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(3);

// Columns c1 .. cN with headers, and a computed field with a header after
// every tenth column.
std::string WideSource(long columns) {
  std::string table = "table(", objects;
  for (long i = 1; i <= columns; ++i) {
    const std::string c = "c" + std::to_string(i), x = std::to_string(i * 10);
    table += "column=(type=char(10) name=" + c + " dbname=\"" + c + "\" ) ";
    objects += "text(band=header text=\"列" + std::to_string(i) + "\" x=\"" + x + "\" y=\"4\" height=\"64\" " +
               "width=\"100\" name=" + c + "_t )\n";
    objects += "column(band=detail id=" + std::to_string(i) + " x=\"" + x + "\" y=\"4\" height=\"64\" " +
               "width=\"100\" name=" + c + " tabsequence=" + std::to_string(i) + " )\n";
    if (i % 10 != 0) continue;
    objects += "compute(band=detail expression=\"len(" + c + ")\" x=\"" + x + "\" y=\"4\" height=\"64\" " +
               "width=\"100\" name=k" + std::to_string(i) + " )\n";
    objects += "text(band=header text=\"计" + std::to_string(i) + "\" x=\"" + x + "\" y=\"4\" height=\"64\" " +
               "width=\"100\" name=k" + std::to_string(i) + "_t )\n";
  }
  return "release 9;\ndatawindow(units=0 )\nheader(height=72 )\ndetail(height=80 )\n" + table + ")\n" + objects;
}

std::string WideRows(long columns) {
  std::string row;
  for (long i = 1; i <= columns; ++i) row += (i > 1 ? "\t" : "") + std::string("v");
  return row + "\n" + row + "\n";
}

// Opening `dialog` on the wide grid; `script` what the user does there.
void OpenWide(benchmark::State& state, const char* dialog, void (*script)(rt::ui::WindowScript&)) {
  const long n = Setting("RT_BENCH_DIALOG_COLUMNS", 10000);
  const std::string source = WideSource(n), rows = WideRows(n);
  for (auto _ : state) {
    state.PauseTiming();
    rt::dw::DataWindow& grid = TheDesk().Grid(source, rows);
    rt::ui::ScriptedUser user;
    script(user.When(dialog));
    state.ResumeTiming();
    Desk::Open(grid, dialog);
  }
  state.counters["columns"] = static_cast<double>(n);
}

void Close(rt::ui::WindowScript& s) { s.CloseBox(); }

void BM_OpenSortDialog(benchmark::State& state) { OpenWide(state, "w_set_dwsort", Close); }
void BM_OpenColumnDialog(benchmark::State& state) { OpenWide(state, "w_set_dwcolumn", Close); }
void BM_OpenFindDialog(benchmark::State& state) { OpenWide(state, "w_dw_find", Close); }
void BM_OpenStatisticsDialog(benchmark::State& state) { OpenWide(state, "w_dw_statistic", Close); }
void BM_OpenSavedFilterDialog(benchmark::State& state) { OpenWide(state, "w_set_dwfilter", Close); }

// 读取 twice (append, then refresh by name) and 保存, in a database of its own.
void BM_LayoutSchemeReadAndSave(benchmark::State& state) {
  rt::db::Transaction& sqlca = rt::db::sqlca();
  sqlca.DBMS = "SQLite";
  sqlca.Database = "";
  if (!sqlca.IsConnected()) sqlca.Connect();
  rt::db::Execute(sqlca,
                  "create table if not exists dwset (id integer primary key autoincrement, xh varchar(10), "
                  "czy varchar(10), dwname varchar(50), colname varchar(50), coltext varchar(50), "
                  "colwidth varchar(10), colvisible varchar(1))",
                  {});
  rt::Runtime::Get().SetGlobal("gs_userid", rt::Any(rt::String("u01")));
  OpenWide(state, "w_dw_set", [](rt::ui::WindowScript& s) {
    s.Click("cb_1").Click("cb_1").Click("cb_2").Click("cb_4");
  });
  rt::db::Execute(sqlca, "delete from dwset", {});
  sqlca.Commit();
}

BENCHMARK(BM_OpenSortDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenColumnDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenFindDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenStatisticsDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenSavedFilterDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LayoutSchemeReadAndSave)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
