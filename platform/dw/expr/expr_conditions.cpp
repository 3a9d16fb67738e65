/*
 * Answers conditions in two ways: Truth for one row, and Select, which narrows a list of rows in
 * place for a filter. Comparisons and like first try to read a column in batches; when the column
 * refuses, the list is still whole and the next way is tried, down to Node::Select. Truth of a
 * comparison likewise tries the cheap reads first and ends in CompareAny, which settles null and
 * reports operands that don't compare. Constructors work out once what depends on literals alone,
 * such as a compiled pattern or a sorted list, so that rows only read it.
 */
#include "dw/expr/expr_conditions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "dw/expr/expr_like.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

bool Holds(CompareOp op, int c) {
  switch (op) {
    case CompareOp::kEq: return c == 0;
    case CompareOp::kNe: return c != 0;
    case CompareOp::kLt: return c < 0;
    case CompareOp::kGt: return c > 0;
    case CompareOp::kLe: return c <= 0;
    case CompareOp::kGe: return c >= 0;
  }
  return false;
}

// Not leaves null as it is, so `not like` and `not in` stay unknown where the plain test is
// unknown.
Boolean Negated(const Boolean& b, bool negated) { return negated ? Not(b) : b; }

// A literal is read in place; anything else is evaluated into `held`.
const Any& ValueOf(const Node& node, const Env& env, int64_t row, Any& held) {
  if (const Any* v = node.literal()) return *v;
  held = node.Eval(env, row);
  return held;
}

Any CannotCompare(const Env& env, const Any& a, const Any& b) {
  return env.Fail(std::string("cannot compare ") + a.TypeName() + " with " + b.TypeName());
}

// Nodes whose value is their truth.
class ConditionNode : public Node {
 public:
  ConditionNode() : Node(Type::kBoolean) {}
  Any Eval(const Env& env, int64_t row) const final { return Truth(env, row); }
};

// Select reads items in batches of this many rows.
constexpr size_t kBatch = 1024;

// Keeps the rows of `rows` for which `decide(item)` holds, the items read a
// batch at a time by `read(rows, items, ok)`; a row whose item the batch
// could not give (ok 0), or a batch `read` refuses, is tested on its own.
// False, and nothing changed, when `read` refuses the first batch.
template <class T, class Read, class Decide>
bool SelectInBatches(const Node& node, const ExpressionContext& context, std::vector<uint32_t>* rows, Read read,
                     Decide decide) {
  std::array<T, kBatch> items;
  std::array<uint8_t, kBatch> ok;
  std::vector<uint32_t>& r = *rows;
  size_t kept = 0;
  for (size_t from = 0; from < r.size(); from += kBatch) {
    const size_t n = std::min(kBatch, r.size() - from);
    const bool read_all = read(std::span<const uint32_t>(r.data() + from, n), items.data(), ok.data());
    if (!read_all) {
      // Nothing has been moved yet, so the caller may try another way with the same list. After
      // the first batch the front of the list may have been overwritten, so a later refusal is met
      // by testing that batch row by row.
      if (from == 0) return false;
      ok.fill(0);
    }
    for (size_t i = 0; i < n; ++i) {
      const uint32_t row = r[from + i];
      // kept never passes from + i, so writing into the list in place can't touch a row still to
      // be read, and the kept rows stay in order.
      if (ok[i] ? decide(items[i]) : node.Passes(context, row)) r[kept++] = row;
    }
  }
  r.resize(kept);
  return true;
}

// The operator with its operands swapped: 5 < x is x > 5.
CompareOp Swapped(CompareOp op) {
  switch (op) {
    case CompareOp::kLt: return CompareOp::kGt;
    case CompareOp::kGt: return CompareOp::kLt;
    case CompareOp::kLe: return CompareOp::kGe;
    case CompareOp::kGe: return CompareOp::kLe;
    default: return op;
  }
}

