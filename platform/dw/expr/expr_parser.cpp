/*
 * Turns expression text into an evaluation tree by recursive descent. ParseOr leads down through
 * ParseAnd, ParseNot, ParseComparison, ParseAdditive, ParseMultiplicative, ParsePower and
 * ParseUnary to ParsePrimary, so what is parsed deeper binds tighter. The constructor reads all
 * tokens up front, and the methods share the cursor pos_. An error is recorded by Fail and travels
 * up as a null node, which callers test before they go on. While ParseNext runs, the columns and
 * aggregates met are noted in its ParsedExpression, and operations on constants are folded into
 * literals.
 */
#include "dw/expr/expr_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/names.h"
#include "dw/expr/expr_aggregate.h"
#include "dw/expr/expr_choice.h"
#include "dw/expr/expr_conditions.h"
#include "dw/expr/expr_function.h"
#include "dw/expr/expr_nodes.h"

namespace rt::dw::expr {

namespace {

// Far beyond any real expression, well within the stack.
constexpr int kMaxNesting = 200;
// Bounds the finished tree, where kMaxNesting bounds the parser's own recursion. A chain such as
// `a + a + a` is parsed in a loop without nesting, yet each '+' puts one more level on the tree:
// 255 additions of columns give depth 256 and pass, one more fails.
constexpr int kMaxDepth = 256;

// The comparison operator a token stands for, or nullopt.
std::optional<CompareOp> CompareOpOf(Token::Kind kind) {
  switch (kind) {
    case Token::kEq: return CompareOp::kEq;
    case Token::kNe: return CompareOp::kNe;
    case Token::kLt: return CompareOp::kLt;
    case Token::kGt: return CompareOp::kGt;
    case Token::kLe: return CompareOp::kLe;
    case Token::kGe: return CompareOp::kGe;
    default: return std::nullopt;
  }
}

// Words ParseName refuses as bare column names, given in lower case. Other words of the syntax,
// such as `for`, `when` or `distinct`, can still name a column.
bool IsReserved(const std::string& lower) {
  return lower == "and" || lower == "or" || lower == "not" || lower == "like" || lower == "in" || lower == "between";
}

// Tokens that can start an operand, to tell `distinct x` from a column
// named distinct.
bool StartsOperand(const Token& t) {
  return t.kind == Token::kIdentifier || t.kind == Token::kNumber || t.kind == Token::kString ||
         t.kind == Token::kColumnNumber || t.kind == Token::kLParen;
}

// Counts one level for as long as it lives, so an early return gives the level back too. The count
// goes up before the test, so level 200 passes and level 201 is too deep.
struct Nesting {
  explicit Nesting(int& n) : n_(n) { ++n_; }
  ~Nesting() { --n_; }
  bool too_deep() const { return n_ > kMaxNesting; }
  int& n_;
};

}  // namespace

Parser::Parser(std::string_view text, const ExpressionContext& context) : ctx_(context) {
  if (!Tokenize(text, &tokens_, &error_)) {
    ok_ = false;
    tokens_.clear();
  }
  // Peek relies on a last token being there; with an empty list its size() - 1 would wrap around.
  if (tokens_.empty()) tokens_.emplace_back();
}

// Looking past the end gives the last token again, so lookahead needs no bounds check.
const Token& Parser::Peek(size_t ahead) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }

// Keywords arrive as plain identifiers and match in any ASCII case; `word` itself must be in lower
// case.
bool Parser::IsWord(std::string_view word, size_t ahead) const {
  const Token& t = Peek(ahead);
  return t.kind == Token::kIdentifier && ToLowerAscii(t.text) == word;
}

bool Parser::AcceptWord(std::string_view word) {
  if (!IsWord(word)) return false;
  ++pos_;
  return true;
}

bool Parser::AcceptComma() { return Accept(Token::kComma); }

bool Parser::Accept(Token::Kind kind) {
  if (Peek().kind != kind) return false;
  ++pos_;
  return true;
}

// On a mismatch the cursor stays where it is, so the message names the token that was found
// instead.
bool Parser::Expect(Token::Kind kind, const char* what) {
  if (Accept(kind)) return true;
  Fail(std::string("expected ") + what + (Peek().kind == Token::kEnd ? " at the end"
                                                                      : " before \"" + Peek().text + "\" at position " +
                                                                            std::to_string(Peek().offset + 1)));
  return false;
}

