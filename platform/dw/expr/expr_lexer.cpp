/*
 * Cuts the text into tokens in one pass from left to right. Each round skips blanks and comments,
 * notes the offset and picks the kind of token from the next one or two characters. A sign is
 * never part of a number, so "-5" gives a minus and a number. On an error the tokens found so far
 * stay in the vector.
 */
#include "dw/expr/expr_lexer.h"

namespace rt::dw::expr {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentStart(char c) {
  // The cast is needed where char is signed: bytes of non-ASCII characters would be negative there
  // and never reach 0x80.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentPart(char c) { return IsIdentStart(c) || IsDigit(c) || c == '#'; }

char Unescape(char c) {
  switch (c) {
    case 't': return '\t';
    case 'n': return '\n';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'b': return '\b';
    case 'v': return '\v';
    default: return c;
  }
}

// [digits][.digits][e[+|-]digits], starting at a digit or a point before one.
size_t ScanNumber(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    // An 'e' belongs to the number only if digits follow, with or without a sign. "1e+5" is one
    // number, but "2em" gives the number 2 and the identifier em.
    if (k < s.size() && IsDigit(s[k])) {
      while (k < s.size() && IsDigit(s[k])) ++k;
      i = k;
    }
  }
  return i;
}

}  // namespace

bool Tokenize(std::string_view s, std::vector<Token>* tokens, std::string* error) {
  const auto fail = [&](size_t at, const std::string& why) {
    *error = why + " at position " + std::to_string(at + 1);
    return false;
  };
  size_t i = 0;
  while (true) {
    while (i < s.size()) {
      if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n') {
        ++i;
      } else if (s.substr(i, 2) == "/*") {
        const size_t close = s.find("*/", i + 2);
        if (close == std::string_view::npos) return fail(i, "unterminated comment");
        i = close + 2;
      } else {
        break;
      }
    }
    Token t;
    t.offset = i;
    if (i == s.size()) {
      // The token still has its default kind, kEnd, and an offset equal to the length of the text.
      tokens->push_back(std::move(t));
      return true;
    }
    const char c = s[i];
    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
    if (IsDigit(c) || (c == '.' && IsDigit(next))) {
      const size_t end = ScanNumber(s, i);
      t.kind = Token::kNumber;
      t.text = s.substr(i, end - i);
      i = end;
    } else if (c == '#' && IsDigit(next)) {
      size_t end = i + 1;
      while (end < s.size() && IsDigit(s[end])) ++end;
      t.kind = Token::kColumnNumber;
      t.text = s.substr(i + 1, end - i - 1);
      i = end;
    } else if (IsIdentStart(c)) {
      size_t end = i + 1;
      while (end < s.size() && IsIdentPart(s[end])) ++end;
      t.kind = Token::kIdentifier;
      t.text = s.substr(i, end - i);
      i = end;
    } else if (c == '\'' || c == '"') {
      t.kind = Token::kString;
      size_t k = i + 1;
      while (k < s.size() && s[k] != c) {
        // Skipping two characters keeps an escaped quote from ending the string: 'it~'s' gives
        // it's. A '~' at the very end of the text is kept as it is, and the string is then
        // reported as unterminated.
        if (s[k] == '~' && k + 1 < s.size()) {
          t.text += Unescape(s[k + 1]);
          k += 2;
        } else {
          t.text += s[k++];
        }
      }
      if (k >= s.size()) return fail(i, "unterminated string");
      i = k + 1;
    } else {
      // The two-character operators must stand before the single ones, because the first match
      // wins; otherwise "<=" would be split into "<" and "=".
      static constexpr struct {
        std::string_view text;
        Token::Kind kind;
      } kOperators[] = {{"<>", Token::kNe}, {"<=", Token::kLe}, {">=", Token::kGe}, {"+", Token::kPlus},
                        {"-", Token::kMinus}, {"*", Token::kStar}, {"/", Token::kSlash}, {"^", Token::kCaret},
                        {"=", Token::kEq},  {"<", Token::kLt},  {">", Token::kGt},  {"(", Token::kLParen},
                        {")", Token::kRParen}, {",", Token::kComma}};
      bool found = false;
      for (const auto& op : kOperators) {
        if (s.substr(i).starts_with(op.text)) {
          t.kind = op.kind;
          t.text = op.text;
          i += op.text.size();
          found = true;
          break;
        }
      }
      if (!found) return fail(i, "unexpected character '" + std::string(1, c) + "'");
    }
    tokens->push_back(std::move(t));
  }
}

}  // namespace rt::dw::expr
