/*
 * Converts a column type between its source text and a kind with a size, and tells which runtime
 * type and which numbers go with that kind. Parse and ToString share one table of words, so a word
 * added there is both read and written. The switches on the kind are separate and need their own
 * case for a new kind. Both InRange overloads take whole-number limits from WholeRange, and the
 * Decimal overload passes the remaining kinds on to the double one.
 */
#include "dw/syntax/column_type.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/names.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

struct Named {
  std::string_view name;
  ColumnKind kind;
  bool sized;
};

// The words must be lower case, because Parse lowers its input before comparing.
constexpr Named kNames[] = {
    {"char", ColumnKind::kChar, true},       {"decimal", ColumnKind::kDecimal, true},
    {"number", ColumnKind::kNumber, false},  {"long", ColumnKind::kLong, false},
    {"ulong", ColumnKind::kULong, false},    {"real", ColumnKind::kReal, false},
    {"int", ColumnKind::kInt, false},        {"date", ColumnKind::kDate, false},
    {"datetime", ColumnKind::kDateTime, false}, {"time", ColumnKind::kTime, false},
    {"timestamp", ColumnKind::kTimestamp, false},
};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// "(20)" -> 20; nullopt unless it is a parenthesized count.
std::optional<int> SizeSuffix(std::string_view s) {
  s = Trimmed(s);
  // front() and back() need a non-empty text, and with two characters size() - 2 cannot wrap below
  // zero.
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return std::nullopt;
  return syntax::SmallNumber(Trimmed(s.substr(1, s.size() - 2)));
}

// The whole numbers an int, long or ulong column holds; false for others.
bool WholeRange(ColumnKind kind, int64_t* low, int64_t* high) {
  switch (kind) {
    case ColumnKind::kInt:
      *low = std::numeric_limits<int16_t>::min();
      *high = std::numeric_limits<int16_t>::max();
      return true;
    case ColumnKind::kLong:
      *low = std::numeric_limits<int32_t>::min();
      *high = std::numeric_limits<int32_t>::max();
      return true;
    case ColumnKind::kULong:
      *low = 0;
      *high = std::numeric_limits<uint32_t>::max();
      return true;
    default: return false;
  }
}

}  // namespace

std::optional<ColumnType> ColumnType::Parse(std::string_view text) {
  text = Trimmed(text);
  // The word stops at the first non-letter, so "Decimal (2)" splits into "decimal" and "(2)".
  size_t word_end = 0;
  while (word_end < text.size() && std::isalpha(static_cast<unsigned char>(text[word_end]))) ++word_end;
  std::string word = ToLowerAscii(text.substr(0, word_end));
  std::string_view rest = Trimmed(text.substr(word_end));
  for (const Named& n : kNames) {
    if (word != n.name) continue;
    ColumnType t;
    t.kind = n.kind;
    if (rest.empty()) return t;  // "char" alone: no declared length
    // A size after an unsized word refuses the whole text, so "long(4)" is no type.
    if (!n.sized) return std::nullopt;
    auto size = SizeSuffix(rest);
    if (!size) return std::nullopt;
    t.size = *size;
    return t;
  }
  return std::nullopt;
}

std::string ColumnType::ToString() const {
  for (const Named& n : kNames) {
    if (n.kind != kind) continue;
    std::string s(n.name);
    // A type parsed without a size has size 0 and is written with it: "char" comes back as
    // "char(0)".
    if (n.sized) s += "(" + std::to_string(size) + ")";
    return s;
  }
  return "char(" + std::to_string(size) + ")";
}

Type ColumnType::value_type() const {
  switch (kind) {
    case ColumnKind::kChar: return Type::kString;
    case ColumnKind::kDecimal: return Type::kDecimal;
    case ColumnKind::kNumber: return Type::kDouble;
    case ColumnKind::kLong: return Type::kLong;
    case ColumnKind::kULong: return Type::kULong;
    case ColumnKind::kReal: return Type::kReal;
    case ColumnKind::kInt: return Type::kInteger;
    case ColumnKind::kDate: return Type::kDate;
    // Both kinds share one runtime type but stay distinct here, so ToString can write back the
    // word that was read.
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: return Type::kDateTime;
    case ColumnKind::kTime: return Type::kTime;
  }
  return Type::kString;
}

bool ColumnType::InRange(const Decimal& value) const {
  int64_t low = 0, high = 0;
  if (!WholeRange(kind, &low, &high)) return InRange(value.ToDouble());
  // Whole kinds are compared as decimals, without going through a double. For an int column
  // 32767.2 rounds to 32767 and fits.
  const Decimal whole = value.Round(0);
  return whole >= Decimal(low) && whole <= Decimal(high);
}

bool ColumnType::InRange(double value) const {
  int64_t low = 0, high = 0;
  if (WholeRange(kind, &low, &high)) {
    // std::round takes halves away from zero, so 32767.5 becomes 32768 and does not fit an int.
    // NaN fails both comparisons.
    const double whole = std::round(value);
    return whole >= static_cast<double>(low) && whole <= static_cast<double>(high);
  }
  // The comparison is false for NaN and infinity, so both are refused without a separate test.
  if (kind == ColumnKind::kReal) return std::fabs(value) <= std::numeric_limits<float>::max();
  return kind != ColumnKind::kNumber || std::isfinite(value);
}

bool ColumnType::is_numeric() const {
  switch (kind) {
    case ColumnKind::kDecimal:
    case ColumnKind::kNumber:
    case ColumnKind::kLong:
    case ColumnKind::kULong:
    case ColumnKind::kReal:
    case ColumnKind::kInt: return true;
    default: return false;
  }
}

}  // namespace rt::dw
