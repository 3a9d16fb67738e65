// The value nodes of the tree: literals, column references and arithmetic.
// Conditions are in expr_conditions.h, if and case in expr_choice.h,
// function calls in expr_function.h and aggregates in expr_aggregate.h.
#pragma once

#include "dw/expr/expr_arithmetic.h"
#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

NodePtr MakeLiteral(Any value);
// `type` is the column's type from the context (kUnset when unknown).
NodePtr MakeColumn(int column, Type type);
NodePtr MakeNegate(NodePtr operand);
NodePtr MakeArithmetic(ArithOp op, NodePtr left, NodePtr right);

}  // namespace rt::dw::expr
