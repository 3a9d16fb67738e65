/*
 * Turns operand text into SQL in two passes. Tokenize cuts the text into tokens and refuses any
 * character it does not know; OperandReader then walks them by recursive descent, Expression
 * calling Term, and Term calling Call, Name, itself after a sign, or Expression again for
 * parentheses. The methods share one cursor, pos_, which is not put back on failure, so a refused
 * operand cannot be tried again on the same reader. The SQL result is written only on success.
 * SplitName uses the same tokens for a name standing alone.
 */
#include "dw/sql/pbselect_operand.h"

#include <algorithm>
#include <array>

#include "core/names.h"
#include "dw/sql/sql_identifier.h"

namespace rt::dw::pbselect {
namespace {

// Far beyond what the painter writes, well within the stack.
constexpr int kMaxDepth = 32;

constexpr std::array<std::string_view, 5> kAggregates = {"count", "sum", "avg", "min", "max"};
constexpr std::array<std::string_view, 12> kScalars = {"upper",  "lower", "abs",  "round", "coalesce", "nullif",
                                                       "length", "substr", "trim", "ltrim", "rtrim",    "replace"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up count, so a multi-byte UTF-8 character stays within one run; whether it is
// well formed is left to IsPlainIdentifier.
bool IsNameByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || u >= 0x80;
}

bool Listed(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Past the quote that closes the one at `open`, a doubled quote staying
// inside; npos when it never closes.
size_t QuoteEnd(std::string_view s, size_t open) {
  // For 'it''s' opened at 0, the quote at 3 has another after it, so both are skipped; the one at
  // 6 closes the run and the result is 7.
  const char quote = s[open];
  for (size_t i = open + 1; i < s.size(); ++i) {
    if (s[i] != quote) continue;
    if (i + 1 < s.size() && s[i + 1] == quote) {
      ++i;
    } else {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

size_t NameEnd(std::string_view s, size_t i) {
  while (i < s.size() && IsNameByte(s[i])) ++i;
  return i;
}

}  // namespace

bool Token::IsWord(std::string_view word) const { return kind == kName && EqualsIgnoreCase(text, word); }

bool Tokenize(std::string_view s, std::vector<Token>* tokens) {
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    Token t;
    size_t end = i + 1;
    // A dot starts a number only when a digit follows: ".5" is a number, while the dot in
    // "car.name" becomes a symbol.
    if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
      end = i;
      while (end < s.size() && IsDigit(s[end])) ++end;
      if (end < s.size() && s[end] == '.') {
        ++end;
        while (end < s.size() && IsDigit(s[end])) ++end;
      }
      // An exponent is refused here too: in "1e5" the "e" is a name byte right after the digits.
      if (end < s.size() && IsNameByte(s[end])) return false;  // "1abc"
      t.kind = Token::kNumber;
      t.text = s.substr(i, end - i);
    } else if (c == '\'') {
      end = QuoteEnd(s, i);
      if (end == std::string_view::npos) return false;
      t.kind = Token::kString;
      t.text = s.substr(i, end - i);
    } else if (c == '"') {
      end = QuoteEnd(s, i);
      if (end == std::string_view::npos || end == i + 2) return false;
      t.kind = Token::kQuotedName;
      // Copies what lies between the outer quotes, a doubled quote once: "a""b" becomes a"b, and
      // QuoteIdentifier doubles it again on the way out.
      for (size_t k = i + 1; k + 1 < end; ++k) {
        if (static_cast<unsigned char>(s[k]) < 0x20) return false;
        t.text += s[k];
        if (s[k] == '"') ++k;  // doubled
      }
    } else if (c == ':') {
      end = NameEnd(s, i + 1);
      // A colon with no name after it, as in "::", leaves an empty name, which is refused. The
      // token keeps its colon, so the SQL still holds a placeholder.
      if (!IsPlainIdentifier(s.substr(i + 1, end - i - 1))) return false;
      t.kind = Token::kArgument;
      t.text = s.substr(i, end - i);
    } else if (IsNameByte(c)) {
      end = NameEnd(s, i);
      if (!IsPlainIdentifier(s.substr(i, end - i))) return false;
      t.kind = Token::kName;
      t.text = s.substr(i, end - i);
    } else if (s.substr(i, 2) == "||") {
      end = i + 2;
      t.text = "||";
    } else if (std::string_view("(),.*/+-").find(c) != std::string_view::npos) {
      t.text = std::string(1, c);
    } else {
      return false;
    }
    tokens->push_back(std::move(t));
    i = end;
  }
  return true;
}

bool OperandReader::Take(std::string_view symbol) {
  if (AtEnd() || !tokens_[pos_].Is(symbol)) return false;
  ++pos_;
  return true;
}

bool OperandReader::TakeWord(std::string_view word) {
  if (AtEnd() || !tokens_[pos_].IsWord(word)) return false;
  ++pos_;
  return true;
}

bool OperandReader::Operand(std::string* sql, std::string* why) { return Expression(sql, why, 0); }

bool OperandReader::List(std::string* sql, std::string* why) {
  // Items start at depth 1 because the list's own parentheses count as a level. An empty list is
  // refused, since Expression needs at least one term.
  if (!Take("(")) return false;
  std::string out = "(";
  do {
    std::string item;
    if (!Expression(&item, why, 1)) return false;
    out += (out.size() > 1 ? ", " : "") + item;
  } while (Take(","));
  if (!Take(")")) return false;
  *sql = out + ")";
  return true;
}

// A flat run of terms, with the operators written back in the order read; precedence is left to
// the database. The blanks put around each operator matter: "1--1" is read as 1, minus, -1 and
// comes out as "1 - -1". The first token that is no operator ends the run and stays for the
// caller.
bool OperandReader::Expression(std::string* sql, std::string* why, int depth) {
  if (depth > kMaxDepth) {
    *why = "an operand nested too deeply";
    return false;
  }
  std::string out;
  if (!Term(&out, why, depth)) return false;
  for (;;) {
    const Token* t = Peek();
    if (!t || t->kind != Token::kSymbol) break;
    const std::string op = t->text;
    if (op != "+" && op != "-" && op != "*" && op != "/" && op != "||") break;
    ++pos_;
    std::string right;
    if (!Term(&right, why, depth)) return false;
    out += " " + op + " " + right;
  }
  *sql = std::move(out);
  return true;
}

bool OperandReader::Term(std::string* sql, std::string* why, int depth) {
  const Token* t = Peek();
  if (!t) return false;
  if (t->Is("-") || t->Is("+")) {
    const std::string sign = t->text;
    ++pos_;
    // Signs recurse into Term directly and so bypass the check in Expression; without this one a
    // long run of them would recurse without limit.
    if (depth + 1 > kMaxDepth) {
      *why = "an operand nested too deeply";
      return false;
    }
    std::string inner;
    if (!Term(&inner, why, depth + 1)) return false;
    // "- -1" must not become "--1", which SQL reads as a comment.
    const bool signed_inner = inner[0] == '-' || inner[0] == '+';
    *sql = sign + (signed_inner ? "(" + inner + ")" : inner);
    return true;
  }
  switch (t->kind) {
    case Token::kNumber:
    case Token::kString:
    case Token::kArgument: *sql = t->text; ++pos_; return true;
    case Token::kName: {
      // Only a plain name can start a call. One in double quotes goes to Name even with "(" after
      // it.
      if (pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].Is("(")) return Call(t->text, sql, why, depth);
      const bool dotted = pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].Is(".");
      // With a dot after it, null is the first part of a qualified name and is quoted like any
      // other.
      if (t->IsWord("null") && !dotted) {
        ++pos_;
        *sql = "NULL";
        return true;
      }
      return Name(sql);
    }
    case Token::kQuotedName: return Name(sql);
    case Token::kSymbol: {
      // No symbol but "(" can start a term here, as the signs were handled above.
      if (!Take("(")) return false;
      std::string inner;
      if (!Expression(&inner, why, depth + 1) || !Take(")")) return false;
      *sql = "(" + inner + ")";
      return true;
    }
  }
  return false;
}

bool OperandReader::Call(const std::string& name, std::string* sql, std::string* why, int depth) {
  const std::string lower = ToLowerAscii(name);
  const bool aggregate = Listed(kAggregates, lower);
  if (!aggregate && !Listed(kScalars, lower)) {
    *why = "function not supported: " + name;
    return false;
  }
  // Term has already seen both tokens, so the cursor cannot pass the end.
  pos_ += 2;  // the name and "("
  std::string out = lower + "(";
  if (aggregate && TakeWord("distinct")) {
    out += "DISTINCT ";
  } else if (aggregate && TakeWord("all")) {
    out += "ALL ";
  }
  // Comparing out lets the star in only straight after "count(". After DISTINCT or ALL it goes to
  // Expression, which refuses it.
  if (lower == "count" && out == "count(" && Take("*")) {
    out += "*";
  } else {
    // The first argument is read without a comma and is required, so "upper()" is refused.
    for (bool first = true; first || Take(","); first = false) {
      std::string arg;
      if (!Expression(&arg, why, depth + 1)) return false;
      out += (first ? "" : ", ") + arg;
    }
  }
  if (!Take(")")) return false;
  *sql = out + ")";
  return true;
}

bool OperandReader::Name(std::string* sql) {
  std::vector<std::string> parts;
  do {
    const Token* t = Peek();
    // The limit is tested before a part is added, so in "a.b.c.d" the fourth name fails.
    if (!t || (t->kind != Token::kName && t->kind != Token::kQuotedName) || parts.size() == 3) return false;
    parts.push_back(t->text);
    ++pos_;
  } while (Take("."));
  *sql = QuotedName(parts);
  return true;
}

bool SplitName(std::string_view text, size_t max_parts, std::vector<std::string>* parts) {
  std::vector<Token> tokens;
  if (!Tokenize(text, &tokens) || tokens.empty()) return false;
  parts->clear();
  // Names sit at even indexes and dots at odd ones. "a.b" has three tokens and passes; "a." has
  // two, and i + 2 == 2 catches the dot with no name after it.
  for (size_t i = 0; i < tokens.size(); i += 2) {
    const Token& t = tokens[i];
    if ((t.kind != Token::kName && t.kind != Token::kQuotedName) || parts->size() == max_parts) return false;
    if (i + 1 < tokens.size() && (!tokens[i + 1].Is(".") || i + 2 == tokens.size())) return false;
    parts->push_back(t.text);
  }
  return true;
}

std::string QuotedName(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ".") + QuoteIdentifier(part);
  return out;
}

}  // namespace rt::dw::pbselect