// A column compared with a number literal, as filters mostly are. Whole
// and decimal items are compared exactly with the literal's coefficient
// and scale, floating-point items as doubles, both read without building
// a value; anything the grid cannot give that way (null, a computed field,
// an oversized decimal) takes the general comparison.
class ColumnWithNumber {
 public:
  // Each early return leaves column_ at -1, which makes applies() false: no literal on either
  // side, the other side no plain column, a null literal or one that is no number.
  ColumnWithNumber(CompareOp op, const Node& left, const Node& right) {
    const bool flipped = left.literal() != nullptr;
    const Node& column = flipped ? right : left;
    const Any* literal = flipped ? left.literal() : right.literal();
    if (column.column() < 0 || !literal || literal->IsNull()) return;
    const NumClass kind = ClassOf(literal->type());
    if (kind == NumClass::kNone) return;
    column_ = column.column();
    // `5 < qty` is kept as qty > 5, so later tests always have the column on the left.
    op_ = flipped ? Swapped(op) : op;
    // Set for exact literals too, as a floating-point column is compared as doubles whatever the
    // literal is.
    real_ = FloatOf(*literal);
    exact_ = kind != NumClass::kFloat;
    if (kind == NumClass::kWhole) {
      coefficient_ = WholeOf(*literal);
    } else if (kind == NumClass::kDecimal) {
      // 1.25 is coefficient 125 with scale 2; an item of 13 with scale 1 is 1.3 and compares as
      // greater, without rounding.
      coefficient_ = literal->as<Decimal>().coefficient();
      scale_ = literal->as<Decimal>().scale();
    }
  }
  bool applies() const { return column_ >= 0; }
  // Select for `node`, the comparison, in batches; false when the column
  // gives no batch.
  bool Select(const Node& node, const ExpressionContext& context, std::vector<uint32_t>* rows) const {
    // Written when a batch is read and used when the items of that batch are tested, hence shared
    // by both lambdas.
    int scale = 0;
    if (exact_ && SelectInBatches<int64_t>(
                      node, context, rows,
                      [&](std::span<const uint32_t> batch, int64_t* items, uint8_t* ok) {
                        return context.ScaledValues(column_, batch, items, &scale, ok);
                      },
                      [&](int64_t c) { return Holds(op_, CompareScaled(c, scale, coefficient_, scale_)); })) {
      return true;
    }
    return SelectInBatches<double>(
        node, context, rows,
        [&](std::span<const uint32_t> batch, double* items, uint8_t* ok) {
          return context.FloatValues(column_, batch, items, ok);
        },
        [&](double d) { return Holds(op_, CompareFloats(d, real_)); });
  }
  // False when the item must take the general comparison.
  bool Test(const Env& env, int64_t row, bool* holds) const {
    // applies() must hold, or column_ is -1 here. *holds is set only when the answer is true.
    int64_t c = 0;
    int s = 0;
    if (env.ctx.ScaledValue(column_, row, &c, &s)) {
      if (!exact_) return false;
      *holds = Holds(op_, CompareScaled(c, s, coefficient_, scale_));
      return true;
    }
    double d = 0;
    if (env.ctx.FloatValue(column_, row, &d)) {
      *holds = Holds(op_, CompareFloats(d, real_));
      return true;
    }
    return false;
  }

 private:
  int column_ = -1;
  CompareOp op_ = CompareOp::kEq;
  bool exact_ = false;
  Int128 coefficient_ = 0;
  int scale_ = 0;
  double real_ = 0;
};

class CompareNode final : public ConditionNode {
 public:
  // text_ and number_ are made from left_ and right_, so those must stay declared ahead of them:
  // members are initialised in the order of their declaration.
  CompareNode(CompareOp op, NodePtr left, NodePtr right)
      : op_(op),
        left_(std::move(left)),
        right_(std::move(right)),
        text_(left_->type() == Type::kString && right_->type() == Type::kString),
        number_(op, *left_, *right_) {
    Above(*left_);
    Above(*right_);
    const Any* literal = right_->literal();
    whole_ = !left_->literal() && literal && !literal->IsNull() && ClassOf(literal->type()) == NumClass::kWhole;
    if (whole_) whole_value_ = WholeOf(*literal);
  }
  void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const override {
    if (number_.applies() && number_.Select(*this, context, rows)) return;
    if (text_ && SelectTexts(context, rows)) return;
    Node::Select(context, rows);
  }
  Boolean Truth(const Env& env, int64_t row) const override {
    bool holds = false;
    if (number_.applies() && number_.Test(env, row, &holds)) return holds;
    std::string_view a, b;
    // Both sides must give a view; if either can't, the values are evaluated below, where null is
    // handled.
    if (text_ && left_->View(env, row, &a) && right_->View(env, row, &b)) {
      const bool equality = op_ == CompareOp::kEq || op_ == CompareOp::kNe;
      // Equality needs no ordering, so the texts are just tested for being the same, and 1 means
      // no more than different; kEq and kNe look only for zero.
      return Holds(op_, equality ? (a == b ? 0 : 1) : CompareText(a, b));
    }
    const Any value = left_->Eval(env, row);
    if (whole_ && !value.IsNull() && ClassOf(value.type()) == NumClass::kWhole) {  // pos(...) > 0
      const int64_t w = WholeOf(value);
      // Gives -1, 0 or 1. Subtracting the values themselves could overflow when they are far
      // apart.
      return Holds(op_, (w > whole_value_) - (w < whole_value_));
    }
    Any held;
    return CompareAny(env, op_, value, ValueOf(*right_, env, row, held));
  }

