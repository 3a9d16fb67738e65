// if(condition, a, b) and case(x when ... then ... else ...). Only the
// branch taken is evaluated, so if(qty = 0, 0, total / qty) raises nothing.
// A null condition takes the else branch, as anything but true does.
#pragma once

#include <vector>

#include "dw/expr/expr_conditions.h"
#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

NodePtr MakeIf(NodePtr condition, NodePtr then_value, NodePtr else_value);

// One test of a `when`: a value that x must equal, a range `low to high`
// (both ends included) or `is <op> value`.
struct WhenTest {
  enum Kind : uint8_t { kEquals, kRange, kIs } kind = kEquals;
  CompareOp op = CompareOp::kEq;  // for kIs
  NodePtr value;                  // the value, the low end or the operand of is
  NodePtr high;                   // for kRange
};

// `when a, b to c then r`: the tests are alternatives.
struct WhenClause {
  std::vector<WhenTest> tests;
  NodePtr result;
};

// The result of the first clause that x passes, else `otherwise` (null when
// there is none).
NodePtr MakeCase(NodePtr subject, std::vector<WhenClause> clauses, NodePtr otherwise);

}  // namespace rt::dw::expr
