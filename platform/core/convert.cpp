// Conversions between texts and values; the display formats are in format.cpp.
#include "core/convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "core/names.h"

namespace rt {

namespace {

// Only space and tab count, so a text ending in a line break is not trimmed and does not scan as a
// number.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A number text: [+|-]digits[.digits][e[+|-]digits], also ".5" and "5.".
// Gives the text without blanks and '+', and the decimal order of its first
// significant digit (how big it is, to tell overflow from underflow).
struct NumberText {
  // A view into the scanned string, so it must not outlive that string. It holds at least one
  // digit.
  std::string_view text;
  long order = 0;
};

// Digits before the point raise the order from the first non-zero one on, zeros right after the
// point lower it, and the exponent is added: "123.4" gives 3, "0.5" gives 0, "0.05" gives -1 and
// "0.05e3" gives 2.
std::optional<NumberText> ScanNumber(std::string_view s) {
  s = TrimBlanks(s);
  // std::from_chars takes no leading '+', so it is cut off here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  size_t i = (!s.empty() && s.front() == '-') ? 1 : 0;
  long order = 0;
  bool any = false, significant = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      any = true;
      if (s[i] != '0') significant = true;
      if (!point && significant) ++order;
      if (point && !significant) --order;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // An exponent mark without digits, as in "1e" or "1e+", makes the whole text no number.
    if (i == s.size() || !IsDigit(s[i])) return std::nullopt;
    // The cap keeps a very long exponent from overflowing; the order only has to show which way a
    // value went out of range.
    long e = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) e = std::min(e * 10 + (s[i] - '0'), 1000000L);
    order += neg ? -e : e;
  }
  // The text must be used up: "12abc" and "1 2" are rejected, not read as 12 and 1.
  if (i != s.size()) return std::nullopt;
  return NumberText{s, order};
}

// std::from_chars leaves v untouched when the value is out of range and does not say in which
// direction, so the order decides. "1e400" has order 401 and becomes infinity; "-1e-400" has order
// -399 and becomes 0.
template <class F>
F ParseFloat(const NumberText& n) {
  F v = 0;
  const auto r = std::from_chars(n.text.data(), n.text.data() + n.text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    const bool neg = n.text.front() == '-';
    const F inf = std::numeric_limits<F>::infinity();
    v = n.order > 0 ? (neg ? -inf : inf) : F(0);
  }
  return v;
}

// Whole numbers: rounded half away from zero, wrapped modulo 2^64 (and then
// by the cast to the target type).
int64_t WholeOf(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::round(d);
  // Below 2^63 the cast is defined and exact. Anything larger is first reduced, because casting an
  // out-of-range double is undefined behaviour.
  if (std::fabs(d) < 9223372036854775808.0) return static_cast<int64_t>(d);
  double r = std::fmod(d, 18446744073709551616.0);
  // fmod keeps the sign of d, so a negative remainder is lifted into 0..2^64 before the unsigned
  // cast. -2^63 takes this path too: it becomes 2^63 and the last cast turns that back into -2^63.
  if (r < 0) r += 18446744073709551616.0;
  return static_cast<int64_t>(static_cast<uint64_t>(r));
}

// The coefficient is the whole number itself only at scale 0, so the rounding has to come first.
int64_t WholeOf(const Decimal& d) { return static_cast<int64_t>(d.Round(0).coefficient()); }

int64_t WholeOfText(const String& text) {
  const auto n = ScanNumber(text.str());
  if (!n) return 0;
  // Decimal goes first because a double would lose digits: "9007199254740993" is 2^53 + 1, which
  // no double holds. The double is used just for numbers that Decimal::Parse turns down.
  if (const auto d = Decimal::Parse(n->text)) return WholeOf(*d);
  return WholeOf(ParseFloat<double>(*n));
}

std::string Pad(int v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  return buf;
}

