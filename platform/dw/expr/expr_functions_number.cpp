// The number functions and the conversions to numbers. Functions that keep
// the value's class (abs, int, round ...) stay exact for whole numbers and
// decimals; the others work in double.
#include <cmath>
#include <limits>
#include <numbers>

#include "core/convert.h"
#include "dw/expr/expr_arithmetic.h"
#include "dw/expr/expr_function.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

// Places of round() and truncate() are limited to what a decimal holds.
constexpr int32_t kMaxPlaces = Decimal::kMaxScale;
// 171! is past the largest double.
constexpr int32_t kMaxFactorial = 170;

// The whole, decimal or float form of an operation, by the argument's class.
template <class W, class D, class F>
Any ByClass(const Call& c, size_t i, W whole, D dec, F flt) {
  // The null is returned before the dispatch, so the three callbacks can rely on a real value. The
  // class is taken from what Number answers, and each callback gets the value already in its own
  // C++ type.
  const Any v = c.Number(i);
  if (v.IsNull()) return v;
  switch (ClassOf(v.type())) {
    case NumClass::kWhole: return whole(WholeOf(v));
    case NumClass::kDecimal: return dec(v.as<Decimal>());
    default: return flt(FloatOf(v));
  }
}

// A double function; a result that is no finite number is an error.
Any Math(const Call& c, double (*f)(double)) {
  const Any v = c.Number(0);
  if (v.IsNull()) return Double::Null();
  const double r = f(FloatOf(v));
  // Catches NaN as well as the infinities: sqrt(-1) gives NaN, log(0) minus infinity and exp(1000)
  // infinity, and each becomes an error of the call.
  if (!std::isfinite(r)) return c.Fail("argument out of range");
  return Double(r);
}

// Trunc cuts toward zero, which is already the floor for positive values. Only a negative value
// with a fraction needs the extra step: -2.5 is cut to -2, is less than that, and becomes -3.
Decimal Floor(const Decimal& d) {
  const Decimal t = d.Trunc(0);
  return d < t ? t - Decimal(1) : t;
}

// The mirror of Floor: 2.5 is cut to 2 and raised to 3, while -2.5 is cut to -2 and stays there.
Decimal Ceiling(const Decimal& d) {
  const Decimal t = d.Trunc(0);
  return d > t ? t + Decimal(1) : t;
}

// round() and truncate(): whole numbers with places >= 0 are already there.
Any Places(const Call& c, Decimal (Decimal::*op)(int) const) {
  const Long places = c.Whole(1);
  // Null places give a null of the first argument's type, so the result keeps its class.
  if (places.IsNull()) return Any::NullOf(c[0].type());
  // Negative places work to the left of the point: round(1234, -2) is 1200. The clamp bounds both
  // directions before the number reaches Decimal.
  const int n = std::clamp<int32_t>(places.value(), -kMaxPlaces, kMaxPlaces);
  // A whole number takes the way through Decimal only for negative places and is cut back to an
  // integer afterwards, so no double is involved and large values keep their last digits.
  return ByClass(
      c, 0, [&](int64_t w) -> Any { return WholeValue(n >= 0 ? w : (Decimal(w).*op)(n).TruncToInt64()); },
      [&](const Decimal& d) -> Any { return (d.*op)(n); },
      [&](double x) -> Any {
        // A double is rounded on its decimal digits and not in binary. Where FromDouble has no
        // decimal to offer, the value is returned as it came.
        const Decimal d = Decimal::FromDouble(x);
        return d.IsNull() ? Double(x) : Double((d.*op)(n).ToDouble());
      });
}

// Text converts by the runtime's rules, numbers as an assignment would.
Any Convert(const Call& c, Type to, Any (*from_text)(const String&)) {
  // The order of the tests matters: null texts go to from_text and null numbers to ConvertTo, so
  // the null test further down sees only nulls of other types, which become a null of the target
  // type.
  const Any& v = c[0];
  if (v.type() == Type::kString) return from_text(v.as<String>());
  if (IsNumeric(v.type())) return ConvertTo(v, to);
  if (v.IsNull()) return Any::NullOf(to);
  return c.Fail(std::string("cannot convert ") + v.TypeName() + " to a number");
}

