// Typed reading and writing of items, computed fields included.
#include "core/convert.h"
#include "dw/data/grid_data.h"
#include "dw/data/grid_context.h"

namespace rt::dw {

namespace {

// The item as type T: numbers convert among themselves, dates among date
// kinds; anything else, and null, answers null.
template <class T>
T As(const Any& v, Type t) {
  if (v.IsNull()) return T::Null();
  try {
    return ConvertTo(v, t).as<T>();
  } catch (const RuntimeError&) {
    return T::Null();
  }
}

}  // namespace

Any GridData::ComputeValue(int compute, int64_t row, Buffer buffer) const {
  // Computed fields are numbered after the columns: with 5 columns, compute 0 is item 6.
  const int column = ColumnCount() + compute + 1;
  if (buffer == Buffer::kPrimary) return context_->Value(column, row);
  // While the scope lives, the context's row numbers refer to this buffer, so the expression reads
  // the filtered or deleted row and not the primary row of the same number.
  GridContext::ViewScope scope(*context_, rows(buffer));
  return context_->Value(column, row);
}

Any GridData::GetItem(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  uint32_t slot = 0;
  if (!SlotOf(row, buffer, &slot)) return Any();
  const int item = ResolveItem(col);
  if (item > 0) return original ? storage_->Original(slot, item - 1) : storage_->Get(slot, item - 1);
  // A negative item encodes a computed field: -3 becomes index 2. Such a field has no stored
  // original, so the `original` flag plays no part here.
  if (item < 0) return ComputeValue(-item - 1, row, buffer);
  return Any();
}

String GridData::GetItemString(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<String>(GetItem(row, col, buffer, original), Type::kString);
}

Double GridData::GetItemNumber(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<Double>(GetItem(row, col, buffer, original), Type::kDouble);
}

Decimal GridData::GetItemDecimal(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<Decimal>(GetItem(row, col, buffer, original), Type::kDecimal);
}

Long GridData::GetItemLong(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<Long>(GetItem(row, col, buffer, original), Type::kLong);
}

Date GridData::GetItemDate(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<Date>(GetItem(row, col, buffer, original), Type::kDate);
}

Time GridData::GetItemTime(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<Time>(GetItem(row, col, buffer, original), Type::kTime);
}

DateTime GridData::GetItemDateTime(int64_t row, const ColumnId& col, Buffer buffer, bool original) const {
  return As<DateTime>(GetItem(row, col, buffer, original), Type::kDateTime);
}

int GridData::SetItem(int64_t row, const ColumnId& col, const Any& value) {
  return SetItem(row, col, value, Buffer::kPrimary);
}

int GridData::SetItem(int64_t row, const ColumnId& col, const Any& value, Buffer buffer) {
  uint32_t slot = 0;
  const int c = ColumnNumber(col);
  if (c == 0 || !SlotOf(row, buffer, &slot)) return -1;
  // A refused value leaves a kept original equal to the current value.
  storage_->KeepOriginal(slot, c - 1);
  if (!storage_->Set(slot, c - 1, value)) return -1;
  // No comparison with the old value is made, so writing an equal value also marks the item
  // modified.
  MarkModified(slot, c - 1);
  // Text pending over this cell is dropped; otherwise a later AcceptText could put it over the
  // value just written.
  if (buffer == Buffer::kPrimary && row == GetRow() && c == current_col_) edit_ = Edit();
  // The layout measures again only the row's line, if anything.
  const uint64_t before = storage_->generation();
  Changed();
  // The host receives the generations from both sides of this write, hence `before` is read ahead
  // of Changed. Row 0 tells it that the write was outside the primary buffer.
  if (watching_items_) host_->ItemChanged(before, storage_->generation(), buffer == Buffer::kPrimary ? row : 0);
  return 1;
}

}  // namespace rt::dw
