// The engine's definition, Describe and Modify, and what follows from a
// changed definition. Rows, items, filter and sort, import, the edit
// control, groups, children and shared data are in engine_*.cpp.
#include "dw/engine.h"

#include <charconv>

#include "core/convert.h"
#include "core/names.h"
#include "dw/data/display_lookup.h"
#include "dw/engine_context.h"
#include "dw/layout/layout.h"
#include "dw/sql/pbselect.h"
#include "dw/sql/sql_arguments.h"

namespace rt::dw {

namespace {

int ToInt(std::string_view text, int fallback) {
  int v = fallback;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return r.ec == std::errc() ? v : fallback;
}

}  // namespace

Engine::Engine()
    : def_(std::make_unique<Definition>()),
      storage_(std::make_shared<RowStorage>(std::vector<ColumnType>())),
      context_(std::make_unique<EngineContext>(*this)) {}

Engine::~Engine() {
  *alive_ = false;
  // Children die with us without telling the owner, who is going away too.
  events_ = nullptr;
  ShareDataOff();
}

EngineEvents& Engine::events() const {
  static EngineEvents none;
  return events_ ? *events_ : none;
}

int Engine::SetDefinition(std::string_view source, std::string* error) {
  std::string why;
  std::unique_ptr<Definition> parsed = Definition::Parse(source, &why);
  if (!parsed) {
    if (error) *error = why;
    return -1;
  }
  std::vector<Any> stored;
  if (!StoredRowValues(*parsed, &stored, error)) return -1;
  parsed->data.clear();  // the rows hold them from now on
  DropChildren(true);
  DropReports(true);
  retrieve_args_.clear();
  def_ = std::move(parsed);
  has_definition_ = true;
  ResetData();
  Rebind();
  AppendStoredRows(stored);
  current_col_ = FirstTabColumn();
  return 1;
}

void Engine::ClearDefinition() {
  DropChildren(true);
  DropReports(true);
  retrieve_args_.clear();
  def_ = std::make_unique<Definition>();
  has_definition_ = false;
  ResetData();
  Rebind();
  current_col_ = 0;
}

void Engine::ResetData() {
  DetachShare();
  storage_ = FreshStorage();
  current_row_ = 0;
  edit_ = Edit();
}

std::shared_ptr<RowStorage> Engine::FreshStorage() const {
  std::vector<ColumnType> types;
  for (const TableColumn& c : def_->columns) types.push_back(c.type);
  return std::make_shared<RowStorage>(types);
}

std::string Engine::Describe(std::string_view requests) {
  trace_.Add("Describe", requests);
  return dw::Describe(*this, requests);
}

std::string Engine::Modify(std::string_view statements) {
  trace_.Add("Modify", statements);
  return dw::Modify(*this, statements);
}

int Engine::ColumnNumber(ColumnId col) const {
  if (col.named()) return def_->ColumnIndex(col.name());
  return col.number() >= 1 && col.number() <= ColumnCount() ? col.number() : 0;
}

std::string Engine::ColumnName(int col) const {
  if (col < 1 || col > ColumnCount()) return "";
  return def_->columns[static_cast<size_t>(col - 1)].name();
}

int Engine::ResolveItem(ColumnId col) const {
  if (const int n = ColumnNumber(col); n > 0) return n;
  if (!col.named()) return 0;
  for (size_t k = 0; k < computes_.size(); ++k) {
    if (EqualsIgnoreCase(computes_[k].name, col.name())) return -static_cast<int>(k) - 1;
  }
  return 0;
}

// The lowest positive tab order takes the focus first; a column object
// without a tab order counts as ordered by its column number.
int Engine::FirstTabColumn() const {
  int best = 0, best_order = 0;
  for (int col = 1; col <= ColumnCount(); ++col) {
    const Clause* object = def_->ColumnObject(col);
    if (!object) continue;
    const int order = object->Has("tabsequence") ? ToInt(object->Get("tabsequence"), 0) : 1000000 + col;
    if (order > 0 && (best == 0 || order < best_order)) {
      best = col;
      best_order = order;
    }
  }
  return best;
}

void Engine::Rebind() {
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
    initial_.push_back(v.IsUnset() ? Any::NullOf(column.type.value_type()) : v);
  }
  groups_ = GroupCache();
  lookups_.clear();
  if (current_col_ > ColumnCount()) current_col_ = FirstTabColumn();
  Changed();
}

const DisplayLookup& Engine::DisplayLookupFor(int col) {
  if (lookups_children_epoch_ != children_epoch_) {
    lookups_.clear();  // a lookup may read a child that is gone
    lookups_children_epoch_ = children_epoch_;
  }
  if (lookups_.size() < static_cast<size_t>(ColumnCount())) lookups_.resize(static_cast<size_t>(ColumnCount()));
  std::unique_ptr<DisplayLookup>& lookup = lookups_[static_cast<size_t>(col - 1)];
  if (!lookup || !lookup->Current()) {
    lookup.reset();
    lookup = std::make_unique<DisplayLookup>(*this, col);
  }
  return *lookup;
}

std::unique_ptr<Expression> Engine::ParseExpression(std::string_view text, std::string* error) const {
  return Expression::Parse(text, *context_, error);
}

std::string Engine::EvaluateText(std::string_view expression, int64_t row) {
  std::unique_ptr<Expression> expr = ParseExpression(expression, nullptr);
  if (!expr) return "!";
  std::string error;
  const Any v = expr->Evaluate(*context_, row, &error);
  if (!error.empty()) return "!";
  return v.IsNull() ? "" : ToString(v).str();
}

bool Engine::DescribeState(std::string_view request, std::string* answer) {
  if (request == "datawindow.syntax") {
    answer->clear();
    WriteSyntax([&](std::string_view piece) {
      *answer += piece;
      return true;
    });
    return true;
  }
  if (request == "datawindow.data") {
    *answer = DataText();
    return true;
  }
  if (request == "datawindow.table.select" && IsPbSelect(def_->table.Get("retrieve"))) {
    PbSelect select;
    *answer = TranslatePbSelect(def_->table.Get("retrieve"), &select, nullptr) ? select.sql : "!";
    return true;
  }
  return layout().DescribeState(request, answer);
}

void Engine::ColumnRemoved(int index) {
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

void Engine::DefinitionChanged() {
  Rebind();
  if (current_col_ == 0) current_col_ = FirstTabColumn();
  DropChildren(false);
  DropReports(false);
}

}  // namespace rt::dw
