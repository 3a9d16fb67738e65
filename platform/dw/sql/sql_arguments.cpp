#include "dw/sql/sql_arguments.h"

#include "core/names.h"

namespace rt::dw {

namespace {

bool NameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9'); }

bool IsList(const Argument& a) {
  const std::string type = ToLowerAscii(a.type);
  return type.size() > 4 && type.compare(type.size() - 4, 4, "list") == 0;
}

// The end of a quoted run that starts at `from` (the opening quote); a
// doubled closing quote stays inside. An unterminated run ends the text.
size_t QuotedEnd(std::string_view sql, size_t from, char close) {
  size_t i = from + 1;
  while (i < sql.size()) {
    if (sql[i] == close) {
      if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return sql.size();
}

// The end of what starts at `i` when it is a literal, a quoted name or a
// comment; `i` itself otherwise.
size_t SkipInert(std::string_view sql, size_t i) {
  const char c = sql[i];
  if (c == '\'' || c == '"' || c == '`') return QuotedEnd(sql, i, c);
  if (c == '[') return QuotedEnd(sql, i, ']');
  if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
    const size_t eol = sql.find('\n', i);
    return eol == std::string_view::npos ? sql.size() : eol;
  }
  if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
    const size_t end = sql.find("*/", i + 2);
    return end == std::string_view::npos ? sql.size() : end + 2;
  }
  return i;
}

}  // namespace

bool BindArguments(std::string_view sql, const std::vector<Argument>& declared, const std::vector<Any>& values,
                   BoundSql* out, std::string* error) {
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (values.size() < declared.size()) {
    return fail("Retrieval argument " + declared[values.size()].name + " was not given");
  }
  // Values past the declared arguments are ignored: callers that fill
  // nested reports pass a fixed number of them.
  BoundSql bound;
  bound.sql.reserve(sql.size());
  size_t i = 0;
  while (i < sql.size()) {
    if (const size_t end = SkipInert(sql, i); end != i) {
      bound.sql.append(sql, i, end - i);
      i = end;
      continue;
    }
    if (sql[i] == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
      bound.sql += "::";
      i += 2;
      continue;
    }
    if (sql[i] != ':' || i + 1 >= sql.size() || !NameStart(sql[i + 1])) {
      bound.sql += sql[i++];
      continue;
    }
    size_t end = i + 1;
    while (end < sql.size() && NameChar(sql[end])) ++end;
    const std::string_view name = sql.substr(i + 1, end - i - 1);
    size_t k = 0;
    while (k < declared.size() && !EqualsIgnoreCase(declared[k].name, name)) ++k;
    if (k == declared.size()) return fail("Retrieval argument " + std::string(name) + " is not declared");
    const Any& value = values[k];
    if (value.type() == Type::kArray) {
      if (!IsList(declared[k])) return fail("Retrieval argument " + declared[k].name + " takes one value, not an array");
      const auto& items = value.array().items;
      for (size_t j = 0; j < items.size(); ++j) {
        bound.sql += j ? ", ?" : "?";
        bound.params.push_back(items[j]);
      }
    } else {
      bound.sql += '?';
      bound.params.push_back(value);
    }
    i = end;
  }
  *out = std::move(bound);
  return true;
}

bool IsPbSelect(std::string_view retrieve) {
  size_t i = 0;
  while (i < retrieve.size() && (retrieve[i] == ' ' || retrieve[i] == '\t' || retrieve[i] == '\r' ||
                                 retrieve[i] == '\n')) {
    ++i;
  }
  return retrieve.size() - i >= 8 && EqualsIgnoreCase(retrieve.substr(i, 8), "pbselect");
}

}  // namespace rt::dw