 private:
  // A text column against a text literal, either way round.
  bool SelectTexts(const ExpressionContext& context, std::vector<uint32_t>* rows) const {
    const bool flipped = left_->literal() != nullptr;
    const Node& column = flipped ? *right_ : *left_;
    const Any* literal = flipped ? left_->literal() : right_->literal();
    if (column.column() < 0 || !literal || literal->IsNull()) return false;
    const std::string_view text = literal->as<String>().str();
    const bool equality = op_ == CompareOp::kEq || op_ == CompareOp::kNe;
    return SelectInBatches<std::string_view>(
        *this, context, rows,
        [&](std::span<const uint32_t> batch, std::string_view* items, uint8_t* ok) {
          return context.StringViews(column.column(), batch, items, ok);
        },
        [&](std::string_view item) {
          // The sides keep their written order here and the operator is not swapped: for `'m' <
          // name`, a is 'm' and b is the item.
          const std::string_view a = flipped ? text : item, b = flipped ? item : text;
          return Holds(op_, equality ? (a == b ? 0 : 1) : CompareText(a, b));
        });
  }

  CompareOp op_;
  NodePtr left_, right_;
  bool text_;
  ColumnWithNumber number_;
  bool whole_ = false;  // against a whole-number literal
  int64_t whole_value_ = 0;
};

class AndOrNode final : public ConditionNode {
 public:
  AndOrNode(bool is_and, std::vector<NodePtr> operands) : and_(is_and), operands_(std::move(operands)) {
    for (const NodePtr& o : operands_) Above(*o);
  }
  // Each operand keeps the rows it passes: a row passes `and` when it passes all.
  void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const override {
    // `or` can't narrow the list operand by operand, as a row that the first one drops may pass
    // the second.
    if (!and_) return Node::Select(context, rows);
    // A later operand sees only the rows still left, so in `qty <> 0 and total / qty > 5` no row
    // with a qty of 0 reaches the division.
    for (const NodePtr& o : operands_) o->Select(context, rows);
  }
  Boolean Truth(const Env& env, int64_t row) const override {
    Boolean result(and_);
    for (const NodePtr& o : operands_) {
      const Boolean v = o->Truth(env, row);
      // Only false decides an `and`, and only true decides an `or`. Null doesn't end the loop:
      // null and false is false, while null and true stays null.
      if (!v.IsNull() && v.value() != and_) return v;
      result = and_ ? And(result, v) : Or(result, v);
    }
    return result;
  }

 private:
  bool and_;
  std::vector<NodePtr> operands_;
};

class NotNode final : public ConditionNode {
 public:
  explicit NotNode(NodePtr operand) : operand_(std::move(operand)) { Above(*operand_); }
  Boolean Truth(const Env& env, int64_t row) const override { return Not(operand_->Truth(env, row)); }

 private:
  NodePtr operand_;
};

