#include "dw/data/display_lookup.h"

#include "core/convert.h"
#include "dw/engine.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

DisplayLookup::DisplayLookup(Engine& engine, int col) {
  for (auto& [display, data] : Engine::CodeEntries(engine.CodeTable(col))) displays_.emplace(data, display);
  const Clause* object = engine.definition().ColumnObject(col);
  if (!object || EditStyleOf(*object) != "dddw") return;
  Engine* child = engine.GetChild(engine.ColumnName(col));
  child_missing_ = child == nullptr;
  if (!child) return;
  child_ = child;
  child_generation_ = child->storage().generation();
  const int data_col = child->ColumnNumber(object->Get("dddw.datacolumn"));
  const int display_col = child->ColumnNumber(object->Get("dddw.displaycolumn"));
  if (data_col == 0 || display_col == 0) return;
  for (int64_t r = 1; r <= child->RowCount(); ++r) {
    displays_.emplace(ToString(child->GetItem(r, data_col)).str(), ToString(child->GetItem(r, display_col)).str());
  }
}

bool DisplayLookup::Current() const {
  return !child_missing_ && (!child_ || child_->storage().generation() == child_generation_);
}

}  // namespace rt::dw
