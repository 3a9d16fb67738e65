// The runtime's decimal: an exact fixed-point number, coefficient x 10^-scale,
// with up to 28 significant digits and at most kMaxScale places after the
// point. Sums, differences and products are exact (0.748 x 96 is exactly
// 71.808); a product whose scale passes kMaxScale and a quotient are rounded
// half away from zero to kMaxScale places. Overflow of 28 digits raises
// a runtime error. A decimal can be null; null propagates through arithmetic.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

__extension__ typedef __int128 Int128;

class Decimal {
 public:
  static constexpr int kMaxScale = 18;
  static constexpr int kMaxDigits = 28;

  constexpr Decimal() = default;  // 0
  Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}  // NOLINT
  Decimal(int64_t v);                                    // NOLINT
  // coefficient x 10^-scale; scale 0..kMaxScale.
  static Decimal FromParts(Int128 coefficient, int scale);
  // The shortest decimal text that reads back as the same double, rounded
  // to kMaxScale places. NaN and infinities give null.
  static Decimal FromDouble(double d);
  // Parses "[blanks][+|-]digits[.digits][e[+|-]digits][blanks]" (also ".5",
  // "5."). Anything else, or more digits than fit, gives nullopt.
  static std::optional<Decimal> Parse(std::string_view text);
  static Decimal Null();

  bool IsNull() const { return null_; }
  void SetNull() { *this = Null(); }

  Int128 coefficient() const { return coef_; }
  int scale() const { return scale_; }
  int Sign() const;  // -1, 0, 1; 0 for null

  // Plain text: "-" when negative, digits, "." and the places without
  // trailing zeros ("71.808", "3", "0.5"). Null gives "".
  std::string ToString() const;
  double ToDouble() const;
  // Whole-number conversions; both saturate at the int64 range.
  int64_t RoundToInt64() const;  // half away from zero: 2.5 -> 3, -2.5 -> -3
  int64_t TruncToInt64() const;  // toward zero

  // Rounded half away from zero / truncated to `places` (may be negative:
  // Round(1234, -2) is 1200).
  Decimal Round(int places) const;
  Decimal Trunc(int places) const;
  Decimal Abs() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Division by zero raises the runtime's divide-by-zero error.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal operator-() const;
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
  Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

  // Numeric comparison (1.50 == 1.5). Any comparison with null is false.
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend bool operator!=(const Decimal& a, const Decimal& b);
  friend bool operator<(const Decimal& a, const Decimal& b);
  friend bool operator>(const Decimal& a, const Decimal& b);
  friend bool operator<=(const Decimal& a, const Decimal& b);
  friend bool operator>=(const Decimal& a, const Decimal& b);
  // Total order for sorting: null first, then by value.
  static int Compare(const Decimal& a, const Decimal& b);

 private:
  Int128 coef_ = 0;
  int8_t scale_ = 0;
  bool null_ = false;
};

}  // namespace rt