class LikeNode final : public ConditionNode {
 public:
  LikeNode(NodePtr subject, NodePtr pattern, bool negated)
      : subject_(std::move(subject)), pattern_(std::move(pattern)), negated_(negated) {
    Above(*subject_);
    Above(*pattern_);
    const Any* p = pattern_->literal();
    // A literal that is null or no text is not compiled; Truth then evaluates it and answers null,
    // reporting it if it is no text.
    if (p && p->type() == Type::kString && !p->IsNull()) compiled_.emplace(p->as<String>().str());
  }
  void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const override {
    const int column = subject_->column();
    if (column >= 0 && compiled_ &&
        SelectInBatches<std::string_view>(
            *this, context, rows,
            [&](std::span<const uint32_t> batch, std::string_view* items, uint8_t* ok) {
              return context.StringViews(column, batch, items, ok);
            },
            [&](std::string_view text) { return compiled_->Matches(text) != negated_; })) {
      return;
    }
    Node::Select(context, rows);
  }
  Boolean Truth(const Env& env, int64_t row) const override {
    std::string_view text;
    // Declared outside the if because text may point into it until the match is done.
    Any held;
    if (!subject_->View(env, row, &text)) {
      held = subject_->Eval(env, row);
      if (held.IsNull()) return Boolean::Null();
      if (held.type() != Type::kString) return Fail(env, held);
      text = held.as<String>().str();
    }
    if (compiled_) return Negated(compiled_->Matches(text), negated_);
    const Any pattern = pattern_->Eval(env, row);
    if (pattern.IsNull()) return Boolean::Null();
    if (pattern.type() != Type::kString) return Fail(env, pattern);
    return Negated(LikePattern(pattern.as<String>().str()).Matches(text), negated_);
  }

 private:
  static Boolean Fail(const Env& env, const Any& v) {
    env.Fail(std::string("like needs text, not ") + v.TypeName());
    return Boolean::Null();
  }

  NodePtr subject_, pattern_;
  bool negated_;
  std::optional<LikePattern> compiled_;
};

class InNode final : public ConditionNode {
 public:
  InNode(NodePtr subject, std::vector<NodePtr> items, bool negated)
      : subject_(std::move(subject)), items_(std::move(items)), negated_(negated) {
    Above(*subject_);
    for (const NodePtr& item : items_) Above(*item);
    SortLiterals();
  }
  Boolean Truth(const Env& env, int64_t row) const override {
    std::string_view text;
    if (sorted_kind_ == Type::kString && subject_->View(env, row, &text)) return Negated(FindText(text), negated_);
    const Any v = subject_->Eval(env, row);
    if (v.IsNull()) return Boolean::Null();
    if (sorted_kind_ == Type::kString && v.type() == Type::kString) return Negated(FindText(v.as<String>().str()), negated_);
    // A subject of another kind than the list goes on to the loop below, where operands that don't
    // compare are reported.
    if (sorted_kind_ == Type::kDecimal && IsNumeric(v.type())) {
      const bool found = std::binary_search(sorted_.begin(), sorted_.end(), v,
                                            [](const Any& x, const Any& y) { return CompareNumbers(x, y) < 0; });
      return Negated(found, negated_);
    }
    bool unknown = false;
    for (const NodePtr& item : items_) {
      Any held;
      const Any& w = ValueOf(*item, env, row, held);
      if (w.IsNull()) {
        // The null might have been the match, so it counts only if no other item matches: 5 in (5,
        // null) is true, but 5 in (1, null) is null, and so is 5 not in (1, null).
        unknown = true;
        continue;
      }
      const std::optional<int> c = CompareOperands(v, w);
      if (!c) {
        CannotCompare(env, v, w);
        return Boolean::Null();
      }
      if (*c == 0) return !negated_;
    }
    // 5 not in (1, 2) gets here with no null seen and answers true, as does `not in` with an empty
    // list.
    return unknown ? Boolean::Null() : Boolean(negated_);
  }

