// Display formats and edit masks.
//
// Numbers are formatted from their exact decimal digits: a decimal's own
// digits, a double's or real's shortest round-trip text, so 0.1 stays 0.1.
// Choices where the format leaves room:
// - The section is picked after rounding: a value that rounds to zero uses
//   the zero section, or shows without a minus sign.
// - The point stays when optional places are all dropped ("#.##" on 5 is
//   "5."); a zero whole part with '#' alone shows no digit ("#.##" on 0.5 is
//   ".5").
// - Texts: an '@' with no character left gives a blank, so literals keep
//   their places; characters past the last '@' are dropped. Edit masks do
//   the same.
// - A null value shows the null section (the 4th of a number format, the
//   2nd of a date or text format) and is null when there is none.
// - A bracketed name other than the named date formats ("[RED]") is a colour
//   and is not shown.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/convert.h"
#include "core/strings.h"
#include "core/names.h"

namespace rt {

namespace {

// Reads a quoted or escaped literal at f[i] into out; false when f[i] is
// neither. i is left after it.
bool ReadQuoted(std::string_view f, size_t& i, std::string& out) {
  if (f[i] == '"') {
    const size_t end = f.find('"', i + 1);
    out += f.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
    i = end == std::string_view::npos ? f.size() : end + 1;
    return true;
  }
  if (f[i] == '\\' && i + 1 < f.size()) {
    const size_t n = Utf8CharLength(f, i + 1);
    out += f.substr(i + 1, n);
    i += 1 + n;
    return true;
  }
  return false;
}

std::vector<std::string_view> Sections(std::string_view f) {
  std::vector<std::string_view> out;
  size_t start = 0;
  std::string scratch;
  for (size_t i = 0; i < f.size();) {
    if (ReadQuoted(f, i, scratch)) continue;
    if (f[i] == ';') {
      out.push_back(f.substr(start, i - start));
      start = i + 1;
    }
    ++i;
  }
  out.push_back(f.substr(start));
  return out;
}

// The literal text of a section (a null section).
std::string LiteralText(std::string_view f) {
  std::string out;
  for (size_t i = 0; i < f.size();)
    if (!ReadQuoted(f, i, out)) out += f[i++];
  return out;
}

String NullSection(const std::vector<std::string_view>& sections, size_t index) {
  return sections.size() > index ? String(LiteralText(sections[index])) : String::Null();
}

bool HasDigitPlaceholder(std::string_view f) {
  std::string scratch;
  for (size_t i = 0; i < f.size();) {
    if (ReadQuoted(f, i, scratch)) continue;
    if (f[i] == '#' || f[i] == '0') return true;
    ++i;
  }
  return false;
}

// ---- Numbers

// |value| = 0.digits x 10^exp; digits has no leading or trailing zeros and
// is empty for zero.
struct Digits {
  bool neg = false;
  std::string d;
  int exp = 0;
  bool IsZero() const { return d.empty(); }
};

Digits DigitsOf(std::string_view s) {
  Digits r;
  size_t i = 0;
  if (i < s.size() && s[i] == '-') {
    r.neg = true;
    ++i;
  }
  int point = 0;
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.') {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      if (r.d.empty() && c == '0') {
        if (seen_point) --point;
        continue;
      }
      r.d += c;
      if (!seen_point) ++point;
    } else {
      break;
    }
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) point += std::stoi(std::string(s.substr(i + 1)));
  while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
  r.exp = r.d.empty() ? 0 : point;
  if (r.d.empty()) r.neg = false;
  return r;
}