// Keeps the first message, since later failures may just follow from it. The nullptr result lets a
// method returning NodePtr write `return Fail(...)`.
std::nullptr_t Parser::Fail(const std::string& why) {
  if (ok_) error_ = why;
  ok_ = false;
  return nullptr;
}

std::nullptr_t Parser::Unexpected() {
  const Token& t = Peek();
  if (t.kind == Token::kEnd) return Fail("unexpected end of expression");
  return Fail("unexpected \"" + t.text + "\" at position " + std::to_string(t.offset + 1));
}

bool Parser::FailUnexpected() {
  Unexpected();
  return false;
}

// Applied to composite nodes as they are built, so depth is caught one level past the limit. A
// null passes through with its error already recorded.
NodePtr Parser::Checked(NodePtr node) {
  if (node && node->depth() > kMaxDepth) return Fail("expression nested too deeply");
  return node;
}

// Parses one expression and leaves the cursor on the token behind it, without requiring the end of
// the text. out_ is set just for the duration of the parse, which is why BindColumn and
// ParseAggregate test it before writing.
bool Parser::ParseNext(ParsedExpression* out) {
  if (!ok_) return false;
  if (Peek().kind == Token::kEnd) {
    Fail("empty expression");
    return false;
  }
  out_ = out;
  out->root = ParseOr();
  out_ = nullptr;
  return ok_ && out->root != nullptr;
}

NodePtr Parser::ParseOr() {
  Nesting nesting(nesting_);
  if (nesting.too_deep()) return Fail("expression nested too deeply");
  // One node for the whole chain: its length is no nesting.
  std::vector<NodePtr> operands;
  operands.push_back(ParseAnd());
  while (operands.back() && AcceptWord("or")) operands.push_back(ParseAnd());
  // The loop stops at the first operand that failed, so only the last one can be null.
  if (!operands.back()) return nullptr;
  return Checked(MakeOr(std::move(operands)));
}

// Needs no Nesting of its own: recursion comes back here through ParseOr, which counts the level.
NodePtr Parser::ParseAnd() {
  std::vector<NodePtr> operands;
  operands.push_back(ParseNot());
  while (operands.back() && AcceptWord("and")) operands.push_back(ParseNot());
  if (!operands.back()) return nullptr;
  return Checked(MakeAnd(std::move(operands)));
}

// The operand reaches down to ParseComparison, so `not a = b` means `not (a = b)`. Repeated `not`
// recurses directly and therefore counts its own levels.
NodePtr Parser::ParseNot() {
  if (!AcceptWord("not")) return ParseComparison();
  Nesting nesting(nesting_);
  if (nesting.too_deep()) return Fail("expression nested too deeply");
  NodePtr operand = ParseNot();
  return operand ? Checked(MakeNot(std::move(operand))) : nullptr;
}

// Comparisons group to the left: `a = b = c` compares the result of `a = b` with c. A null from a
// failed step ends the loop and is returned.
NodePtr Parser::ParseComparison() {
  NodePtr left = ParseAdditive();
  while (left) {
    if (const auto op = CompareOpOf(Peek().kind)) {
      ++pos_;
      NodePtr right = ParseAdditive();
      if (!right) return nullptr;
      left = Checked(MakeCompare(*op, std::move(left), std::move(right)));
      continue;
    }
    // Only looks past a `not`; it is consumed in ParseLikeInBetween, once a matching word is known
    // to follow.
    const size_t at = IsWord("not") ? 1 : 0;
    if (!IsWord("like", at) && !IsWord("in", at) && !IsWord("between", at)) break;
    left = ParseLikeInBetween(std::move(left));
  }
  return left;
}

// Expects the caller to have seen `like`, `in` or `between` at the cursor, with or without `not`
// before it.
NodePtr Parser::ParseLikeInBetween(NodePtr subject) {
  const bool negated = AcceptWord("not");
  if (AcceptWord("like")) {
    NodePtr pattern = ParseAdditive();
    if (!pattern) return nullptr;
    return Checked(MakeLike(std::move(subject), std::move(pattern), negated));
  }
  if (AcceptWord("between")) {
    // The bounds are additive expressions, which leave `and` alone. In `x between 1 and 5 and y`
    // the first `and` belongs to the range and the second goes back to ParseAnd.
    NodePtr low = ParseAdditive();
    if (!low) return nullptr;
    if (!AcceptWord("and")) return Fail("expected and in between");
    NodePtr high = ParseAdditive();
    if (!high) return nullptr;
    return Checked(MakeBetween(std::move(subject), std::move(low), std::move(high), negated));
  }
  // Neither other word matched, so this one must be `in` and the result needs no test.
  AcceptWord("in");
  if (!Expect(Token::kLParen, "( after in")) return nullptr;
  std::vector<NodePtr> items;
  if (!ParseArguments(&items)) return nullptr;
  if (items.empty()) return Fail("empty list after in");
  return Checked(MakeIn(std::move(subject), std::move(items), negated));
}

