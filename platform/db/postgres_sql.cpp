#include "db/postgres_sql.h"

#include <cctype>

namespace rt::db::postgres {

namespace {

bool WordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// The end of a run quoted by `quote` starting at `from`; a doubled quote
// stays inside, and with `escapes` (E'...') so does one after a backslash.
// An unterminated run ends the text.
size_t QuotedEnd(std::string_view sql, size_t from, char quote, bool escapes) {
  for (size_t i = from + 1; i < sql.size(); ++i) {
    if (escapes && sql[i] == '\\') {
      ++i;
    } else if (sql[i] == quote) {
      if (i + 1 < sql.size() && sql[i + 1] == quote) {
        ++i;
        continue;
      }
      return i + 1;
    }
  }
  return sql.size();
}

// The tag of a dollar quote opening at `at` ("$$", "$body$"); npos when
// the "$" opens none (a "$1" parameter, or part of a name).
size_t DollarTagEnd(std::string_view sql, size_t at) {
  if (at > 0 && WordChar(sql[at - 1])) return std::string_view::npos;
  size_t i = at + 1;
  if (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]))) return std::string_view::npos;
  while (i < sql.size() && sql[i] != '$' && WordChar(sql[i])) ++i;
  return i < sql.size() && sql[i] == '$' ? i + 1 : std::string_view::npos;
}

// Nested block comments, as the server reads them.
size_t BlockCommentEnd(std::string_view sql, size_t from) {
  int depth = 0;
  for (size_t i = from; i + 1 < sql.size(); ++i) {
    if (sql[i] == '/' && sql[i + 1] == '*') {
      ++depth;
      ++i;
    } else if (sql[i] == '*' && sql[i + 1] == '/') {
      ++i;
      if (--depth == 0) return i + 1;
    }
  }
  return sql.size();
}

// The end of what starts at `i` when it is quoted or a comment; `i` when
// it is neither. *comment tells a comment.
size_t SkipInert(std::string_view sql, size_t i, bool* comment) {
  *comment = false;
  const char c = sql[i];
  if (c == '\'') {
    const bool escapes = i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e') && (i < 2 || !WordChar(sql[i - 2]));
    return QuotedEnd(sql, i, '\'', escapes);
  }
  if (c == '"') return QuotedEnd(sql, i, '"', false);
  if (c == '$') {
    const size_t tag_end = DollarTagEnd(sql, i);
    if (tag_end == std::string_view::npos) return i;
    const size_t close = sql.find(sql.substr(i, tag_end - i), tag_end);
    return close == std::string_view::npos ? sql.size() : close + (tag_end - i);
  }
  if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
    *comment = true;
    const size_t eol = sql.find('\n', i);
    return eol == std::string_view::npos ? sql.size() : eol;
  }
  if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
    *comment = true;
    return BlockCommentEnd(sql, i);
  }
  return i;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The statement's words outside quotes and comments, lower-cased, each
// handed to `word` until it answers false.
template <class F>
void Words(std::string_view sql, F word) {
  for (size_t i = 0; i < sql.size();) {
    bool comment = false;
    if (const size_t end = SkipInert(sql, i, &comment); end != i) {
      i = end;
      continue;
    }
    if (!WordChar(sql[i])) {
      ++i;
      continue;
    }
    std::string w;
    while (i < sql.size() && WordChar(sql[i])) w += static_cast<char>(std::tolower(static_cast<unsigned char>(sql[i++])));
    if (!word(w)) return;
  }
}

}  // namespace

FirstStatement Numbered(std::string_view sql) {
  FirstStatement out;
  bool code = false;  // something besides blanks and comments
  int& count = out.placeholders;
  size_t i = 0;
  while (i < sql.size() && sql[i] != ';') {
    bool comment = false;
    if (const size_t end = SkipInert(sql, i, &comment); end != i) {
      code = code || !comment;
      out.sql.append(sql, i, end - i);
      i = end;
    } else if (sql[i] == '?') {
      // Blanks keep "?1" from reading "$11" and "$?" from opening "$$".
      if (!out.sql.empty() && WordChar(out.sql.back())) out.sql += ' ';
      out.sql += "$" + std::to_string(++count);
      if (i + 1 < sql.size() && WordChar(sql[i + 1])) out.sql += ' ';
      code = true;
      ++i;
    } else {
      code = code || !Blank(sql[i]);
      out.sql += sql[i++];
    }
  }
  if (!code) out.sql.clear();
  for (; i < sql.size(); ++i) {
    bool comment = false;
    if (const size_t end = SkipInert(sql, i, &comment); end != i) {
      if (!comment) out.more = true;
      i = end - 1;
    } else if (sql[i] != ';' && !Blank(sql[i])) {
      out.more = true;
    }
    if (out.more) break;
  }
  return out;
}

bool ReadsOnly(std::string_view sql) {
  std::string first;
  bool writes = false;
  Words(sql, [&](const std::string& w) {
    if (first.empty()) {
      first = w;
      return first == "with";
    }
    writes = w == "insert" || w == "update" || w == "delete" || w == "merge";
    return !writes;
  });
  if (first == "with") return !writes;
  return first == "select" || first == "values" || first == "table" || first == "show";
}

int SqlStateCode(std::string_view sqlstate) {
  bool digits = true;
  for (const char c : sqlstate) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  int code = 0;
  for (const char c : sqlstate.substr(0, 5)) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : std::isalpha(static_cast<unsigned char>(c))
                      ? std::toupper(static_cast<unsigned char>(c)) - 'A' + 10
                      : 0;
    code = code * (digits ? 10 : 36) + d;
  }
  return code;
}

void Scrub(std::string* text, std::string_view secret) {
  if (secret.empty()) return;
  for (size_t at = text->find(secret); at != std::string::npos; at = text->find(secret, at + 3)) {
    text->replace(at, secret.size(), "***");
  }
}

}  // namespace rt::db::postgres
