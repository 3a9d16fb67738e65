/*
 * Implements the value nodes behind the Make functions: leaves that give a literal or a grid
 * value, and operators that evaluate their children for the same row and pass the results to
 * Negate or Arithmetic. Operator nodes own their children and report each to Above, so depth()
 * grows with the tree.
 */
#include "dw/expr/expr_nodes.h"

namespace rt::dw::expr {

namespace {

class LiteralNode final : public Node {
 public:
  // The base is initialised before value_, so the type is read while v still holds its value. A
  // null literal reports kUnset because type() speaks for non-null results only.
  explicit LiteralNode(Any v) : Node(v.IsNull() ? Type::kUnset : v.type()), value_(std::move(v)) {}
  Any Eval(const Env&, int64_t) const override { return value_; }
  bool View(const Env&, int64_t, std::string_view* out) const override {
    if (value_.type() != Type::kString || value_.IsNull()) return false;
    *out = value_.as<String>().str();
    return true;
  }
  // A non-null answer is how the parser recognises a constant it can fold.
  const Any* literal() const override { return &value_; }

 private:
  Any value_;
};

class ColumnNode final : public Node {
 public:
  ColumnNode(int column, Type type) : Node(type), column_(column) {}
  Any Eval(const Env& env, int64_t row) const override { return env.ctx.Value(column_, row); }
  bool View(const Env& env, int64_t row, std::string_view* out) const override {
    return env.ctx.StringView(column_, row, out);
  }
  int column() const override { return column_; }

 private:
  int column_;
};

class NegateNode final : public Node {
 public:
  // Above takes the member, since the parameter is already moved from here.
  explicit NegateNode(NodePtr operand) : operand_(std::move(operand)) { Above(*operand_); }
  Any Eval(const Env& env, int64_t row) const override { return Negate(env, operand_->Eval(env, row)); }

 private:
  NodePtr operand_;
};

class ArithmeticNode final : public Node {
 public:
  // Adding with a string on either side is known to give a string; other result types are left to
  // the data. The child types are read before the children move into the members.
  ArithmeticNode(ArithOp op, NodePtr left, NodePtr right)
      : Node(op == ArithOp::kAdd && (left->type() == Type::kString || right->type() == Type::kString) ? Type::kString
                                                                                                        : Type::kUnset),
        op_(op),
        left_(std::move(left)),
        right_(std::move(right)) {
    Above(*left_);
    Above(*right_);
  }
  Any Eval(const Env& env, int64_t row) const override {
    return Arithmetic(env, op_, left_->Eval(env, row), right_->Eval(env, row));
  }

 private:
  ArithOp op_;
  NodePtr left_, right_;
};

}  // namespace

NodePtr MakeLiteral(Any value) { return std::make_unique<LiteralNode>(std::move(value)); }
NodePtr MakeColumn(int column, Type type) { return std::make_unique<ColumnNode>(column, type); }
NodePtr MakeNegate(NodePtr operand) { return std::make_unique<NegateNode>(std::move(operand)); }
NodePtr MakeArithmetic(ArithOp op, NodePtr left, NodePtr right) {
  return std::make_unique<ArithmeticNode>(op, std::move(left), std::move(right));
}

}  // namespace rt::dw::expr
