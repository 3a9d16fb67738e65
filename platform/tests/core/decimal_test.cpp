/*
 * Checks the exact decimal type: arithmetic, rounding, comparison, parsing and conversion from
 * double. Values hold up to 28 digits with at most 18 decimal places, and many expectations sit
 * right at those limits. Results are mostly compared as text, which also checks that trailing
 * zeros are dropped. Overflow and division by zero raise RuntimeError, while null operands give
 * null without raising.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/error.h"

namespace rt {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text).value(); }

// The largest whole number of 28 digits; adding 1 overflows.
const char* const k28Nines = "9999999999999999999999999999";

// Runs f and returns the code of the RuntimeError it raises. If nothing is raised, the test is
// marked failed and kApplication is returned just to have a value; other exception types are not
// caught.
ErrorCode CodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no runtime error";
  return ErrorCode::kApplication;
}

TEST(Decimal, ArithmeticIsExact) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* result;
  };
  // Quotients and products are rounded at 18 places. When the whole part needs all 28 digits no
  // places remain, so 10^27 + 0.5 rounds up to the next whole number.
  const std::vector<Case> cases = {
      {"0.748", '*', "96", "71.808"},
      {"0.1", '+', "0.2", "0.3"},
      {"1", '-', "0.999", "0.001"},
      {"-1.5", '*', "1.5", "-2.25"},
      {"1", '/', "4", "0.25"},
      {"1", '/', "3", "0.333333333333333333"},
      {"2", '/', "3", "0.666666666666666667"},  // rounded half away from zero
      {"-2", '/', "3", "-0.666666666666666667"},
      {"0.000000001", '*', "0.000000001", "0.000000000000000001"},
      {"0.000000001", '*', "0.0000000005", "0.000000000000000001"},   // 5e-19 rounds up
      {"-0.000000001", '*', "0.0000000004", "0"},                      // 4e-19 rounds to 0
      {"1000000000000000000000000000", '+', "0.5", "1000000000000000000000000001"},  // places give way
      {k28Nines, '-', k28Nines, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.op + c.b);
    const Decimal a = D(c.a), b = D(c.b);
    // Any operator character other than +, - and * falls through to division.
    const Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    EXPECT_EQ(r.ToString(), c.result);
  }
  EXPECT_TRUE(D("0.748") * Decimal(96) == D("71.808"));
  EXPECT_DOUBLE_EQ((D("0.748") * Decimal(96)).ToDouble(), 71.808);
}

TEST(Decimal, OverflowAndDivisionByZeroRaise) {
  EXPECT_EQ(CodeOf([] { (void)(D(k28Nines) + Decimal(1)); }), ErrorCode::kBadArgument);
  // 10^13 * 10^15 = 10^28 needs 29 digits, one too many.
  EXPECT_EQ(CodeOf([] { (void)(D("10000000000000") * D("1000000000000000")); }), ErrorCode::kBadArgument);
  // The first quotient, 10^16, still fits; dividing it by 10^-12 gives 10^28 and overflows.
  EXPECT_EQ(CodeOf([] { (void)(D("1") / D("0.0000000000000001") / D("0.000000000001")); }),
            ErrorCode::kBadArgument);
  EXPECT_EQ(CodeOf([] { (void)Decimal::FromDouble(1e300); }), ErrorCode::kBadArgument);
  EXPECT_EQ(CodeOf([] { (void)(D("1.5") / Decimal(0)); }), ErrorCode::kDivideByZero);
  // Zero over zero raises too, and a zero written with decimal places counts as zero.
  EXPECT_EQ(CodeOf([] { (void)(Decimal(0) / D("0.00")); }), ErrorCode::kDivideByZero);
}

TEST(Decimal, NullPropagates) {
  const Decimal n = Decimal::Null(), one(1);
  // Null is settled before the divisor is looked at, so n / Decimal(0) gives null instead of
  // raising.
  for (const Decimal& r : {n + one, one - n, n * one, one / n, n / Decimal(0), -n, n.Round(0), n.Abs()})
    EXPECT_TRUE(r.IsNull());
  EXPECT_FALSE(n == n);
  EXPECT_FALSE(n != one);
  EXPECT_FALSE(n < one);
  EXPECT_FALSE(one >= n);
  EXPECT_EQ(n.ToString(), "");
  EXPECT_EQ(n.Sign(), 0);
  // Compare, unlike the operators, gives null a place in the order: below the number here and
  // equal to itself.
  EXPECT_EQ(Decimal::Compare(n, one), -1);
  EXPECT_EQ(Decimal::Compare(one, n), 1);
  EXPECT_EQ(Decimal::Compare(n, n), 0);
}

TEST(Decimal, ComparesNumerically) {
  EXPECT_TRUE(D("1.50") == D("1.5"));
  EXPECT_TRUE(D("-2") < D("-1.99"));
  EXPECT_TRUE(D("0.000000000000000001") > Decimal(0));
  EXPECT_EQ(Decimal::Compare(D("12.3"), D("12.30")), 0);
  EXPECT_EQ(Decimal::Compare(D("-12.3"), D("12.3")), -1);
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  struct Case {
    const char* v;
    int places;
    const char* rounded;
    const char* truncated;
  };
  // Negative places round to the left of the point: with -2, 1250 becomes 1300, and with -3, 499
  // becomes 0 but 500 becomes 1000. Asking for more places than the value has leaves it unchanged.
  // Trunc cuts towards zero for both signs.
  const std::vector<Case> cases = {
      {"2.5", 0, "3", "2"},          {"-2.5", 0, "-3", "-2"},       {"2.45", 1, "2.5", "2.4"},
      {"-2.45", 1, "-2.5", "-2.4"},  {"0.005", 2, "0.01", "0"},     {"1234", -2, "1200", "1200"},
      {"1250", -2, "1300", "1200"},  {"-1250", -2, "-1300", "-1200"}, {"9.99", 1, "10", "9.9"},
      {"1.25", 5, "1.25", "1.25"},   {"499", -3, "0", "0"},         {"500", -3, "1000", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(D(c.v).Round(c.places).ToString(), c.rounded);
    EXPECT_EQ(D(c.v).Trunc(c.places).ToString(), c.truncated);
  }
  EXPECT_EQ(D("2.5").RoundToInt64(), 3);
  EXPECT_EQ(D("-2.5").RoundToInt64(), -3);
  EXPECT_EQ(D("-2.7").TruncToInt64(), -2);
  // Values beyond 64 bits stop at the nearest limit instead of raising.
  EXPECT_EQ(D("1e20").RoundToInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(D("-1e20").TruncToInt64(), std::numeric_limits<int64_t>::min());
}

TEST(Decimal, Parse) {
  struct Case {
    const char* text;
    const char* value;  // nullptr: not a decimal
  };
  // Too many decimal places are rounded away, but too many whole digits make the text invalid:
  // 1e27 has 28 digits and parses, 1e28 has 29 and does not. Blanks are accepted around the
  // number, not inside it.
  const std::vector<Case> cases = {
      {"12", "12"},
      {"  -1.5e2 ", "-150"},
      {"+.5", "0.5"},
      {"5.", "5"},
      {"1E-3", "0.001"},
      {"-0.000", "0"},
      {"0.1234567890123456789", "0.123456789012345679"},  // past 18 places: rounded
      {"0.0000000000000000004", "0"},
      {"1e27", "1000000000000000000000000000"},
      {"1e28", nullptr},
      {"10000000000000000000000000000", nullptr},
      {"", nullptr},
      {".", nullptr},
      {"e5", nullptr},
      {"1e", nullptr},
      {"1e+", nullptr},
      {"1.2.3", nullptr},
      {"--1", nullptr},
      {"1 2", nullptr},
      {"$5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto d = Decimal::Parse(c.text);
    // Stops the test on a mismatch, so when d holds a value below, the expected text is not null.
    ASSERT_EQ(d.has_value(), c.value != nullptr);
    if (d) {
      EXPECT_EQ(d->ToString(), c.value);
    }
  }
}

TEST(Decimal, FromDoubleUsesShortestText) {
  struct Case {
    double d;
    const char* text;
  };
  // Conversion goes by the shortest text that identifies the double, so 0.1 is exactly 0.1, and a
  // third ends after 16 digits rather than filling 18 places. 1e-30 lies below the last place and
  // becomes 0.
  const std::vector<Case> cases = {
      {0.1, "0.1"}, {71.808, "71.808"}, {-2.5, "-2.5"}, {1.0 / 3, "0.3333333333333333"}, {1e-30, "0"}, {1e20, "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::FromDouble(c.d).ToString(), c.text) << c.d;
  // NaN and infinity become null, whereas a finite value that is too large, such as 1e300, raises.
  EXPECT_TRUE(Decimal::FromDouble(std::nan("")).IsNull());
  EXPECT_TRUE(Decimal::FromDouble(HUGE_VAL).IsNull());
}

TEST(Decimal, PartsAndSign) {
  const Decimal d = Decimal::FromParts(-150, 2);
  // The parts are kept as given, without reducing -150 at scale 2 to -15 at scale 1; the spare
  // zero is dropped in the text.
  EXPECT_EQ(d.coefficient(), -150);
  EXPECT_EQ(d.scale(), 2);
  EXPECT_EQ(d.ToString(), "-1.5");
  EXPECT_EQ(d.Sign(), -1);
  EXPECT_EQ(d.Abs().ToString(), "1.5");
  // 15 at scale 20 is 1.5e-19, less than half of the last place, so it rounds to 0. A negative
  // scale multiplies: 15 * 100 = 1500.
  EXPECT_EQ(Decimal::FromParts(15, 20).ToString(), "0");
  EXPECT_EQ(Decimal::FromParts(15, -2).ToString(), "1500");
  EXPECT_EQ(Decimal(0).Sign(), 0);
  EXPECT_EQ(D("0.05").ToString(), "0.05");
}

}  // namespace
}  // namespace rt
