/*
 * Turns stored column items into text by appending to the caller's string, and quotes fields for
 * import. AppendItemText picks a formatter by column kind and reads the raw stored number through
 * Number, Ordinal or Scaled, so that common kinds need no value object. AppendImportField works on
 * finished text, so a caller formats an item first and passes the result on. Nothing here clears
 * the output string; callers that reuse one clear it themselves.
 */
#include "dw/data/item_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/convert.h"
#include "core/datetime.h"

namespace rt::dw {

namespace {

void AppendDigits(uint64_t v, int width, std::string* out) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (end - p < width) *--p = '0';
  out->append(p, static_cast<size_t>(end - p));
}

// Decimal::ToString's form of coefficient x 10^-scale.
void AppendScaled(int64_t coefficient, int scale, std::string* out) {
  const bool negative = coefficient < 0;
  // Negated as unsigned, because -INT64_MIN does not fit int64_t.
  uint64_t m = negative ? 0 - static_cast<uint64_t>(coefficient) : static_cast<uint64_t>(coefficient);
  // 12300 at scale 3 becomes 123 at scale 1 and prints as 12.3; 5 at scale 3 has no zeros to strip
  // and prints as 0.005.
  while (scale > 0 && m % 10 == 0) {
    m /= 10;
    --scale;
  }
  if (negative) out->push_back('-');
  if (scale <= 0) {
    AppendDigits(m, 1, out);
    return;
  }
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = end;
  for (int i = 0; i < scale; ++i) {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  out->append(p, static_cast<size_t>(end - p));
}

// ToString's form of a double or real: the shortest digits that read back.
template <class F>
void AppendFloat(F v, std::string* out) {
  // Also catches negative zero, which would print with a sign. Zero lies below the fixed range as
  // well, so it would come out with an exponent.
  if (v == 0) {
    out->push_back('0');
    return;
  }
  if (const char* text = NonFiniteText(v)) {
    out->append(text);
    return;
  }
  char buf[400];
  const F a = std::fabs(v);
  const auto fmt = (a >= F(1e-4) && a < F(1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt);
  out->append(buf, r.ptr);
}

void AppendDate(const Date& d, std::string* out) {
  AppendDigits(static_cast<uint64_t>(d.year()), 4, out);
  out->push_back('-');
  AppendDigits(static_cast<uint64_t>(d.month()), 2, out);
  out->push_back('-');
  AppendDigits(static_cast<uint64_t>(d.day()), 2, out);
}

void AppendTime(const Time& t, std::string* out) {
  AppendDigits(static_cast<uint64_t>(t.hour()), 2, out);
  out->push_back(':');
  AppendDigits(static_cast<uint64_t>(t.minute()), 2, out);
  out->push_back(':');
  AppendDigits(static_cast<uint64_t>(t.second()), 2, out);
  if (t.microsecond() != 0) {
    out->push_back('.');
    AppendDigits(static_cast<uint64_t>(t.microsecond()), 6, out);
  }
}

}  // namespace

void AppendItemText(const ColumnData& column, uint32_t slot, std::string* out) {
  if (column.IsNull(slot)) return;
  int64_t whole = 0;
  int scale = 0;
  double number = 0;
  switch (column.type().kind) {
    case ColumnKind::kChar: out->append(column.Text(slot)); return;
    case ColumnKind::kNumber:
      if (column.Number(slot, &number)) AppendFloat(number, out);
      return;
    case ColumnKind::kReal:
      // Narrowed back to float so that the shortest digits are those of the stored value: 0.1
      // prints as 0.1, not as 0.10000000149011612.
      if (column.Number(slot, &number)) AppendFloat(static_cast<float>(number), out);
      return;
    case ColumnKind::kDate:
      if (column.Ordinal(slot, &whole)) AppendDate(Date::FromSerial(static_cast<int32_t>(whole)), out);
      return;
    case ColumnKind::kTime:
      if (column.Ordinal(slot, &whole)) AppendTime(Time::FromMicroseconds(whole), out);
      return;
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp:
      if (column.Ordinal(slot, &whole)) {
        const DateTime dt = FromTotalMicroseconds(whole);
        AppendDate(dt.date(), out);
        out->push_back(' ');
        AppendTime(dt.time(), out);
      }
      return;
    default:
      // Integer columns arrive here too, with scale 0.
      if (column.Scaled(slot, &whole, &scale)) {
        AppendScaled(whole, scale, out);
      } else {
        out->append(ToString(column.Get(slot)).str());  // a decimal too wide for the scaled form
      }
      return;
  }
}

bool NeedsImportQuotes(std::string_view text) {
  for (const char c : text) {
    if (c == '\t' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void AppendImportField(std::string_view text, std::string* out) {
  if (!NeedsImportQuotes(text)) {
    out->append(text);
    return;
  }
  out->push_back('"');
  for (size_t from = 0;;) {
    const size_t quote = text.find('"', from);
    // For the last piece quote is npos, and substr cuts the oversized count to the end of the
    // text. The text a"b comes out as "a""b".
    out->append(text.substr(from, quote - from));
    if (quote == std::string_view::npos) break;
    out->append("\"\"");
    from = quote + 1;
  }
  out->push_back('"');
}

}  // namespace rt::dw
