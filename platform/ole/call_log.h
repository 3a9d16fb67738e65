// Every member reached on an automation object, in order, with its
// arguments (a property set has the value as its one argument), and the
// automation object's own connection calls: what tests assert. One log for the process; Clear empties it (the windows layer's
// reset does).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace rt::ole {

class CallLog {
 public:
  enum Kind { kGet, kSet, kCall };
  struct Entry {
    std::string object;  // the automation kind of the object reached
    std::string member;  // as the caller spelt it
    Kind kind;
    std::vector<Any> args;
  };

  static CallLog& Get();

  void Add(std::string_view object, std::string_view member, Kind kind, std::vector<Any> args);
  // The latest kMaxEntries; older ones are dropped.
  static constexpr size_t kMaxEntries = 1000000;
  const std::deque<Entry>& entries() const { return entries_; }
  // One line per entry: "selection.font", "font.bold = true",
  // "shapes.addline(1, 2, 3, 4)"; objects as their kind in brackets.
  std::vector<std::string> Lines() const;
  void Clear() { entries_.clear(); }

 private:
  std::deque<Entry> entries_;
};

}  // namespace rt::ole
