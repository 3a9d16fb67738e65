// The condition nodes: comparisons, and/or/not, like, in and between. All
// answer three-valued: a comparison with null is null, and/or/not follow
// the rules of rt::And/Or/Not. They evaluate through Truth, so a filter on
// a text column compares views of the grid's strings and copies nothing.
#pragma once

#include <vector>

#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

enum class CompareOp : uint8_t { kEq, kNe, kLt, kGt, kLe, kGe };

// a op b for evaluated operands; values that cannot be compared are an error.
Boolean CompareAny(const Env& env, CompareOp op, const Any& a, const Any& b);

NodePtr MakeCompare(CompareOp op, NodePtr left, NodePtr right);
// A chain of `and` (or of `or`) as one node, evaluated left to right up to
// the first operand that decides; one operand is answered as it is. A flat
// chain of any length so nests one level only.
NodePtr MakeAnd(std::vector<NodePtr> operands);
NodePtr MakeOr(std::vector<NodePtr> operands);
NodePtr MakeNot(NodePtr operand);
NodePtr MakeLike(NodePtr subject, NodePtr pattern, bool negated);
NodePtr MakeIn(NodePtr subject, std::vector<NodePtr> items, bool negated);
NodePtr MakeBetween(NodePtr subject, NodePtr low, NodePtr high, bool negated);

}  // namespace rt::dw::expr
