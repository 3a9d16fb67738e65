/*
 * Applies operators to values whose types are known only at run time, widening from whole numbers
 * to decimals to doubles as a result requires. Arithmetic settles nulls, text and zero divisors
 * first, then tries WholeOp, DecimalOp and FloatOp in that order, starting at the wider class of
 * its operands. An empty optional from the first two means "try the next class" and is no error;
 * errors go through env.Fail.
 */
#include "dw/expr/expr_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/convert.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

// Guards memory against texts that double on every `+`.
constexpr size_t kMaxConcatenation = size_t{1} << 24;
// Powers past this are done in floating point.
constexpr int64_t kMaxExactPower = 64;

const char* Symbol(ArithOp op) {
  switch (op) {
    case ArithOp::kAdd: return "+";
    case ArithOp::kSub: return "-";
    case ArithOp::kMul: return "*";
    case ArithOp::kDiv: return "/";
    case ArithOp::kPow: return "^";
    case ArithOp::kMod: return "mod";
  }
  return "?";
}

// Needs at least one null operand. The result takes the type of the null, the first one if both
// are null; an unset null takes the other operand's type.
Any NullResult(const Any& a, const Any& b) {
  const Any& null = a.IsNull() ? a : b;
  const Any& other = a.IsNull() ? b : a;
  return Any::NullOf(null.IsUnset() ? other.type() : null.type());
}

bool IsZero(const Any& v) {
  switch (ClassOf(v.type())) {
    case NumClass::kWhole: return WholeOf(v) == 0;
    case NumClass::kDecimal: return v.as<Decimal>().Sign() == 0;
    case NumClass::kFloat: return FloatOf(v) == 0.0;
    case NumClass::kNone: return false;
  }
  return false;
}

