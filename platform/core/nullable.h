// Nullable numbers and booleans with the runtime's null rules: arithmetic
// with a null operand gives null, a comparison with null is never true.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/error.h"

namespace rt {

// Keeps a value beside a null flag. Null() and SetNull leave the value at zero, but operators must
// test the flag, since the stored zero alone cannot tell null from 0.
template <class T>
class Nullable {
 public:
  using value_type = T;

  // A default-constructed number is 0 and not null; null has to be asked for with Null() or
  // SetNull.
  constexpr Nullable() = default;
  constexpr Nullable(T v) : v_(v) {}  // NOLINT: implicit, as in the runtime
  // Widening from a smaller type is implicit; narrowing must be spelled out.
  template <class U,
            std::enable_if_t<!std::is_same_v<U, T> && std::is_arithmetic_v<U> &&
                                 (sizeof(U) < sizeof(T) || std::is_floating_point_v<T>) &&
                                 !std::is_same_v<U, bool> && !std::is_same_v<T, bool>,
                             int> = 0>
  constexpr Nullable(const Nullable<U>& o) : v_(static_cast<T>(o.value())), null_(o.IsNull()) {}

  static constexpr Nullable Null() {
    Nullable n;
    n.null_ = true;
    return n;
  }

  constexpr bool IsNull() const { return null_; }
  constexpr void SetNull() {
    v_ = T{};
    null_ = true;
  }
  // The value, or zero (false) when null.
  constexpr T value() const { return null_ ? T{} : v_; }

  // True only when not null and true (or non-zero): how `if` treats it.
  constexpr explicit operator bool() const { return !null_ && v_ != T{}; }

  // Null equals nothing, not even another null, so use IsNull to test for it.
  friend constexpr bool operator==(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ == b.v_;
  }
  // Not the negation of ==: with a null operand both are false, so Null() != 5 is false and so is
  // Null() == 5.
  friend constexpr bool operator!=(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ != b.v_;
  }
  friend constexpr bool operator<(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ < b.v_;
  }
  friend constexpr bool operator>(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ > b.v_;
  }
  // Not the same as !(a > b), which would be true for a null operand.
  friend constexpr bool operator<=(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ <= b.v_;
  }
  friend constexpr bool operator>=(const Nullable& a, const Nullable& b) {
    return !a.null_ && !b.null_ && a.v_ >= b.v_;
  }

  friend Nullable operator+(const Nullable& a, const Nullable& b) {
    // Two Integers are added as int and cut back to 16 bits, so 32767 + 1 gives -32768.
    return Combine(a, b, [](T x, T y) { return static_cast<T>(x + y); });
  }
  friend Nullable operator-(const Nullable& a, const Nullable& b) {
    return Combine(a, b, [](T x, T y) { return static_cast<T>(x - y); });
  }
  friend Nullable operator*(const Nullable& a, const Nullable& b) {
    return Combine(a, b, [](T x, T y) { return static_cast<T>(x * y); });
  }
  friend Nullable operator/(const Nullable& a, const Nullable& b) {
    // Null is tested before zero, so null / 0 gives null and does not throw.
    if (a.null_ || b.null_) return Null();
    // Applies to floating types too: a Double divided by 0.0 throws and never yields infinity.
    // Whole-number types truncate toward zero, so -7 / 2 gives -3.
    if (b.v_ == T{}) throw RuntimeError(ErrorCode::kDivideByZero);
    return Nullable(static_cast<T>(a.v_ / b.v_));
  }
  Nullable operator-() const { return null_ ? Null() : Nullable(static_cast<T>(-v_)); }
  Nullable& operator+=(const Nullable& o) { return *this = *this + o; }
  Nullable& operator-=(const Nullable& o) { return *this = *this - o; }
  Nullable& operator*=(const Nullable& o) { return *this = *this * o; }
  Nullable& operator/=(const Nullable& o) { return *this = *this / o; }
  // Goes through operator+, so incrementing a null leaves it null.
  Nullable& operator++() { return *this = *this + Nullable(T{1}); }
  Nullable& operator--() { return *this = *this - Nullable(T{1}); }

 private:
  template <class F>
  static Nullable Combine(const Nullable& a, const Nullable& b, F f) {
    if (a.null_ || b.null_) return Null();
    return Nullable(f(a.v_, b.v_));
  }

  T v_{};
  bool null_ = false;
};

// `not` of a null boolean is null; `and`/`or` follow three-valued logic.
inline Nullable<bool> Not(const Nullable<bool>& b) {
  // The null test must come first: value() reads null as false, which would turn Not(null) into
  // true.
  return b.IsNull() ? Nullable<bool>::Null() : Nullable<bool>(!b.value());
}
inline Nullable<bool> And(const Nullable<bool>& a, const Nullable<bool>& b) {
  // One known false decides the result whatever the other side is: And(false, null) is false,
  // while And(true, null) falls through to null.
  if ((!a.IsNull() && !a.value()) || (!b.IsNull() && !b.value())) return false;
  if (a.IsNull() || b.IsNull()) return Nullable<bool>::Null();
  return true;
}
inline Nullable<bool> Or(const Nullable<bool>& a, const Nullable<bool>& b) {
  // Mirror of And: one known true decides, so Or(null, true) is true and Or(null, false) is null.
  if ((!a.IsNull() && a.value()) || (!b.IsNull() && b.value())) return true;
  if (a.IsNull() || b.IsNull()) return Nullable<bool>::Null();
  return false;
}

using Integer = Nullable<int16_t>;
using Long = Nullable<int32_t>;
using ULong = Nullable<uint32_t>;
using LongLong = Nullable<int64_t>;
using Double = Nullable<double>;
using Real = Nullable<float>;
using Boolean = Nullable<bool>;

}  // namespace rt
