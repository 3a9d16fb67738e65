/*
 * Does exact decimal arithmetic on whole numbers: a value is its coefficient divided by 10^scale.
 * Operators split their operands into sign, 256-bit magnitude and scale, compute on the
 * magnitudes, and hand the result to Make, which rounds it into the allowed digits and places or
 * throws on overflow. TryMake does that rounding and reports failure as nullopt, which Parse
 * passes on to its caller. The magnitude is wide enough for intermediate results to be kept
 * unrounded or cut at one extra place, so that rounding happens once, at the end.
 */
#include "core/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/error.h"

namespace rt {

namespace {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef unsigned __int128 U128;

// An unsigned 256-bit magnitude: wide enough for a product of two
// coefficients or a coefficient scaled up for division (< 10^77).
struct U256 {
  std::array<uint64_t, 4> w{};  // little-endian

  static U256 From(U128 v) {
    U256 r;
    r.w[0] = static_cast<uint64_t>(v);
    r.w[1] = static_cast<uint64_t>(v >> 64);
    return r;
  }
  bool FitsU128() const { return w[2] == 0 && w[3] == 0; }
  // The upper two words are ignored, so the result is the whole value only when FitsU128 holds.
  U128 Low() const { return (static_cast<U128>(w[1]) << 64) | w[0]; }
  bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
  // Zero gives 0, so the loop in DivMod does not run for it. The word test is also needed because
  // __builtin_clzll is undefined for 0.
  int BitLength() const {
    for (int i = 3; i >= 0; --i)
      if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
    return 0;
  }
};

int Cmp(const U256& a, const U256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
  return 0;
}

U256 Add(const U256& a, const U256& b) {
  U256 r;
  U128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    const U128 s = static_cast<U128>(a.w[i]) + b.w[i] + carry;
    r.w[i] = static_cast<uint64_t>(s);
    carry = s >> 64;
  }
  return r;
}

U256 Sub(const U256& a, const U256& b) {  // a >= b
  U256 r;
  uint64_t borrow = 0;
  for (int i = 0; i < 4; ++i) {
    const uint64_t d = a.w[i] - b.w[i] - borrow;
    // A borrow arises when a's word is smaller, or when the words are equal and a borrow came in.
    // It must be computed after d, which still uses the incoming one.
    borrow = (a.w[i] < b.w[i]) || (a.w[i] - b.w[i] < borrow) ? 1 : 0;
    r.w[i] = d;
  }
  return r;
}

U256 Mul(const U256& a, const U256& b) {  // modulo 2^256; callers stay in range
  U256 r;
  for (int i = 0; i < 4; ++i) {
    U128 carry = 0;
    for (int j = 0; i + j < 4; ++j) {
      // Cannot overflow: the largest product plus two full words is exactly 2^128 - 1.
      const U128 p = static_cast<U128>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
      r.w[i + j] = static_cast<uint64_t>(p);
      carry = p >> 64;
    }
  }
  return r;
}

// The top bit is lost, so the argument must be below 2^255. Callers pass remainders, which are
// smaller than their divisor.
U256 Shl1(const U256& a) {
  U256 r;
  for (int i = 3; i > 0; --i) r.w[i] = (a.w[i] << 1) | (a.w[i - 1] >> 63);
  r.w[0] = a.w[0] << 1;
  return r;
}

// q = n / d, returns n % d. d != 0.
U256 DivMod(const U256& n, const U256& d, U256& q) {
  q = U256();
  if (n.FitsU128() && d.FitsU128()) {
    q = U256::From(n.Low() / d.Low());
    return U256::From(n.Low() % d.Low());
  }
  // Binary long division: each step brings down the next bit of n and subtracts d when it fits,
  // which sets that bit of the quotient. r stays below d between steps, so one subtraction is
  // enough.
  U256 r;
  for (int i = n.BitLength() - 1; i >= 0; --i) {
    r = Shl1(r);
    r.w[0] |= n.Bit(i);
    if (Cmp(r, d) >= 0) {
      r = Sub(r, d);
      q.w[i / 64] |= uint64_t{1} << (i % 64);
    }
  }
  return r;
}

// 10^77 is the largest power of ten below 2^256. Pow10 does not check its index, so callers keep
// it in 0..77.
constexpr int kMaxPow = 77;

const U256& Pow10(int k) {
  static const auto table = [] {
    std::array<U256, kMaxPow + 1> t;
    t[0] = U256::From(1);
    for (int i = 1; i <= kMaxPow; ++i) t[i] = Mul(t[i - 1], U256::From(10));
    return t;
  }();
  return table[static_cast<size_t>(k)];
}

// Zero has 0 digits, 999 has 3 and 1000 has 4. The count stops at kMaxPow.
int Digits(const U256& v) {
  int n = 0;
  while (n < kMaxPow && Cmp(v, Pow10(n)) >= 0) ++n;
  return n;
}

// Converted to unsigned before negating, since the lowest Int128 has no positive counterpart.
U128 MagOf(Int128 v) { return v < 0 ? -static_cast<U128>(v) : static_cast<U128>(v); }

struct Signed {
  bool neg = false;
  U256 mag;
  int scale = 0;
};

// The null flag is not carried over; callers deal with null first.
Signed Split(const Decimal& d) { return {d.coefficient() < 0, U256::From(MagOf(d.coefficient())), d.scale()}; }

// Rounds half away from zero to at most kMaxScale places and kMaxDigits
// digits, giving up places first. Nullopt when the whole part does not fit.
// Truncating first and rounding once is exact for half-away rounding, so
// callers may pass a value truncated at a finer scale.
std::optional<Decimal> TryMake(bool neg, U256 mag, int scale) {
  // Places to give up, for whichever limit asks for more. A 30-digit magnitude at scale 5 loses 2
  // digits; at scale 1 it would lose part of the whole number and is refused.
  int drop = std::max(scale - Decimal::kMaxScale, Digits(mag) - Decimal::kMaxDigits);
  if (drop > scale) return std::nullopt;
  if (drop > 0) {
    U256 q;
    const U256 r = DivMod(mag, Pow10(drop), q);
    // Rounds up when the remainder is at least half the divisor: 25 with one digit dropped leaves
    // 5, and 10 >= 10 gives 3. The sign is kept apart, so -2.5 gives -3.
    if (Cmp(Shl1(r), Pow10(drop)) >= 0) q = Add(q, U256::From(1));
    mag = q;
    scale -= drop;
    if (Digits(mag) > Decimal::kMaxDigits) {  // rounded up to 10^28
      if (scale == 0) return std::nullopt;
      DivMod(mag, Pow10(1), q);
      mag = q;
      --scale;
    }
  }
  const Int128 c = static_cast<Int128>(mag.Low());
  // Coefficient and scale are now within limits, so FromParts returns at once and does not call
  // back into Make.
  return Decimal::FromParts(neg ? -c : c, scale);
}

Decimal Make(bool neg, const U256& mag, int scale) {
  if (auto d = TryMake(neg, mag, scale)) return *d;
  throw RuntimeError(ErrorCode::kBadArgument, "decimal overflow");
}

// Both magnitudes brought to the larger scale.
void Align(Signed& a, Signed& b) {
  // Scaling up loses nothing: 1.5 and 0.25 become 150 and 25 at scale 2.
  if (a.scale < b.scale) {
    a.mag = Mul(a.mag, Pow10(b.scale - a.scale));
    a.scale = b.scale;
  } else if (b.scale < a.scale) {
    b.mag = Mul(b.mag, Pow10(a.scale - b.scale));
    b.scale = a.scale;
  }
}

int CompareValues(const Decimal& x, const Decimal& y) {
  Signed a = Split(x), b = Split(y);
  const int sa = a.mag.IsZero() ? 0 : (a.neg ? -1 : 1);
  const int sb = b.mag.IsZero() ? 0 : (b.neg ? -1 : 1);
  if (sa != sb) return sa < sb ? -1 : 1;
  Align(a, b);
  const int c = Cmp(a.mag, b.mag);
  // Among negative values the larger magnitude is the smaller value: -1.5 against -0.25 compares
  // 150 with 25 and returns -1.
  return sa < 0 ? -c : c;
}

}  // namespace

