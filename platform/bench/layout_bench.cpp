// Paginating a grouped report of 100,000 rows (RT_BENCH_LAYOUT_ROWS): with
// fixed heights, and with one self-sizing text column measured by the
// font library. Each iteration changes one item, so the whole layout is
// computed again; counters give the pages and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "dw/engine.h"
#include "dw/layout/layout.h"

namespace {

using rt::dw::Engine;

int64_t Rows() {
  const char* env = std::getenv("RT_BENCH_LAYOUT_ROWS");
  return env ? std::atoll(env) : 100000;
}

std::unique_ptr<Engine> Report(bool autosize) {
  auto e = std::make_unique<Engine>();
  const std::string source = std::string(R"src(release 9;
datawindow(units=0 processing=0 print.margin.top=96 print.margin.bottom=96 )
header(height=80 )
summary(height=60 )
footer(height=60 )
detail(height=72 )
table(column=(type=long name=region dbname="region" ) column=(type=char(80) name=note dbname="note" )
 column=(type=long name=qty dbname="qty" ) )
group(level=1 header.height=64 trailer.height=64 by=("region" ) newpage=yes resetpagecount=yes )
column(band=detail id=1 name=region x=0 y=0 width=200 height=64 )
column(band=detail id=2 name=note x=220 y=0 width=600 height=64 font.face="Arial" font.height=-9 )src") +
                             (autosize ? "height.autosize=yes" : "") + R"src( )
column(band=detail id=3 name=qty x=840 y=0 width=200 height=64 )
compute(band=trailer.1 name=region_qty expression="sum(qty for group 1)" x=840 y=0 width=200 height=64 )
)src";
  if (e->SetDefinition(source) != 1) return nullptr;
  std::string rows;
  const int64_t n = Rows();
  for (int64_t r = 1; r <= n; ++r) {
    rows += std::to_string(r / 500) + "\tOrder " + std::to_string(r) + " shipped to the northern warehouse, " +
            std::to_string(r % 97) + " boxes on pallets\t" + std::to_string(r % 13) + "\n";
  }
  e->ImportString(rows);
  return e;
}

// `warm`: the layout is computed again after one item changed, with the
// measures of the first layout kept; else each iteration lays out a fresh
// report.
void Paginate(benchmark::State& state, bool autosize, bool warm) {
  std::unique_ptr<Engine> e;
  int64_t pages = 0, qty = 0;
  size_t texts = 0;
  for (auto _ : state) {
    if (!warm || !e) {
      state.PauseTiming();
      e = Report(autosize);
      if (warm && e) e->layout().pages();
      state.ResumeTiming();
    }
    if (!e) {
      state.SkipWithError("bad source");
      return;
    }
    if (warm) e->SetItem(1, "qty", rt::Any(rt::Long(++qty % 13)));
    pages = static_cast<int64_t>(e->layout().pages().count());
    texts = e->layout().heights().measured();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["distinct_texts"] = static_cast<double>(texts);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PaginateFixedHeights(benchmark::State& state) { Paginate(state, false, false); }
void BM_PaginateSelfSizingText(benchmark::State& state) { Paginate(state, true, false); }
void BM_RepaginateSelfSizingText(benchmark::State& state) { Paginate(state, true, true); }

BENCHMARK(BM_PaginateFixedHeights)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaginateSelfSizingText)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RepaginateSelfSizingText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
