/*
 * Keeps, for each name, the first position that holds it and how many positions do. Add fills the
 * entries as Find covers the list. Renamed adjusts them in place where it can and otherwise
 * empties the index, which the next Find rebuilds.
 */
#include "dw/syntax/name_index.h"

#include <algorithm>

namespace rt::dw {

size_t NameIndex::Folded::operator()(std::string_view s) const {
  uint64_t h = 14695981039346656037ULL;  // FNV-1a over the lower-case bytes
  for (const char c : s) h = (h ^ static_cast<unsigned char>(ToLowerAscii(c))) * 1099511628211ULL;
  return static_cast<size_t>(h);
}

void NameIndex::Add(std::string_view name, size_t position) {
  if (name.empty()) return;
  const auto [it, added] = map_.try_emplace(std::string(name), Entry{position, 1});
  if (added) return;
  it->second.first = std::min(it->second.first, position);
  ++it->second.count;
}

void NameIndex::Renamed(size_t position, std::string_view before, std::string_view after) {
  // An uncovered position will be indexed under its new name later, and a change of case alone
  // keeps the same key.
  if (position >= covered_ || EqualsIgnoreCase(before, after)) return;
  last_name_.clear();
  if (!before.empty()) {
    const auto it = map_.find(before);
    if (it != map_.end()) {
      if (it->second.count == 1) {
        map_.erase(it);
      } else if (it->second.first == position) {
        Clear();  // the next holder of the old name is not known
        return;
      } else {
        // If positions 2 and 5 share a name and 5 is renamed, the first stays 2.
        --it->second.count;
      }
    }
  }
  Add(after, position);
}

void NameIndex::Clear() {
  map_.clear();
  covered_ = 0;
  last_name_.clear();
}

}  // namespace rt::dw