 private:
  // Lists of non-null literals of one kind, texts or numbers, are searched
  // by halving.
  void SortLiterals() {
    Type kind = Type::kUnset;
    for (const NodePtr& item : items_) {
      const Any* v = item->literal();
      if (!v || v->IsNull()) return;
      // Every number type counts as kDecimal, so 1 and 2.5 may share a list; kBlob stands for any
      // type that isn't searched by halving.
      const Type k = v->type() == Type::kString ? Type::kString : IsNumeric(v->type()) ? Type::kDecimal : Type::kBlob;
      if (k == Type::kBlob || (kind != Type::kUnset && k != kind)) return;
      kind = k;
    }
    for (const NodePtr& item : items_) sorted_.push_back(*item->literal());
    // This order must agree with CompareText and CompareNumbers, which the searches use, or
    // halving would miss items that are there.
    std::sort(sorted_.begin(), sorted_.end(), [](const Any& a, const Any& b) { return CompareValues(a, b) < 0; });
    sorted_kind_ = kind;
  }
  bool FindText(std::string_view text) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), text, [](const Any& item, std::string_view t) {
      return CompareText(item.as<String>().str(), t) < 0;
    });
    // lower_bound gives the first item not below text: looking for b in (a, c) it stops at c, so
    // equality must still be checked.
    return it != sorted_.end() && it->as<String>().str() == text;
  }

  NodePtr subject_;
  std::vector<NodePtr> items_;
  bool negated_;
  std::vector<Any> sorted_;
  Type sorted_kind_ = Type::kUnset;  // kString, kDecimal (any number) or unset
};

class BetweenNode final : public ConditionNode {
 public:
  // above_ and below_ are made from the operands after they have moved in, so they must stay
  // declared after subject_, low_ and high_.
  BetweenNode(NodePtr subject, NodePtr low, NodePtr high, bool negated)
      : subject_(std::move(subject)),
        low_(std::move(low)),
        high_(std::move(high)),
        negated_(negated),
        above_(CompareOp::kGe, *subject_, *low_),
        below_(CompareOp::kLe, *subject_, *high_) {
    Above(*subject_);
    Above(*low_);
    Above(*high_);
  }
  Boolean Truth(const Env& env, int64_t row) const override {
    bool ge = false, le = false;
    // Both ends must take the quick way; if one can't, a result already found for the other is
    // dropped and the general way starts over.
    if (above_.applies() && below_.applies() && above_.Test(env, row, &ge) && below_.Test(env, row, &le)) {
      return Negated(ge && le, negated_);
    }
    const Any v = subject_->Eval(env, row);
    // Serves both ends in turn; the low end is done with before the high end is evaluated into it.
    Any held;
    const Boolean above = CompareAny(env, CompareOp::kGe, v, ValueOf(*low_, env, row, held));
    if (!above.IsNull() && !above.value()) return Negated(false, negated_);
    // A null low end doesn't settle the answer: 9 between null and 5 is false, since 9 <= 5 is
    // false, and `not between` is then true.
    return Negated(And(above, CompareAny(env, CompareOp::kLe, v, ValueOf(*high_, env, row, held))), negated_);
  }

 private:
  NodePtr subject_, low_, high_;
  bool negated_;
  ColumnWithNumber above_, below_;
};

}  // namespace

Boolean CompareAny(const Env& env, CompareOp op, const Any& a, const Any& b) {
  // Null is settled before the types are looked at, so null against a value of any type gives null
  // and no error.
  if (a.IsNull() || b.IsNull()) return Boolean::Null();
  const std::optional<int> c = CompareOperands(a, b);
  if (!c) {
    CannotCompare(env, a, b);
    return Boolean::Null();
  }
  return Holds(op, *c);
}

NodePtr MakeCompare(CompareOp op, NodePtr left, NodePtr right) {
  return std::make_unique<CompareNode>(op, std::move(left), std::move(right));
}
NodePtr MakeAnd(std::vector<NodePtr> operands) {
  if (operands.size() == 1) return std::move(operands.front());
  return std::make_unique<AndOrNode>(true, std::move(operands));
}

NodePtr MakeOr(std::vector<NodePtr> operands) {
  if (operands.size() == 1) return std::move(operands.front());
  return std::make_unique<AndOrNode>(false, std::move(operands));
}
NodePtr MakeNot(NodePtr operand) { return std::make_unique<NotNode>(std::move(operand)); }
NodePtr MakeLike(NodePtr subject, NodePtr pattern, bool negated) {
  return std::make_unique<LikeNode>(std::move(subject), std::move(pattern), negated);
}
NodePtr MakeIn(NodePtr subject, std::vector<NodePtr> items, bool negated) {
  return std::make_unique<InNode>(std::move(subject), std::move(items), negated);
}
NodePtr MakeBetween(NodePtr subject, NodePtr low, NodePtr high, bool negated) {
  return std::make_unique<BetweenNode>(std::move(subject), std::move(low), std::move(high), negated);
}

}  // namespace rt::dw::expr

