/*
 * Appends a copy of each text while tracing is on.
 */
#include "dw/trace.h"

namespace rt::dw {

void Trace::Add(std::string_view op, std::string_view text) {
  if (on_) entries_.push_back(TraceEntry{std::string(op), std::string(text)});
}

}  // namespace rt::dw
