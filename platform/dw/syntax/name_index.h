// Positions in a list by name, names compared without regard to ASCII case:
// the first position that holds each name. The index covers the list up to
// the length it last saw; positions added at the end are indexed on the
// next lookup. Anything else that changes names in place (a rename, a
// removal, a reorder) must be reported, through Renamed or Clear, before
// the next lookup. A hit is checked against the list, so a stale entry is
// never answered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/names.h"

namespace rt::dw {

class NameIndex {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // The first of positions [0, size) whose name is `name`, npos for none
  // (and for ""). `name_of(i)` answers the name at position i, "" for none.
  template <class NameOf>
  size_t Find(std::string_view name, size_t size, const NameOf& name_of) {
    if (name.empty()) return npos;
    for (int attempt = 0; attempt < 2; ++attempt) {
      Cover(size, name_of);
      size_t at = npos;
      if (EqualsIgnoreCase(last_name_, name)) {
        at = last_at_;  // the same name again, as loops over rows ask it
      } else {
        const auto it = map_.find(name);
        if (it == map_.end()) return npos;
        at = it->second.first;
        last_name_ = name;
        last_at_ = at;
      }
      if (at < size && EqualsIgnoreCase(name_of(at), name)) return at;
      Clear();  // an unreported change: index again
    }
    return npos;
  }
  // The name at `position` changed from `before` to `after`.
  void Renamed(size_t position, std::string_view before, std::string_view after);
  // Positions changed in another way: everything is indexed again.
  void Clear();

 private:
  struct Folded {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
  };
  struct Entry {
    size_t first;
    size_t count;  // positions holding the name
  };

  template <class NameOf>
  void Cover(size_t size, const NameOf& name_of) {
    if (size < covered_) Clear();
    for (; covered_ < size; ++covered_) Add(name_of(covered_), covered_);
  }
  void Add(std::string_view name, size_t position);

  std::unordered_map<std::string, Entry, Folded, Folded> map_;
  size_t covered_ = 0;
  std::string last_name_;  // the last name found, "" for none
  size_t last_at_ = npos;
};

}  // namespace rt::dw
