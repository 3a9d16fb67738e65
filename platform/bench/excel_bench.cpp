// The application's Excel export: uf_save_dw_as_excel writing a million
// rows of ten columns (texts with some Chinese, whole numbers, decimals,
// dates) as .xlsx, against libxlsxwriter writing the same cells from plain
// vectors in the same constant-memory mode; and the same function writing
// a full .xls sheet (65,535 rows under the headings). Wall clock; counters
// give the bytes written per second.
//
// Rows: RT_BENCH_EXCEL_ROWS (default 1,000,000).
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/car_rows.h"
#include "core/datetime.h"
#include "core/runtime.h"
#include "dw/datawindow.h"
#include "win32/path_map.h"

namespace {

using rt::dw::DataWindow;

constexpr int kColumns = 10;
constexpr size_t kXlsRows = 65535;
const char* const kHeadings[kColumns] = {"车型", "客户", "数量", "年份", "价格", "成本", "售出", "到期", "代码", "编号"};

// The rows' table with headings and the dates' display format.
constexpr const char* kObjects = R"src(text(band=header name=model_t text="车型" ) text(band=header name=name_t text="客户" )
text(band=header name=qty_t text="数量" ) text(band=header name=year_t text="年份" )
text(band=header name=price_t text="价格" ) text(band=header name=cost_t text="成本" )
text(band=header name=sold_t text="售出" ) text(band=header name=due_t text="到期" )
text(band=header name=code_t text="代码" ) text(band=header name=id_t text="编号" )
column(band=detail id=7 name=sold format="yyyy-mm-dd" )
column(band=detail id=8 name=due format="yyyy-mm-dd" )
)src";

// The same cells twice: in a grid, and as plain vectors (texts, numbers,
// and dates as Excel's serials).
struct Sheet {
  explicit Sheet(size_t rows) {
    std::string error;
    const std::string source = std::string("release 9;\n") + rt_bench::kCarTable + kObjects;
    if (grid.engine().Create(source, &error) != 1) std::abort();
    rt::dw::Engine& e = grid.engine();
    e.storage().Reserve(rows);
    rt_bench::CarRows cars;
    const int32_t excel_epoch = rt::Date(1899, 12, 30).Serial();
    for (size_t i = 0; i < rows; ++i) {
      const rt_bench::CarRow r = cars.Next();
      rt_bench::AppendCarRow(e, r);
      texts.push_back({r.model, r.name, r.code});
      numbers.push_back({static_cast<double>(r.qty), static_cast<double>(r.year), r.price / 100.0, r.cost / 100.0,
                         static_cast<double>(r.sold - excel_epoch), static_cast<double>(r.due - excel_epoch),
                         static_cast<double>(r.id)});
    }
    e.RowsArrived();
  }

  DataWindow grid;
  std::vector<std::array<std::string, 3>> texts;  // model, name, code
  std::vector<std::array<double, 7>> numbers;     // qty, year, price, cost, sold, due, id
};

struct Fixture {
  Fixture() : xlsx(rt_bench::RowsFromEnvironment("RT_BENCH_EXCEL_ROWS", 1000000)), xls(kXlsRows) {
    folder = std::filesystem::temp_directory_path() / ("rt_excel_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    rt::PathMap::Get().SetDriveRoot('C', folder);
    std::atexit([] { std::filesystem::remove_all(Data().folder); });
  }
  static Fixture& Data();

  Sheet xlsx;
  Sheet xls;
  std::filesystem::path folder;
};

// Made once and never destroyed: the grids must not outlive the runtime at exit.
Fixture& Fixture::Data() {
  static Fixture* f = new Fixture();
  return *f;
}

void SaveWorkbook(benchmark::State& state, DataWindow& grid, const char* name) {
  Fixture& f = Fixture::Data();
  size_t bytes = 0;
  for (auto _ : state) {
    const rt::Any rc = rt::Runtime::Get().CallGlobal(
        "uf_save_dw_as_excel", {rt::Any(rt::RefOf(grid)), rt::Any(rt::String(std::string("C:\\") + name))});
    if (rc.as<rt::Integer>().value() != 1) {
      state.SkipWithError("uf_save_dw_as_excel failed");
      return;
    }
    bytes += rt_bench::FileSize(f.folder / name);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["rows"] = static_cast<double>(grid.engine().RowCount());
}

void BM_UfSaveDwAsExcelXlsx(benchmark::State& state) {
  SaveWorkbook(state, Fixture::Data().xlsx.grid, "grid.xlsx");
}

void BM_UfSaveDwAsExcelXls(benchmark::State& state) { SaveWorkbook(state, Fixture::Data().xls.grid, "grid.xls"); }

// libxlsxwriter on its own: the same headings and cells, dates in the same
// number format, in constant-memory mode.
void BM_LibxlsxwriterFromVectors(benchmark::State& state) {
  Fixture& f = Fixture::Data();
  const Sheet& sheet = f.xlsx;
  const std::string file = (f.folder / "plain.xlsx").string();
  std::string folder = f.folder.string();
  size_t bytes = 0;
  for (auto _ : state) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy-mm-dd");
    for (int c = 0; c < kColumns; ++c) worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), kHeadings[c], nullptr);
    for (size_t r = 0; r < sheet.texts.size(); ++r) {
      const auto row = static_cast<lxw_row_t>(r + 1);
      const auto& t = sheet.texts[r];
      const auto& n = sheet.numbers[r];
      worksheet_write_string(ws, row, 0, t[0].c_str(), nullptr);
      worksheet_write_string(ws, row, 1, t[1].c_str(), nullptr);
      for (int k = 0; k < 4; ++k) worksheet_write_number(ws, row, static_cast<lxw_col_t>(2 + k), n[static_cast<size_t>(k)], nullptr);
      worksheet_write_number(ws, row, 6, n[4], date);
      worksheet_write_number(ws, row, 7, n[5], date);
      worksheet_write_string(ws, row, 8, t[2].c_str(), nullptr);
      worksheet_write_number(ws, row, 9, n[6], nullptr);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) {
      state.SkipWithError("libxlsxwriter failed");
      return;
    }
    bytes += rt_bench::FileSize(file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["rows"] = static_cast<double>(sheet.texts.size());
}

BENCHMARK(BM_UfSaveDwAsExcelXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibxlsxwriterFromVectors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UfSaveDwAsExcelXls)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
