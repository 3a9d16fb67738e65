/*
 * Holds a grid's rows in memory and answers an expression's reads from them, with rows counted
 * from 1 and columns from 0. Item() is the one bounds check behind the value, display and view
 * reads. Groups and pages are not stored but worked out from the rows at each call. Changes to
 * rows, groups or page size go through Changed(), which draws a new number from a process-wide
 * counter, so a result kept under an older generation no longer matches.
 */
#include "dw/expr/expr_table_context.h"

#include <atomic>

#include "core/convert.h"
#include "core/names.h"

namespace rt::dw {

namespace {

// One sequence for all contexts, so that no two share a generation.
uint64_t NextGeneration() {
  // The atomic increment gives two threads different numbers. Counting starts at 1 because a
  // generation of 0 tells expressions to keep nothing between calls.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

TableContext::TableContext(std::vector<Column> columns) : columns_(std::move(columns)) {}

TableContext::Stamp::Stamp() : value(NextGeneration()) {}

void TableContext::AddRow(std::vector<Any> values) {
  // Each row gets exactly one value per column: surplus values are dropped and short rows padded,
  // so Item() need only check against the column count.
  values.resize(columns_.size());
  for (size_t c = 0; c < columns_.size(); ++c)
    if (values[c].IsUnset()) values[c] = Any::NullOf(columns_[c].type);
  rows_.push_back(std::move(values));
  Changed();
}

void TableContext::Set(int64_t row, int column, Any value) {
  if (row < 1 || row > RowCount() || column < 0 || static_cast<size_t>(column) >= columns_.size()) return;
  rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column)] = std::move(value);
  Changed();
}

void TableContext::GroupBy(int level, int column) {
  if (level < 1) return;
  // Levels skipped on the way take the same column until they are set themselves: GroupBy(3, 5) on
  // an empty list gives {5, 5, 5}.
  if (group_columns_.size() < static_cast<size_t>(level)) group_columns_.resize(static_cast<size_t>(level), column);
  group_columns_[static_cast<size_t>(level - 1)] = column;
  Changed();
}

void TableContext::SetRowsPerPage(int64_t rows) {
  // Page arithmetic divides by this, so it must stay at least 1.
  rows_per_page_ = rows < 1 ? 1 : rows;
  Changed();
}

void TableContext::SetDisplay(int column, std::string data, std::string display) {
  displays_[{column, std::move(data)}] = std::move(display);
}

const Any* TableContext::Item(int column, int64_t row) const {
  if (row < 1 || row > RowCount() || column < 0 || static_cast<size_t>(column) >= columns_.size()) return nullptr;
  return &rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column)];
}

int TableContext::ResolveColumn(std::string_view name) const {
  for (size_t c = 0; c < columns_.size(); ++c)
    if (EqualsIgnoreCase(columns_[c].name, name)) return static_cast<int>(c);
  return -1;
}

int TableContext::ResolveColumnNumber(int number) const {
  return number >= 1 && static_cast<size_t>(number) <= columns_.size() ? number - 1 : -1;
}

Any TableContext::Value(int column, int64_t row) const {
  ++value_reads_;
  const Any* item = Item(column, row);
  if (item) return *item;
  return column >= 0 && static_cast<size_t>(column) < columns_.size() ? Any::NullOf(columns_[static_cast<size_t>(column)].type)
                                                                        : Any();
}

Type TableContext::ColumnType(int column) const {
  return column >= 0 && static_cast<size_t>(column) < columns_.size() ? columns_[static_cast<size_t>(column)].type
                                                                       : Type::kUnset;
}

bool TableContext::SameGroup(int level, int64_t a, int64_t b) const {
  // The outer levels are compared too, so a level 2 group ends where the level 1 value changes
  // even if the level 2 value repeats. Nulls compare equal and so share a group; with no group
  // columns, all rows do.
  for (int l = 0; l < level && static_cast<size_t>(l) < group_columns_.size(); ++l) {
    const int c = group_columns_[static_cast<size_t>(l)];
    if (CompareValues(*Item(c, a), *Item(c, b)) != 0) return false;
  }
  return true;
}

std::pair<int64_t, int64_t> TableContext::ScopeRows(AggregateScope scope, int level, int64_t row) const {
  const int64_t n = RowCount();
  if (scope == AggregateScope::kAll || n == 0) return {1, n};
  // First above last is the empty range, given for a row outside the grid.
  if (row < 1 || row > n) return {1, 0};
  if (scope == AggregateScope::kPage) {
    // With 10 rows per page, row 23 gives 22 / 10 * 10 + 1 = 21, so the page is 21 to 30, cut at
    // the last row.
    const int64_t first = (row - 1) / rows_per_page_ * rows_per_page_ + 1;
    return {first, std::min(n, first + rows_per_page_ - 1)};
  }
  int64_t first = row, last = row;
  while (first > 1 && SameGroup(level, first - 1, row)) --first;
  while (last < n && SameGroup(level, last + 1, row)) ++last;
  return {first, last};
}

int64_t TableContext::Page(int64_t row) const { return row < 1 ? 1 : (row - 1) / rows_per_page_ + 1; }

int64_t TableContext::PageCount() const { return RowCount() == 0 ? 1 : Page(RowCount()); }

std::string TableContext::Describe(std::string_view request) const { return describe_ ? describe_(request) : "!"; }

std::string TableContext::LookUpDisplay(int column, int64_t row) const {
  const Any* item = Item(column, row);
  if (!item || item->IsNull()) return "";
  const std::string data = ToString(*item).str();
  const auto it = displays_.find({column, data});
  return it == displays_.end() ? data : it->second;
}

bool TableContext::StringView(int column, int64_t row, std::string_view* out) const {
  if (!string_views_) return false;
  const Any* item = Item(column, row);
  if (!item || item->type() != Type::kString || item->IsNull()) return false;
  *out = item->as<String>().str();
  return true;
}

}  // namespace rt::dw