template <class F>
std::string ShortestText(F v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::optional<Digits> NumberDigits(const Any& v) {
  switch (v.type()) {
    case Type::kInteger: return DigitsOf(std::to_string(v.as<Integer>().value()));
    case Type::kLong: return DigitsOf(std::to_string(v.as<Long>().value()));
    case Type::kULong: return DigitsOf(std::to_string(v.as<ULong>().value()));
    case Type::kLongLong: return DigitsOf(std::to_string(v.as<LongLong>().value()));
    case Type::kDecimal: return DigitsOf(v.as<Decimal>().ToString());
    case Type::kDouble: {
      const double d = v.as<Double>().value();
      if (!std::isfinite(d)) return std::nullopt;
      return DigitsOf(ShortestText(d));
    }
    case Type::kReal: {
      const float f = v.as<Real>().value();
      if (!std::isfinite(f)) return std::nullopt;
      return DigitsOf(ShortestText(f));
    }
    default: return std::nullopt;
  }
}

// Half away from zero to `places` after the point.
void RoundTo(Digits& v, int places) {
  const long keep = static_cast<long>(v.exp) + places;
  if (v.IsZero() || keep >= static_cast<long>(v.d.size())) return;
  if (keep < 0) {
    v.d.clear();
  } else {
    const bool up = v.d[static_cast<size_t>(keep)] >= '5';
    v.d.resize(static_cast<size_t>(keep));
    if (up) {
      size_t i = v.d.size();
      while (i > 0 && v.d[i - 1] == '9') --i;
      v.d.resize(i);
      if (i == 0) {
        v.d = "1";
        ++v.exp;
      } else {
        ++v.d[i - 1];
      }
    }
    while (!v.d.empty() && v.d.back() == '0') v.d.pop_back();
  }
  if (v.d.empty()) v.neg = false, v.exp = 0;
}

// The digit of |v| at 10^pos.
char DigitAt(const Digits& v, int pos) {
  const long i = static_cast<long>(v.exp) - 1 - pos;
  return (i >= 0 && i < static_cast<long>(v.d.size())) ? v.d[static_cast<size_t>(i)] : '0';
}

struct NumberPattern {
  enum Kind { kLiteral, kInt, kFrac, kPoint, kExponent };
  struct Item {
    Kind kind;
    std::string text;  // literal text; for kExponent the 'e' as written
    char ph = 0;       // '#' or '0'; for kExponent the sign mode '+' or '-'
    int width = 0;     // kExponent: digits
  };
  std::vector<Item> items;
  int ints = 0, places = 0, required_places = 0;  // required: up to the last '0'
  bool group = false, percent = false, exponent = false;
  bool optional_ints = false;  // a '#' in the whole part
};

NumberPattern ParseNumber(std::string_view f) {
  NumberPattern p;
  bool after_point = false;
  for (size_t i = 0; i < f.size();) {
    std::string lit;
    if (ReadQuoted(f, i, lit)) {
      p.items.push_back({NumberPattern::kLiteral, lit});
      continue;
    }
    const char c = f[i];
    if (c == '[' && f.find(']', i) != std::string_view::npos) {  // a colour: not shown
      i = f.find(']', i) + 1;
      continue;
    }
    if (c == '#' || c == '0') {
      if (after_point) {
        ++p.places;
        if (c == '0') p.required_places = p.places;
      } else {
        ++p.ints;
        if (c == '#') p.optional_ints = true;
      }
      p.items.push_back({after_point ? NumberPattern::kFrac : NumberPattern::kInt, "", c});
    } else if (c == ',' && p.ints > 0 && !after_point) {
      p.group = true;
    } else if (c == '.' && !after_point && !p.exponent) {
      after_point = true;
      p.items.push_back({NumberPattern::kPoint, "."});
    } else if ((c == 'e' || c == 'E') && !p.exponent && p.ints + p.places > 0) {
      size_t j = i + 1;
      char sign = '-';
      if (j < f.size() && (f[j] == '+' || f[j] == '-')) sign = f[j++];
      int width = 0;
      while (j < f.size() && (f[j] == '0' || f[j] == '#')) ++width, ++j;
      if (width == 0) {
        p.items.push_back({NumberPattern::kLiteral, std::string(1, c)});
      } else {
        p.exponent = true;
        after_point = true;  // no more mantissa digits
        p.items.push_back({NumberPattern::kExponent, std::string(1, c), sign, width});
        i = j;
        continue;
      }
    } else {
      if (c == '%') p.percent = true;
      p.items.push_back({NumberPattern::kLiteral, std::string(1, c)});
    }
    ++i;
  }
  return p;
}

// The value scaled, rounded and, for an exponent format, split into a
// mantissa and the power of ten.
Digits Prepare(const NumberPattern& p, Digits v, int& power) {
  power = 0;
  if (p.percent && !v.IsZero()) v.exp += 2;
  if (p.exponent && !v.IsZero()) {
    // "00.0E+0": as many whole digits as places; "##0.0E+0": a power that is
    // a multiple of the whole places, with 1 to that many whole digits.
    const int ints = std::max(p.ints, 1);
    auto split = [&] {
      const int top = v.exp - 1;  // power of the first digit
      const int lead = p.optional_ints ? top - ((top % ints) + ints) % ints : v.exp - ints;
      power += lead;
      v.exp -= lead;
    };
    split();
    RoundTo(v, p.places);
    if (v.exp > ints) split();  // rounded up to the next power
    return v;
  }
  RoundTo(v, p.places);
  return v;
}

std::string Render(const NumberPattern& p, const Digits& v, int power, bool minus) {
  std::string out = minus ? "-" : "";
  const int whole = std::max(v.exp, 0);  // digits of the whole part
  int shown_places = p.required_places;
  for (int i = 0; i < p.places; ++i)
    if (DigitAt(v, -1 - i) != '0') shown_places = std::max(shown_places, i + 1);
  auto put_digit = [&](int pos) {
    out += DigitAt(v, pos);
    if (p.group && pos > 0 && pos % 3 == 0) out += ',';
  };
  int slot = 0, frac = 0;
  for (const auto& item : p.items) {
    switch (item.kind) {
      case NumberPattern::kLiteral:
      case NumberPattern::kPoint: out += item.text; break;
      case NumberPattern::kInt: {
        const int pos = p.ints - 1 - slot++;  // power of ten of this place
        if (pos == p.ints - 1)
          for (int extra = whole - 1; extra > pos; --extra) put_digit(extra);
        if (pos < whole || item.ph == '0') put_digit(pos);
        break;
      }
      case NumberPattern::kFrac:
        if (frac < shown_places) out += DigitAt(v, -1 - frac);
        ++frac;
        break;
      case NumberPattern::kExponent: {
        out += item.text;
        if (power < 0) out += '-';
        else if (item.ph == '+') out += '+';
        std::string e = std::to_string(power < 0 ? -power : power);
        if (static_cast<int>(e.size()) < item.width) e.insert(0, static_cast<size_t>(item.width) - e.size(), '0');
        out += e;
        break;
      }
    }
  }
  if (p.ints == 0 && whole > 0 && p.places > 0) {  // digits go before the point
    std::string digits;
    for (int pos = whole - 1; pos >= 0; --pos) digits += DigitAt(v, pos);
    const size_t at = out.find_first_of(".0123456789", minus ? 1 : 0);
    out.insert(at == std::string::npos ? out.size() : at, digits);
  }
  return out;
}

String FormatNumber(const Any& v, const std::vector<std::string_view>& sections,
                    const std::vector<NumberPattern>& patterns) {
  if (v.IsNull()) return NullSection(sections, 3);
  const auto digits = NumberDigits(v);
  if (!digits) return ToString(v);
  Digits value = *digits;
  const bool neg = value.neg;
  value.neg = false;
  int power = 0;
  if (neg && sections.size() >= 2) {
    const NumberPattern& p = patterns[1];
    const Digits r = Prepare(p, value, power);
    if (!r.IsZero()) return Render(p, r, power, false);
  }
  const NumberPattern& p = patterns[0];
  const Digits r = Prepare(p, value, power);
  if (r.IsZero() && sections.size() >= 3) return Render(patterns[2], Digits(), 0, false);
  return Render(p, r, power, neg && sections.size() < 2 && !r.IsZero());
}

// ---- Dates and times

struct DateToken {
  enum Kind { kLiteral, kYear, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kAmPm };
  Kind kind;
  int len = 0;       // letters; for kAmPm 1 (a/p) or 2 (am/pm)
  std::string text;  // literal; for kAmPm "A" or "a", the case to show
};

void TokenizeDate(std::string_view f, std::vector<DateToken>& out) {
  for (size_t i = 0; i < f.size();) {
    std::string lit;
    if (ReadQuoted(f, i, lit)) {
      out.push_back({DateToken::kLiteral, 0, lit});
      continue;
    }
    if (f[i] == '[') {
      const size_t end = f.find(']', i);
      std::string name;
      for (char c : f.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1)) name += ToLowerAscii(c);
      const char* expansion = name == "shortdate" ? "yyyy-mm-dd"
                              : name == "longdate" ? "yyyy\"年\"m\"月\"d\"日\""
                              : name == "time"     ? "hh:mm:ss"
                                                   : nullptr;
      if (expansion) TokenizeDate(expansion, out);
      if (end != std::string_view::npos) {  // other names are colours: not shown
        i = end + 1;
        continue;
      }
    }
    const char c = ToLowerAscii(f[i]);
    if (c == 'a') {
      std::string ahead;
      for (char x : f.substr(i, 5)) ahead += ToLowerAscii(x);
      const int len = ahead == "am/pm" ? 2 : ahead.compare(0, 3, "a/p") == 0 ? 1 : 0;
      if (len) {
        out.push_back({DateToken::kAmPm, len, std::string(1, f[i])});
        i += len == 2 ? 5 : 3;
        continue;
      }
    }
    static constexpr std::string_view kLetters = "ymdhsf";
    static constexpr DateToken::Kind kKinds[] = {DateToken::kYear, DateToken::kMonth,  DateToken::kDay,
                                                 DateToken::kHour, DateToken::kSecond, DateToken::kFraction};
    const size_t k = kLetters.find(c);
    if (k == std::string_view::npos) {
      out.push_back({DateToken::kLiteral, 0, std::string(1, f[i++])});
      continue;
    }
    int len = 0;
    while (i < f.size() && ToLowerAscii(f[i]) == c) ++len, ++i;
    out.push_back({kKinds[k], len, ""});
  }
}

