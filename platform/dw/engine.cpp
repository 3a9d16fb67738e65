// The engine: its definition, Describe and Modify, its drop-down children,
// and what its parts ask of it.
#include "dw/engine.h"

#include "core/names.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/layout/layout.h"
#include "dw/sql/pbselect.h"
#include "dw/sql/sql_arguments.h"

namespace rt::dw {

namespace {

// Children of children are retrieved too, to this depth, so that an object
// whose drop-down names itself cannot recurse without end.
constexpr int kChildDepth = 3;

}  // namespace

Engine::Engine() : data_(*this), sql_(data_, *this), reports_(*this) {}

// The data stops raising events and lets go of shared rows before the
// other parts (layout, reports, children) die.
Engine::~Engine() { data_.Shutdown(); }

int Engine::SetDefinition(std::string_view source, std::string* error) {
  std::string why;
  std::unique_ptr<Definition> parsed = Definition::Parse(source, &why);
  if (!parsed) {
    if (error) *error = why;
    return -1;
  }
  std::vector<Any> stored;
  if (!GridData::StoredRowValues(*parsed, &stored, error)) return -1;
  parsed->data.clear();  // the rows hold them from now on
  DropChildren(true);
  reports_.Drop(true);
  data_.Install(std::move(parsed), stored);
  return 1;
}

void Engine::ClearDefinition() {
  DropChildren(true);
  reports_.Drop(true);
  data_.Clear();
}

std::string Engine::Describe(std::string_view requests) {
  data_.tracer().Add("Describe", requests);
  return dw::Describe(*this, requests);
}

std::string Engine::Modify(std::string_view statements) {
  data_.tracer().Add("Modify", statements);
  return dw::Modify(*this, statements);
}

void Engine::DefinitionChanged() {
  data_.DefinitionChanged();
  DropChildren(false);
  reports_.Drop(false);
}

bool Engine::DescribeState(std::string_view request, std::string* answer) {
  if (request == "datawindow.syntax") {
    answer->clear();
    data_.WriteSyntax([&](std::string_view piece) {
      *answer += piece;
      return true;
    });
    return true;
  }
  if (request == "datawindow.data") {
    *answer = data_.DataText();
    return true;
  }
  if (request == "datawindow.table.select" && IsPbSelect(definition().table.Get("retrieve"))) {
    PbSelect select;
    *answer = TranslatePbSelect(definition().table.Get("retrieve"), &select, nullptr) ? select.sql : "!";
    return true;
  }
  return layout().DescribeState(request, answer);
}

std::string Engine::DescribeReport(std::string_view report, std::string_view request) {
  Engine* nested = reports_.Find(report) && !request.empty() ? GetChild(report) : nullptr;
  return nested ? dw::Describe(*nested, request) : "!";
}

// --- presentation ---

layout::Layout& Engine::layout() const {
  if (!layout_) {
    GridData& data = const_cast<GridData&>(data_);
    layout_ = std::make_unique<layout::Layout>(data);
    data.WatchItems();
  }
  return *layout_;
}

int Engine::ScrollToRow(int64_t row) { return layout().ShowRow(row); }
int64_t Engine::ScrollNextPage() { return layout().Move(layout::Layout::Step::kNextPage); }
int64_t Engine::ScrollPriorPage() { return layout().Move(layout::Layout::Step::kPriorPage); }
int64_t Engine::ScrollNextRow() { return layout().Move(layout::Layout::Step::kNextRow); }
int64_t Engine::ScrollPriorRow() { return layout().Move(layout::Layout::Step::kPriorRow); }
std::string Engine::ObjectAt(long x, long y) const { return layout().ObjectAt(x, y); }
std::string Engine::BandAt(long x, long y) const { return layout().BandAt(x, y); }

int Engine::SetPosition(std::string_view object, std::string_view band, bool to_top) {
  if (!definition().MoveObject(object, band, to_top)) return -1;
  DefinitionChanged();
  return 1;
}

int Engine::DetailHeight(int64_t row) { return layout().DetailHeight(row); }
int64_t Engine::Page(int64_t row) { return layout().Page(row); }
int64_t Engine::PageCount(int64_t row) { return layout().PageCount(row); }
std::pair<int64_t, int64_t> Engine::PageRows(int64_t row) { return layout().PageRows(row); }

void Engine::ItemChanged(uint64_t before, uint64_t after, int64_t row) {
  if (layout_) layout_->ItemChanged(before, after, row);
}

// --- drop-down children ---

Engine* Engine::GetChild(std::string_view column) {
  if (const Clause* report = reports_.Find(column)) {
    return GetRow() > 0 ? reports_.ForRow(column, GetRow()) : reports_.EngineFor(*report, 0);
  }
  const Definition& def = definition();
  const int c = def.ColumnIndex(column);
  const Clause* object = c > 0 ? def.ColumnObject(c) : nullptr;
  if (!object || EditStyleOf(*object) != "dddw") return nullptr;
  const std::string name = object->Get("dddw.name");
  if (name.empty()) return nullptr;
  const std::string key = ToLowerAscii(ColumnName(c));
  for (Child& child : children_) {
    if (child.column == key && EqualsIgnoreCase(child.object, name)) return child.engine.get();
  }
  const std::string_view* source = Runtime::Get().FindObjectSource(name);
  if (!source) return nullptr;
  auto engine = std::make_unique<Engine>();
  if (engine->SetDefinition(*source) < 0) return nullptr;
  children_.push_back(Child{key, name, std::move(engine)});
  return children_.back().engine.get();
}

GridData* Engine::ChildData(std::string_view column) {
  Engine* child = GetChild(column);
  return child ? &child->data_ : nullptr;
}

// A child stays while its column is still a dddw of the same object.
void Engine::DropChildren(bool all) {
  const Definition& def = definition();
  for (auto it = children_.begin(); it != children_.end();) {
    bool keep = !all;
    if (keep) {
      const int c = def.ColumnIndex(it->column);
      const Clause* object = c > 0 ? def.ColumnObject(c) : nullptr;
      keep = object && EditStyleOf(*object) == "dddw" && EqualsIgnoreCase(object->Get("dddw.name"), it->object);
    }
    if (keep) {
      ++it;
      continue;
    }
    data_.events().ChildDropped(*it->engine);
    it = children_.erase(it);
    data_.ChildrenDropped();  // a lookup may read a child that is gone
  }
}

bool Engine::RowsRetrieved(db::Transaction& trans, int depth) {
  const Ref<db::Transaction> alive(&trans);
  if (depth < kChildDepth && !RetrieveChildren(trans, depth + 1)) return false;
  if (alive.get()) reports_.NoteArguments(trans);
  return true;
}

// Drop-down lists that have no rows yet follow their column's grid, as the
// runtime does when the grid retrieves; a child that needs arguments, or
// has no SQL to run, waits for its own Retrieve. Their failures are theirs
// and do not fail this one.
bool Engine::RetrieveChildren(db::Transaction& trans, int depth) {
  const GridData::Lifeline life(data_);
  const Ref<db::Transaction> alive(&trans);  // a child's events may destroy it
  for (int col = 1; col <= ColumnCount(); ++col) {
    const Clause* object = definition().ColumnObject(col);
    if (!object || EditStyleOf(*object) != "dddw") continue;
    Engine* child = GetChild(ColumnName(col));
    if (!child || child->RowCount() > 0 || !child->definition().arguments.empty()) continue;
    const std::string retrieve = child->definition().table.Get("retrieve");
    if (retrieve.empty()) continue;  // filled by script
    db::Transaction* own = child->transaction();
    if (!own && !alive.get()) continue;
    child->RetrieveThrough(own ? own : &trans, {}, depth);
    if (life.gone()) return false;
  }
  return true;
}

}  // namespace rt::dw
