// A filter reads plain columns in batches; it must keep exactly the rows
// that testing each row keeps (Find tests one row at a time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/engine.h"

namespace rt::dw {
namespace {

// The order of these columns is also the order of the tab-separated fields in the rows the tests
// import.
constexpr std::string_view kItems = R"src(release 9;
table(column=(type=long name=id ) column=(type=decimal(2) name=price ) column=(type=long name=qty )
 column=(type=number name=rate ) column=(type=real name=small ) column=(type=char(10) name=model ) )
)src";

// Nulls, ties, mixed case, Chinese, and decimals kept wide: 1.005 has
// more places than the column, the other more digits than 64 bits hold.
constexpr std::string_view kRows =
    "1\t0.1\t0\t0.1\t0.5\tAudi\n"
    "2\t1.005\t5\t0.30000000000000004\t-1\taudi\n"
    "3\t-2\t-1\t-0\t2\tAUDI\n"
    "4\t\t\t\t\t\n"
    "5\t99999999999999999.99\t2147483647\t1e300\t0.1\t宝马\n"
    "6\t0.1\t0\t0.1\t0.5\tAudi\n"
    "7\t45000\t1\t2\t0\tb\"x\n";

// Lists ids instead of row numbers, so the result can be compared with Filtered, where the
// remaining rows are numbered anew. Searching from r to r confines Find to a single row; a
// negative answer is a failure and turns the whole result into "bad".
std::string Tested(Engine& e, const std::string& expression) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    const int64_t found = e.Find(expression, r, r);
    if (found < 0) return "bad";
    if (found == r) out += (out.empty() ? "" : ",") + std::to_string(e.GetItemLong(r, "id").value());
  }
  return out;
}

// Leaves the engine as it was for the next expression: the empty filter brings all rows back, and
// the sort restores the id order that both lists rely on.
std::string Filtered(Engine& e, const std::string& expression) {
  if (e.SetFilter(expression) != 1 || e.Filter() != 1) return "bad";
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) out += (out.empty() ? "" : ",") + std::to_string(e.GetItemLong(r, "id").value());
  e.SetFilter("");
  e.Filter();
  e.SetSort("id A");
  e.Sort();
  return out;
}

TEST(FilterBatches, KeepWhatEachRowTestKeeps) {
  Engine e;
  ASSERT_EQ(e.SetDefinition(kItems), 1);
  ASSERT_EQ(e.ImportString(kRows), 7);
  const std::vector<std::string> expressions = {
      "price = 0.1", "price > 1", "1.005 <= price", "price < -1.999", "price <> 0.1", "price >= 99999999999.99",
      "price > 0.5 and price < 2", "qty < 5", "5 >= qty", "qty = 2147483647", "qty > 2.5", "qty < 1e30",
      "rate = 0.1", "rate > 0.3", "0 = rate", "small < 0.5", "small = 0.1", "model = 'Audi'", "model <> 'Audi'",
      "'audi' = model", "model > 'a'", "model < '宝'", "model >= 'AUDI'", "model like 'A%'", "model like '%i'",
      "model not like 'a%'", "model like '_udi'", "model = ''", "price > 0 and model like 'A%' and qty < 5",
      "qty < 5 and model = 'audi'", "price > 1 or model = 'AUDI'", "not (qty < 5)", "model > 5",
      "qty < 5 and model > 5", "model > 5 and qty < 5", "isnull(price) or price = 0.1",
      "price between 0.1 and 1.005", "model in ('Audi', 'b\"x')",
  };
  // Tested runs first, while all seven rows are present. Ruling out "bad" matters because two
  // failures would otherwise compare as equal.
  for (const std::string& x : expressions) {
    SCOPED_TRACE(x);
    const std::string tested = Tested(e, x);
    EXPECT_NE(tested, "bad");
    EXPECT_EQ(Filtered(e, x), tested);
  }
  // Spot checks of what both answer.
  EXPECT_EQ(Tested(e, "price > 0 and model like 'A%' and qty < 5"), "1,6");
  // Row 2 belongs here because 1.005 is more than 1; cut to the column's two places it would be
  // 1.00 and drop out.
  EXPECT_EQ(Tested(e, "price > 1"), "2,5,7");
  // Comparing text with a number is an evaluation error, which makes the row a miss and not a
  // failure of Find.
  EXPECT_EQ(Tested(e, "model > 5"), "");
}

// Rows that come back from the filter buffer are tested with the rest,
// across many batches.
TEST(FilterBatches, RowsFromTheFilterBufferAndManyBatches) {
  Engine e;
  ASSERT_EQ(e.SetDefinition(kItems), 1);
  std::string rows;
  for (int i = 1; i <= 5000; ++i) {
    rows += std::to_string(i) + "\t" + (i % 7 == 0 ? "" : std::to_string(i % 100) + ".5") + "\t" +
            std::to_string(i % 9) + "\t\t\t" + (i % 3 == 0 ? "Audi" : "bmw") + "\n";
  }
  ASSERT_EQ(e.ImportString(rows), 5000);
  ASSERT_EQ(e.SetFilter("qty < 4"), 1);
  ASSERT_EQ(e.Filter(), 1);
  // Replaces the first filter instead of narrowing it, so rows it had removed can return. Row 51
  // has qty 6 and was filtered out by qty < 4, but with price 51.5 and model Audi it must come
  // back.
  ASSERT_EQ(e.SetFilter("price > 50 and model like 'A%'"), 1);
  ASSERT_EQ(e.Filter(), 1);
  // The second filter restated on the id alone: every seventh price is null, a price of n.5
  // exceeds 50 from n = 50 on, and every third model is Audi.
  const auto passes = [](int64_t id) { return id % 7 != 0 && id % 100 >= 50 && id % 3 == 0; };
  int64_t expected = 0;
  for (int i = 1; i <= 5000; ++i) expected += passes(i);
  EXPECT_EQ(e.RowCount(), expected);
  EXPECT_EQ(e.FilteredCount(), 5000 - expected);
  for (int64_t r = 1; r <= e.RowCount(); ++r) EXPECT_TRUE(passes(e.GetItemLong(r, "id").value())) << r;
  // The rejected rows are checked as well, so a row placed in the wrong buffer is found even if
  // the counts agree.
  for (int64_t r = 1; r <= e.FilteredCount(); ++r) {
    EXPECT_FALSE(passes(e.GetItemLong(r, "id", Buffer::kFilter).value())) << r;
  }
}

}  // namespace
}  // namespace rt::dw
