#include "dw/save/sql_insert_writer.h"

#include <algorithm>
#include <cctype>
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

// A value as an SQL literal.
void AppendLiteral(const ColumnData& column, uint32_t slot, std::string* out) {
  if (column.IsNull(slot)) {
    out->append("NULL");
    return;
  }
  const ColumnKind kind = column.type().kind;
  const bool quoted = kind == ColumnKind::kChar || kind == ColumnKind::kDate || kind == ColumnKind::kTime ||
                      kind == ColumnKind::kDateTime || kind == ColumnKind::kTimestamp;
  if (!quoted) {
    AppendItemText(column, slot, out);
    return;
  }
  std::string text;
  AppendItemText(column, slot, &text);
  out->push_back('\'');
  for (const char c : text) {
    if (c == '\'') out->push_back('\'');
    out->push_back(c);
  }
  out->push_back('\'');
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
      AppendLiteral(storage.column(c), slot, &sql);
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