Decimal::Decimal(int64_t v) : coef_(v) {}

Decimal Decimal::FromParts(Int128 coefficient, int scale) {
  if (scale >= 0 && scale <= kMaxScale && MagOf(coefficient) < Pow10(kMaxDigits).Low()) {
    Decimal d;
    d.coef_ = coefficient;
    d.scale_ = static_cast<int8_t>(scale);
    return d;
  }
  U256 mag = U256::From(MagOf(coefficient));
  // A negative scale stands for trailing zeros: 12 at scale -3 becomes 12000 at scale 0.
  if (scale < 0) {
    if (-scale > kMaxDigits) throw RuntimeError(ErrorCode::kBadArgument, "decimal overflow");
    mag = Mul(mag, Pow10(-scale));
    scale = 0;
  }
  return Make(coefficient < 0, mag, scale);
}

Decimal Decimal::Null() {
  Decimal d;
  d.null_ = true;
  return d;
}

Decimal Decimal::FromDouble(double d) {
  if (!std::isfinite(d)) return Null();
  char buf[64];
  // Goes through the shortest text that reads back as the same double, so 0.1 becomes exactly 0.1
  // and not its long binary expansion.
  const auto res = std::to_chars(buf, buf + sizeof buf, d);
  if (auto v = Parse(std::string_view(buf, static_cast<size_t>(res.ptr - buf)))) return *v;
  throw RuntimeError(ErrorCode::kBadArgument, "decimal overflow");
}

