/*
 * Reduces an argument's values over a range of rows to one value, or to one running total per row
 * for cumulativesum. Eval gets the range from the context, clips it to the existing rows and asks
 * Results, which returns a kept vector or has Compute read the rows. Compute adds up plain sums,
 * averages and counts as it reads, and gathers the values for Reduce otherwise. A failure noted in
 * env ends the work, and nothing is kept for that range.
 */
#include "dw/expr/expr_aggregate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "dw/expr/expr_arithmetic.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

// The one order used for sorting, distinct, min, max and mode, so that they agree on which values
// are equal.
bool Less(const Any& a, const Any& b) { return CompareValues(a, b) < 0; }

class AggregateNode final : public Node {
 public:
  AggregateNode(const AggregateSpec& spec, NodePtr argument) : spec_(spec), argument_(std::move(argument)) {
    Above(*argument_);
  }

  Any Eval(const Env& env, int64_t row) const override {
    auto [first, last] = env.ctx.ScopeRows(spec_.scope, spec_.level, row);
    first = std::max<int64_t>(first, 1);
    last = std::min(last, env.ctx.RowCount());
    const std::vector<Any>* results = Results(env, first, last);
    if (!results) return Any();
    // Every other kind stores exactly one value, even for an empty range, so front() is there.
    if (spec_.kind != AggregateKind::kCumulativeSum) return results->front();
    // cumulativesum stores one entry per row, so a row outside the range has none; this also
    // covers an empty range. For a range that starts at row 3, row 5 reads index 2.
    if (row < first || row > last) return Any();
    return (*results)[static_cast<size_t>(row - first)];
  }

 private:
  // The result for rows [first, last] (for cumulativesum one per row);
  // nullptr when evaluating the argument failed.
  const std::vector<Any>* Results(const Env& env, int64_t first, int64_t last) const {
    const uint64_t generation = env.ctx.Generation();
    const int64_t rows = env.ctx.RowCount();
    // Kept results hold for one context, one generation and one row count. Generation 0 clears
    // them on each call, so nothing is reused then. `last` points into the map and has to be reset
    // along with it.
    if (generation == 0 || cache_.context != &env.ctx || cache_.generation != generation || cache_.rows != rows) {
      cache_.results.clear();
      cache_.last = nullptr;
      cache_.context = &env.ctx;
      cache_.generation = generation;
      cache_.rows = rows;
    }
    const auto key = std::make_pair(first, last);
    // Spares the map lookup when neighbouring rows ask for the same range.
    if (cache_.last && cache_.last_key == key) return cache_.last;
    auto it = cache_.results.find(key);
    if (it == cache_.results.end()) {
      std::vector<Any> result;
      if (!Compute(env, first, last, &result)) return nullptr;
      it = cache_.results.emplace(key, std::move(result)).first;
    }
    cache_.last_key = key;
    // The entries of a std::map stay in place when others are added, so this pointer holds until
    // the map is cleared.
    cache_.last = &it->second;
    return cache_.last;
  }

