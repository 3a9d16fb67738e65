// A column compared with a number literal reads the item without building
// a value; it must answer exactly what the general comparison answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/engine.h"

namespace rt::dw {
namespace {

constexpr std::string_view kNumbers = R"src(release 9;
datawindow(units=0 )
table(column=(type=decimal(2) name=price ) column=(type=long name=qty ) column=(type=number name=rate )
 column=(type=real name=small ) )
)src";

// Rows where the expression holds, as "1,3".
std::string Matches(Engine& e, const std::string& expression) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    const int64_t found = e.Find(expression, r, r);
    if (found < 0) return "bad";
    if (found == r) out += (out.empty() ? "" : ",") + std::to_string(r);
  }
  return out;
}

TEST(FilterNumbers, ColumnAgainstLiteralMatchesTheGeneralComparison) {
  Engine e;
  ASSERT_EQ(e.SetDefinition(kNumbers), 1);
  ASSERT_EQ(e.ImportString("0.1\t0\t0.1\t0.5\n1.005\t5\t0.30000000000000004\t-1\n-2\t-1\t-0\t2\n"
                           "\t\t\t\n99999999999.99\t2147483647\t1e300\t0.1\n"),
            5);
  // The second operand keeps the general path: arithmetic is no column.
  struct Case {
    std::string fast, general, expected;
  };
  const std::vector<Case> cases = {
      {"price = 0.1", "price + 0 = 0.1", "1"},
      {"price = 0.10", "price + 0 = 0.10", "1"},
      {"price > 1", "price + 0 > 1", "2,5"},
      {"1.005 <= price", "1.005 <= price + 0", "2,5"},  // 1.005 keeps its three places
      {"price < -1.999", "price + 0 < -1.999", "3"},
      {"price <> 0.1", "price + 0 <> 0.1", "2,3,5"},
      {"price >= 99999999999.99", "price + 0 >= 99999999999.99", "5"},
      {"qty < 5", "qty + 0 < 5", "1,3"},
      {"5 >= qty", "5 >= qty + 0", "1,2,3"},
      {"qty = 2147483647", "qty + 0 = 2147483647", "5"},
      {"qty > 2.5", "qty + 0 > 2.5", "2,5"},
      {"qty < 1e30", "qty + 0 < 1e30", "1,2,3,5"},
      {"qty > 123456789012345678901234567.5", "qty + 0 > 123456789012345678901234567.5", ""},
      {"rate = 0.1", "rate + 0 = 0.1", "1"},
      {"rate > 0.3", "rate + 0 > 0.3", "2,5"},
      {"0 = rate", "0 = rate + 0", "3"},
      {"small < 0.5", "small + 0 < 0.5", "2,5"},
      {"small = 0.1", "small + 0 = 0.1", ""},  // a real's 0.1 is not the double 0.1
      {"price between 0.1 and 1.005", "price + 0 between 0.1 and 1.005", "1,2"},
      {"qty not between 0 and 4", "qty + 0 not between 0 and 4", "2,3,5"},
      {"rate between -0.5 and 0.3", "rate + 0 between -0.5 and 0.3", "1,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fast);
    EXPECT_EQ(Matches(e, c.fast), c.expected);
    EXPECT_EQ(Matches(e, c.general), c.expected);
  }
}

}  // namespace
}  // namespace rt::dw
