// An ExpressionContext over rows held in memory: named, typed columns, rows
// of values, groups by column, fixed-size pages, code-table displays and
// Describe answers. The expression tests and the fuzz entry evaluate
// against it; the grid engine has its own context over its buffers.
// Column names resolve without regard to ASCII case; every change gives a
// new Generation().
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dw/expr/expression.h"

namespace rt::dw {

class TableContext : public ExpressionContext {
 public:
  struct Column {
    std::string name;
    Type type;
  };
  // A copy is another context, with a generation of its own.
  explicit TableContext(std::vector<Column> columns);

  // Missing values are nulls of the column's type.
  void AddRow(std::vector<Any> values);
  void Set(int64_t row, int column, Any value);
  // Rows next to each other with the same values in the columns of levels
  // 1..level form a group of that level.
  void GroupBy(int level, int column);
  void SetRowsPerPage(int64_t rows);
  void SetCurrentRow(int64_t row) { current_row_ = row; }
  // LookUpDisplay answers `display` for an item whose text is `data`.
  void SetDisplay(int column, std::string data, std::string display);
  void SetDescribe(std::function<std::string(std::string_view)> answer) { describe_ = std::move(answer); }
  // Whether StringView answers views (the engine's fast path) or leaves
  // every read to Value().
  void set_string_views(bool on) { string_views_ = on; }
  // Reads through Value(), so a test can see what an evaluation cost.
  int64_t value_reads() const { return value_reads_; }

  int ResolveColumn(std::string_view name) const override;
  int ResolveColumnNumber(int number) const override;
  Any Value(int column, int64_t row) const override;
  Type ColumnType(int column) const override;
  int64_t RowCount() const override { return static_cast<int64_t>(rows_.size()); }
  int64_t CurrentRow() const override { return current_row_; }
  std::pair<int64_t, int64_t> ScopeRows(AggregateScope scope, int level, int64_t row) const override;
  int64_t Page(int64_t row) const override;
  int64_t PageCount() const override;
  int64_t RowHeight(int64_t row) const override { return 60; }
  std::string Describe(std::string_view request) const override;
  std::string LookUpDisplay(int column, int64_t row) const override;
  bool StringView(int column, int64_t row, std::string_view* out) const override;
  uint64_t Generation() const override { return generation_.value; }

 private:
  const Any* Item(int column, int64_t row) const;
  bool SameGroup(int level, int64_t a, int64_t b) const;
  void Changed() { generation_ = Stamp(); }

  // Numbers from one sequence for all contexts; copying takes a new one.
  struct Stamp {
    Stamp();
    Stamp(const Stamp&) : Stamp() {}
    Stamp& operator=(const Stamp&) {
      *this = Stamp();
      return *this;
    }
    Stamp& operator=(Stamp&&) = default;
    uint64_t value;
  };

  std::vector<Column> columns_;
  std::vector<std::vector<Any>> rows_;
  std::vector<int> group_columns_;  // by level - 1
  int64_t rows_per_page_ = 1 << 30;
  int64_t current_row_ = 0;
  std::map<std::pair<int, std::string>, std::string> displays_;
  std::function<std::string(std::string_view)> describe_;
  bool string_views_ = true;
  mutable int64_t value_reads_ = 0;
  Stamp generation_;
};

}  // namespace rt::dw
