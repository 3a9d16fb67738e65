/*
 * Gives nodes their default behaviour as conditions: Select asks Passes for each row, Passes asks
 * Truth, and Truth converts what Eval returns.
 */
#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

Any Env::Fail(std::string_view why) const {
  if (!failed_ && error_) *error_ = std::string(why);
  failed_ = true;
  return Any();
}

Boolean Node::Truth(const Env& env, int64_t row) const { return TruthOf(env, Eval(env, row)); }

bool Node::Passes(const ExpressionContext& context, int64_t row) const {
  // With no error string, Fail still sets its flag, so a failing row is dropped without a message,
  // as is one that throws.
  const Env env(context, nullptr);
  try {
    const Boolean b = Truth(env, row);
    return !env.failed() && b.value();
  } catch (...) {
    return false;
  }
}

void Node::Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const {
  std::erase_if(*rows, [&](uint32_t row) { return !Passes(context, row); });
}

Boolean TruthOf(const Env& env, const Any& v) {
  if (v.type() == Type::kBoolean) return v.as<Boolean>();
  if (v.IsNull()) return Boolean::Null();
  env.Fail(std::string("a condition must be boolean, not ") + v.TypeName());
  return Boolean::Null();
}

}  // namespace rt::dw::expr
