/*
 * Keeps one process-wide set of display settings and answers the environment query and the unit
 * conversions from it. The conversions read the resolution on each call, so a changed setting
 * affects the next result.
 */
#include "ui/display.h"

#include <cstdint>

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(Environment, "environment", "nonvisualobject") {}

DisplaySettings& Display() {
  static DisplaySettings settings;
  return settings;
}

void ResetDisplay() { Display() = DisplaySettings(); }

// The fallback keeps the divisors in PixelsToUnits above zero.
int PixelsPerInch() { return Display().pixels_per_inch > 0 ? Display().pixels_per_inch : 96; }

namespace {

// value * num / den, rounded half away from zero, wrapped to 16 bits.
Integer Scale(Integer value, int64_t num, int64_t den) {
  if (value.IsNull()) return Integer::Null();
  if (den <= 0) return Integer(-1);
  const int64_t p = static_cast<int64_t>(value.value()) * num;
  // Division truncates toward zero, so half the divisor is added away from zero first: 10 pixels
  // across at 96 ppi give 30720 / 672 = 45.7, hence 46, and -10 gives -46.
  const int64_t q = (p >= 0 ? p + den / 2 : p - den / 2) / den;
  return Integer(static_cast<int16_t>(q));
}

}  // namespace

// Horizontally 32 units per 7 pixels at 96 ppi, vertically 64 per 16.
Integer PixelsToUnits(Integer pixels, ConvertType type) {
  switch (type) {
    case ConvertType::kXPixelsToUnits: return Scale(pixels, 32 * 96, 7 * PixelsPerInch());
    case ConvertType::kYPixelsToUnits: return Scale(pixels, 64 * 96, 16 * PixelsPerInch());
    default: return pixels.IsNull() ? Integer::Null() : Integer(-1);
  }
}

Integer UnitsToPixels(Integer units, ConvertType type) {
  switch (type) {
    case ConvertType::kXUnitsToPixels: return Scale(units, 7 * PixelsPerInch(), 32 * 96);
    case ConvertType::kYUnitsToPixels: return Scale(units, 16 * PixelsPerInch(), 64 * 96);
    default: return units.IsNull() ? Integer::Null() : Integer(-1);
  }
}

// The failure check comes before the first write. On success three fields are set; the others keep
// what they held.
Integer GetEnvironment(Environment& env) {
  const DisplaySettings& d = Display();
  if (d.environment_fails) return Integer(-1);
  env.ScreenWidth = Long(d.screen_width);
  env.ScreenHeight = Long(d.screen_height);
  env.NumberOfColors = Long(d.number_of_colors);
  return Integer(1);
}

}  // namespace rt::ui