std::vector<DateToken> ParseDate(std::string_view f) {
  std::vector<DateToken> t;
  TokenizeDate(f, t);
  // m or mm right after an hour or right before a second is minutes.
  auto neighbour = [&](size_t i, int step) -> DateToken::Kind {
    for (long j = static_cast<long>(i) + step; j >= 0 && j < static_cast<long>(t.size()); j += step)
      if (t[static_cast<size_t>(j)].kind != DateToken::kLiteral) return t[static_cast<size_t>(j)].kind;
    return DateToken::kLiteral;
  };
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].kind == DateToken::kMonth && t[i].len <= 2 &&
        (neighbour(i, -1) == DateToken::kHour || neighbour(i, 1) == DateToken::kSecond))
      t[i].kind = DateToken::kMinute;
  return t;
}

bool HasDateTokens(const std::vector<DateToken>& t) {
  for (const auto& x : t)
    if (x.kind != DateToken::kLiteral) return true;
  return false;
}

std::string Num(int v, int len) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", len >= 2 ? 2 : 1, v);
  return buf;
}

std::string RenderDate(const std::vector<DateToken>& tokens, const Date& d, const Time& t) {
  static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
  static constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
  bool twelve = false;
  for (const auto& x : tokens) twelve |= x.kind == DateToken::kAmPm;
  std::string out;
  for (const auto& x : tokens) {
    switch (x.kind) {
      case DateToken::kLiteral: out += x.text; break;
      case DateToken::kYear: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%0*d", x.len >= 3 ? 4 : 2, x.len >= 3 ? d.year() : d.year() % 100);
        out += buf;
        break;
      }
      case DateToken::kMonth: {
        const std::string name = kMonths[static_cast<size_t>(d.month() - 1)];
        out += x.len >= 4 ? name : x.len == 3 ? name.substr(0, 3) : Num(d.month(), x.len);
        break;
      }
      case DateToken::kDay: {
        const std::string name = kDays[static_cast<size_t>(DayNumber(d).value() - 1)];
        out += x.len >= 4 ? name : x.len == 3 ? name.substr(0, 3) : Num(d.day(), x.len);
        break;
      }
      case DateToken::kHour: {
        const int h = twelve ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
        out += Num(h, x.len);
        break;
      }
      case DateToken::kMinute: out += Num(t.minute(), x.len); break;
      case DateToken::kSecond: out += Num(t.second(), x.len); break;
      case DateToken::kFraction: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%06d", t.microsecond());
        out.append(buf, static_cast<size_t>(std::min(x.len, 6)));
        break;
      }
      case DateToken::kAmPm: {
        const bool upper = x.text[0] == 'A';
        std::string s = t.hour() < 12 ? "am" : "pm";
        if (x.len == 1) s.resize(1);
        if (upper)
          for (char& c : s) c = static_cast<char>(c - 32);
        out += s;
        break;
      }
    }
  }
  return out;
}

