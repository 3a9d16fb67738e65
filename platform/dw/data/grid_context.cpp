/*
 * Answers what expressions ask of a grid: values, display texts, scopes, pages and row states. Row
 * numbers count from 1 in the current view, the primary buffer unless a ViewScope substitutes
 * other slots, and SlotAt maps them to storage. An ItemScope can replace one item for a while.
 * Value handles table columns, computed fields and arguments alike, while the view and batch
 * readers take stored columns directly and decline during an override. Generation gives a number
 * that changes when earlier answers may no longer hold.
 */
#include "dw/data/grid_context.h"

#include "core/convert.h"
#include "core/names.h"
#include "dw/data/display_lookup.h"
#include "dw/data/item_text.h"
#include "dw/data/grid_data.h"

namespace rt::dw {

namespace {

// Computed fields that read computed fields are bounded, so a long chain
// gives null instead of exhausting the stack.
constexpr int kMaxComputeDepth = 16;

// Starts at 1, leaving 0 to mean that no number was taken yet, and is shared by all contexts, so
// two of them never hold the same one.
uint64_t NextGeneration() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

// Keeps the address of slots, not a copy, so the vector must outlive the scope. The former view is
// saved and restored, which lets scopes nest.
GridContext::ViewScope::ViewScope(const GridContext& context, const std::vector<uint32_t>& slots)
    : context_(context), saved_(context.view_) {
  context_.view_ = &slots;
  context_.Shift();
}

GridContext::ViewScope::~ViewScope() {
  context_.view_ = saved_;
  context_.Shift();
}

// One override exists at a time: the end of a scope clears it and does not bring back an earlier
// one. The row is numbered in the view in force when it is read.
GridContext::ItemScope::ItemScope(const GridContext& context, int64_t row, int column, Any value)
    : context_(context) {
  context_.item_override_ = true;
  context_.override_row_ = row;
  context_.override_column_ = column;
  context_.override_value_ = std::move(value);
  context_.Shift();
}

GridContext::ItemScope::~ItemScope() {
  context_.item_override_ = false;
  context_.override_value_ = Any();
  context_.Shift();
}

const std::vector<uint32_t>& GridContext::view() const {
  return view_ ? *view_ : data_.rows(Buffer::kPrimary);
}

bool GridContext::SlotAt(int64_t row, uint32_t* slot) const {
  const auto& v = view();
  if (row < 1 || row > static_cast<int64_t>(v.size())) return false;
  *slot = v[static_cast<size_t>(row - 1)];
  return true;
}

// Numbers run on from table columns to computed fields to arguments. With 5 columns, 2 computed
// fields and 1 argument these are 1 to 5, 6 to 7, and 8. The same order settles equal names, so a
// column hides a computed field.
int GridContext::ResolveColumn(std::string_view name) const {
  if (const int index = data_.def_->ColumnIndex(name); index > 0) return index;
  for (size_t k = 0; k < data_.computes_.size(); ++k) {
    if (EqualsIgnoreCase(data_.computes_[k].name, name)) return data_.ColumnCount() + static_cast<int>(k) + 1;
  }
  // Retrieval arguments come after the computed fields.
  const auto& arguments = data_.def_->arguments;
  for (size_t k = 0; k < arguments.size(); ++k) {
    if (EqualsIgnoreCase(arguments[k].name, name)) {
      return data_.ColumnCount() + static_cast<int>(data_.computes_.size() + k) + 1;
    }
  }
  return -1;
}

int GridContext::ResolveColumnNumber(int number) const {
  // A column given by number can be a table column and nothing else, though names reach further.
  return number >= 1 && number <= data_.ColumnCount() ? number : -1;
}

Any GridContext::Value(int column, int64_t row) const {
  // Tested ahead of everything else, so computed fields that read this item also see the override.
  if (item_override_ && row == override_row_ && column == override_column_) return override_value_;
  const int n = data_.ColumnCount();
  const size_t computes = data_.computes_.size();
  // A retrieval argument reads the same for every row, and for none.
  if (column > n && static_cast<size_t>(column - n) > computes) {
    // Undoes the numbering of ResolveColumn: with 5 columns and 2 computed fields, column 8 gives
    // 8 - 5 - 1 - 2 = 0, the first argument.
    return data_.ArgumentValue(static_cast<size_t>(column - n - 1) - computes);
  }
  uint32_t slot = 0;
  if (column < 1 || !SlotAt(row, &slot)) return Any();
  if (column <= n) return data_.storage_->Get(slot, column - 1);
  const size_t k = static_cast<size_t>(column - n - 1);
  // Sixteen fields can be in evaluation inside one another; the seventeenth reads null.
  if (depth_ >= kMaxComputeDepth) return Any();
  GridData::Compute& compute = data_.computes_[k];
  // A field that reads itself, at any row and through any others, reads
  // null there: each field is in progress once, so the work stays linear.
  if (compute.computing) return Any();
  // Parsed on first use and kept. A failure is remembered in bad, so a faulty expression is not
  // parsed again for each row.
  if (!compute.parsed && !compute.bad) {
    compute.parsed = Expression::Parse(compute.expression, *this, nullptr);
    compute.bad = !compute.parsed;
  }
  if (!compute.parsed) return Any();
  // Both marks are undone right after Evaluate, so the field can be read again for another row.
  ++depth_;
  compute.computing = true;
  Any v = compute.parsed->Evaluate(*this, row);
  compute.computing = false;
  --depth_;
  return v;
}

// Computed fields and arguments have no declared type here and give kUnset.
rt::Type GridContext::ColumnType(int column) const {
  if (column >= 1 && column <= data_.ColumnCount()) {
    return data_.def_->columns[static_cast<size_t>(column - 1)].type.value_type();
  }
  return rt::Type::kUnset;
}

int64_t GridContext::CurrentRow() const { return data_.GetRow(); }

std::pair<int64_t, int64_t> GridContext::ScopeRows(AggregateScope scope, int level, int64_t row) const {
  const int64_t all = RowCount();
  // Pages and groups are asked for in terms of primary rows, so in another view each scope widens
  // to the whole view.
  if (!showing_primary() || scope == AggregateScope::kAll) return {1, all};
  if (scope == AggregateScope::kPage) return data_.host().PageRows(row);
  return data_.GroupScope(level, row);
}

int64_t GridContext::Page(int64_t row) const { return showing_primary() ? data_.host().Page(row) : 1; }

int64_t GridContext::PageCountAt(int64_t row) const {
  return showing_primary() ? data_.host().PageCount(row) : 1;
}

int64_t GridContext::RowHeight(int64_t row) const { return data_.RowHeight(row); }

std::string GridContext::Describe(std::string_view request) const {
  return data_.host().DescribeForExpression(request);
}

std::string GridContext::EditText() const { return data_.GetText(); }

bool GridContext::IsRowNew(int64_t row) const {
  uint32_t slot = 0;
  if (!SlotAt(row, &slot)) return false;
  const RowStatus status = data_.storage_->status(slot);
  return status == RowStatus::kNew || status == RowStatus::kNewModified;
}

// Falls back to the data text when the column has no entry for it, and for computed fields and
// arguments, which have no lookup.
std::string GridContext::LookUpDisplay(int column, int64_t row) const {
  const Any v = Value(column, row);
  if (v.IsNull()) return "";
  std::string data = ToString(v).str();
  if (column < 1 || column > data_.ColumnCount()) return data;
  const std::string* display = data_.DisplayLookupFor(column).Find(data);
  return display ? *display : data;
}

// The item's text is written as ToString writes it, without a value.
bool GridContext::LookUpDisplayView(int column, int64_t row, std::string_view* out) const {
  uint32_t slot = 0;
  // False means no answer in this form, not an empty one. An override is refused because its value
  // is not in the storage read below.
  if (item_override_ || column < 1 || column > data_.ColumnCount() || !SlotAt(row, &slot)) return false;
  const ColumnData& data = data_.storage_->column(column - 1);
  if (data.IsNull(slot)) {
    *out = {};
    return true;
  }
  std::string_view key;
  if (data.is_text()) {
    key = data.Text(slot);
  } else {
    lookup_key_.clear();
    AppendItemText(data, slot, &lookup_key_);
    key = lookup_key_;
  }
  // The result points into the lookup's map, not into lookup_key_, so it can be returned for
  // non-text columns too.
  if (const std::string* display = data_.DisplayLookupFor(column).Find(key)) {
    *out = *display;
    return true;
  }
  if (!data.is_text()) return false;  // the key's buffer is reused by the next lookup
  *out = key;
  return true;
}

// Null covers both a null item and one that cannot be read directly, so the readers built on it
// return false for either.
const ColumnData* GridContext::Item(int column, int64_t row, uint32_t* slot) const {
  if (item_override_ || column < 1 || column > data_.ColumnCount() || !SlotAt(row, slot)) return nullptr;
  const ColumnData& data = data_.storage_->column(column - 1);
  return data.IsNull(*slot) ? nullptr : &data;
}

bool GridContext::StringView(int column, int64_t row, std::string_view* out) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  if (!data || !data->is_text()) return false;
  *out = data->Text(slot);
  return true;
}

bool GridContext::ScaledValue(int column, int64_t row, int64_t* coefficient, int* scale) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  return data && data->Scaled(slot, coefficient, scale);
}

