// Builds the tree of an expression from its text and binds it: names to the
// context's columns, calls to the function registry, aggregates to their
// scope. Precedence from high to low: unary -, ^, * /, + -, comparisons
// (= <> < > <= >=, like, in, between and their `not` forms), not, and, or;
// operators of one level group from the left. The parser never throws and
// bounds how deeply a text may nest, so evaluation cannot exhaust the stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dw/expr/expr_arithmetic.h"
#include "dw/expr/expr_lexer.h"
#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

struct ParsedExpression {
  NodePtr root;
  std::vector<int> columns;  // each once, in order of appearance
  bool has_aggregate = false;
};

class Parser {
 public:
  Parser(std::string_view text, const ExpressionContext& context);

  // The next expression, ending before the first token that cannot go on
  // with it; false (see error()) when malformed.
  bool ParseNext(ParsedExpression* out);
  bool AtEnd() const { return ok_ && Peek().kind == Token::kEnd; }
  // Takes the current token when it is the identifier `word` (any case).
  bool AcceptWord(std::string_view word);
  bool AcceptComma();
  // Fails at the current token.
  bool FailUnexpected();
  const std::string& error() const { return error_; }

 private:
  const Token& Peek(size_t ahead = 0) const;
  bool IsWord(std::string_view word, size_t ahead = 0) const;
  bool Accept(Token::Kind kind);
  bool Expect(Token::Kind kind, const char* what);
  std::nullptr_t Fail(const std::string& why);
  std::nullptr_t Unexpected();
  // Fails when the node nests too deeply.
  NodePtr Checked(NodePtr node);
  // A literal of the node's value (the node holds only literals).
  NodePtr Folded(NodePtr node);
  NodePtr Arithmetic(ArithOp op, NodePtr left, NodePtr right);

  NodePtr ParseOr();
  NodePtr ParseAnd();
  NodePtr ParseNot();
  NodePtr ParseComparison();
  NodePtr ParseAdditive();
  NodePtr ParseMultiplicative();
  NodePtr ParsePower();
  NodePtr ParseUnary();
  NodePtr ParsePrimary();
  NodePtr ParseNumber(const Token& t);
  NodePtr ParseName(const Token& t);
  NodePtr ParseCall(const std::string& name);
  NodePtr ParseAggregate(const std::string& name);
  NodePtr ParseCase();
  NodePtr ParseLikeInBetween(NodePtr subject);
  bool ParseArguments(std::vector<NodePtr>* args);
  NodePtr BindColumn(int column);

  const ExpressionContext& ctx_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  bool ok_ = true;
  std::string error_;
  int nesting_ = 0;
  ParsedExpression* out_ = nullptr;
};

}  // namespace rt::dw::expr
