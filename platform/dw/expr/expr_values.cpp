/*
 * Reads numbers out of Any values and compares values in two ways. CompareOperands serves the
 * operators: it takes non-null values and gives nullopt for kinds that do not compare.
 * CompareValues serves sorting: it places nulls and mixed kinds as well, and falls back on
 * CompareOperands once both sides are known to be non-null and of one rank. Numbers meet in the
 * narrowest class that holds both, from whole through decimal to float, so doubles are used only
 * when one side is already a float.
 */
#include "dw/expr/expr_values.h"

#include <cmath>
#include <limits>

#include "dw/expr/expression.h"

namespace rt::dw {
namespace expr {

namespace {

int CompareDecimals(const Decimal& a, const Decimal& b) {
  return CompareScaled(a.coefficient(), a.scale(), b.coefficient(), b.scale());
}

// The order of kinds when a sort meets values of different kinds.
int KindRank(Type t) {
  // Only the relative order matters, and CompareValues tests for 4 and 6 by number, so renumbering
  // means changing it too. Dates and date-times share a rank because they are ordered against each
  // other by time, as are all numeric types by value.
  switch (t) {
    case Type::kBoolean: return 1;
    case Type::kString: return 3;
    case Type::kDate:
    case Type::kDateTime: return 4;
    case Type::kTime: return 5;
    case Type::kBlob: return 6;
    default: return IsNumeric(t) ? 2 : 7;
  }
}

}  // namespace

int CompareFloats(double a, double b) {
  const bool na = std::isnan(a), nb = std::isnan(b);
  // NaN against 3 gives 1 - 0 = 1, and NaN against NaN gives 0. The plain comparisons below would
  // call NaN equal to everything, which breaks a sort.
  if (na || nb) return static_cast<int>(na) - static_cast<int>(nb);
  return (a > b) - (a < b);
}

// In 128 bits when the scales agree or aligning them fits; a coefficient
// that overflows when scaled is beyond any 128-bit one.
int CompareScaled(Int128 x, int xs, Int128 y, int ys) {
  const auto sign = [](Int128 v) { return (v > 0) - (v < 0); };
  if (xs < ys) {
    // The sign is taken first because the builtin overwrites x with the wrapped product even when
    // it overflows. Without overflow, 1.5 against 1.50 is (15, 1) against (150, 2): x becomes 150
    // and the result is 0.
    const int s = sign(x);
    if (__builtin_mul_overflow(x, static_cast<Int128>(PowerOfTen(ys - xs)), &x)) return s;
  } else if (ys < xs) {
    const int s = sign(y);
    // Here y is the side out of range, so the answer is the opposite of its sign: a huge positive
    // y makes x the smaller.
    if (__builtin_mul_overflow(y, static_cast<Int128>(PowerOfTen(xs - ys)), &y)) return -s;
  }
  return (x > y) - (x < y);
}

NumClass ClassOf(Type t) {
  switch (t) {
    case Type::kInteger:
    case Type::kLong:
    case Type::kULong:
    case Type::kLongLong: return NumClass::kWhole;
    case Type::kDecimal: return NumClass::kDecimal;
    case Type::kDouble:
    case Type::kReal: return NumClass::kFloat;
    default: return NumClass::kNone;
  }
}

int64_t WholeOf(const Any& v) {
  switch (v.type()) {
    case Type::kInteger: return v.as<Integer>().value();
    case Type::kLong: return v.as<Long>().value();
    case Type::kULong: return v.as<ULong>().value();
    case Type::kLongLong: return v.as<LongLong>().value();
    // A type that is not whole reads as 0, so callers must check the class first.
    default: return 0;
  }
}

Decimal DecimalOf(const Any& v) {
  if (v.type() == Type::kDecimal) return v.as<Decimal>();
  // Anything but a decimal goes through WholeOf, so a float must not be passed: it would read as
  // 0.
  return Decimal(WholeOf(v));
}

double FloatOf(const Any& v) {
  switch (v.type()) {
    case Type::kDouble: return v.as<Double>().value();
    case Type::kReal: return v.as<Real>().value();
    case Type::kDecimal: return v.as<Decimal>().ToDouble();
    default: return static_cast<double>(WholeOf(v));
  }
}

Any WholeValue(int64_t v) {
  // 2147483647 stays a long, while 2147483648 becomes a longlong.
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
    return Long(static_cast<int32_t>(v));
  return LongLong(v);
}

int64_t PowerOfTen(int n) {
  static constexpr int64_t kPowers[] = {1LL,
                                        10LL,
                                        100LL,
                                        1000LL,
                                        10000LL,
                                        100000LL,
                                        1000000LL,
                                        10000000LL,
                                        100000000LL,
                                        1000000000LL,
                                        10000000000LL,
                                        100000000000LL,
                                        1000000000000LL,
                                        10000000000000LL,
                                        100000000000000LL,
                                        1000000000000000LL,
                                        10000000000000000LL,
                                        100000000000000000LL,
                                        1000000000000000000LL};
  // There is no range check: n outside 0..18 reads past the table. 10^18 is the largest power of
  // ten that fits in 64 bits.
  return kPowers[n];
}

bool IsSmallCoefficient(Int128 c) {
  // Two such coefficients multiply to less than 2^124, and one scaled by 10^18 (below 2^60) stays
  // under 2^122; both fit a signed 128-bit number.
  constexpr Int128 kLimit = Int128(1) << 62;
  return c < kLimit && c > -kLimit;
}

int CompareText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return 0;
  // The end of a text counts as ASCII, so "ab" against "abc" is decided here: i stops at 2, a has
  // ended, and the result is -1.
  const auto ascii = [](std::string_view s, size_t k) { return k == s.size() || static_cast<unsigned char>(s[k]) < 0x80; };
  // An ASCII byte starts a character in any text, so the common prefix
  // ends on a character boundary and the first difference decides.
  if (ascii(a, i) && ascii(b, i)) {
    if (i == a.size()) return -1;
    if (i == b.size()) return 1;
    return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
  }
  // A differing byte of 0x80 or above may lie inside a character, where the order of the raw bytes
  // need not be that of code page 936, so whole copies are compared.
  return String::Compare(String(a), String(b));
}

int CompareNumbers(const Any& a, const Any& b) {
  const NumClass ca = ClassOf(a.type()), cb = ClassOf(b.type());
  if (ca == NumClass::kWhole && cb == NumClass::kWhole) {
    const int64_t x = WholeOf(a), y = WholeOf(b);
    return (x > y) - (x < y);
  }
  // One float is enough to compare both sides as doubles, so a large longlong may be rounded here;
  // whole against decimal stays exact below.
  if (ca == NumClass::kFloat || cb == NumClass::kFloat) return CompareFloats(FloatOf(a), FloatOf(b));
  return CompareDecimals(DecimalOf(a), DecimalOf(b));
}

std::optional<int> CompareOperands(const Any& a, const Any& b) {
  const Type ta = a.type(), tb = b.type();
  if (IsNumeric(ta) && IsNumeric(tb)) return CompareNumbers(a, b);
  if (ta == Type::kString && tb == Type::kString) return CompareText(a.as<String>().str(), b.as<String>().str());
  if (ta == Type::kBoolean && tb == Type::kBoolean)
    return static_cast<int>(a.as<Boolean>().value()) - static_cast<int>(b.as<Boolean>().value());
  if (ta == Type::kTime && tb == Type::kTime) {
    const int64_t x = a.as<Time>().MicrosecondsOfDay(), y = b.as<Time>().MicrosecondsOfDay();
    return (x > y) - (x < y);
  }
  // This must come before the date branch, which would drop the time of day and make 09:00 equal
  // to 13:00 on the same day.
  if (ta == Type::kDateTime && tb == Type::kDateTime) {
    const int64_t x = TotalMicroseconds(a.as<DateTime>()), y = TotalMicroseconds(b.as<DateTime>());
    return (x > y) - (x < y);
  }
  const auto date = [](const Any& v, Type t) { return t == Type::kDate ? v.as<Date>() : v.as<DateTime>().date(); };
  if ((ta == Type::kDate || ta == Type::kDateTime) && (tb == Type::kDate || tb == Type::kDateTime)) {
    const int32_t x = date(a, ta).Serial(), y = date(b, tb).Serial();
    return (x > y) - (x < y);
  }
  return std::nullopt;
}

}  // namespace expr

