/*
 * Lower-cases a copy of a string; non-ASCII bytes pass through unchanged.
 */
#include "core/names.h"

namespace rt {

std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToLowerAscii(c);
  return out;
}

}  // namespace rt
