// Drop-down children, one per dddw column and shared by all its rows, and
// grids sharing one storage.
#include <algorithm>

#include "core/names.h"
#include "core/runtime.h"
#include "dw/engine.h"

namespace rt::dw {

Engine* Engine::GetChild(std::string_view column) {
  if (const Clause* report = FindReport(column)) {
    // Without a current row the engine under key 0 is used. For a detail report
    // NoteReportArguments never fills that key, so it has no noted arguments.
    return GetRow() > 0 ? NestedReport(column, GetRow()) : ReportEngine(*report, 0);
  }
  const int c = def_->ColumnIndex(column);
  const Clause* object = c > 0 ? def_->ColumnObject(c) : nullptr;
  if (!object || EditStyleOf(*object) != "dddw") return nullptr;
  const std::string name = object->Get("dddw.name");
  if (name.empty()) return nullptr;
  const std::string key = ToLowerAscii(ColumnName(c));
  for (Child& child : children_) {
    // The object must match as well as the column, so a child made for a former dddw.name is not
    // returned.
    if (child.column == key && EqualsIgnoreCase(child.object, name)) return child.engine.get();
  }
  const std::string_view* source = Runtime::Get().FindObjectSource(name);
  if (!source) return nullptr;
  auto engine = std::make_unique<Engine>();
  if (engine->SetDefinition(*source) < 0) return nullptr;
  // The engine sits behind a unique_ptr, so pointers returned earlier stay valid when children_
  // grows.
  children_.push_back(Child{key, name, std::move(engine)});
  return children_.back().engine.get();
}

// A child stays while its column is still a dddw of the same object.
void Engine::DropChildren(bool all) {
  for (auto it = children_.begin(); it != children_.end();) {
    bool keep = !all;
    if (keep) {
      const int c = def_->ColumnIndex(it->column);
      const Clause* object = c > 0 ? def_->ColumnObject(c) : nullptr;
      keep = object && EditStyleOf(*object) == "dddw" && EqualsIgnoreCase(object->Get("dddw.name"), it->object);
    }
    if (keep) {
      ++it;
      continue;
    }
    // Sent before the erase, while the child can still be reached by those that must let go of it.
    events().ChildDropped(*it->engine);
    it = children_.erase(it);
    ++children_epoch_;
  }
}

int Engine::ShareData(Engine& secondary) {
  // Sharing stays one level deep: if B shares from A, then B.ShareData(C) attaches C to A.
  Engine& primary = share_primary_ ? *share_primary_ : *this;
  if (&secondary == &primary || !has_definition_ || !secondary.has_definition_) return -1;
  if (!secondary.storage_->SameShape(*storage_)) return -1;
  // Comes after the checks, so a refused call changes nothing. It removes secondary from a former
  // primary's list, which avoids a duplicate when it shares again, and releases secondaries of its
  // own.
  secondary.DetachShare();
  secondary.storage_ = primary.storage_;
  secondary.share_primary_ = &primary;
  primary.share_secondaries_.push_back(&secondary);
  // The row number and pending edit belonged to the storage just replaced.
  secondary.current_row_ = 0;
  secondary.edit_ = Edit();
  secondary.Changed();
  return 1;
}

int Engine::ShareDataOff() {
  DetachShare();
  return 1;
}

// Whoever lets go is left with an empty storage of its own.
void Engine::DetachShare() {
  const auto let_go = [](Engine& e) {
    e.share_primary_ = nullptr;
    e.storage_ = e.FreshStorage();
    e.current_row_ = 0;
    e.edit_ = Edit();
  };
  if (share_primary_) {
    // The entry is removed before let_go, which clears the share_primary_ used to reach the list.
    auto& list = share_primary_->share_secondaries_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    let_go(*this);
  }
  // Here this engine is the primary: its secondaries get empty storages while it keeps its rows.
  for (Engine* secondary : share_secondaries_) let_go(*secondary);
  share_secondaries_.clear();
}

}  // namespace rt::dw
