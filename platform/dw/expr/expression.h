// DataWindow expressions: filter, sort and find criteria, computed fields,
// property expressions and Evaluate. A text is parsed once into a tree that
// is then evaluated per row without parsing again; functions come from a
// registry by name, and expressions reach nothing but that registry.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace rt::dw {

// Rows an aggregate runs over.
enum class AggregateScope { kAll, kGroup, kPage };

// What an expression can see of its grid. Rows are 1-based positions in the
// primary buffer.
class ExpressionContext {
 public:
  virtual ~ExpressionContext() = default;
  // Column by name (or computed field by name); -1 when unknown. Resolved
  // once, when the expression is bound.
  virtual int ResolveColumn(std::string_view name) const = 0;
  // Column by number ("#3"); -1 when out of range.
  virtual int ResolveColumnNumber(int number) const = 0;
  virtual Any Value(int column, int64_t row) const = 0;
  virtual Type ColumnType(int column) const = 0;
  virtual int64_t RowCount() const = 0;
  virtual int64_t CurrentRow() const = 0;
  // First and last row of the scope that `row` lies in; `level` is the group
  // level for kGroup.
  virtual std::pair<int64_t, int64_t> ScopeRows(AggregateScope scope, int level, int64_t row) const = 0;
  virtual int64_t Page(int64_t row) const = 0;
  virtual int64_t PageCount() const = 0;
  // The page count that `row`'s page belongs to (pages may be counted anew per group).
  virtual int64_t PageCountAt(int64_t row) const { return PageCount(); }
  virtual int64_t RowHeight(int64_t row) const = 0;
  // Describe from inside an expression.
  virtual std::string Describe(std::string_view request) const = 0;
  // The display value of a code-table or drop-down column.
  virtual std::string LookUpDisplay(int column, int64_t row) const = 0;
  // The same as a view, valid until the grid or its drop-down child
  // changes; false leaves the expression to call LookUpDisplay.
  virtual bool LookUpDisplayView(int column, int64_t row, std::string_view* out) const { return false; }
  // The text in the edit control of the current cell, "" without one.
  virtual std::string EditText() const { return ""; }
  // Whether the row was inserted rather than retrieved (status New or
  // NewModified).
  virtual bool IsRowNew(int64_t row) const { return false; }

  // Fast path for texts: a view of the item when it is a non-null string,
  // valid until the grid changes. False leaves the expression to read the
  // item through Value(). A grid that overrides it lets comparisons and
  // `like` on text columns run without copying a string per row.
  virtual bool StringView(int column, int64_t row, std::string_view* out) const { return false; }
  // Fast paths for numbers, exact and without building an Any: a whole or
  // fixed-point item as coefficient x 10^-scale (scale 0 for integer
  // columns, the places for a decimal column), or a floating-point item
  // (number, real columns). False when null, of another kind, or too big
  // for 64 bits; the expression then reads the item through Value().
  virtual bool ScaledValue(int column, int64_t row, int64_t* coefficient, int* scale) const { return false; }
  virtual bool FloatValue(int column, int64_t row, double* out) const { return false; }
  // The same three for many rows at once, for Expression::Select: the
  // items of `column` for rows[i], ok[i] saying whether the one-row form
  // would answer for that row (the scale is the column's, one for all).
  // False when the column has no such form at all; nothing is written.
  virtual bool StringViews(int column, std::span<const uint32_t> rows, std::string_view* out, uint8_t* ok) const {
    return false;
  }
  virtual bool ScaledValues(int column, std::span<const uint32_t> rows, int64_t* coefficients, int* scale,
                            uint8_t* ok) const {
    return false;
  }
  virtual bool FloatValues(int column, std::span<const uint32_t> rows, double* out, uint8_t* ok) const {
    return false;
  }
  // A number that changes whenever values, rows, groups or pages change, and
  // that two contexts never share. While it stays the same an aggregate keeps
  // its result per scope range, so a filter that reads sum(x for all) on every
  // row adds the column once. 0 (the default) means unknown: nothing is kept
  // from one call to the next.
  virtual uint64_t Generation() const { return 0; }
};

class Expression {
 public:
  // Parses and binds the text against the context's columns. nullptr and an
  // error text for a malformed expression, an unknown column or function, or
  // a wrong number of arguments; never throws.
  static std::unique_ptr<Expression> Parse(std::string_view text, const ExpressionContext& context,
                                           std::string* error);
  virtual ~Expression() = default;

  // The value for one row. Errors in evaluation (a wrong type at run time)
  // give a null value and set *error when given.
  virtual Any Evaluate(const ExpressionContext& context, int64_t row, std::string* error = nullptr) const = 0;
  // Evaluates as a condition: true only for a non-null true value.
  virtual bool Test(const ExpressionContext& context, int64_t row) const = 0;
  // Keeps in `rows` (rows of the context, ascending) those for which Test
  // is true, in order. Conditions on plain columns read their items in
  // batches; the rows kept are the ones Test would keep.
  virtual void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const = 0;
  // A non-null text result read in place, valid until the grid changes;
  // false when the expression gives this row no such view (Evaluate then
  // answers it).
  virtual bool View(const ExpressionContext& context, int64_t row, std::string_view* out) const = 0;
  // Columns the expression reads (indexes from ResolveColumn).
  virtual const std::vector<int>& columns() const = 0;
  // Whether it contains an aggregate (sum, count ...).
  virtual bool has_aggregate() const = 0;
};

// A sort order: "col1 A, col2 D", also with "#n" or expressions.
struct SortKey {
  std::unique_ptr<Expression> expr;
  bool descending = false;
};
// nullptr-free keys, or an error text; an empty text gives no keys.
bool ParseSort(std::string_view text, const ExpressionContext& context, std::vector<SortKey>* keys,
               std::string* error);

// Total order of two values for sorting: null first, numbers by value,
// strings by their code-page 936 bytes, dates and times in time order.
int CompareValues(const Any& a, const Any& b);

// rand(n) draws from one sequence for the process; seeding makes it repeat.
void SeedRandom(uint64_t seed);

}  // namespace rt::dw