// The loop groups to the left, so `10 - 3 - 2` is `(10 - 3) - 2`, which is 5.
NodePtr Parser::ParseAdditive() {
  NodePtr left = ParseMultiplicative();
  while (left && (Peek().kind == Token::kPlus || Peek().kind == Token::kMinus)) {
    const ArithOp op = Peek().kind == Token::kPlus ? ArithOp::kAdd : ArithOp::kSub;
    ++pos_;
    NodePtr right = ParseMultiplicative();
    if (!right) return nullptr;
    left = Arithmetic(op, std::move(left), std::move(right));
  }
  return left;
}

NodePtr Parser::ParseMultiplicative() {
  NodePtr left = ParsePower();
  while (left && (Peek().kind == Token::kStar || Peek().kind == Token::kSlash)) {
    const ArithOp op = Peek().kind == Token::kStar ? ArithOp::kMul : ArithOp::kDiv;
    ++pos_;
    NodePtr right = ParsePower();
    if (!right) return nullptr;
    left = Arithmetic(op, std::move(left), std::move(right));
  }
  return left;
}

// Powers group to the left as well, and a sign binds tighter: `2 ^ 3 ^ 2` is `(2 ^ 3) ^ 2`, and
// `-2 ^ 2` is `(-2) ^ 2`.
NodePtr Parser::ParsePower() {
  NodePtr left = ParseUnary();
  while (left && Accept(Token::kCaret)) {
    NodePtr right = ParseUnary();
    if (!right) return nullptr;
    left = Arithmetic(ArithOp::kPow, std::move(left), std::move(right));
  }
  return left;
}

NodePtr Parser::ParseUnary() {
  const bool minus = Peek().kind == Token::kMinus;
  if (!minus && Peek().kind != Token::kPlus) return ParsePrimary();
  ++pos_;
  Nesting nesting(nesting_);
  if (nesting.too_deep()) return Fail("expression nested too deeply");
  NodePtr operand = ParseUnary();
  // A unary plus adds no node; its operand is returned as it is.
  if (!operand || !minus) return operand;
  // A negative number literal stays a literal, so `in (-1, -2)` is a list
  // of constants.
  const bool constant = operand->literal() != nullptr;
  NodePtr negated = Checked(MakeNegate(std::move(operand)));
  return constant ? Folded(std::move(negated)) : std::move(negated);
}

NodePtr Parser::Arithmetic(ArithOp op, NodePtr left, NodePtr right) {
  // Must be read before the children move into the new node. Earlier folds count: `1 + 2 + a`
  // becomes `3 + a`, while `a + 1 + 2` groups as `(a + 1) + 2` and folds nothing.
  const bool constant = left->literal() && right->literal();
  NodePtr node = Checked(MakeArithmetic(op, std::move(left), std::move(right)));
  return constant ? Folded(std::move(node)) : std::move(node);
}

// Constants are computed once, so `born > date('2010-01-01')` compares with
// a date and `in (-1, 2 * 3)` is a list of literals. What fails is left to
// fail again, with its message, when evaluated.
NodePtr Parser::Folded(NodePtr node) {
  if (!node) return node;
  // The null error string keeps a failed trial out of the parser's own error; the unfolded node is
  // returned instead.
  const Env env(ctx_, nullptr);
  try {
    // The row number does not matter, since callers fold only nodes whose operands are literals,
    // and those ignore it.
    Any v = node->Eval(env, 0);
    if (!env.failed()) return MakeLiteral(std::move(v));
  } catch (const std::exception&) {
  }
  return node;
}

NodePtr Parser::ParsePrimary() {
  // The reference stays valid while the cursor moves on, because tokens_ does not change after the
  // constructor.
  const Token& t = Peek();
  switch (t.kind) {
    case Token::kNumber: ++pos_; return ParseNumber(t);
    case Token::kString: ++pos_; return MakeLiteral(String(t.text));
    case Token::kIdentifier: ++pos_; return ParseName(t);
    case Token::kColumnNumber: {
      ++pos_;
      int n = 0;
      const auto r = std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
      // A number too big for int leaves an error in r.ec and is reported as a column not found.
      const int column = r.ec == std::errc() ? ctx_.ResolveColumnNumber(n) : -1;
      if (column < 0) return Fail("column #" + t.text + " not found");
      return BindColumn(column);
    }
    case Token::kLParen: {
      ++pos_;
      NodePtr inner = ParseOr();
      if (!inner || !Expect(Token::kRParen, ")")) return nullptr;
      // Parentheses leave no node behind; they count towards nesting but not towards the depth of
      // the tree.
      return inner;
    }
    default: return Unexpected();
  }
}

