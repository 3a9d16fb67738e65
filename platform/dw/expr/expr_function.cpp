#include "dw/expr/expr_function.h"

#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/convert.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

class CallNode final : public Node {
 public:
  CallNode(const FunctionDef& def, std::vector<NodePtr> args) : def_(def), args_(std::move(args)) {
    for (const NodePtr& a : args_) Above(*a);
    column_ = args_.empty() ? -1 : args_.front()->column();
  }
  Any Eval(const Env& env, int64_t row) const override {
    std::array<Any, kMaxArguments> values;
    for (size_t i = 0; i < args_.size(); ++i) values[i] = args_[i]->Eval(env, row);
    const Call call(env, row, def_, std::span<const Any>(values.data(), args_.size()), column_);
    return def_.impl(call);
  }

 private:
  const FunctionDef& def_;
  std::vector<NodePtr> args_;
  int column_;
};

std::unordered_map<std::string_view, const FunctionDef*> BuildRegistry() {
  std::unordered_map<std::string_view, const FunctionDef*> map;
  for (const auto table : {StringFunctions(), NumberFunctions(), DateFunctions(), ControlFunctions()})
    for (const FunctionDef& def : table) map.emplace(def.name, &def);
  return map;
}

}  // namespace

String Call::Text(size_t i) const {
  const Any& v = args_[i];
  if (v.type() == Type::kString) return v.as<String>();
  if (v.IsNull()) return String::Null();
  Fail(std::string("argument ") + std::to_string(i + 1) + " must be text, not " + v.TypeName());
  return String::Null();
}

Long Call::Whole(size_t i) const {
  const Any& v = args_[i];
  if (!IsNumeric(v.type())) {
    if (!v.IsNull()) Fail(std::string("argument ") + std::to_string(i + 1) + " must be a number, not " + v.TypeName());
    return Long::Null();
  }
  if (v.IsNull()) return Long::Null();
  const double d = FloatOf(v);
  if (std::isnan(d)) return Long::Null();
  if (d >= 2147483647.5) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.5) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(ToWholeValue(v));
}

Any Call::Number(size_t i) const {
  const Any& v = args_[i];
  if (IsNumeric(v.type())) return v;
  if (v.IsNull()) return Long::Null();
  Fail(std::string("argument ") + std::to_string(i + 1) + " must be a number, not " + v.TypeName());
  return Long::Null();
}

rt::Date Call::DateArg(size_t i) const {
  const Any& v = args_[i];
  if (v.type() == Type::kDate) return v.as<rt::Date>();
  if (v.type() == Type::kDateTime) return ToDate(v.as<DateTime>());
  if (!v.IsNull()) Fail(std::string("argument ") + std::to_string(i + 1) + " must be a date, not " + v.TypeName());
  return rt::Date::Null();
}

rt::Time Call::TimeArg(size_t i) const {
  const Any& v = args_[i];
  if (v.type() == Type::kTime) return v.as<rt::Time>();
  if (v.type() == Type::kDateTime) return ToTime(v.as<DateTime>());
  if (!v.IsNull()) Fail(std::string("argument ") + std::to_string(i + 1) + " must be a time, not " + v.TypeName());
  return rt::Time::Null();
}

Any Call::Fail(std::string_view why) const { return env.Fail(std::string(def_.name) + ": " + std::string(why)); }

const FunctionDef* FindFunction(std::string_view name) {
  static const auto registry = BuildRegistry();
  const auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second;
}

NodePtr MakeCall(const FunctionDef& def, std::vector<NodePtr> args) {
  return std::make_unique<CallNode>(def, std::move(args));
}

}  // namespace rt::dw::expr
