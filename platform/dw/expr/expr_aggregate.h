// Aggregates: sum, avg, count, min, max, median, mode, first, last and
// cumulativesum over the rows of a scope (all rows, the group of a level,
// the page) that the evaluated row lies in. They skip nulls: count counts
// the non-null values, first and last are the first and last non-null
// ones; sum and count of no values are 0, the others null. `distinct`
// keeps one of each value first. Mode picks the smallest of equally
// frequent values; median of an even count is the mean of the middle two.
//
// Results are kept per scope range while the context's Generation() stays
// the same (see ExpressionContext), so evaluating an aggregate on every
// row reads each row's value once.
#pragma once

#include <optional>
#include <string_view>

#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

enum class AggregateKind : uint8_t { kSum, kAvg, kCount, kMin, kMax, kMedian, kMode, kFirst, kLast, kCumulativeSum };

struct AggregateSpec {
  AggregateKind kind = AggregateKind::kSum;
  AggregateScope scope = AggregateScope::kAll;
  int level = 0;  // the group level for kGroup
  bool distinct = false;
};

// The aggregate of a lower-case function name, or nullopt.
std::optional<AggregateKind> FindAggregate(std::string_view name);
NodePtr MakeAggregate(const AggregateSpec& spec, NodePtr argument);

}  // namespace rt::dw::expr
