/*
 * Answers what an expression asks while it is evaluated: which rows there are, what a numbered
 * column holds at a row, and where groups and pages lie. Column numbers run on from table columns
 * to computed fields to retrieval arguments, and Value takes apart the numbers that ResolveColumn
 * hands out. Rows are 1-based positions in the current view, which is the primary buffer unless a
 * ViewScope has put another slot list in its place. Generation gives a new number once storage or
 * epoch_ has moved, so results worked out under an older number can be told stale.
 */
#include "dw/engine_context.h"

#include "core/convert.h"
#include "core/names.h"
#include "dw/engine.h"
#include "dw/layout/layout.h"

namespace rt::dw {

namespace {

// Computed fields that read computed fields are bounded, so a long chain
// gives null instead of exhausting the stack.
constexpr int kMaxComputeDepth = 16;

// Counting starts at 1, which leaves 0 to mean "no number yet" in Generation. The counter is
// shared by the contexts, so two of them do not report the same number.
uint64_t NextGeneration() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

// Keeps the address of `slots`, so the vector must outlive the scope. The former view is saved and
// put back, which lets view scopes nest.
EngineContext::ViewScope::ViewScope(const EngineContext& context, const std::vector<uint32_t>& slots)
    : context_(context), saved_(context.view_) {
  context_.view_ = &slots;
  context_.Shift();
}

EngineContext::ViewScope::~ViewScope() {
  context_.view_ = saved_;
  context_.Shift();
}

// Makes one cell read as `value` without touching storage. There is room for a single override,
// and the destructor clears it instead of restoring an earlier one, so item scopes must not nest.
EngineContext::ItemScope::ItemScope(const EngineContext& context, int64_t row, int column, Any value)
    : context_(context) {
  context_.item_override_ = true;
  context_.override_row_ = row;
  context_.override_column_ = column;
  context_.override_value_ = std::move(value);
  context_.Shift();
}

EngineContext::ItemScope::~ItemScope() {
  context_.item_override_ = false;
  context_.override_value_ = Any();
  context_.Shift();
}

const std::vector<uint32_t>& EngineContext::view() const {
  return view_ ? *view_ : engine_.rows(Buffer::kPrimary);
}

// Row 1 is v[0]. In a view of 3 rows, 0 and 4 give false and leave *slot as it was.
bool EngineContext::SlotAt(int64_t row, uint32_t* slot) const {
  const auto& v = view();
  if (row < 1 || row > static_cast<int64_t>(v.size())) return false;
  *slot = v[static_cast<size_t>(row - 1)];
  return true;
}

// With 5 table columns, 2 computed fields and 1 argument, the fields are 6 and 7 and the argument
// is 8. A table column wins over a field or argument of the same name; -1 means no match.
int EngineContext::ResolveColumn(std::string_view name) const {
  if (const int index = engine_.def_->ColumnIndex(name); index > 0) return index;
  for (size_t k = 0; k < engine_.computes_.size(); ++k) {
    if (EqualsIgnoreCase(engine_.computes_[k].name, name)) return engine_.ColumnCount() + static_cast<int>(k) + 1;
  }
  // Retrieval arguments come after the computed fields.
  const auto& arguments = engine_.def_->arguments;
  for (size_t k = 0; k < arguments.size(); ++k) {
    if (EqualsIgnoreCase(arguments[k].name, name)) {
      return engine_.ColumnCount() + static_cast<int>(engine_.computes_.size() + k) + 1;
    }
  }
  return -1;
}

// Only table columns can be reached by number; the numbers of computed fields and arguments come
// from ResolveColumn alone.
int EngineContext::ResolveColumnNumber(int number) const {
  return number >= 1 && number <= engine_.ColumnCount() ? number : -1;
}

Any EngineContext::Value(int column, int64_t row) const {
  // Tested before the row is looked up, so the override also hides what a computed field would
  // give.
  if (item_override_ && row == override_row_ && column == override_column_) return override_value_;
  const int n = engine_.ColumnCount();
  const size_t computes = engine_.computes_.size();
  // A retrieval argument reads the same for every row, and for none.
  if (column > n && static_cast<size_t>(column - n) > computes) {
    // With 5 columns and 2 computed fields, column 8 gives 8 - 5 - 1 - 2 = 0, the first argument.
    return engine_.ArgumentValue(static_cast<size_t>(column - n - 1) - computes);
  }
  uint32_t slot = 0;
  if (column < 1 || !SlotAt(row, &slot)) return Any();
  if (column <= n) return engine_.storage_->Get(slot, column - 1);
  const size_t k = static_cast<size_t>(column - n - 1);
  if (depth_ >= kMaxComputeDepth) return Any();
  Engine::Compute& compute = engine_.computes_[k];
  // A field that reads itself, at any row and through any others, reads
  // null there: each field is in progress once, so the work stays linear.
  if (compute.computing) return Any();
  // Parsed on first use. `bad` remembers a failure, so a broken text is not parsed again for every
  // row.
  if (!compute.parsed && !compute.bad) {
    compute.parsed = Expression::Parse(compute.expression, *this, nullptr);
    compute.bad = !compute.parsed;
  }
  if (!compute.parsed) return Any();
  ++depth_;
  compute.computing = true;
  Any v = compute.parsed->Evaluate(*this, row);
  compute.computing = false;
  --depth_;
  return v;
}

rt::Type EngineContext::ColumnType(int column) const {
  if (column >= 1 && column <= engine_.ColumnCount()) {
    return engine_.def_->columns[static_cast<size_t>(column - 1)].type.value_type();
  }
  return rt::Type::kUnset;
}

int64_t EngineContext::CurrentRow() const { return engine_.GetRow(); }

// Groups and pages are laid out for the primary buffer, so under another view each scope widens to
// all of that view's rows.
std::pair<int64_t, int64_t> EngineContext::ScopeRows(AggregateScope scope, int level, int64_t row) const {
  const int64_t all = RowCount();
  if (!showing_primary() || scope == AggregateScope::kAll) return {1, all};
  if (scope == AggregateScope::kPage) return engine_.layout().PageRows(row);
  return engine_.GroupScope(level, row);
}

int64_t EngineContext::Page(int64_t row) const { return showing_primary() ? engine_.layout().Page(row) : 1; }

int64_t EngineContext::PageCountAt(int64_t row) const {
  return showing_primary() ? engine_.layout().PageCount(row) : 1;
}

int64_t EngineContext::RowHeight(int64_t row) const { return engine_.RowHeight(row); }

std::string EngineContext::Describe(std::string_view request) const { return dw::Describe(engine_, request); }

std::string EngineContext::EditText() const { return engine_.GetText(); }

bool EngineContext::IsRowNew(int64_t row) const {
  uint32_t slot = 0;
  if (!SlotAt(row, &slot)) return false;
  const RowStatus status = engine_.storage_->status(slot);
  return status == RowStatus::kNew || status == RowStatus::kNewModified;
}

// Tries the column's code table first, then the rows of a "dddw" child, and falls back to the data
// as text. Both lookups compare texts and take the first match.
std::string EngineContext::LookUpDisplay(int column, int64_t row) const {
  const Any v = Value(column, row);
  if (v.IsNull()) return "";
  const std::string data = ToString(v).str();
  if (column < 1 || column > engine_.ColumnCount()) return data;
  for (const auto& [display, code] : Engine::CodeEntries(engine_.CodeTable(column))) {
    if (code == data) return display;
  }
  const Clause* object = engine_.def_->ColumnObject(column);
  if (!object || EditStyleOf(*object) != "dddw") return data;
  Engine* child = engine_.GetChild(engine_.ColumnName(column));
  if (!child) return data;
  const int data_col = child->ColumnNumber(object->Get("dddw.datacolumn"));
  const int display_col = child->ColumnNumber(object->Get("dddw.displaycolumn"));
  if (data_col == 0 || display_col == 0) return data;
  for (int64_t r = 1; r <= child->RowCount(); ++r) {
    if (ToString(child->GetItem(r, data_col)).str() == data) return ToString(child->GetItem(r, display_col)).str();
  }
  return data;
}

// Direct access to a stored value, past Value and its Any. nullptr does not mean null: it also
// stands for computed fields, arguments, rows outside the view, and every cell while an override
// is active.
const ColumnData* EngineContext::Item(int column, int64_t row, uint32_t* slot) const {
  if (item_override_ || column < 1 || column > engine_.ColumnCount() || !SlotAt(row, slot)) return nullptr;
  const ColumnData& data = engine_.storage_->column(column - 1);
  return data.IsNull(*slot) ? nullptr : &data;
}

bool EngineContext::StringView(int column, int64_t row, std::string_view* out) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  if (!data || !data->is_text()) return false;
  *out = data->Text(slot);
  return true;
}

bool EngineContext::ScaledValue(int column, int64_t row, int64_t* coefficient, int* scale) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  return data && data->Scaled(slot, coefficient, scale);
}

bool EngineContext::FloatValue(int column, int64_t row, double* out) const {
  uint32_t slot = 0;
  const ColumnData* data = Item(column, row, &slot);
  return data && data->is_floating() && data->Number(slot, out);
}

// Takes a new number lazily, on the first call after a change; calls with no change between them
// return the same one.
uint64_t EngineContext::Generation() const {
  const uint64_t storage = engine_.storage_->generation();
  if (generation_ == 0 || storage != seen_storage_ || epoch_ != seen_epoch_) {
    seen_storage_ = storage;
    seen_epoch_ = epoch_;
    generation_ = NextGeneration();
  }
  return generation_;
}

}  // namespace rt::dw