String FormatDate(const Any& v, const std::vector<std::string_view>& sections, const std::vector<DateToken>& tokens,
                  bool digit_placeholder) {
  if (v.IsNull()) return NullSection(sections, 1);
  if (!HasDateTokens(tokens) && digit_placeholder) return ToString(v);
  Date d;
  Time t;
  if (v.is<Date>()) d = v.as<Date>();
  if (v.is<Time>()) t = v.as<Time>();
  if (v.is<DateTime>()) d = v.as<DateTime>().date(), t = v.as<DateTime>().time();
  return RenderDate(tokens, d, t);
}

// ---- Texts

String FormatText(const String& text, const std::vector<std::string_view>& sections) {
  if (text.IsNull()) return NullSection(sections, 1);
  const std::string_view f = sections[0], s = text.str();
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < f.size();) {
    if (ReadQuoted(f, i, out)) continue;
    if (f[i] == '@') {
      if (next < s.size()) {
        const size_t n = Utf8CharLength(s, next);
        out += s.substr(next, n);
        next += n;
      } else {
        out += ' ';
      }
    } else {
      out += f[i];
    }
    ++i;
  }
  return out;
}

bool HasAt(std::string_view f) {
  std::string scratch;
  for (size_t i = 0; i < f.size();) {
    if (ReadQuoted(f, i, scratch)) continue;
    if (f[i++] == '@') return true;
  }
  return false;
}