// Fixed notation for 1e-4 <= |x| < 1e15, otherwise exponent; both with the
// shortest digits that read back as the same value.
template <class F>
std::string FloatText(F v) {
  // Taken out first, since zero lies below the 1e-4 limit and would otherwise print in exponent
  // form; minus zero prints as "0" as well. With the limits below, 0.5 gives "0.5" and 1e15 gives
  // "1e+15".
  if (v == 0) return "0";
  if (const char* text = NonFiniteText(v)) return text;
  char buf[400];
  const F a = std::fabs(v);
  const auto fmt = (a >= F(1e-4) && a < F(1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt);
  return std::string(buf, r.ptr);
}

std::string DateText(const Date& d) {
  return Pad(d.year(), 4) + "-" + Pad(d.month(), 2) + "-" + Pad(d.day(), 2);
}

std::string TimeText(const Time& t) {
  std::string s = Pad(t.hour(), 2) + ":" + Pad(t.minute(), 2) + ":" + Pad(t.second(), 2);
  // The fraction shows only when there is one, and then with all six digits: 1500 microseconds
  // print as ".001500".
  if (t.microsecond() != 0) s += "." + Pad(t.microsecond(), 6);
  return s;
}

// Reads 1..max digits at s[i]; nullopt when there are none.
std::optional<int> ReadInt(std::string_view s, size_t& i, size_t max) {
  size_t n = 0;
  int v = 0;
  while (i < s.size() && n < max && IsDigit(s[i])) {
    v = v * 10 + (s[i++] - '0');
    ++n;
  }
  if (n == 0) return std::nullopt;
  return v;
}

size_t CountDigits(std::string_view s, size_t i) {
  size_t n = 0;
  while (i + n < s.size() && IsDigit(s[i + n])) ++n;
  return n;
}

// A date at the start of s; i is left after it.
std::optional<Date> ScanDate(std::string_view s, size_t& i) {
  int y = 0, m = 0, d = 0;
  const size_t lead = CountDigits(s, 0);
  if (lead == 8) {
    y = std::stoi(std::string(s.substr(0, 4)));
    m = std::stoi(std::string(s.substr(4, 2)));
    d = std::stoi(std::string(s.substr(6, 2)));
    i = 8;
  } else if (lead == 4 && s.size() > 4 && (s[4] == '-' || s[4] == '/' || s[4] == '.')) {
    const char sep = s[4];
    i = 0;
    // The digit count above guarantees a result, so the optional is read without a test.
    y = *ReadInt(s, i, 4);
    ++i;
    const auto mm = ReadInt(s, i, 2);
    // Both separators must be the same: "2026-03/15" is rejected.
    if (!mm || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    const auto dd = ReadInt(s, i, 2);
    if (!dd) return std::nullopt;
    m = *mm;
    d = *dd;
  } else if (lead == 1 || lead == 2) {
    i = 0;
    m = *ReadInt(s, i, 2);
    if (i >= s.size() || s[i] != '/') return std::nullopt;
    ++i;
    const auto dd = ReadInt(s, i, 2);
    // The year needs exactly four digits here, so "3/15/26" is no date.
    if (!dd || i >= s.size() || s[i] != '/' || CountDigits(s, i + 1) != 4) return std::nullopt;
    ++i;
    d = *dd;
    y = *ReadInt(s, i, 4);
  } else {
    return std::nullopt;
  }
  // Catches a day with too many digits: "2026-03-155" stops after 15 with a digit left.
  if (i < s.size() && IsDigit(s[i])) return std::nullopt;
  if (!Date::Valid(y, m, d)) return std::nullopt;
  return Date(y, m, d);
}

// A time text as a whole.
std::optional<Time> ScanTime(std::string_view s) {
  size_t i = 0;
  const auto h = ReadInt(s, i, 2);
  if (!h || i >= s.size() || s[i] != ':') return std::nullopt;
  ++i;
  const auto m = ReadInt(s, i, 2);
  if (!m) return std::nullopt;
  int sec = 0, us = 0;
  if (i < s.size() && s[i] == ':') {
    ++i;
    const auto ss = ReadInt(s, i, 2);
    if (!ss) return std::nullopt;
    sec = *ss;
    if (i < s.size() && s[i] == '.') {
      ++i;
      const size_t n = CountDigits(s, i);
      if (n == 0 || n > 6) return std::nullopt;
      us = *ReadInt(s, i, 6);
      // Scales the fraction to microseconds by the digits written: ".25" reads as 25 and four more
      // factors of ten make 250000.
      for (size_t k = n; k < 6; ++k) us *= 10;
    }
  }
  int hour = *h;
  // Whatever is left must be am or pm in either case, which also rejects surplus digits such as
  // the last one in "9:305".
  const std::string_view rest = TrimBlanks(s.substr(i));
  if (!rest.empty()) {
    const bool pm = EqualsIgnoreCase(rest, "pm");
    if ((!pm && !EqualsIgnoreCase(rest, "am")) || hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns hour 12 into 0 before pm adds its 12: 12 am is 0, 12 pm is 12 and 3 pm
    // is 15.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (!Time::Valid(hour, *m, sec, us)) return std::nullopt;
  return Time(hour, *m, sec, us);
}

struct DateTimeText {
  Date date;
  // Unset for a date standing alone, which lets ScanAnyTime refuse such a text while ToDateTime
  // fills in a default time.
  std::optional<Time> time;
};

// A date, optionally followed by blanks or 'T' and a time.
std::optional<DateTimeText> ScanDateTime(std::string_view s) {
  s = TrimBlanks(s);
  size_t i = 0;
  const auto d = ScanDate(s, i);
  if (!d) return std::nullopt;
  if (i == s.size()) return DateTimeText{*d, std::nullopt};
  if (!IsBlank(s[i]) && s[i] != 'T') return std::nullopt;
  // A separator commits the text to having a time: "2026-03-15T" or a bad time after the date
  // fails as a whole instead of giving the date alone.
  const auto t = ScanTime(TrimBlanks(s.substr(i + 1)));
  if (!t) return std::nullopt;
  return DateTimeText{*d, t};
}

std::optional<Time> ScanAnyTime(std::string_view s) {
  if (auto t = ScanTime(TrimBlanks(s))) return t;
  if (auto dt = ScanDateTime(s)) return dt->time;
  return std::nullopt;
}

// Never returns, so the switches below can end in it without a return value.
[[noreturn]] void Mismatch(const Any& v, Type t) {
  throw RuntimeError(ErrorCode::kTypeMismatch, std::string("cannot convert ") + v.TypeName() + " to " + TypeName(t));
}

}  // namespace

const char* NonFiniteText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return nullptr;
}

std::optional<double> NonFiniteValue(std::string_view text) {
  if (text == "inf") return std::numeric_limits<double>::infinity();
  if (text == "-inf") return -std::numeric_limits<double>::infinity();
  if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

String ToString(const Any& v) {
  if (v.IsNull()) return String::Null();
  switch (v.type()) {
    case Type::kInteger: return std::to_string(v.as<Integer>().value());
    case Type::kLong: return std::to_string(v.as<Long>().value());
    case Type::kULong: return std::to_string(v.as<ULong>().value());
    case Type::kLongLong: return std::to_string(v.as<LongLong>().value());
    case Type::kDecimal: return v.as<Decimal>().ToString();
    case Type::kDouble: return FloatText(v.as<Double>().value());
    case Type::kReal: return FloatText(v.as<Real>().value());
    case Type::kBoolean: return String(v.as<Boolean>().value() ? "true" : "false");
    case Type::kString: return v.as<String>();
    case Type::kDate: return DateText(v.as<Date>());
    case Type::kTime: return TimeText(v.as<Time>());
    case Type::kDateTime: {
      const DateTime& dt = v.as<DateTime>();
      return DateText(dt.date()) + " " + TimeText(dt.time());
    }
    case Type::kBlob: return v.as<Blob>().bytes();
    default: Mismatch(v, Type::kString);
  }
}

// Text that is no number gives 0, and a value out of range wraps: "40000" becomes 40000 - 65536 =
// -25536.
Integer ToInteger(const String& text) {
  if (text.IsNull()) return Integer::Null();
  return static_cast<int16_t>(WholeOfText(text));
}

Long ToLong(const String& text) {
  if (text.IsNull()) return Long::Null();
  return static_cast<int32_t>(WholeOfText(text));
}

LongLong ToLongLong(const String& text) {
  if (text.IsNull()) return LongLong::Null();
  return WholeOfText(text);
}

// A number too big for a decimal raises the decimal overflow error, as
// arithmetic does.
Decimal ToDec(const String& text) {
  if (text.IsNull()) return Decimal::Null();
  const auto n = ScanNumber(text.str());
  if (!n) return Decimal();
  if (const auto d = Decimal::Parse(n->text)) return *d;
  throw RuntimeError(ErrorCode::kBadArgument, "decimal overflow");
}

// Unlike ToDec, a number too big does not throw but becomes infinity.
Double ToDouble(const String& text) {
  if (text.IsNull()) return Double::Null();
  const auto n = ScanNumber(text.str());
  return n ? ParseFloat<double>(*n) : 0.0;
}

Real ToReal(const String& text) {
  if (text.IsNull()) return Real::Null();
  const auto n = ScanNumber(text.str());
  // Parsed straight as a float; going through a double would round twice and could end on a
  // neighbouring value.
  return n ? ParseFloat<float>(*n) : 0.0f;
}

Date ToDate(const String& text) {
  if (text.IsNull()) return Date::Null();
  // The whole text has to scan, time included: "2026-03-15 25:00" gives the default date, not
  // March 15.
  const auto dt = ScanDateTime(text.str());
  return dt ? dt->date : Date();
}

Date ToDate(const DateTime& dt) { return dt.IsNull() ? Date::Null() : dt.date(); }

Time ToTime(const String& text) {
  if (text.IsNull()) return Time::Null();
  return ScanAnyTime(text.str()).value_or(Time());
}

Time ToTime(const DateTime& dt) { return dt.IsNull() ? Time::Null() : dt.time(); }

DateTime ToDateTime(const Date& d, const Time& t) { return DateTime(d, t); }

DateTime ToDateTime(const String& text) {
  if (text.IsNull()) return DateTime::Null();
  const auto dt = ScanDateTime(text.str());
  return dt ? DateTime(dt->date, dt->time.value_or(Time())) : DateTime();
}

// Uses the same scanner as the conversions, so a text that answers false here converts to 0. True
// does not promise that ToDec succeeds, as the number may still be too big for it.
Boolean IsNumber(const String& text) {
  if (text.IsNull()) return Boolean::Null();
  return ScanNumber(text.str()).has_value();
}

Boolean IsDate(const String& text) {
  if (text.IsNull()) return Boolean::Null();
  return ScanDateTime(text.str()).has_value();
}

Boolean IsTime(const String& text) {
  if (text.IsNull()) return Boolean::Null();
  return ScanAnyTime(text.str()).has_value();
}

// Texts convert by the rules above; a real reads through its own shortest
// text (0.1f is 0.1).
Decimal ToDecimalValue(const Any& v) {
  if (v.IsNull()) return Decimal::Null();
  switch (v.type()) {
    case Type::kInteger: return Decimal(static_cast<int64_t>(v.as<Integer>().value()));
    case Type::kLong: return Decimal(static_cast<int64_t>(v.as<Long>().value()));
    case Type::kULong: return Decimal(static_cast<int64_t>(v.as<ULong>().value()));
    case Type::kLongLong: return Decimal(v.as<LongLong>().value());
    case Type::kDecimal: return v.as<Decimal>();
    case Type::kDouble: return Decimal::FromDouble(v.as<Double>().value());
    case Type::kReal: {
      const float f = v.as<Real>().value();
      // Infinity and NaN have no decimal text to read back, so they become null here.
      if (!std::isfinite(f)) return Decimal::Null();
      char buf[64];
      const auto r = std::to_chars(buf, buf + sizeof buf, f);
      if (auto d = Decimal::Parse(std::string_view(buf, static_cast<size_t>(r.ptr - buf)))) return *d;
      throw RuntimeError(ErrorCode::kBadArgument, "decimal overflow");
    }
    case Type::kString: return ToDec(v.as<String>());
    default: Mismatch(v, Type::kDecimal);
  }
}

double ToDoubleValue(const Any& v) {
  // Null and zero look alike in the result, so a caller that must keep them apart tests for null
  // first, as ConvertTo does. ToWholeValue behaves the same way.
  if (v.IsNull()) return 0.0;
  switch (v.type()) {
    case Type::kInteger: return v.as<Integer>().value();
    case Type::kLong: return v.as<Long>().value();
    case Type::kULong: return v.as<ULong>().value();
    case Type::kLongLong: return static_cast<double>(v.as<LongLong>().value());
    case Type::kDecimal: return v.as<Decimal>().ToDouble();
    case Type::kDouble: return v.as<Double>().value();
    case Type::kReal: return v.as<Real>().value();
    case Type::kString: return ToDouble(v.as<String>()).value();
    default: Mismatch(v, Type::kDouble);
  }
}

int64_t ToWholeValue(const Any& v) {
  if (v.IsNull()) return 0;
  switch (v.type()) {
    case Type::kInteger: return v.as<Integer>().value();
    case Type::kLong: return v.as<Long>().value();
    case Type::kULong: return v.as<ULong>().value();
    case Type::kLongLong: return v.as<LongLong>().value();
    case Type::kDecimal: return WholeOf(v.as<Decimal>());
    case Type::kDouble: return WholeOf(v.as<Double>().value());
    case Type::kReal: return WholeOf(static_cast<double>(v.as<Real>().value()));
    case Type::kString: return WholeOfText(v.as<String>());
    default: Mismatch(v, Type::kLongLong);
  }
}

// An unset value becomes a null of the target type. Numbers convert among themselves, a datetime
// gives up its date or its time, and a date widens to a datetime; a pair that no branch handles
// throws a type mismatch.
Any ConvertTo(const Any& v, Type t) {
  if (t == Type::kUnset || v.type() == t) return v;
  if (v.IsUnset()) return Any::NullOf(t);
  if (IsNumeric(v.type()) && IsNumeric(t)) {
    if (v.IsNull()) return Any::NullOf(t);
    switch (t) {
      // Narrowing keeps the low bits: a long of 70000 becomes 70000 - 65536 = 4464.
      case Type::kInteger: return Integer(static_cast<int16_t>(ToWholeValue(v)));
      case Type::kLong: return Long(static_cast<int32_t>(ToWholeValue(v)));
      case Type::kULong: return ULong(static_cast<uint32_t>(ToWholeValue(v)));
      case Type::kLongLong: return LongLong(ToWholeValue(v));
      case Type::kDecimal: return ToDecimalValue(v);
      case Type::kDouble: return Double(ToDoubleValue(v));
      default: return Real(static_cast<float>(ToDoubleValue(v)));
    }
  }
  if (v.type() == Type::kDateTime && t == Type::kDate) return ToDate(v.as<DateTime>());
  if (v.type() == Type::kDateTime && t == Type::kTime) return ToTime(v.as<DateTime>());
  if (v.type() == Type::kDate && t == Type::kDateTime) {
    const Date& d = v.as<Date>();
    // A null date has to give a null datetime, so it is tested before one is built from it.
    return d.IsNull() ? DateTime::Null() : DateTime(d);
  }
  Mismatch(v, t);
}

}  // namespace rt
