// Arithmetic of expressions. Operands widen to the wider numeric class
// (whole -> decimal -> float); whole results that overflow go on as
// decimals and decimal results that overflow as doubles. `/` of two whole
// numbers is a decimal. A null operand gives null; dividing by zero and
// operands that are no numbers are errors (null, reported to the Env).
#pragma once

#include "core/value.h"
#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

enum class ArithOp : uint8_t { kAdd, kSub, kMul, kDiv, kPow, kMod };

// `+` of two texts concatenates, and so does `+` of a text and a number,
// with the number's text.
Any Arithmetic(const Env& env, ArithOp op, const Any& a, const Any& b);
// `+` of numbers only, as aggregates add: a text is an error there.
Any AddNumbers(const Env& env, const Any& a, const Any& b);
Any Negate(const Env& env, const Any& a);

}  // namespace rt::dw::expr
