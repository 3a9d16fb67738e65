#include "dw/syntax/column_type.h"

#include <cctype>

#include "core/names.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

struct Named {
  std::string_view name;
  ColumnKind kind;
  bool sized;
};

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
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return std::nullopt;
  return syntax::SmallNumber(Trimmed(s.substr(1, s.size() - 2)));
}

}  // namespace

std::optional<ColumnType> ColumnType::Parse(std::string_view text) {
  text = Trimmed(text);
  size_t word_end = 0;
  while (word_end < text.size() && std::isalpha(static_cast<unsigned char>(text[word_end]))) ++word_end;
  std::string word = ToLowerAscii(text.substr(0, word_end));
  std::string_view rest = Trimmed(text.substr(word_end));
  for (const Named& n : kNames) {
    if (word != n.name) continue;
    ColumnType t;
    t.kind = n.kind;
    if (rest.empty()) return t;  // "char" alone: no declared length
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
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: return Type::kDateTime;
    case ColumnKind::kTime: return Type::kTime;
  }
  return Type::kString;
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