// Whole numbers are longs (longlongs when bigger); a point or an exponent
// makes a decimal; what no decimal holds becomes a double.
NodePtr Parser::ParseNumber(const Token& t) {
  const std::string& s = t.text;
  if (s.find_first_of(".eE") == std::string::npos) {
    int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
      // 2147483647 is still a Long and 2147483648 a LongLong. Digits beyond int64_t make
      // from_chars fail and go on to Decimal below.
      if (v <= std::numeric_limits<int32_t>::max()) return MakeLiteral(Long(static_cast<int32_t>(v)));
      return MakeLiteral(LongLong(v));
    }
  }
  if (const auto d = Decimal::Parse(s)) return MakeLiteral(*d);
  return MakeLiteral(Double(std::strtod(s.c_str(), nullptr)));
}

NodePtr Parser::ParseName(const Token& t) {
  const std::string lower = ToLowerAscii(t.text);
  // ParsePrimary has already stepped past the name, so this looks at the token behind it. A '('
  // there makes the name a call even if a column is called the same; without it, `sum` or `case`
  // is looked up as a column.
  if (Peek().kind == Token::kLParen) {
    ++pos_;
    if (lower == "case") return ParseCase();
    if (FindAggregate(lower)) return ParseAggregate(lower);
    return ParseCall(lower);
  }
  if (lower == "true" || lower == "false") return MakeLiteral(Boolean(lower == "true"));
  if (IsReserved(lower)) {
    // Steps back so that the message names the reserved word and not the token after it.
    --pos_;
    return Unexpected();
  }
  // Names are case-insensitive even where the grid keeps them in lower case.
  int column = ctx_.ResolveColumn(t.text);
  if (column < 0 && lower != t.text) column = ctx_.ResolveColumn(lower);
  if (column < 0) return Fail("column \"" + t.text + "\" not found");
  return BindColumn(column);
}

NodePtr Parser::BindColumn(int column) {
  // Each column is listed once, in the order of first use, however often the expression reads it.
  if (out_ && std::find(out_->columns.begin(), out_->columns.end(), column) == out_->columns.end())
    out_->columns.push_back(column);
  return MakeColumn(column, ctx_.ColumnType(column));
}

// After "(": the arguments and the ")".
bool Parser::ParseArguments(std::vector<NodePtr>* args) {
  // The list may be empty only here. After a comma an argument must follow, so `f(1,)` fails in
  // ParseOr.
  if (Accept(Token::kRParen)) return true;
  do {
    NodePtr arg = ParseOr();
    if (!arg) return false;
    args->push_back(std::move(arg));
  } while (Accept(Token::kComma));
  return Expect(Token::kRParen, ")");
}

NodePtr Parser::ParseCall(const std::string& name) {
  // `if` is not looked up, so past the next check a null def can only mean `if`.
  const FunctionDef* def = name == "if" ? nullptr : FindFunction(name);
  if (!def && name != "if") return Fail("unknown function \"" + name + "\"");
  std::vector<NodePtr> args;
  if (!ParseArguments(&args)) return nullptr;
  if (!def) {
    if (args.size() != 3) return Fail("if takes 3 arguments");
    return Checked(MakeIf(std::move(args[0]), std::move(args[1]), std::move(args[2])));
  }
  // arities is a bit mask of the accepted argument counts; the size is tested first so that Args
  // is not asked about a count above kMaxArguments.
  if (args.size() > static_cast<size_t>(kMaxArguments) || !(def->arities & Args(static_cast<int>(args.size()))))
    return Fail("wrong number of arguments to " + name);
  // column() is -1 unless the node is a plain column reference, so an argument such as `a + 1` is
  // refused.
  if (def->depends == Depends::kColumn && args.front()->column() < 0) return Fail(name + " needs a column name");
  // Taken before args is moved away. all_of is true for an empty list, so a call without arguments
  // that depends on nothing is folded too.
  const bool constant = def->depends == Depends::kNothing &&
                        std::all_of(args.begin(), args.end(), [](const NodePtr& a) { return a->literal() != nullptr; });
  NodePtr call = Checked(MakeCall(*def, std::move(args)));
  return constant ? Folded(std::move(call)) : std::move(call);
}

