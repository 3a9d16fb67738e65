// What LookUpDisplay answers for one column, read once: a map from the
// text of a data value to its display text, built from the column's code
// table and then, for a drop-down grid, its child's rows in order (the
// first entry of a data text wins, as a search in that order finds it).
// A lookup is kept while the definition stays the same and the child is
// the same grid with the same rows (GridData::DisplayLookupFor).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt::dw {

class GridData;

class DisplayLookup {
 public:
  // The lookup of table column `col` (1-based) of `data`.
  DisplayLookup(GridData& data, int col);

  // The display text of a data text; nullptr when it has none.
  const std::string* Find(std::string_view data) const {
    const auto it = displays_.find(data);
    return it == displays_.end() ? nullptr : &it->second;
  }
  // Whether the lookup still answers for the child's rows as they are now;
  // only while the child it read lives (the grid drops its lookups when
  // a child is dropped).
  bool Current() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> displays_;
  const GridData* child_ = nullptr;
  uint64_t child_generation_ = 0;
  bool child_missing_ = false;  // a drop-down whose child could not be made: asked again
};

}  // namespace rt::dw