// Digits past the 19th place are cut before rounding (exact, see TryMake),
// so any number of places reads; only a too-long whole part fails.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0, n = text.size();
  while (i < n && blank(text[i])) ++i;
  while (n > i && blank(text[n - 1])) --n;
  bool neg = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  std::string digits;  // significant digits, leading zeros dropped
  int point = 0;       // digits before the point
  bool any = false, seen_point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      any = true;
      if (digits.empty() && c == '0') {
        // Zeros right after the point are not stored but move the point left: "0.005" gives digits
        // "5" and point -2.
        if (seen_point) --point;
        continue;
      }
      digits += c;
      if (!seen_point) ++point;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  // At least one digit is required: "." and "-" fail, while ".5" and "5." are read.
  if (!any) return std::nullopt;
  long exp = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) eneg = text[i++] == '-';
    if (i == n) return std::nullopt;
    // The cap keeps a long row of exponent digits from overflowing.
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) exp = std::min(exp * 10 + (text[i] - '0'), 100000L);
    if (eneg) exp = -exp;
  }
  if (i != n) return std::nullopt;
  // Tested before the size limit, so "0e999" is zero and not a failure.
  if (digits.empty()) return Decimal();
  // "1234.5e-2" has digits "12345" and point 4, so whole is 2 and the scale below becomes 5 - 2 =
  // 3: 12.345.
  const long whole = point + exp;  // digits before the point
  if (whole > kMaxDigits) return std::nullopt;
  const long keep = whole + kMaxScale + 1;
  // The value is below a tenth of the last place that can be kept, so it rounds to zero.
  if (keep <= 0) return Decimal();
  if (static_cast<long>(digits.size()) > keep) digits.resize(static_cast<size_t>(keep));
  U256 mag;
  for (char c : digits) mag = Add(Mul(mag, U256::From(10)), U256::From(static_cast<U128>(c - '0')));
  long scale = static_cast<long>(digits.size()) - whole;
  if (scale < 0) {
    mag = Mul(mag, Pow10(static_cast<int>(-scale)));
    scale = 0;
  }
  return TryMake(neg, mag, static_cast<int>(scale));
}

int Decimal::Sign() const {
  if (null_) return 0;
  return (coef_ > 0) - (coef_ < 0);
}

std::string Decimal::ToString() const {
  if (null_) return "";
  U128 m = MagOf(coef_);
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  if (scale_ > 0) {
    // Pads so that a digit stands before the point: 5 at scale 3 becomes "0005", then "0.005". The
    // zeros stripped afterwards are only those behind the point.
    if (s.size() <= static_cast<size_t>(scale_)) s.insert(0, static_cast<size_t>(scale_) + 1 - s.size(), '0');
    s.insert(s.size() - static_cast<size_t>(scale_), ".");
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (coef_ < 0) s.insert(0, "-");
  return s;
}

double Decimal::ToDouble() const {
  if (null_) return 0.0;
  // Reading the text back gives the nearest double in a single rounding.
  const std::string s = ToString();
  double d = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), d);
  return d;
}

