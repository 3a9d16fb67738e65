// A PDF of a 200-page car list: six columns of Chinese and Latin text,
// formatted numbers and dates, and a check box, 41 rows a page. Counters
// give the pages and the document's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"

namespace {

using rt::dw::Engine;

// Generates a car list in memory and times only its conversion to a PDF. CarList defines the
// report and fills an engine with made-up rows. The benchmark then passes that one engine to
// PaintPages in each of three fixed iterations, with a new painter every time, and Finish hands
// over the document as a string. The row count is tied to the page layout: 8,200 rows at 41 a page
// make the 200 pages.
constexpr int kRows = 8200;  // 41 a page

std::unique_ptr<Engine> CarList() {
  auto e = std::make_unique<Engine>();
  // The paper, margins and band heights here decide how many rows fit on a page, so changing one
  // of them also changes the page count that kRows is chosen for.
  e->SetDefinition(R"src(release 9;
datawindow(units=1 print.paper.size=9 print.margin.top=40 print.margin.bottom=40 print.margin.left=40 print.margin.right=40 )
header(height=24 )
footer(height=20 )
detail(height=24 )
table(column=(type=char(17) name=vin ) column=(type=char(20) name=model ) column=(type=decimal(2) name=price )
 column=(type=date name=sold ) column=(type=char(20) name=buyer ) column=(type=char(1) name=paid ) )
text(band=header name=vin_t text="车架号 VIN" x="0" y="2" width="130" height="18" font.face="宋体" font.weight="700" )
text(band=header name=model_t text="车型 Model" x="140" y="2" width="120" height="18" font.face="宋体" font.weight="700" )
text(band=header name=price_t text="价格" x="270" y="2" width="90" height="18" font.face="宋体" alignment="1" )
text(band=header name=sold_t text="售出日期" x="370" y="2" width="90" height="18" font.face="宋体" )
text(band=header name=buyer_t text="客户 Buyer" x="470" y="2" width="120" height="18" font.face="宋体" )
line(band=header name=l x1="0" y1="22" x2="700" y2="22" pen.width="1" pen.color="0" )
column(band=detail id=1 name=vin x="0" y="3" width="130" height="18" font.face="Arial" )
column(band=detail id=2 name=model x="140" y="3" width="120" height="18" font.face="宋体" )
column(band=detail id=3 name=price x="270" y="3" width="90" height="18" format="#,##0.00" alignment="1" font.face="Arial" )
column(band=detail id=4 name=sold x="370" y="3" width="90" height="18" format="yyyy-mm-dd" font.face="Arial" )
column(band=detail id=5 name=buyer x="470" y="3" width="120" height="18" font.face="宋体" )
column(band=detail id=6 name=paid x="600" y="3" width="60" height="18" checkbox.text="已付" checkbox.on="Y" checkbox.off="N" font.face="宋体" )
compute(band=footer name=pg expression="'第 ' + string(page()) + ' 页'" x="0" y="2" width="200" height="16" font.face="宋体" )
)src");
  static const char* const kModels[] = {"帕萨特 1.8T", "Golf GTI", "桑塔纳 2000", "Jetta 捷达"};
  static const char* const kBuyers[] = {"张三", "Li Si", "王五 Wang", "赵六"};
  std::string rows;
  for (int r = 1; r <= kRows; ++r) {
    char line[160];
    // Fields follow the order of the table's columns, separated by tabs. Row 1 becomes
    // LSV00000000000001, Golf GTI, 90001.01, 2024-02-02, Li Si, Y. Days stop at 28 so that the
    // date exists in every month, and each third row is unpaid.
    std::snprintf(line, sizeof line, "LSV%014d\t%s\t%d.%02d\t2024-%02d-%02d\t%s\t%s\n", r, kModels[r % 4], 90000 + r,
                  r % 100, r % 12 + 1, r % 28 + 1, kBuyers[r % 4], r % 3 ? "Y" : "N");
    rows += line;
  }
  e->ImportString(rows);
  return e;
}

void BM_PdfOf200Pages(benchmark::State& state) {
  std::unique_ptr<Engine> e = CarList();
  size_t bytes = 0;
  int pages = 0;
  for (auto _ : state) {
    // Made anew in each round, so every document starts empty and its setup counts in the time.
    rt::dw::paint::PdfPainter painter;
    pages = rt::dw::paint::PaintPages(*e, painter);
    std::string pdf;
    painter.Finish(&pdf);
    bytes = pdf.size();
  }
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_PdfOf200Pages)->Unit(benchmark::kMillisecond)->Iterations(3);