bool IsGeneral(const std::string& f) {
  const std::string lower = ToLowerAscii(f);
  return lower.empty() || lower == "[general]";
}

// A display format parsed once: its sections, the number pattern of the
// first three and the date tokens of the first.
struct ParsedFormat {
  explicit ParsedFormat(std::string f) : text(std::move(f)) {
    general = IsGeneral(text);
    sections = Sections(text);
    for (size_t i = 0; i < sections.size() && i < 3; ++i) numbers.push_back(ParseNumber(sections[i]));
    dates = ParseDate(sections[0]);
    digit_placeholder = HasDigitPlaceholder(text);
    date_tokens = HasDateTokens(ParseDate(text));
    at = HasAt(text);
  }
  ParsedFormat(const ParsedFormat&) = delete;
  ParsedFormat& operator=(const ParsedFormat&) = delete;

  const std::string text;  // the sections point into it
  bool general = false;
  std::vector<std::string_view> sections;
  std::vector<NumberPattern> numbers;
  std::vector<DateToken> dates;
  bool digit_placeholder = false;
  bool date_tokens = false;  // anywhere in the whole text
  bool at = false;
};

// Grids format every cell with a handful of formats; the cache is emptied
// when it fills so that odd texts cannot grow it without bound.
const ParsedFormat& Parsed(const std::string& format) {
  constexpr size_t kMaxFormats = 256;
  thread_local std::unordered_map<std::string, std::unique_ptr<ParsedFormat>> cache;
  auto it = cache.find(format);
  if (it != cache.end()) return *it->second;
  if (cache.size() >= kMaxFormats) cache.clear();
  return *cache.emplace(format, std::make_unique<ParsedFormat>(format)).first->second;
}

}  // namespace

String ToString(const Any& v, const String& format) {
  if (format.IsNull()) return String::Null();
  const ParsedFormat& f = Parsed(format.str());
  if (f.general) return ToString(v);
  const Type t = v.type();
  if (IsNumeric(t)) {
    if (!f.digit_placeholder && f.date_tokens) return ToString(v);
    return FormatNumber(v, f.sections, f.numbers);
  }
  if (t == Type::kDate || t == Type::kTime || t == Type::kDateTime)
    return FormatDate(v, f.sections, f.dates, f.digit_placeholder);
  if (t == Type::kString && f.at) return FormatText(v.as<String>(), f.sections);
  return ToString(v);
}

namespace {

// A mask character that takes a character of the text.
bool IsMaskPlace(char c) { return c == '#' || c == 'a' || c == 'x' || c == '!' || c == '^'; }

}  // namespace

String ApplyStringMask(const String& text, const String& mask) {
  if (text.IsNull() || mask.IsNull()) return String::Null();
  const std::string_view m = mask.str(), s = text.str();
  std::string out;
  size_t next = 0;
  auto fits = [](char place, std::string_view c) {
    const auto b = static_cast<unsigned char>(c[0]);
    const bool digit = c.size() == 1 && b >= '0' && b <= '9';
    const bool letter = c.size() == 1 && ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
    return place == '#' ? digit : place == 'a' ? digit || letter : true;
  };
  for (size_t i = 0; i < m.size();) {
    const char place = m[i];
    if (!IsMaskPlace(place)) {
      const std::string_view lit = m.substr(i, Utf8CharLength(m, i));
      if (s.substr(next, lit.size()) == lit) next += lit.size();  // the text already has it
      out += lit;
      i += lit.size();
      continue;
    }
    ++i;
    std::string_view c;
    while (next < s.size() && c.empty()) {
      const std::string_view candidate = s.substr(next, Utf8CharLength(s, next));
      next += candidate.size();
      if (fits(place, candidate)) c = candidate;
    }
    if (c.empty()) {
      out += ' ';
    } else if (place == '!' && c.size() == 1) {
      out += (c[0] >= 'a' && c[0] <= 'z') ? static_cast<char>(c[0] - 32) : c[0];
    } else if (place == '^' && c.size() == 1) {
      out += ToLowerAscii(c[0]);
    } else {
      out += c;
    }
  }
  return out;
}

String StringMaskData(const String& text, const String& mask) {
  if (text.IsNull() || mask.IsNull()) return String::Null();
  const std::string_view m = mask.str(), s = text.str();
  std::string out;
  for (size_t i = 0, j = 0; i < m.size() && j < s.size();) {
    const size_t place = Utf8CharLength(m, i), c = Utf8CharLength(s, j);
    if (IsMaskPlace(m[i])) out += s.substr(j, c);
    i += place;
    j += c;
  }
  return out;
}

}  // namespace rt
