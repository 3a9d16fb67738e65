/*
 * Runs functions by row: MakeCall binds a FunctionDef to its argument nodes, and the node
 * evaluates the arguments, packs them into a Call and hands that to the function's implementation.
 * Text arguments may arrive as views, which Call turns into strings only when the function asks
 * for the value itself. The typed accessors of Call check and convert an argument; a null passes
 * quietly as null, while a wrong type is reported with the function's name.
 */
#include "dw/expr/expr_function.h"

#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>

#include "core/convert.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

// Eval stores a view at the argument's own index, so views needs a slot for each argument a call
// may have.
static_assert(kMaxArguments <= static_cast<int>(std::tuple_size_v<decltype(TextArgs::views)>));

namespace {

// The values of a call's arguments, made for the arguments there are only:
// a call runs per row, and most take fewer than the most there can be.
class ArgValues {
 public:
  // n must not exceed kMaxArguments, the room in storage_. Values start unset, by which
  // Call::operator[] knows a view that has not been made into a string yet.
  explicit ArgValues(size_t n) : n_(n) {
    for (size_t i = 0; i < n_; ++i) new (storage_ + i * sizeof(Any)) Any();
  }
  ~ArgValues() {
    for (size_t i = 0; i < n_; ++i) (*this)[i].~Any();
  }
  ArgValues(const ArgValues&) = delete;
  ArgValues& operator=(const ArgValues&) = delete;
  Any& operator[](size_t i) { return *std::launder(reinterpret_cast<Any*>(storage_ + i * sizeof(Any))); }
  std::span<Any> span() { return n_ ? std::span<Any>(&(*this)[0], n_) : std::span<Any>(); }

 private:
  alignas(Any) unsigned char storage_[kMaxArguments * sizeof(Any)];
  size_t n_;
};

class CallNode final : public Node {
 public:
  CallNode(const FunctionDef& def, std::vector<NodePtr> args)
      : Node(def.view ? Type::kString : Type::kUnset), def_(def), args_(std::move(args)) {
    for (const NodePtr& a : args_) Above(*a);
    column_ = args_.empty() ? -1 : args_.front()->column();
  }
  bool View(const Env& env, int64_t row, std::string_view* out) const override {
    if (!def_.view) return false;
    // No argument is evaluated here: the Call gets an empty span, so def_.view has to work without
    // argument values, from env, row and column_.
    const Call call(env, row, def_, {}, column_);
    return def_.view(call, out);
  }
  Any Eval(const Env& env, int64_t row) const override {
    ArgValues values(args_.size());
    TextArgs texts;
    for (size_t i = 0; i < args_.size(); ++i) {
      if (def_.text_views && args_[i]->View(env, row, &texts.views[i])) {
        // Bit i marks argument i as given by its view; values[i] stays unset until it is asked
        // for.
        texts.viewed |= 1u << i;
      } else {
        values[i] = args_[i]->Eval(env, row);
      }
    }
    const Call call(env, row, def_, values.span(), column_, &texts);
    return def_.impl(call);
  }

 private:
  const FunctionDef& def_;
  std::vector<NodePtr> args_;
  int column_;
};

std::unordered_map<std::string_view, const FunctionDef*> BuildRegistry() {
  std::unordered_map<std::string_view, const FunctionDef*> map;
  // The map points into the tables and views their names, so the tables must outlive it. emplace
  // keeps the first entry of a name that occurs twice, so the earlier table wins.
  for (const auto table : {StringFunctions(), NumberFunctions(), DateFunctions(), ControlFunctions()})
    for (const FunctionDef& def : table) map.emplace(def.name, &def);
  return map;
}

}  // namespace

const Any& Call::operator[](size_t i) const {
  // The string is kept in the argument's slot, so a second read doesn't build it again and the
  // returned reference lasts as long as the arguments.
  if (viewed(i) && args_[i].IsUnset()) args_[i] = String(texts_->views[i]);
  return args_[i];
}

bool Call::TextView(size_t i, std::string_view* out) const {
  if (viewed(i)) {
    *out = texts_->views[i];
    return true;
  }
  const Any& v = args_[i];
  if (v.type() == Type::kString && !v.IsNull()) {
    *out = v.as<String>().str();
    return true;
  }
  Text(i);  // fails the call for a value of another type
  return false;
}

String Call::Text(size_t i) const {
  const Any& v = (*this)[i];
  if (v.type() == Type::kString) return v.as<String>();
  if (v.IsNull()) return String::Null();
  Fail(std::string("argument ") + std::to_string(i + 1) + " must be text, not " + v.TypeName());
  return String::Null();
}

Long Call::Whole(size_t i) const {
  const Any& v = (*this)[i];
  if (!IsNumeric(v.type())) {
    if (!v.IsNull()) Fail(std::string("argument ") + std::to_string(i + 1) + " must be a number, not " + v.TypeName());
    return Long::Null();
  }
  if (v.IsNull()) return Long::Null();
  const double d = FloatOf(v);
  if (std::isnan(d)) return Long::Null();
  // Held to the int32_t range before the cast: 3000000000 gives 2147483647.
  if (d >= 2147483647.5) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.5) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(ToWholeValue(v));
}

Any Call::Number(size_t i) const {
  const Any& v = (*this)[i];
  // A null of a number type goes back with its own type; any other null becomes a null Long.
  if (IsNumeric(v.type())) return v;
  if (v.IsNull()) return Long::Null();
  Fail(std::string("argument ") + std::to_string(i + 1) + " must be a number, not " + v.TypeName());
  return Long::Null();
}

rt::Date Call::DateArg(size_t i) const {
  const Any& v = (*this)[i];
  if (v.type() == Type::kDate) return v.as<rt::Date>();
  if (v.type() == Type::kDateTime) return ToDate(v.as<DateTime>());
  if (!v.IsNull()) Fail(std::string("argument ") + std::to_string(i + 1) + " must be a date, not " + v.TypeName());
  return rt::Date::Null();
}

rt::Time Call::TimeArg(size_t i) const {
  const Any& v = (*this)[i];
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
