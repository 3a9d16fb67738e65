// The registry of the functions that expressions can call, and the node
// that calls one. Each function is one entry in a table (name, argument
// counts, implementation) and one small function; the tables are split by
// kind over expr_functions_*.cpp. Arguments are evaluated before the call;
// a function reads them through Call, whose typed readers turn a value of
// the wrong type into an error of the call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dw/expr/expr_node.h"

namespace rt::dw::expr {

struct FunctionDef;

// Text arguments read in place: argument i is views[i] where bit i of
// `viewed` is set (its value is then made only when asked for).
struct TextArgs {
  std::array<std::string_view, 4> views;
  uint32_t viewed = 0;
};

class Call {
 public:
  Call(const Env& env, int64_t row, const FunctionDef& def, std::span<Any> args, int column,
       const TextArgs* texts = nullptr)
      : env(env), row(row), def_(def), args_(args), texts_(texts), column_(column) {}

  size_t size() const { return args_.size(); }
  const Any& operator[](size_t i) const;
  // The column of the first argument, for functions that take a column
  // itself rather than its value (lookupdisplay).
  int column() const { return column_; }

  // Typed readers. A null argument reads as a null of the type; a value of
  // another type fails the call.
  String Text(size_t i) const;
  // A text without a copy, valid during the call; false for null (and for
  // a value of another type, which fails the call as Text does).
  bool TextView(size_t i, std::string_view* out) const;
  // Numbers rounded to a whole number within the range of a long.
  Long Whole(size_t i) const;
  // Any number as it is (a null Long for null).
  Any Number(size_t i) const;
  // A date, or the date of a date-time.
  rt::Date DateArg(size_t i) const;
  // A time, or the time of a date-time.
  rt::Time TimeArg(size_t i) const;

  // Fails the call with "name: why" and answers the null to return.
  Any Fail(std::string_view why) const;

  const Env& env;
  const int64_t row;

 private:
  bool viewed(size_t i) const { return texts_ && (texts_->viewed >> i & 1); }

  const FunctionDef& def_;
  std::span<Any> args_;
  const TextArgs* texts_;
  int column_;
};

using FunctionImpl = Any (*)(const Call&);

// A bit per accepted argument count.
constexpr uint32_t Args(int n) { return 1u << n; }
constexpr uint32_t Args(int a, int b) { return Args(a) | Args(b); }
constexpr uint32_t Args(int a, int b, int c) { return Args(a) | Args(b) | Args(c); }

// What a function depends on besides its arguments' values.
enum class Depends : uint8_t {
  kNothing,  // same arguments, same result: a call on literals folds when parsed
  kContext,  // the row, the grid, the clock or the random sequence
  kColumn,   // as kContext, and the first argument must be a column name
};

// A text result read in place, for a function of a column that reads no
// argument's value; false leaves the call to `impl`.
using FunctionView = bool (*)(const Call&, std::string_view*);

struct FunctionDef {
  const char* name;  // lower case
  uint32_t arities;  // Args(...)
  FunctionImpl impl;
  Depends depends = Depends::kNothing;
  FunctionView view = nullptr;  // its results are then always text
  // Reads its text arguments through Call::TextView, so that a column's
  // text or a literal reaches it without a copy.
  bool text_views = false;
};

constexpr int kMaxArguments = 4;

// The function by lower-case name, or nullptr.
const FunctionDef* FindFunction(std::string_view name);
// The tables, one per kind of function.
std::span<const FunctionDef> StringFunctions();
std::span<const FunctionDef> NumberFunctions();
std::span<const FunctionDef> DateFunctions();
std::span<const FunctionDef> ControlFunctions();

// Every argument count must be in def.arities and below kMaxArguments.
NodePtr MakeCall(const FunctionDef& def, std::vector<NodePtr> args);

}  // namespace rt::dw::expr
