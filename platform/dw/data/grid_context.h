// What expressions see of a grid's data: its columns and computed fields, and
// the rows of one view (the primary buffer unless an operation shows it
// another list of slots, as Filter does with primary and filtered rows).
// Column indexes are 1..n for table columns, n+1.. for computed fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "dw/expr/expression.h"
#include "dw/data/row_storage.h"

namespace rt::dw {

class GridData;

class GridContext : public ExpressionContext {
 public:
  explicit GridContext(GridData& data) : data_(data) {}

  // Shows other rows for the life of the scope.
  class ViewScope {
   public:
    ViewScope(const GridContext& context, const std::vector<uint32_t>& slots);
    ~ViewScope();
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

   private:
    const GridContext& context_;
    const std::vector<uint32_t>* saved_;
  };
  // While alive, item (row, column) of the view reads as `value`: a
  // validation rule tests the value being entered.
  class ItemScope {
   public:
    ItemScope(const GridContext& context, int64_t row, int column, Any value);
    ~ItemScope();
    ItemScope(const ItemScope&) = delete;
    ItemScope& operator=(const ItemScope&) = delete;

   private:
    const GridContext& context_;
  };

  const std::vector<uint32_t>& view() const;
  bool showing_primary() const { return view_ == nullptr; }
  // The slot of a row of the view; false when out of range.
  bool SlotAt(int64_t row, uint32_t* slot) const;

  int ResolveColumn(std::string_view name) const override;
  int ResolveColumnNumber(int number) const override;
  Any Value(int column, int64_t row) const override;
  rt::Type ColumnType(int column) const override;
  int64_t RowCount() const override { return static_cast<int64_t>(view().size()); }
  int64_t CurrentRow() const override;
  std::pair<int64_t, int64_t> ScopeRows(AggregateScope scope, int level, int64_t row) const override;
  int64_t Page(int64_t row) const override;
  int64_t PageCount() const override { return PageCountAt(1); }
  int64_t PageCountAt(int64_t row) const override;
  int64_t RowHeight(int64_t row) const override;
  std::string Describe(std::string_view request) const override;
  std::string LookUpDisplay(int column, int64_t row) const override;
  bool LookUpDisplayView(int column, int64_t row, std::string_view* out) const override;
  std::string EditText() const override;
  bool IsRowNew(int64_t row) const override;
  bool StringView(int column, int64_t row, std::string_view* out) const override;
  bool ScaledValue(int column, int64_t row, int64_t* coefficient, int* scale) const override;
  bool FloatValue(int column, int64_t row, double* out) const override;
  bool StringViews(int column, std::span<const uint32_t> rows, std::string_view* out, uint8_t* ok) const override;
  bool ScaledValues(int column, std::span<const uint32_t> rows, int64_t* coefficients, int* scale,
                    uint8_t* ok) const override;
  bool FloatValues(int column, std::span<const uint32_t> rows, double* out, uint8_t* ok) const override;
  uint64_t Generation() const override;

 private:
  // The table column's storage and the row's slot, unless the item is
  // overridden or out of range.
  const ColumnData* Item(int column, int64_t row, uint32_t* slot) const;
  // The table column of a batch and the slots of its rows; nullptr when
  // the batch must be read row by row (an overridden item, a row out of
  // the view).
  const ColumnData* Batch(int column, std::span<const uint32_t> rows) const;
  // Anything that changes what a row reads gives a new generation.
  void Shift() const { ++epoch_; }

  GridData& data_;
  mutable const std::vector<uint32_t>* view_ = nullptr;
  mutable bool item_override_ = false;
  mutable int64_t override_row_ = 0;
  mutable int override_column_ = 0;
  mutable Any override_value_;
  mutable int depth_ = 0;  // nested computed fields
  mutable uint64_t epoch_ = 0;
  mutable uint64_t seen_storage_ = 0;
  mutable uint64_t seen_epoch_ = 0;
  mutable uint64_t generation_ = 0;
  mutable std::string lookup_key_;  // the data text of the item being looked up
  mutable std::vector<uint32_t> batch_slots_;
};

}  // namespace rt::dw
