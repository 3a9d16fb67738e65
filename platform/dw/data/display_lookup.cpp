/*
 * Builds the data-to-display map for one column and tells when it has gone stale, by comparing the
 * child's storage generation with the one noted at construction.
 */
#include "dw/data/display_lookup.h"

#include "core/convert.h"
#include "dw/data/grid_data.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

DisplayLookup::DisplayLookup(GridData& grid, int col) {
  // CodeEntries yields (display, data), so the pair is turned round. Because emplace keeps an
  // existing key, these entries win over the child's rows below.
  for (auto& [display, data] : GridData::CodeEntries(grid.CodeTable(col))) displays_.emplace(data, display);
  const Clause* object = grid.definition().ColumnObject(col);
  if (!object || EditStyleOf(*object) != "dddw") return;
  GridData* child = grid.host().ChildData(grid.ColumnName(col));
  child_missing_ = child == nullptr;
  if (!child) return;
  child_ = child;
  child_generation_ = child->storage().generation();
  const int data_col = child->ColumnNumber(object->Get("dddw.datacolumn"));
  const int display_col = child->ColumnNumber(object->Get("dddw.displaycolumn"));
  // The child is already noted, so this lookup without child rows stays current until the child's
  // generation moves.
  if (data_col == 0 || display_col == 0) return;
  for (int64_t r = 1; r <= child->RowCount(); ++r) {
    displays_.emplace(ToString(child->GetItem(r, data_col)).str(), ToString(child->GetItem(r, display_col)).str());
  }
}

bool DisplayLookup::Current() const {
  return !child_missing_ && (!child_ || child_->storage().generation() == child_generation_);
}

}  // namespace rt::dw