namespace {

// A decimal's whole part can exceed the 64-bit range; it is held at the nearest limit and does not
// wrap.
Int128 Saturate(Int128 v) {
  constexpr Int128 lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

int64_t Decimal::RoundToInt64() const {
  if (null_) return 0;
  return static_cast<int64_t>(Saturate(Round(0).coef_));
}

int64_t Decimal::TruncToInt64() const {
  if (null_) return 0;
  return static_cast<int64_t>(Saturate(Trunc(0).coef_));
}

Decimal Decimal::Round(int places) const {
  if (null_ || places >= scale_) return *this;
  const int drop = scale_ - places;
  // The bound also keeps the Pow10 index inside its table.
  if (drop > kMaxDigits + 1) return Decimal();  // below half of the first dropped place
  U256 q;
  const U256 r = DivMod(U256::From(MagOf(coef_)), Pow10(drop), q);
  if (Cmp(Shl1(r), Pow10(drop)) >= 0) q = Add(q, U256::From(1));
  // Negative places round the whole part: 1250 at -2 leaves 12 and 50, rounds to 13 and gives
  // 1300. Rounding up can add a digit, in which case Make may throw.
  if (places < 0) q = Mul(q, Pow10(-places));
  return Make(coef_ < 0, q, std::max(places, 0));
}

Decimal Decimal::Trunc(int places) const {
  if (null_ || places >= scale_) return *this;
  const int drop = scale_ - places;
  if (drop > kMaxDigits) return Decimal();
  U256 q;
  // The remainder is ignored and the sign kept apart, so this cuts toward zero: -1.9 gives -1.
  DivMod(U256::From(MagOf(coef_)), Pow10(drop), q);
  if (places < 0) q = Mul(q, Pow10(-places));
  return Make(coef_ < 0, q, std::max(places, 0));
}

Decimal Decimal::Abs() const { return coef_ < 0 ? -*this : *this; }

Decimal Decimal::operator-() const {
  if (null_) return *this;
  return FromParts(-coef_, scale_);
}

Decimal operator+(const Decimal& x, const Decimal& y) {
  if (x.IsNull() || y.IsNull()) return Decimal::Null();
  Signed a = Split(x), b = Split(y);
  Align(a, b);
  if (a.neg == b.neg) return Make(a.neg, Add(a.mag, b.mag), a.scale);
  // Sub needs the larger magnitude first, and the result takes that operand's sign: 1.5 + -0.25 is
  // 150 - 25 = 125 at scale 2.
  if (Cmp(a.mag, b.mag) >= 0) return Make(a.neg, Sub(a.mag, b.mag), a.scale);
  return Make(b.neg, Sub(b.mag, a.mag), a.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& x, const Decimal& y) {
  if (x.IsNull() || y.IsNull()) return Decimal::Null();
  const Signed a = Split(x), b = Split(y);
  // The full product fits in 256 bits, so Make rounds only once: 1.5 * 0.25 is 375 at scale 3.
  return Make(a.neg != b.neg, Mul(a.mag, b.mag), a.scale + b.scale);
}

// The quotient is computed truncated at one place past kMaxScale, then
// rounded once; trailing zeros are dropped (1 / 4 is 0.25).
Decimal operator/(const Decimal& x, const Decimal& y) {
  if (x.IsNull() || y.IsNull()) return Decimal::Null();
  if (y.Sign() == 0) throw RuntimeError(ErrorCode::kDivideByZero);
  const Signed a = Split(x), b = Split(y);
  constexpr int kScale = Decimal::kMaxScale + 1;
  U256 q;
  // The power brings the quotient to scale kScale whatever the operands' scales. It is at least 1,
  // because a.scale does not exceed kMaxScale.
  DivMod(Mul(a.mag, Pow10(kScale + b.scale - a.scale)), b.mag, q);
  Decimal d = Make(a.neg != b.neg, q, kScale);
  Int128 c = d.coefficient();
  int s = d.scale();
  // s > 0 keeps the zeros of whole numbers and also ends the loop for a zero quotient.
  while (s > 0 && c % 10 == 0) {
    c /= 10;
    --s;
  }
  return Decimal::FromParts(c, s);
}

// With a null on either side all six operators give false, so == and != are not opposites.
bool operator==(const Decimal& a, const Decimal& b) {
  return !a.IsNull() && !b.IsNull() && CompareValues(a, b) == 0;
}
bool operator!=(const Decimal& a, const Decimal& b) {
  return !a.IsNull() && !b.IsNull() && CompareValues(a, b) != 0;
}
bool operator<(const Decimal& a, const Decimal& b) { return !a.IsNull() && !b.IsNull() && CompareValues(a, b) < 0; }
bool operator>(const Decimal& a, const Decimal& b) { return !a.IsNull() && !b.IsNull() && CompareValues(a, b) > 0; }
bool operator<=(const Decimal& a, const Decimal& b) {
  return !a.IsNull() && !b.IsNull() && CompareValues(a, b) <= 0;
}
bool operator>=(const Decimal& a, const Decimal& b) {
  return !a.IsNull() && !b.IsNull() && CompareValues(a, b) >= 0;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  // Unlike the operators this gives a full order: null comes before every value and equals another
  // null.
  if (a.IsNull() || b.IsNull()) return static_cast<int>(b.IsNull()) - static_cast<int>(a.IsNull());
  return CompareValues(a, b);
}

}  // namespace rt
