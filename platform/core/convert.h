// Conversions between texts and values, and display formats. Scripts and the
// DataWindow engine use this one module.
//
// Decisions, the same everywhere:
// - A number converted to a whole-number type is rounded half away from
//   zero (2.5 -> 3, -2.5 -> -3) and wraps like the C++ type when out of range.
// - A text converts to a number only when, blanks trimmed, it is a number as a
//   whole ("12", "-1.5", "1e3", "$1,234.5" is not); anything else gives 0.
// - A text that is no date gives 1900-01-01, one that is no time 00:00:00.
// - Default texts: a date "yyyy-mm-dd", a time "hh:mm:ss" (with ".ffffff"
//   only when there are microseconds), a date-time "yyyy-mm-dd hh:mm:ss".
// - Null in, null out.
#pragma once

#include <optional>
#include <string_view>

#include "core/value.h"

namespace rt {

// String(value): the plain text of a value. Numbers without exponent unless
// a double needs one; booleans "true"/"false"; a blob's bytes as text.
String ToString(const Any& v);
// String(value, format): the display format applied. Numbers: sections
// "positive;negative;zero;null" of '#', '0', ',', '.', '%', 'e' and
// literal text (quoted or backslash-escaped). Dates and times: yy, yyyy, m,
// mm, mmm, mmmm, d, dd, ddd, dddd, h, hh, m/mm after h, s, ss, f.. ffffff,
// am/pm, a/p, and the named formats "[shortdate]", "[longdate]", "[time]".
// Strings: each '@' takes the next character, the rest is literal.
// "[general]" or an empty format is the plain conversion.
String ToString(const Any& v, const String& format);

// Applies an edit mask to a text as the edit-mask control shows it:
// '#' digit, 'a' letter or digit, 'x' any character, '!' upper-cased,
// '^' lower-cased; other mask characters are literal. Characters of the text
// that do not fit their place are dropped.
String ApplyStringMask(const String& text, const String& mask);
// The characters of a text shaped by ApplyStringMask that stand where the
// mask takes input: the text without the mask's literals.
String StringMaskData(const String& text, const String& mask);

Integer ToInteger(const String& text);
Long ToLong(const String& text);
LongLong ToLongLong(const String& text);
Decimal ToDec(const String& text);
Double ToDouble(const String& text);
Real ToReal(const String& text);
// Date texts: "yyyy-mm-dd", "yyyy/mm/dd", "yyyy.mm.dd" (month and day may be
// one digit), "yyyymmdd", "mm/dd/yyyy"; a date-time text gives its date.
Date ToDate(const String& text);
Date ToDate(const DateTime& dt);
// Time texts: "hh:mm", "hh:mm:ss", "hh:mm:ss.ffffff", with an optional
// "am"/"pm"; a date-time text gives its time.
Time ToTime(const String& text);
Time ToTime(const DateTime& dt);
DateTime ToDateTime(const Date& d, const Time& t = Time());
// A date-time text, or a date text alone (time 00:00:00).
DateTime ToDateTime(const String& text);

// The text ToString gives a double or real that is no finite number:
// "inf", "-inf" or "nan"; nullptr for a finite one.
const char* NonFiniteText(double v);
// The value of such a text (exactly as written); nullopt for any other.
std::optional<double> NonFiniteValue(std::string_view text);

Boolean IsNumber(const String& text);
Boolean IsDate(const String& text);
Boolean IsTime(const String& text);

// Number conversions between the numeric types of the runtime, with the
// rounding above; a decimal or double held in an Any reads as a Decimal.
Decimal ToDecimalValue(const Any& v);
double ToDoubleValue(const Any& v);
int64_t ToWholeValue(const Any& v);

// The value converted to type `t` as an assignment would: numbers between
// numeric types, a date or time from a date-time, a date-time from a date,
// unset to a null of `t`. Anything else is a type-mismatch error.
Any ConvertTo(const Any& v, Type t);

}  // namespace rt
