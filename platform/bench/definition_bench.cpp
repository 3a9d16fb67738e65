// The definition at scale, each against itself at a smaller size (linear
// growth is the size ratio): a grid defined from a source of many column
// objects, many create statements in one Modify, and one Describe of a
// property of every object.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_grid.h"
#include "dw/engine.h"

namespace {

using rt::dw::Engine;

// The source text is built once outside the loop, so the time covers making an Engine and its
// Create. At linear cost the 8,000-column run takes about 8 times the 1,000-column one.
void DefineColumns(benchmark::State& state, int columns) {
  const std::string source = rt_bench::WideSource(columns);
  for (auto _ : state) {
    auto e = std::make_unique<Engine>();
    if (e->Create(source) != 1) {
      state.SkipWithError("bad source");
      return;
    }
    state.PauseTiming();
    // Frees the grid while the clock is stopped. Left to the end of the scope, tearing down
    // thousands of column objects would count as defining them.
    e.reset();
    state.ResumeTiming();
  }
}
void DefineColumns_8000(benchmark::State& state) { DefineColumns(state, 8000); }
void DefineColumns_1000(benchmark::State& state) { DefineColumns(state, 1000); }

// Builds one string of `objects` create statements, named o1, o2 and so on. DescribeObjects asks
// for the same names, so the two must change together.
std::string Creates(int objects) {
  std::string text;
  for (int k = 1; k <= objects; ++k) {
    text += "create text(band=header name=o" + std::to_string(k) + " text=\"Label " + std::to_string(k) + "\" x=" +
            std::to_string(k) + " y=0 width=100 height=60 ) ";
  }
  return text;
}

void ModifyCreate(benchmark::State& state, int objects) {
  const std::string text = Creates(objects);
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration needs a new grid, since the last Modify already put o1 and the rest into the
    // old one.
    auto e = std::make_unique<Engine>();
    if (e->Create(rt_bench::GridSource(false)) != 1) std::abort();
    state.ResumeTiming();
    // Modify answers with an empty text on success; anything else is taken as its error message.
    if (!e->Modify(text).empty()) {
      state.SkipWithError("Modify failed");
      return;
    }
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
}
void ModifyCreate_5000(benchmark::State& state) { ModifyCreate(state, 5000); }
void ModifyCreate_1000(benchmark::State& state) { ModifyCreate(state, 1000); }

void DescribeObjects(benchmark::State& state, int objects) {
  // The engine and its objects are set up once and serve all iterations; the loop times Describe
  // alone, one call for all the properties.
  Engine e;
  if (e.Create(rt_bench::GridSource(false)) != 1 || !e.Modify(Creates(objects)).empty()) std::abort();
  std::string requests;
  for (int k = 1; k <= objects; ++k) requests += "o" + std::to_string(k) + ".x ";
  size_t bytes = 0;
  for (auto _ : state) bytes = e.Describe(requests).size();
  state.counters["answer_bytes"] = static_cast<double>(bytes);
}
void DescribeObjects_5000(benchmark::State& state) { DescribeObjects(state, 5000); }
void DescribeObjects_1000(benchmark::State& state) { DescribeObjects(state, 1000); }

// Initializing this constant registers the benchmarks before main starts. The last argument is a
// fixed iteration count, smaller for the larger size of each pair.
const bool registered = [] {
  rt_bench::Register("DefineColumns_8000", DefineColumns_8000, 1);
  rt_bench::Register("DefineColumns_1000", DefineColumns_1000, 3);
  rt_bench::Register("ModifyCreate_5000", ModifyCreate_5000, 3);
  rt_bench::Register("ModifyCreate_1000", ModifyCreate_1000, 5);
  rt_bench::Register("DescribeObjects_5000", DescribeObjects_5000, 3);
  rt_bench::Register("DescribeObjects_1000", DescribeObjects_1000, 5);
  return true;
}();

}  // namespace
