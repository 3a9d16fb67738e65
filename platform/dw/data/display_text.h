// Items as the grid shows them, for the painter, the layout's self-sizing
// heights and the saved files that show what the user sees: a drop-down
// list, radio buttons or a column whose edit style says `codetable=yes`
// shows the display value of its code table (the column's `values`), a
// drop-down grid that of its child's display column; anything else shows
// the value in the column object's display format (an edit mask for the
// edit-mask style). Null shows as "". Code tables and drop-down lookups
// are read once per column, when first asked for: make a new DisplayText
// after the rows of a drop-down change.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/value.h"

namespace rt::dw {

class GridData;

class DisplayText {
 public:
  explicit DisplayText(GridData& data);

  // Column `col` (1-based) of primary row `row` in its object's format.
  std::string Text(int64_t row, int col) const;
  // The same with the format (or edit mask) in force for that row, as a
  // property expression gives it.
  std::string Text(int64_t row, int col, const std::string& format) const;
  // A value as column `col` shows it.
  std::string Shown(const Any& value, int col, const std::string& format) const;
  // The column's code table: (display, data) pairs in order.
  const std::vector<std::pair<std::string, std::string>>& Values(int col) const;

 private:
  struct Column {
    bool read = false;
    std::vector<std::pair<std::string, std::string>> values;   // the code table
    std::unordered_map<std::string, std::string> codes;        // data text -> display text
    bool mask = false;    // formatted by an edit mask
    std::string format;   // the object's own format
  };
  const Column& Read(int col) const;

  GridData& data_;
  mutable std::vector<Column> columns_;
};

}  // namespace rt::dw
