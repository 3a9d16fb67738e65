// Items as the grid shows them, for saved files that show what the user
// sees: the display value of a code table (the column's `values`, or its
// drop-down child's display column for the data value), else the value in
// the column object's display format (its default when the format holds an
// expression; an edit mask stands in for a missing format). Null shows as
// "". Code tables and drop-down lookups are read once per column.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/value.h"

namespace rt::dw {

class Engine;

class DisplayText {
 public:
  explicit DisplayText(Engine& engine);

  // Column `col` (1-based) of primary row `row`.
  std::string Text(int64_t row, int col) const;

 private:
  struct Column {
    std::unordered_map<std::string, std::string> codes;  // data text -> display text
    String format;
    bool mask = false;  // the format is an edit mask
  };

  Engine& engine_;
  std::vector<Column> columns_;
};

}  // namespace rt::dw
