// What the filter dialogs write into a filter as a bare number: digits with
// at most one decimal point and an optional sign, which the expression reads
// as written and nothing else.
#pragma once

#include <string_view>

namespace gridkit_detail {

inline bool PlainNumber(std::string_view s) {
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace gridkit_detail
