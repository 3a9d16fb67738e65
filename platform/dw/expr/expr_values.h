// How expressions read and compare values: the numeric classes that
// arithmetic widens through (whole -> decimal -> float), the comparison of
// the operators and the total order for sorting.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/value.h"

namespace rt::dw::expr {

// Integer, long, unsignedlong and longlong are whole; real and double float.
enum class NumClass : uint8_t { kNone, kWhole, kDecimal, kFloat };

NumClass ClassOf(Type t);
// Readers for a non-null value of a numeric class at or below the one named.
int64_t WholeOf(const Any& v);
Decimal DecimalOf(const Any& v);
double FloatOf(const Any& v);
// A whole result: a long when it fits, else a longlong.
Any WholeValue(int64_t v);
// 10^n for n in 0..18.
int64_t PowerOfTen(int n);
// Whether a decimal coefficient is small enough for 128-bit shortcuts
// (scaled by up to 10^18 and multiplied by another, it cannot overflow).
bool IsSmallCoefficient(Int128 c);

// x x 10^-xs against y x 10^-ys (scales 0..18), exactly.
int CompareScaled(Int128 x, int xs, Int128 y, int ys);
// Two doubles; NaN is equal to itself and above every other number.
int CompareFloats(double a, double b);

// Texts in the order of their code page 936 bytes, equal only when the
// bytes are; ASCII differences are decided without converting.
int CompareText(std::string_view a, std::string_view b);
// Two non-null numbers by value, across numeric classes. NaN is equal to
// itself and above every other number, so the order stays total.
int CompareNumbers(const Any& a, const Any& b);
// The comparison of `=`, `<` ... for two non-null values: numbers by value,
// texts as CompareText, booleans false first, dates and times in time order
// (a date against a date-time compares the date part). nullopt when the
// two cannot be compared (a text and a number).
std::optional<int> CompareOperands(const Any& a, const Any& b);

}  // namespace rt::dw::expr
