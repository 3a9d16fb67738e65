// A tree view filled by InsertItemSort: 8,000 siblings (RT_BENCH_TREE_ITEMS)
// with Chinese labels in a shuffled order, whose comparisons each convert
// both labels to code page 936.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ui/tree_view.h"

namespace {

int Items() {
  const char* env = std::getenv("RT_BENCH_TREE_ITEMS");
  return env ? std::atoi(env) : 8000;
}

void BM_TreeViewInsertItemSort(benchmark::State& state) {
  std::vector<std::string> labels;
  for (int i = 0; i < Items(); ++i) labels.push_back("车辆 " + std::to_string(i));
  std::shuffle(labels.begin(), labels.end(), std::mt19937(7));
  for (auto _ : state) {
    rt::ui::TreeView tv;
    for (const std::string& label : labels) tv.InsertItemSort(rt::Long(0), rt::String(label), rt::Integer(0));
    benchmark::DoNotOptimize(tv.ItemCount());
  }
  state.counters["items"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_TreeViewInsertItemSort)->Unit(benchmark::kMillisecond);

}  // namespace