// nullopt when the result needs a wider class.
std::optional<int64_t> WholeOp(ArithOp op, int64_t x, int64_t y) {
  int64_t r = 0;
  switch (op) {
    case ArithOp::kAdd:
      if (__builtin_add_overflow(x, y, &r)) return std::nullopt;
      return r;
    case ArithOp::kSub:
      if (__builtin_sub_overflow(x, y, &r)) return std::nullopt;
      return r;
    case ArithOp::kMul:
      if (__builtin_mul_overflow(x, y, &r)) return std::nullopt;
      return r;
    case ArithOp::kMod: return y == -1 ? 0 : x % y;  // INT64_MIN % -1 traps
    case ArithOp::kPow: {
      // Negative powers are left to decimals, since 2 ^ -1 is 0.5.
      if (y < 0 || y > kMaxExactPower) return std::nullopt;
      r = 1;
      for (int64_t i = 0; i < y; ++i)
        if (__builtin_mul_overflow(r, x, &r)) return std::nullopt;
      return r;
    }
    // Division always leaves the whole numbers, so 7 / 2 is 3.5 and not 3.
    case ArithOp::kDiv: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Decimal> DecimalPower(const Decimal& x, const Decimal& y) {
  // A fractional exponent has no exact result by multiplication and goes on to floating point.
  if (y.Trunc(0) != y) return std::nullopt;
  const int64_t n = y.TruncToInt64();
  if (n < -kMaxExactPower || n > kMaxExactPower) return std::nullopt;
  Decimal r(1);
  // Multiplies by the size of the exponent and inverts at the end: 2 ^ -3 becomes 8, then 1 / 8 =
  // 0.125.
  for (int64_t i = 0; i < (n < 0 ? -n : n); ++i) r *= x;
  if (n < 0) return Decimal(1) / r;  // x is not zero: the caller checked
  return r;
}

// Sums, differences and products of small coefficients in 128 bits, which
// is where most of a grid's decimals are; nullopt leaves it to Decimal.
std::optional<Decimal> SmallDecimalOp(ArithOp op, const Decimal& x, const Decimal& y) {
  const Int128 a = x.coefficient(), b = y.coefficient();
  // The scaling and products below are not checked for overflow; they rely on both coefficients
  // passing this test.
  if (!IsSmallCoefficient(a) || !IsSmallCoefficient(b)) return std::nullopt;
  if (op == ArithOp::kMul) {
    if (x.scale() + y.scale() > Decimal::kMaxScale) return std::nullopt;
    return Decimal::FromParts(a * b, x.scale() + y.scale());
  }
  if (op != ArithOp::kAdd && op != ArithOp::kSub) return std::nullopt;
  // Brings both to the larger scale: 1.5 + 0.25 is 15 at scale 1 and 25 at scale 2, so 150 + 25 =
  // 175 at scale 2, which is 1.75.
  const int scale = std::max(x.scale(), y.scale());
  const Int128 sa = a * PowerOfTen(scale - x.scale()), sb = b * PowerOfTen(scale - y.scale());
  return Decimal::FromParts(op == ArithOp::kAdd ? sa + sb : sa - sb, scale);
}

// nullopt on overflow (the caller goes on in floating point).
std::optional<Decimal> DecimalOp(ArithOp op, const Decimal& x, const Decimal& y) {
  try {
    if (const auto r = SmallDecimalOp(op, x, y)) return r;
    switch (op) {
      case ArithOp::kAdd: return x + y;
      case ArithOp::kSub: return x - y;
      case ArithOp::kMul: return x * y;
      case ArithOp::kDiv: return x / y;
      // Takes away the whole multiples of y: for 7.5 mod 2, 3.75 is cut to 3, which leaves 7.5 - 6
      // = 1.5.
      case ArithOp::kMod: return x - (x / y).Trunc(0) * y;
      case ArithOp::kPow: return DecimalPower(x, y);
    }
  } catch (const RuntimeError&) {
  }
  return std::nullopt;
}

Any FloatOp(const Env& env, ArithOp op, double x, double y) {
  double r = 0;
  switch (op) {
    case ArithOp::kAdd: r = x + y; break;
    case ArithOp::kSub: r = x - y; break;
    case ArithOp::kMul: r = x * y; break;
    case ArithOp::kDiv: r = x / y; break;
    case ArithOp::kMod: r = std::fmod(x, y); break;
    case ArithOp::kPow:
      r = std::pow(x, y);
      // NaN from two ordinary numbers means there is no real result, as for (-8) ^ 0.5. A NaN that
      // was already an operand passes through, and a result too large becomes infinity without
      // failing.
      if (std::isnan(r) && !std::isnan(x) && !std::isnan(y)) return env.Fail("no real power of a negative number");
      break;
  }
  return Double(r);
}

}  // namespace

Any Arithmetic(const Env& env, ArithOp op, const Any& a, const Any& b) {
  const NumClass ca = ClassOf(a.type()), cb = ClassOf(b.type());
  // Comes before the type checks, so null combined with a text or any other type gives null and
  // not an error.
  if (a.IsNull() || b.IsNull()) return NullResult(a, b);
  if (ca == NumClass::kNone || cb == NumClass::kNone) {
    // A text joins another text, or a number's text ('Page ' + page()).
    const bool joins = (a.type() == Type::kString || ca != NumClass::kNone) &&
                       (b.type() == Type::kString || cb != NumClass::kNone);
    if (op == ArithOp::kAdd && joins) {
      const String left = ToString(a), right = ToString(b);
      if (left.str().size() + right.str().size() > kMaxConcatenation) return env.Fail("text too long");
      return left + right;
    }
    return env.Fail(std::string("cannot apply ") + Symbol(op) + " to " + a.TypeName() + " and " + b.TypeName());
  }
  // Tested for every class, doubles included, so dividing by 0.0 fails instead of giving infinity.
  if ((op == ArithOp::kDiv || op == ArithOp::kMod) && IsZero(b)) return env.Fail("division by zero");
  // Relies on NumClass listing its classes from narrow to wide.
  const NumClass c = ca > cb ? ca : cb;
  if (c == NumClass::kWhole) {
    // A whole result that does not fit falls through: the largest int64 plus 1 is worked out again
    // as a decimal.
    if (const auto r = WholeOp(op, WholeOf(a), WholeOf(b))) return WholeValue(*r);
  }
  if (c != NumClass::kFloat) {
    // Raising zero to a negative power would divide by zero in DecimalPower, so it is refused
    // here.
    if (op == ArithOp::kPow && IsZero(a) && CompareNumbers(b, Long(0)) < 0)
      return env.Fail("division by zero");
    if (const auto r = DecimalOp(op, DecimalOf(a), DecimalOf(b))) return *r;
  }
  return FloatOp(env, op, FloatOf(a), FloatOf(b));
}

// Sums of aggregates use this and not Arithmetic, whose + would join texts: '1' and '2' must fail,
// not give '12'.
Any AddNumbers(const Env& env, const Any& a, const Any& b) {
  const bool numbers = (a.IsNull() || ClassOf(a.type()) != NumClass::kNone) &&
                       (b.IsNull() || ClassOf(b.type()) != NumClass::kNone);
  if (!numbers) return env.Fail(std::string("cannot apply + to ") + a.TypeName() + " and " + b.TypeName());
  return Arithmetic(env, ArithOp::kAdd, a, b);
}

Any Negate(const Env& env, const Any& a) {
  if (a.IsNull()) return a.IsUnset() ? Any() : Any::NullOf(a.type());
  switch (ClassOf(a.type())) {
    case NumClass::kWhole: {
      const int64_t v = WholeOf(a);
      // The lowest int64 has no positive counterpart in 64 bits, so it is negated as a decimal.
      if (v == std::numeric_limits<int64_t>::min()) return -Decimal(v);
      return WholeValue(-v);
    }
    case NumClass::kDecimal: return -a.as<Decimal>();
    case NumClass::kFloat: return Double(-FloatOf(a));
    case NumClass::kNone: break;
  }
  return env.Fail(std::string("cannot negate ") + a.TypeName());
}

}  // namespace rt::dw::expr
