/*
 * Builds the nodes that pick one of several expressions for a row. An if node asks its condition
 * for its truth and hands Eval, Truth or View on to the branch picked, so the branch answers in
 * the form the caller wanted. A case node evaluates its subject once, runs the tests in written
 * order and evaluates the result of the first clause that passes. Nodes own their operands and
 * keep nothing between rows.
 */
#include "dw/expr/expr_choice.h"

namespace rt::dw::expr {

namespace {

class IfNode final : public Node {
 public:
  // The type is read from the arguments before the members move them away; after the move
  // then_value and else_value are null. Branches of different types leave the type unset.
  IfNode(NodePtr condition, NodePtr then_value, NodePtr else_value)
      : Node(then_value->type() == else_value->type() ? then_value->type() : Type::kUnset),
        condition_(std::move(condition)),
        then_(std::move(then_value)),
        else_(std::move(else_value)) {
    Above(*condition_);
    Above(*then_);
    Above(*else_);
  }
  Any Eval(const Env& env, int64_t row) const override { return Branch(env, row).Eval(env, row); }
  Boolean Truth(const Env& env, int64_t row) const override { return Branch(env, row).Truth(env, row); }
  bool View(const Env& env, int64_t row, std::string_view* out) const override {
    return Branch(env, row).View(env, row, out);
  }

 private:
  // Tests the condition anew on each call, so a View that answers false and the Eval that follows
  // it test it twice.
  const Node& Branch(const Env& env, int64_t row) const {
    return condition_->Truth(env, row).value() ? *then_ : *else_;
  }

  NodePtr condition_, then_, else_;
};

class CaseNode final : public Node {
 public:
  CaseNode(NodePtr subject, std::vector<WhenClause> clauses, NodePtr otherwise)
      : subject_(std::move(subject)), clauses_(std::move(clauses)), otherwise_(std::move(otherwise)) {
    Above(*subject_);
    for (const WhenClause& clause : clauses_) {
      Above(*clause.result);
      for (const WhenTest& test : clause.tests) {
        Above(*test.value);
        if (test.high) Above(*test.high);
      }
    }
    if (otherwise_) Above(*otherwise_);
  }
  Any Eval(const Env& env, int64_t row) const override {
    const Any x = subject_->Eval(env, row);
    for (const WhenClause& clause : clauses_) {
      for (const WhenTest& test : clause.tests)
        if (Passes(env, row, x, test)) return clause.result->Eval(env, row);
    }
    return otherwise_ ? otherwise_->Eval(env, row) : Any();
  }

 private:
  static bool Passes(const Env& env, int64_t row, const Any& x, const WhenTest& test) {
    switch (test.kind) {
      case WhenTest::kEquals: return CompareAny(env, CompareOp::kEq, x, test.value->Eval(env, row)).value();
      case WhenTest::kIs: return CompareAny(env, test.op, x, test.value->Eval(env, row)).value();
      case WhenTest::kRange:
        // For 5 in `1 to 10` this asks 5 >= 1, then 5 <= 10. When x is below the low end, the high
        // end is not evaluated.
        return CompareAny(env, CompareOp::kGe, x, test.value->Eval(env, row)).value() &&
               CompareAny(env, CompareOp::kLe, x, test.high->Eval(env, row)).value();
    }
    return false;
  }

  NodePtr subject_;
  std::vector<WhenClause> clauses_;
  NodePtr otherwise_;
};

}  // namespace

NodePtr MakeIf(NodePtr condition, NodePtr then_value, NodePtr else_value) {
  return std::make_unique<IfNode>(std::move(condition), std::move(then_value), std::move(else_value));
}

NodePtr MakeCase(NodePtr subject, std::vector<WhenClause> clauses, NodePtr otherwise) {
  return std::make_unique<CaseNode>(std::move(subject), std::move(clauses), std::move(otherwise));
}

}  // namespace rt::dw::expr