// A date sorts as its midnight, so that with date-times it stays a total
// order (the operators compare only the date part instead).
int CompareValues(const Any& a, const Any& b) {
  // Sorting one column compares values of one type; these skip the
  // general null test, which visits the variant.
  if (a.type() == b.type()) {
    switch (a.type()) {
      case Type::kString: {
        const String &x = a.as<String>(), &y = b.as<String>();
        if (!x.IsNull() && !y.IsNull()) return expr::CompareText(x.str(), y.str());
        break;
      }
      case Type::kLong: {
        const Long &x = a.as<Long>(), &y = b.as<Long>();
        if (!x.IsNull() && !y.IsNull()) return (x.value() > y.value()) - (x.value() < y.value());
        break;
      }
      case Type::kDecimal: {
        const Decimal &x = a.as<Decimal>(), &y = b.as<Decimal>();
        if (!x.IsNull() && !y.IsNull()) return expr::CompareDecimals(x, y);
        break;
      }
      default: break;
    }
  }
  const bool na = a.IsNull(), nb = b.IsNull();
  // A null a against a non-null b gives 0 - 1 = -1, so nulls sort first; two nulls are equal.
  if (na || nb) return static_cast<int>(nb) - static_cast<int>(na);
  const int ra = expr::KindRank(a.type()), rb = expr::KindRank(b.type());
  if (ra != rb) return ra < rb ? -1 : 1;
  // CompareOperands would not do here: a date would equal both 09:00 and 13:00 of its day while
  // those two differ, which is no consistent order for a sort. As midnight, the date comes before
  // both.
  if (ra == 4) {
    const auto micros = [](const Any& v) {
      return v.type() == Type::kDate ? TotalMicroseconds(DateTime(v.as<Date>())) : TotalMicroseconds(v.as<DateTime>());
    };
    const int64_t x = micros(a), y = micros(b);
    return (x > y) - (x < y);
  }
  if (ra == 6) {
    const int c = a.as<Blob>().bytes().compare(b.as<Blob>().bytes());
    return (c > 0) - (c < 0);
  }
  // Equal ranks from 1 to 5 other than 4 are comparable, so nullopt is left to the kinds ranked 7,
  // which all count as equal.
  if (const auto c = expr::CompareOperands(a, b)) return *c;
  return 0;
}

}  // namespace rt::dw
