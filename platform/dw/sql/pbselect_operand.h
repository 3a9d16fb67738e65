// The operands of the painter's SELECT written as SQL: a side of a where or
// having condition, a COMPUTE, a GROUP or ORDER name. Taken are columns
// ("car.name", up to owner.table.column, any part also in double quotes as
// in "\"car\".\"id\""), ":name" argument placeholders, numbers, string
// literals in single quotes with their quotes doubled, null, the operators
// + - * / and ||, parentheses, and calls of a fixed set of functions that
// every database has (the aggregates with DISTINCT, count(*)). Names go out
// quoted, everything else as read; any other text is refused, so nothing in
// an operand changes what the statement does. Nothing here throws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::dw::pbselect {

struct Token {
  enum Kind : uint8_t { kName, kQuotedName, kNumber, kString, kArgument, kSymbol };
  Kind kind = kSymbol;
  std::string text;  // a name unquoted, the rest as written
  bool Is(std::string_view symbol) const { return kind == kSymbol && text == symbol; }
  // A plain name equal to `word` in any case.
  bool IsWord(std::string_view word) const;
};

// False for a character that starts no token, or a quote never closed.
bool Tokenize(std::string_view text, std::vector<Token>* tokens);

// Reads operands off a token list, each as its SQL.
class OperandReader {
 public:
  explicit OperandReader(std::span<const Token> tokens) : tokens_(tokens) {}

  // One operand. False when refused: *why says why when there is more to
  // say than that it is no operand ("function not supported: x").
  bool Operand(std::string* sql, std::string* why);
  // "(a, b, ...)": a list in parentheses, as for IN.
  bool List(std::string* sql, std::string* why);
  bool AtEnd() const { return pos_ == tokens_.size(); }
  // Takes the next token when it is the plain name `word`.
  bool TakeWord(std::string_view word);

 private:
  bool Expression(std::string* sql, std::string* why, int depth);
  bool Term(std::string* sql, std::string* why, int depth);
  bool Call(const std::string& name, std::string* sql, std::string* why, int depth);
  bool Name(std::string* sql);
  const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[pos_]; }
  bool Take(std::string_view symbol);

  std::span<const Token> tokens_;
  size_t pos_ = 0;
};

// A table or column name of at most `max_parts` dotted parts, each a plain
// identifier or one in double quotes; the parts unquoted, false when refused.
bool SplitName(std::string_view text, size_t max_parts, std::vector<std::string>* parts);
// The parts quoted and joined by dots.
std::string QuotedName(const std::vector<std::string>& parts);

}  // namespace rt::dw::pbselect
