/*
 * Checks aggregate expressions over a small in-memory table, from whole-table results to groups,
 * pages and the reuse of results. Each case pairs an expression with its expected type and value,
 * or its error, and may name the row it is evaluated on. Scopes such as group, page and the
 * cumulative sum depend on that row, while a sum for all gives the same answer on each.
 */
#include <gtest/gtest.h>

#include "dw/expr/expression.h"
#include "tests/dw/expr_test_table.h"

namespace rt::dw {
namespace {

using testing::ExpectAll;
using testing::MakeTable;

// Nulls count neither in the sum nor in the divisor: the prices 1.5, 0.748 and 10 average 12.248 /
// 3 although there are four rows. The quantities are 4, 96, 0 and 2, so their median is (2 + 4) /
// 2 = 3.
TEST(ExpressionAggregates, OverAllRowsSkippingNulls) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"sum(qty for all)", "long:102"},
                   {"sum(qty)", "long:102"},
                   {"sum(price for all)", "decimal:12.248"},
                   {"avg(price for all)", "decimal:4.082666666666666667"},
                   {"avg(qty)", "decimal:25.5"},
                   {"count(price for all)", "long:3"},
                   {"count(note)", "long:3"},
                   {"min(price for all)", "decimal:0.748"},
                   {"max(name)", "string:张三"},
                   {"median(qty)", "decimal:3"},
                   {"median(price)", "decimal:1.5"},
                   {"mode(note)", "string:x"},
                   {"first(note)", "string:x"},
                   {"last(price)", "decimal:10"},
                   {"qty / sum(qty for all) * 100 > 90", "boolean:true", 2},
                   {"sum(if(kind = 'A', qty, 0))", "long:100"},
                   {"cumulativesum(qty for all)", "long:100", 2},
                   {"cumulativesum(qty for all)", "long:102", 4},
                   {"avg(price for all) > 100", "boolean:false"},
                   {"sum(name)", "error: cannot apply + to long and string"},
               });
}

// Without rows, sum and count answer 0, while avg and max have no value to give and answer null.
TEST(ExpressionAggregates, EmptyScopes) {
  const TableContext empty({{"x", Type::kLong}});
  ExpectAll(empty, {
                       {"sum(x for all)", "long:0", 0},
                       {"count(x for all)", "long:0", 0},
                       {"avg(x for all)", "null", 0},
                       {"max(x for all)", "null", 0},
                   });
}

TEST(ExpressionAggregates, GroupsPagesAndDistinct) {
  TableContext t = MakeTable();
  t.GroupBy(1, 8);  // kind: rows 1-2 "A", rows 3-4 "B"
  // Page 1 is rows 1 to 3 and page 2 is row 4 alone, so the page sums are 4 + 96 + 0 = 100 and 2.
  t.SetRowsPerPage(3);
  // With one argument min is an aggregate over rows; with two it compares values within the
  // current row, giving 3 rather than 0.
  ExpectAll(t, {
                   {"sum(qty for group 1)", "long:100", 1},
                   {"sum(qty for group 1)", "long:2", 4},
                   {"count(price for group 1)", "long:1", 3},
                   {"cumulativesum(qty for group 1)", "long:2", 4},
                   {"sum(qty for page)", "long:100", 2},
                   {"sum(qty for page)", "long:2", 4},
                   {"count(note for all distinct)", "long:2"},
                   {"count(distinct note for all)", "long:2"},
                   {"count(distinct note)", "long:2"},
                   {"sum(kind = 'A' for all)", "error: cannot apply + to long and boolean"},
                   {"count(kind for group 1 distinct)", "long:1", 3},
                   {"min(qty, 3)", "long:3"},
                   {"min(qty)", "long:0"},
               });
}

// A filter that compares with sum(... for all) on every row reads each
// row's value once per generation, not once per row.
TEST(ExpressionAggregates, ResultsAreKeptWhileTheDataStaysTheSame) {
  TableContext t({{"x", Type::kLong}});
  const int64_t n = 2000;
  for (int64_t i = 1; i <= n; ++i) t.AddRow({Long(static_cast<int32_t>(i))});
  std::string error;
  const auto e = Expression::Parse("x * 2 > sum(x for all) / rowcount()", t, &error);
  ASSERT_TRUE(e) << error;
  int64_t passed = 0;
  for (int64_t row = 1; row <= n; ++row) passed += e->Test(t, row);
  // The sum is 2000 * 2001 / 2 = 2001000, or 1000.5 per row, so rows 501 to 2000 pass.
  EXPECT_EQ(passed, 1500);  // 2x > 1000.5
  // One read per row for x plus one pass for the sum makes 2n. Summing anew on each row would take
  // about four million reads.
  EXPECT_LE(t.value_reads(), 2 * n + 1);

  // A write must make the kept sum stale: 2001000 - 1 + 1000000 = 3000999.
  t.Set(1, 0, Long(1000000));  // a change is seen at once
  EXPECT_EQ(testing::Show(Expression::Parse("sum(x for all)", t, &error)->Evaluate(t, 1)), "long:3000999");
  EXPECT_EQ(testing::Show(e->Evaluate(t, n)), "boolean:true");
}

}  // namespace
}  // namespace rt::dw
