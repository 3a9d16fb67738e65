#include "dw/save/sql_insert_writer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/names.h"
#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/sql/pbselect.h"
#include "dw/sql/sql_identifier.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

constexpr size_t npos = std::string_view::npos;

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// The end of a quoted run starting at `i` (`close` ends it, doubled it is
// part of it); npos when it is never closed.
size_t QuotedEnd(std::string_view s, size_t i, char close) {
  for (size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] != close) continue;
    if (j + 1 < s.size() && s[j + 1] == close && close != ']') {
      ++j;
      continue;
    }
    return j + 1;
  }
  return npos;
}

// A table name at `i`: parts bare or quoted, joined by dots.
std::string NameAt(std::string_view s, size_t i) {
  std::string name;
  for (;;) {
    if (i >= s.size()) return name;
    const char c = s[i];
    if (c == '"' || c == '[' || c == '`') {
      const char close = c == '[' ? ']' : c;
      const size_t end = QuotedEnd(s, i, close);
      if (end == npos) return "";
      for (size_t j = i + 1; j + 1 < end; ++j) {
        name += s[j];
        if (s[j] == close && close != ']') ++j;  // a doubled quote
      }
      i = end;
    } else if (IsWordChar(c)) {
      const size_t start = i;
      while (i < s.size() && IsWordChar(s[i])) ++i;
      name.append(s.substr(start, i - start));
    } else {
      return name;
    }
    if (i >= s.size() || s[i] != '.') return name;
    name += '.';
    ++i;
  }
}

bool HeldByCp936(std::string_view character) {
  return character != std::string_view("\0", 1) && ToCp936Exactly(character).has_value();
}

// SQLite takes at most 127 arguments to a function and parses a || b || ...
// into a tree as deep as the pieces are many, to a depth of 1000: a char()
// takes at most kCodesPerChar codes, and more than kPiecesPerGroup pieces
// are joined in parenthesised groups (of groups).
constexpr size_t kCodesPerChar = 100;
constexpr size_t kPiecesPerGroup = 64;

std::string Concatenation(std::vector<std::string> pieces) {
  const auto joined = [&pieces](size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
      if (i > from) s += " || ";
      s += pieces[i];
    }
    return s;
  };
  while (pieces.size() > kPiecesPerGroup) {
    std::vector<std::string> groups;
    for (size_t i = 0; i < pieces.size(); i += kPiecesPerGroup) {
      groups.push_back("(" + joined(i, std::min(i + kPiecesPerGroup, pieces.size())) + ")");
    }
    pieces = std::move(groups);
  }
  return joined(0, pieces.size());
}

// A text as an SQL literal: what code page 936 holds in single quotes with
// its quotes doubled, each run of other characters (NUL among them) as
// char(code, ...), the pieces joined by ||. False for bytes that are no
// UTF-8 text, which no literal gives back.
bool AppendText(std::string_view text, std::string* out) {
  const auto quoted = [](std::string_view run) {
    std::string s = "'";
    for (const char c : run) {
      if (c == '\'') s.push_back('\'');
      s.push_back(c);
    }
    return s + "'";
  };
  if (text.find('\0') == std::string_view::npos && ToCp936Exactly(text)) {
    out->append(quoted(text));
    return true;
  }
  std::vector<std::string> pieces;
  for (size_t i = 0; i < text.size();) {
    const size_t from = i;
    for (Utf8Char c = Utf8At(text, i); i < text.size() && !c.bad && HeldByCp936(text.substr(i, c.len));
         c = Utf8At(text, i)) {
      i += c.len;
    }
    if (i > from) pieces.push_back(quoted(text.substr(from, i - from)));
    std::string codes;
    size_t count = 0;
    for (Utf8Char c = Utf8At(text, i); i < text.size() && !HeldByCp936(text.substr(i, c.len)); c = Utf8At(text, i)) {
      if (c.bad) return false;
      if (count == kCodesPerChar) {
        pieces.push_back("char(" + codes + ")");
        codes.clear();
        count = 0;
      }
      codes += (codes.empty() ? "" : ", ") + std::to_string(static_cast<uint32_t>(c.cp));
      ++count;
      i += c.len;
    }
    if (!codes.empty()) pieces.push_back("char(" + codes + ")");
  }
  out->append(Concatenation(std::move(pieces)));
  return true;
}