// sum(x), sum(x for group 1), count(x for all distinct), sum(distinct x);
// min and max with two arguments are the number functions.
NodePtr Parser::ParseAggregate(const std::string& name) {
  AggregateSpec spec;
  // ParseName comes here only after FindAggregate knew the name, so there is a result to
  // dereference.
  spec.kind = *FindAggregate(name);
  // In `count(distinct x)` the word is a modifier; in `count(distinct)` the ')' starts no operand,
  // so it is read as a column name.
  if (IsWord("distinct") && StartsOperand(Peek(1))) {
    ++pos_;
    spec.distinct = true;
  }
  NodePtr arg = ParseOr();
  if (!arg) return nullptr;
  // Only the comma tells `min(a, b)` from the aggregate `min(a)`. This branch returns before
  // has_aggregate is set and takes exactly two arguments.
  if (!spec.distinct && (name == "min" || name == "max") && Accept(Token::kComma)) {
    std::vector<NodePtr> args;
    args.push_back(std::move(arg));
    NodePtr second = ParseOr();
    if (!second || !Expect(Token::kRParen, ")")) return nullptr;
    args.push_back(std::move(second));
    return Checked(MakeCall(*FindFunction(name), std::move(args)));
  }
  if (AcceptWord("for")) {
    if (AcceptWord("all")) {
      spec.scope = AggregateScope::kAll;
    } else if (AcceptWord("page")) {
      spec.scope = AggregateScope::kPage;
    } else if (AcceptWord("group")) {
      spec.scope = AggregateScope::kGroup;
      const Token& level = Peek();
      // The whole token must be consumed: for `1.5` from_chars stops at the point, so r.ptr falls
      // short of the end and the level is refused. Level 0 is refused as well.
      const auto r = std::from_chars(level.text.data(), level.text.data() + level.text.size(), spec.level);
      if (level.kind != Token::kNumber || r.ec != std::errc() || r.ptr != level.text.data() + level.text.size() ||
          spec.level < 1)
        return Fail("expected a group level after for group");
      ++pos_;
    } else {
      return Fail("expected all, group or page after for");
    }
    // Accepted only behind a scope, as in `count(x for all distinct)`; without `for` the word goes
    // before the argument.
    if (AcceptWord("distinct")) spec.distinct = true;
  }
  if (!Expect(Token::kRParen, ")")) return nullptr;
  if (out_) out_->has_aggregate = true;
  return Checked(MakeAggregate(spec, std::move(arg)));
}

// After "case(": x when tests then r ... [else r] ")".
NodePtr Parser::ParseCase() {
  NodePtr subject = ParseOr();
  if (!subject) return nullptr;
  std::vector<WhenClause> clauses;
  while (AcceptWord("when")) {
    WhenClause clause;
    // Tests separated by commas share one result: `when 1, 3 to 5, is > 9 then r` makes a single
    // clause with three tests.
    do {
      WhenTest test;
      if (AcceptWord("is")) {
        const auto op = CompareOpOf(Peek().kind);
        if (!op) return Fail("expected a comparison after is");
        ++pos_;
        test.kind = WhenTest::kIs;
        test.op = *op;
      }
      test.value = ParseOr();
      if (!test.value) return nullptr;
      // `to` makes a range only of a plain value. After `is` it is left unread, and the parse then
      // fails for want of `then`.
      if (test.kind == WhenTest::kEquals && AcceptWord("to")) {
        test.kind = WhenTest::kRange;
        test.high = ParseOr();
        if (!test.high) return nullptr;
      }
      clause.tests.push_back(std::move(test));
    } while (Accept(Token::kComma));
    if (!AcceptWord("then")) return Fail("expected then in case");
    clause.result = ParseOr();
    if (!clause.result) return nullptr;
    clauses.push_back(std::move(clause));
  }
  if (clauses.empty()) return Fail("expected when in case");
  // Stays null when there is no `else`, and MakeCase receives it that way.
  NodePtr otherwise;
  if (AcceptWord("else")) {
    otherwise = ParseOr();
    if (!otherwise) return nullptr;
  }
  if (!Expect(Token::kRParen, ")")) return nullptr;
  return Checked(MakeCase(std::move(subject), std::move(clauses), std::move(otherwise)));
}

}  // namespace rt::dw::expr
