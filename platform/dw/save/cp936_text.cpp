/*
 * Walks from the first byte, since a trail byte can look like a lead byte; a lone last lead byte
 * counts as one.
 */
#include "dw/save/cp936_text.h"

namespace rt::dw {

size_t Cp936Fit(const std::string& cp936, size_t max) {
  size_t i = 0;
  while (i < cp936.size()) {
    const auto b = static_cast<unsigned char>(cp936[i]);
    const size_t width = (b >= 0x81 && b <= 0xFE && i + 1 < cp936.size()) ? 2 : 1;
    if (i + width > max) break;
    i += width;
  }
  return i;
}

}  // namespace rt::dw