// A value as an SQL literal; false for one SQL cannot hold (NaN, a text
// that is no UTF-8).
bool AppendLiteral(const ColumnData& column, uint32_t slot, std::string* out) {
  if (column.IsNull(slot)) {
    out->append("NULL");
    return true;
  }
  const ColumnKind kind = column.type().kind;
  double number = 0;
  if ((kind == ColumnKind::kNumber || kind == ColumnKind::kReal) && column.Number(slot, &number) &&
      !std::isfinite(number)) {
    // SQLite reads a number past the double range as infinity.
    if (std::isnan(number)) return false;
    out->append(number > 0 ? "9e999" : "-9e999");
    return true;
  }
  std::string text;
  AppendItemText(column, slot, &text);
  if (kind == ColumnKind::kChar) return AppendText(text, out);
  const bool quoted = kind == ColumnKind::kDate || kind == ColumnKind::kTime || kind == ColumnKind::kDateTime ||
                      kind == ColumnKind::kTimestamp;
  if (quoted) out->push_back('\'');
  out->append(text);
  if (quoted) out->push_back('\'');
  return true;
}

}  // namespace

std::string FirstSelectTable(std::string_view sql) {
  int depth = 0;
  for (size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const size_t end = QuotedEnd(sql, i, c == '[' ? ']' : c);
      if (end == npos) return "";
      i = end;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      i = std::min(sql.find('\n', i), sql.size());
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const size_t end = sql.find("*/", i + 2);
      if (end == npos) return "";
      i = end + 2;
    } else if (c == '(' || c == ')') {
      depth += c == '(' ? 1 : -1;
      ++i;
    } else if (IsWordChar(c)) {
      const size_t start = i;
      while (i < sql.size() && IsWordChar(sql[i])) ++i;
      if (depth == 0 && EqualsIgnoreCase(sql.substr(start, i - start), "from")) {
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
        return NameAt(sql, i);
      }
    } else {
      ++i;
    }
  }
  return "";
}

std::string SqlInsertWriter::Table() const {
  const Definition& d = engine_.definition();
  std::string table = d.table.Get("update");
  if (table.empty()) {
    std::string sql, error;
    std::vector<Argument> arguments;
    if (RetrieveSelect(d, &sql, &arguments, &error)) table = FirstSelectTable(sql);
  }
  return QuoteQualifiedName(table, 2);
}

bool SqlInsertWriter::Write(AtomicFile& out) const {
  const std::string table = Table();
  if (table.empty()) return false;
  const RowStorage& storage = engine_.storage();
  const int columns = std::min(engine_.ColumnCount(), storage.column_count());
  if (columns == 0) return false;
  std::string head = "INSERT INTO " + table + " ( ";
  for (int col = 1; col <= columns; ++col) {
    const std::string name = QuoteQualifiedName(engine_.ColumnName(col), 1);
    if (name.empty()) return false;
    if (col > 1) head += ", ";
    head += name;
  }
  head += " ) VALUES ( ";

  std::string sql;
  for (const uint32_t slot : engine_.rows(Buffer::kPrimary)) {
    sql += head;
    for (int c = 0; c < columns; ++c) {
      if (c > 0) sql += ", ";
      if (!AppendLiteral(storage.column(c), slot, &sql)) return false;
    }
    sql += " ) ;\r\n";
    if (sql.size() >= (size_t{1} << 20)) {
      if (!out.Write(ToCp936(sql))) return false;
      sql.clear();
    }
  }
  return out.Write(ToCp936(sql));
}

}  // namespace rt::dw
