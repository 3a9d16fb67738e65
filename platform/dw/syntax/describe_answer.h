// Describe answers "!" for what it does not know and "?" for what has no
// value; neither, nor an empty or null text, is a usable answer.
#pragma once

#include "core/string.h"

namespace rt::dw {

inline bool NoDescribeAnswer(const String& answer) {
  return answer.IsNull() || answer.empty() || answer == String("?") || answer == String("!");
}

}  // namespace rt::dw
