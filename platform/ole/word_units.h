// The model's points and colour numbers as WordprocessingML and DrawingML
// write them. Lengths that are no numbers count as 0; every result is
// clamped to the range given, so hostile values still make a valid file.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace rt::ole::word {

inline int64_t ScaledPoints(double points, double per_point, int64_t min, int64_t max) {
  const double v = std::isnan(points) ? 0 : std::round(points * per_point);
  if (v <= static_cast<double>(min)) return min;
  if (v >= static_cast<double>(max)) return max;
  return static_cast<int64_t>(v);
}

// Twentieths of a point, at most 22 inches (the largest page).
inline int64_t Twips(double points, int64_t min = 0) { return ScaledPoints(points, 20, min, 31680); }

// English metric units (12,700 a point), within a 32-bit offset.
inline int64_t Emu(double points, int64_t min = INT32_MIN) { return ScaledPoints(points, 12700, min, INT32_MAX); }

// "RRGGBB" of red + 256 * green + 65536 * blue (the low 24 bits).
inline std::string HexColor(int32_t color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto c = static_cast<uint32_t>(color);
  const unsigned bytes[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
  std::string hex;
  for (const unsigned b : bytes) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0xF]);
  }
  return hex;
}

}  // namespace rt::ole::word
