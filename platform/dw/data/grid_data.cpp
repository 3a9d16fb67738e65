// The data's definition and what follows from a changed definition:
// computed fields, initial values, the first column to take the focus.
// Rows, items, filter and sort, import, the edit control, groups and
// shared data are in grid_data_*.cpp.
#include "dw/data/grid_data.h"

#include <charconv>

#include "core/convert.h"
#include "core/names.h"
#include "dw/data/display_lookup.h"
#include "dw/data/grid_context.h"

namespace rt::dw {

namespace {

// Reads a leading number and ignores what follows it, so "12abc" gives 12. Empty text, a leading
// blank or plus sign, or a number too large for int gives the fallback.
int ToInt(std::string_view text, int fallback) {
  int v = fallback;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return r.ec == std::errc() ? v : fallback;
}

}  // namespace

GridData::GridData(GridHost& host)
    : host_(&host),
      def_(std::make_unique<Definition>()),
      storage_(std::make_shared<RowStorage>(std::vector<ColumnType>())),
      context_(std::make_unique<GridContext>(*this)) {}

GridData::~GridData() { Shutdown(); }

// The flag drops first, so every Lifeline already reports gone while the shared rows are being let
// go.
void GridData::Shutdown() {
  *alive_ = false;
  // Children die with us without telling the owner, who is going away too.
  events_ = nullptr;
  ShareDataOff();
}

// With no receiver set, callers get one static object shared by all grids, so they can raise
// events without testing for null.
EngineEvents& GridData::events() const {
  static EngineEvents none;
  return events_ ? *events_ : none;
}

// The order matters: ResetData builds the storage from the columns of def_, so the new definition
// must be in place before it, and the stored rows can only go into that new storage.
void GridData::Install(std::unique_ptr<Definition> definition, const std::vector<Any>& stored) {
  retrieve_args_.clear();
  def_ = std::move(definition);
  has_definition_ = true;
  ResetData();
  Rebind();
  AppendStoredRows(stored);
  current_col_ = FirstTabColumn();
}

void GridData::Clear() {
  retrieve_args_.clear();
  def_ = std::make_unique<Definition>();
  has_definition_ = false;
  ResetData();
  Rebind();
  current_col_ = 0;
}

// Leaves current_col_ alone; Install and Clear set it afterwards. Whoever still holds the old
// storage keeps it alive, since it is replaced and not emptied.
void GridData::ResetData() {
  DetachShare();
  storage_ = FreshStorage();
  current_row_ = 0;
  edit_ = Edit();
}

std::shared_ptr<RowStorage> GridData::FreshStorage() const {
  std::vector<ColumnType> types;
  for (const TableColumn& c : def_->columns) types.push_back(c.type);
  return std::make_shared<RowStorage>(types);
}

std::string GridData::ColumnName(int col) const {
  if (col < 1 || col > ColumnCount()) return "";
  return def_->columns[static_cast<size_t>(col - 1)].name();
}

// A table column wins over a computed field of the same name. The third computed field answers -3,
// so 0 stays free for no match; a number out of range is 0 too.
int GridData::ResolveItem(const ColumnId& col) const {
  if (const int n = ColumnNumber(col); n > 0) return n;
  if (!col.named()) return 0;
  for (size_t k = 0; k < computes_.size(); ++k) {
    if (EqualsIgnoreCase(computes_[k].name, col.name())) return -static_cast<int>(k) - 1;
  }
  return 0;
}

// The lowest positive tab order takes the focus first; a column object
// without a tab order counts as ordered by its column number.
int GridData::FirstTabColumn() const {
  int best = 0, best_order = 0;
  for (int col = 1; col <= ColumnCount(); ++col) {
    const Clause* object = def_->ColumnObject(col);
    if (!object) continue;
    // Column 3 without a tab order counts as 1000003, behind ordinary explicit orders. A tab order
    // of 0, or one that is no number, keeps the column from being chosen.
    const int order = object->Has("tabsequence") ? ToInt(object->Get("tabsequence"), 0) : 1000000 + col;
    if (order > 0 && (best == 0 || order < best_order)) {
      best = col;
      best_order = order;
    }
  }
  return best;
}

// Drops everything derived from the definition, parsed expressions included, since computed fields
// are known by their position among the named compute objects.
void GridData::Rebind() {
  computes_.clear();
  for (const Clause& object : def_->objects) {
    if (object.kind == "compute" && !object.name().empty()) {
      computes_.push_back(Compute{object.name(), object.Get("expression"), nullptr, false});
    }
  }
  initial_.clear();
  for (const TableColumn& column : def_->columns) {
    Any v;
    if (column.clause.Has("initial")) TextToValue(column.type, column.clause.Get("initial"), true, &v);
    // A column with no initial value still gets a null of its own type, so initial_ has one entry
    // per column.
    initial_.push_back(v.IsUnset() ? Any::NullOf(column.type.value_type()) : v);
  }
  groups_ = GroupCache();
  lookups_.clear();
  if (current_col_ > ColumnCount()) current_col_ = FirstTabColumn();
  Changed();
}

// Rebind only corrects a current column past the end; a grid that had none gets its first one
// here.
void GridData::DefinitionChanged() {
  Rebind();
  if (current_col_ == 0) current_col_ = FirstTabColumn();
}

// The range check reads the definition's columns, so the last column passes only while the
// definition still lists it. With the focus on column 4, removing column 2 moves it to 3; removing
// column 4 itself leaves 0, which DefinitionChanged turns into the first tab column.
void GridData::ColumnRemoved(int index) {
  if (index < 1 || index > ColumnCount()) return;
  DetachShare();  // grids of another shape cannot share the rows
  storage_->RemoveColumn(index - 1);
  if (current_col_ == index) {
    current_col_ = 0;
  } else if (current_col_ > index) {
    --current_col_;
  }
  edit_ = Edit();
}

// The reference holds only until the lookup is rebuilt or dropped, as by Rebind or
// ChildrenDropped.
const DisplayLookup& GridData::DisplayLookupFor(int col) {
  if (lookups_.size() < static_cast<size_t>(ColumnCount())) lookups_.resize(static_cast<size_t>(ColumnCount()));
  std::unique_ptr<DisplayLookup>& lookup = lookups_[static_cast<size_t>(col - 1)];
  if (!lookup || !lookup->Current()) {
    lookup.reset();
    lookup = std::make_unique<DisplayLookup>(*this, col);
  }
  return *lookup;
}

void GridData::ChildrenDropped() { lookups_.clear(); }

std::unique_ptr<Expression> GridData::ParseExpression(std::string_view text, std::string* error) const {
  return Expression::Parse(text, *context_, error);
}

std::string GridData::EvaluateText(std::string_view expression, int64_t row) {
  std::unique_ptr<Expression> expr = ParseExpression(expression, nullptr);
  if (!expr) return "!";
  std::string error;
  const Any v = expr->Evaluate(*context_, row, &error);
  if (!error.empty()) return "!";
  return v.IsNull() ? "" : ToString(v).str();
}

Any GridData::ArgumentValue(size_t index) const {
  if (index >= retrieve_args_.size() || retrieve_args_[index].type() == Type::kArray) return Any();
  return retrieve_args_[index];
}

}  // namespace rt::dw
