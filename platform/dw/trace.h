// The record of the texts a grid received, for tests that assert exactly
// what the system sent: every Describe, Modify, SetFilter, SetSort, Find and
// SetDetailHeight text, in order, while tracing is on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::dw {

struct TraceEntry {
  std::string op;    // "Describe", "Modify", "SetFilter", "SetSort", "Find", "SetDetailHeight"
  std::string text;  // the text as received
  friend bool operator==(const TraceEntry&, const TraceEntry&) = default;
};

class Trace {
 public:
  void SetOn(bool on) { on_ = on; }
  bool on() const { return on_; }
  // Kept only while on.
  void Add(std::string_view op, std::string_view text);
  const std::vector<TraceEntry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  bool on_ = false;
  std::vector<TraceEntry> entries_;
};

}  // namespace rt::dw