  // Fills `out` with one value, or with one per row for cumulativesum. Returns false once
  // evaluating or adding has failed, and `out` must then be ignored.
  bool Compute(const Env& env, int64_t first, int64_t last, std::vector<Any>* out) const {
    std::vector<Any> values;
    if (spec_.kind == AggregateKind::kCumulativeSum) {
      // Starts at 0, so nulls at the top of a range give 0 and later ones repeat the total so far:
      // 5, null, 2 gives 5, 5, 7.
      Any sum = Long(0);
      for (int64_t r = first; r <= last; ++r) {
        const Any v = argument_->Eval(env, r);
        if (!v.IsNull()) sum = AddNumbers(env, sum, v);
        if (env.failed()) return false;
        out->push_back(sum);
      }
      return true;
    }
    // These three need no list of values and so take no memory per row. With distinct they do need
    // one, as repeats must be found first.
    const bool streams = !spec_.distinct && (spec_.kind == AggregateKind::kSum || spec_.kind == AggregateKind::kAvg ||
                                              spec_.kind == AggregateKind::kCount);
    Any sum = Long(0);
    int64_t count = 0;
    for (int64_t r = first; r <= last; ++r) {
      Any v = argument_->Eval(env, r);
      if (env.failed()) return false;
      if (v.IsNull()) continue;
      if (!streams) {
        values.push_back(std::move(v));
        continue;
      }
      ++count;
      // Count skips the addition because its argument may be text, which AddNumbers refuses.
      if (spec_.kind != AggregateKind::kCount) sum = AddNumbers(env, sum, v);
      if (env.failed()) return false;
    }
    if (streams) {
      // The sum has left the range of a double, though the mean may still fit. The values were not
      // kept, so the rows are read a second time.
      if (spec_.kind == AggregateKind::kAvg && count > 0 && Overflowed(sum)) {
        std::vector<Any> again;
        for (int64_t r = first; r <= last && !env.failed(); ++r) {
          Any v = argument_->Eval(env, r);
          if (!v.IsNull()) again.push_back(std::move(v));
        }
        out->push_back(ScaledMean(again));
        return !env.failed();
      }
      // An average of no values is null; dividing by a count of 0 would make the whole expression
      // fail.
      out->push_back(spec_.kind == AggregateKind::kSum     ? sum
                     : spec_.kind == AggregateKind::kCount ? WholeValue(count)
                     : count == 0                          ? Any()
                                                           : Arithmetic(env, ArithOp::kDiv, sum, WholeValue(count)));
      return !env.failed();
    }
    // Distinct values in row order would need a set; first and last ignore it.
    if (spec_.distinct && spec_.kind != AggregateKind::kFirst && spec_.kind != AggregateKind::kLast) {
      // std::unique drops only equal neighbours, hence the sort: 3, 1, 3 becomes 1, 3. Being
      // stable, it keeps the value from the earliest row among equals.
      std::stable_sort(values.begin(), values.end(), Less);
      values.erase(std::unique(values.begin(), values.end(), [](const Any& a, const Any& b) { return CompareValues(a, b) == 0; }),
                   values.end());
    }
    out->push_back(Reduce(env, values));
    return !env.failed();
  }

  // Gets the non-null values, already made distinct if asked. Count and sum come first because
  // they have a result for an empty list, while the other kinds give null. Those two, and avg,
  // arrive here only with distinct; otherwise Compute has finished them.
  Any Reduce(const Env& env, std::vector<Any>& values) const {
    const auto count = static_cast<int64_t>(values.size());
    switch (spec_.kind) {
      case AggregateKind::kCount: return WholeValue(count);
      case AggregateKind::kSum: return Sum(env, values);
      default: break;
    }
    if (values.empty()) return Any();
    switch (spec_.kind) {
      case AggregateKind::kAvg: return Average(env, values);
      case AggregateKind::kMin: return *std::min_element(values.begin(), values.end(), Less);
      case AggregateKind::kMax: return *std::max_element(values.begin(), values.end(), Less);
      case AggregateKind::kFirst: return values.front();
      case AggregateKind::kLast: return values.back();
      case AggregateKind::kMedian: return Median(env, values);
      case AggregateKind::kMode: return Mode(values);
      default: return Any();
    }
  }

  static Any Sum(const Env& env, const std::vector<Any>& values) {
    Any sum = Long(0);
    for (const Any& v : values) {
      sum = AddNumbers(env, sum, v);
      // The partial sum returned after a failure is not used, since Compute reports the failure.
      if (env.failed()) break;
    }
    return sum;
  }

  // A double sum that left the finite range (decimals that overflow go on
  // as doubles).
  static bool Overflowed(const Any& sum) {
    return sum.type() == Type::kDouble && !sum.IsNull() && !std::isfinite(sum.as<Double>().value());
  }

  static Any Average(const Env& env, const std::vector<Any>& values) {
    const Any sum = Sum(env, values);
    if (Overflowed(sum)) return ScaledMean(values);
    return Arithmetic(env, ArithOp::kDiv, sum, WholeValue(static_cast<int64_t>(values.size())));
  }

