// The evaluation tree of an expression. The parser builds it once; after
// that a tree is read-only (aggregates keep a cache of their results), so
// one tree evaluates any number of rows. Each node owns its children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "core/value.h"
#include "dw/expr/expression.h"

namespace rt::dw::expr {

// What one evaluation sees: the grid, and where an error goes. The first
// error of an evaluation is kept; once one happened the whole result is
// dropped, so a node that fails may answer any null.
class Env {
 public:
  Env(const ExpressionContext& context, std::string* error) : ctx(context), error_(error) {}

  // Records the error and answers a null to return.
  Any Fail(std::string_view why) const;
  bool failed() const { return failed_; }

  const ExpressionContext& ctx;

 private:
  std::string* error_;
  mutable bool failed_ = false;
};

class Node {
 public:
  explicit Node(Type type = Type::kUnset) : type_(type) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual Any Eval(const Env& env, int64_t row) const = 0;
  // The value as a condition, three-valued. Conditions override it so that
  // filters never build an Any; the default converts Eval's value, and a
  // value that is no boolean is an error.
  virtual Boolean Truth(const Env& env, int64_t row) const;
  // Keeps in `rows` (rows of the context, ascending) those whose Truth is
  // true without an error, each decided as Expression::Test decides it.
  // The default tests row by row; conditions on plain columns read their
  // items in batches.
  virtual void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const;
  // Whether `row` passes, as Select decides one row.
  bool Passes(const ExpressionContext& context, int64_t row) const;
  // A view of a non-null text result without copying it; false when the
  // node cannot give one for this row (the caller then uses Eval).
  virtual bool View(const Env& env, int64_t row, std::string_view* out) const { return false; }

  // The type of every non-null result, or kUnset when it depends on the data.
  Type type() const { return type_; }
  // Levels of nodes from here down; the parser bounds it so evaluation
  // cannot exhaust the stack.
  int depth() const { return depth_; }
  // The column read when the node is a plain column reference, else -1.
  virtual int column() const { return -1; }
  // The value when the node is a literal, else nullptr.
  virtual const Any* literal() const { return nullptr; }

 protected:
  // Composite nodes call this for each child.
  void Above(const Node& child) {
    if (child.depth_ + 1 > depth_) depth_ = child.depth_ + 1;
  }

 private:
  Type type_;
  int depth_ = 1;
};

using NodePtr = std::unique_ptr<Node>;

// The condition value of an evaluated Any, as Node::Truth's default.
Boolean TruthOf(const Env& env, const Any& v);

}  // namespace rt::dw::expr