bool GridContext::FloatValue(int column, int64_t row, double* out) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  // Without the is_floating test, Number could also answer for columns that do not hold floating
  // values.
  return data && data->is_floating() && data->Number(slot, out);
}

// Translates view rows to slots for a whole batch: with a view of slots 7, 3, 9, rows 3 and 1
// become 9 and 7. One row out of range refuses the batch. The slots stay in batch_slots_ until the
// next call overwrites them.
const ColumnData* GridContext::Batch(int column, std::span<const uint32_t> rows) const {
  if (item_override_ || column < 1 || column > data_.ColumnCount()) return nullptr;
  const auto& v = view();
  batch_slots_.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] < 1 || rows[i] > v.size()) return nullptr;
    batch_slots_[i] = v[rows[i] - 1];
  }
  return &data_.storage_->column(column - 1);
}

bool GridContext::StringViews(int column, std::span<const uint32_t> rows, std::string_view* out, uint8_t* ok) const {
  // Batch has to finish before batch_slots_ is read, since it may resize and so move the buffer.
  const ColumnData* data = Batch(column, rows);
  return data && data->Texts(batch_slots_.data(), rows.size(), out, ok);
}

bool GridContext::ScaledValues(int column, std::span<const uint32_t> rows, int64_t* coefficients, int* scale,
                                 uint8_t* ok) const {
  const ColumnData* data = Batch(column, rows);
  return data && data->ScaledItems(batch_slots_.data(), rows.size(), coefficients, scale, ok);
}

bool GridContext::FloatValues(int column, std::span<const uint32_t> rows, double* out, uint8_t* ok) const {
  const ColumnData* data = Batch(column, rows);
  return data && data->FloatItems(batch_slots_.data(), rows.size(), out, ok);
}

uint64_t GridContext::Generation() const {
  const uint64_t storage = data_.storage_->generation();
  // A new number is taken on the first call, after a change in storage, or when epoch_ has moved;
  // otherwise the last one is repeated. Numbers come from the counter, so returning to an earlier
  // view does not bring back its old number.
  if (generation_ == 0 || storage != seen_storage_ || epoch_ != seen_epoch_) {
    seen_storage_ = storage;
    seen_epoch_ = epoch_;
    generation_ = NextGeneration();
  }
  return generation_;
}

}  // namespace rt::dw