// The one state behind all rand() calls. NextRandom advances it and SeedRandom at the end of the
// file replaces it, so the order of evaluation decides which call gets which number.
uint64_t& RandomState() {
  static uint64_t state = 0x9E3779B97F4A7C15ull;
  return state;
}

// splitmix64: small, and the same sequence on every platform.
uint64_t NextRandom() {
  // The state moves by a fixed odd step and only the copy in z is mixed. The arithmetic is meant
  // to wrap, which is defined for unsigned types; a signed type would not do here.
  uint64_t z = (RandomState() += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The smallest 64-bit integer has no positive counterpart, and negating it as int64_t would
// overflow. That one value is negated as a Decimal and gives 9223372036854775808.
Any FnAbs(const Call& c) {
  return ByClass(
      c, 0,
      [](int64_t w) -> Any { return w == std::numeric_limits<int64_t>::min() ? Any(-Decimal(w)) : WholeValue(w < 0 ? -w : w); },
      [](const Decimal& d) -> Any { return d.Abs(); }, [](double x) -> Any { return Double(std::fabs(x)); });
}

Any FnCeiling(const Call& c) {
  return ByClass(
      c, 0, [](int64_t w) { return WholeValue(w); }, [](const Decimal& d) -> Any { return Ceiling(d); },
      [](double x) -> Any { return Double(std::ceil(x)); });
}

// Rounds down, not toward zero: int(-2.5) is -3, where truncate(-2.5, 0) is -2.
Any FnInt(const Call& c) {
  return ByClass(
      c, 0, [](int64_t w) { return WholeValue(w); }, [](const Decimal& d) -> Any { return Floor(d); },
      [](double x) -> Any { return Double(std::floor(x)); });
}

// The comparison with zero supplies the sign for all number classes, without a conversion to
// double. A null of whatever number type answers a null Integer.
Any FnSign(const Call& c) {
  const Any v = c.Number(0);
  if (v.IsNull()) return Integer::Null();
  return Integer(static_cast<int16_t>(CompareNumbers(v, Long(0))));
}

Any FnRound(const Call& c) { return Places(c, &Decimal::Round); }
Any FnTruncate(const Call& c) { return Places(c, &Decimal::Trunc); }

// The lambdas fix the double overload of each standard function and turn into the plain function
// pointer that Math takes.
Any FnCos(const Call& c) { return Math(c, [](double x) { return std::cos(x); }); }
Any FnSin(const Call& c) { return Math(c, [](double x) { return std::sin(x); }); }
Any FnTan(const Call& c) { return Math(c, [](double x) { return std::tan(x); }); }
Any FnExp(const Call& c) { return Math(c, [](double x) { return std::exp(x); }); }
Any FnLog(const Call& c) { return Math(c, [](double x) { return std::log(x); }); }
Any FnLogTen(const Call& c) { return Math(c, [](double x) { return std::log10(x); }); }
Any FnSqrt(const Call& c) { return Math(c, [](double x) { return std::sqrt(x); }); }

Any FnFact(const Call& c) {
  const Long n = c.Whole(0);
  if (n.IsNull()) return Double::Null();
  // Checked before the loop, so the product stays finite. For 0 and 1 the loop does not run and
  // the answer is 1.
  if (n.value() < 0 || n.value() > kMaxFactorial) return c.Fail("argument out of range");
  double r = 1;
  for (int32_t i = 2; i <= n.value(); ++i) r *= i;
  return Double(r);
}

// max(a, b) and min(a, b) answer one of their arguments as it is.
Any Extreme(const Call& c, bool want_max) {
  const Any a = c.Number(0), b = c.Number(1);
  // One null is enough to make the result null; if both are null, the first is returned.
  if (a.IsNull() || b.IsNull()) return a.IsNull() ? a : b;
  const int cmp = CompareNumbers(a, b);
  // For 3 and 5 cmp is negative, so max takes b and min takes a. When the values are equal, max
  // answers the first argument and min the second, which shows if their types differ.
  return (cmp >= 0) == want_max ? a : b;
}
Any FnMax(const Call& c) { return Extreme(c, true); }
Any FnMin(const Call& c) { return Extreme(c, false); }

// Uses the shared Arithmetic routine, so mod() follows the rules kept there and has none of its
// own.
Any FnMod(const Call& c) { return Arithmetic(c.env, ArithOp::kMod, c.Number(0), c.Number(1)); }

Any FnPi(const Call& c) {
  if (c.size() == 0) return Double(std::numbers::pi);
  const Any n = c.Number(0);
  if (n.IsNull()) return Double::Null();
  return Double(FloatOf(n) * std::numbers::pi);
}

Any FnRand(const Call& c) {
  const Long n = c.Whole(0);
  if (n.IsNull()) return Long::Null();
  // Also keeps zero away from the remainder below, and negative values away from the unsigned
  // cast.
  if (n.value() < 1) return c.Fail("argument must be at least 1");
  // The remainder runs from 0 to n - 1, so rand(6) answers 1 to 6. The result never exceeds n and
  // therefore fits the 32-bit cast.
  return Long(static_cast<int32_t>(1 + NextRandom() % static_cast<uint64_t>(n.value())));
}

Any FnNumber(const Call& c) {
  // A number keeps its own type here, so number() of a decimal stays an exact decimal, unlike
  // double().
  if (IsNumeric(c[0].type())) return c[0];
  return Convert(c, Type::kDouble, [](const String& s) -> Any { return ToDouble(s); });
}
Any FnDec(const Call& c) {
  return Convert(c, Type::kDecimal, [](const String& s) -> Any { return ToDec(s); });
}
Any FnInteger(const Call& c) {
  return Convert(c, Type::kInteger, [](const String& s) -> Any { return ToInteger(s); });
}
Any FnLong(const Call& c) {
  return Convert(c, Type::kLong, [](const String& s) -> Any { return ToLong(s); });
}
Any FnReal(const Call& c) {
  return Convert(c, Type::kReal, [](const String& s) -> Any { return ToReal(s); });
}
Any FnDouble(const Call& c) {
  return Convert(c, Type::kDouble, [](const String& s) -> Any { return ToDouble(s); });
}

Any FnIsNumber(const Call& c) {
  const Any& v = c[0];
  if (v.type() == Type::kString) return IsNumber(v.as<String>());
  if (v.IsNull()) return Boolean::Null();
  return Boolean(IsNumeric(v.type()));
}

// rand is the one entry marked kContext: folding it at parse time would freeze a single draw into
// the expression.
const FunctionDef kFunctions[] = {
    {"abs", Args(1), FnAbs},
    {"ceiling", Args(1), FnCeiling},
    {"cos", Args(1), FnCos},
    {"exp", Args(1), FnExp},
    {"fact", Args(1), FnFact},
    {"int", Args(1), FnInt},
    {"log", Args(1), FnLog},
    {"logten", Args(1), FnLogTen},
    {"max", Args(2), FnMax},
    {"min", Args(2), FnMin},
    {"mod", Args(2), FnMod},
    {"pi", Args(0, 1), FnPi},
    {"rand", Args(1), FnRand, Depends::kContext},
    {"round", Args(2), FnRound},
    {"sign", Args(1), FnSign},
    {"sin", Args(1), FnSin},
    {"sqrt", Args(1), FnSqrt},
    {"tan", Args(1), FnTan},
    {"truncate", Args(2), FnTruncate},
    {"number", Args(1), FnNumber},
    {"dec", Args(1), FnDec},
    {"integer", Args(1), FnInteger},
    {"long", Args(1), FnLong},
    {"real", Args(1), FnReal},
    {"double", Args(1), FnDouble},
    {"isnumber", Args(1), FnIsNumber},
};

}  // namespace

std::span<const FunctionDef> NumberFunctions() { return kFunctions; }

}  // namespace rt::dw::expr

// Defined here because RandomState is visible only in this source file. The same seed makes the
// following rand() calls repeat the same sequence.
void rt::dw::SeedRandom(uint64_t seed) { expr::RandomState() = seed; }