  // The mean of numbers whose double sum overflows: the sum is taken over
  // the values scaled down by a power of two no smaller than their count,
  // which cannot overflow and rounds as the plain sum would.
  static Any ScaledMean(const std::vector<Any>& values) {
    if (values.empty()) return Any();
    // Three values give ilogb(3) + 1 = 2, so each is divided by 4 before adding and the mean is
    // multiplied by 4 afterwards.
    const int shift = std::ilogb(static_cast<double>(values.size())) + 1;
    double sum = 0;
    for (const Any& v : values) sum += std::ldexp(FloatOf(v), -shift);
    return Double(std::ldexp(sum / static_cast<double>(values.size()), shift));
  }

  static Any Median(const Env& env, std::vector<Any>& values) {
    if (!std::all_of(values.begin(), values.end(), [](const Any& v) { return IsNumeric(v.type()); }))
      return env.Fail("median needs numbers");
    std::sort(values.begin(), values.end(), Less);
    // Four values give mid = 2, so indexes 1 and 2 are averaged; three give mid = 1, the middle
    // one.
    const size_t mid = values.size() / 2;
    if (values.size() % 2 == 1) return values[mid];
    const Any &low = values[mid - 1], &high = values[mid];
    // Two doubles meet halfway without their sum, which may overflow.
    if (low.type() == Type::kDouble && high.type() == Type::kDouble)
      return Double(std::midpoint(low.as<Double>().value(), high.as<Double>().value()));
    // Other pairs go through Arithmetic, where whole numbers divide as decimals: 3 and 4 give 3.5.
    return Arithmetic(env, ArithOp::kDiv, AddNumbers(env, low, high), Long(2));
  }

  static Any Mode(std::vector<Any>& values) {
    std::stable_sort(values.begin(), values.end(), Less);
    size_t best = 0, best_run = 0;
    // Each pass measures one run of equal values. Only a longer run replaces the best, so the
    // smallest value wins a tie: 1, 2, 2, 3, 3 gives 2.
    for (size_t i = 0; i < values.size();) {
      size_t j = i + 1;
      while (j < values.size() && CompareValues(values[i], values[j]) == 0) ++j;
      if (j - i > best_run) {
        best = i;
        best_run = j - i;
      }
      i = j;
    }
    return values[best];
  }

  // Holds many ranges at once, so a report with several groups computes each group once and not
  // again for every row.
  struct Cache {
    const ExpressionContext* context = nullptr;
    uint64_t generation = 0;
    int64_t rows = -1;
    std::map<std::pair<int64_t, int64_t>, std::vector<Any>> results;
    // The range asked for last: rows of one group come one after another.
    std::pair<int64_t, int64_t> last_key;
    const std::vector<Any>* last = nullptr;
  };

  AggregateSpec spec_;
  NodePtr argument_;
  // Mutable because Eval is const yet fills it. Evaluating thus changes the node, and one node
  // must not be evaluated by two threads at the same time.
  mutable Cache cache_;
};

}  // namespace

// Compares exactly, so the caller has to lower the case first: "Sum" finds nothing.
std::optional<AggregateKind> FindAggregate(std::string_view name) {
  struct Entry {
    std::string_view name;
    AggregateKind kind;
  };
  static constexpr Entry kAggregates[] = {
      {"sum", AggregateKind::kSum},       {"avg", AggregateKind::kAvg},
      {"count", AggregateKind::kCount},   {"min", AggregateKind::kMin},
      {"max", AggregateKind::kMax},       {"median", AggregateKind::kMedian},
      {"mode", AggregateKind::kMode},     {"first", AggregateKind::kFirst},
      {"last", AggregateKind::kLast},     {"cumulativesum", AggregateKind::kCumulativeSum},
  };
  for (const Entry& e : kAggregates)
    if (e.name == name) return e.kind;
  return std::nullopt;
}

// `argument` must not be null, as the node's constructor dereferences it.
NodePtr MakeAggregate(const AggregateSpec& spec, NodePtr argument) {
  return std::make_unique<AggregateNode>(spec, std::move(argument));
}

}  // namespace rt::dw::expr
