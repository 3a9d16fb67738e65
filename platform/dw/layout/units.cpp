/*
 * Converts lengths between the unit systems by way of pixels at the display's resolution, with a
 * separate scale for each axis where layout units need it.
 */
#include "dw/layout/units.h"

#include <cmath>

#include "ui/display.h"

namespace rt::dw::layout {

namespace {

// Pixels per unit of each system.
double PixelsPerUnit(int units, Axis axis) {
  const double ppi = ui::PixelsPerInch();
  switch (units) {
    case 1: return 1.0;
    case 2: return ppi / 1000.0;
    case 3: return ppi / 2540.0;
    // At 96 pixels per inch, 32 units across are 7 pixels and 64 units down are 16.
    default: return axis == Axis::kX ? 7.0 * ppi / (32.0 * 96.0) : 16.0 * ppi / (64.0 * 96.0);
  }
}

}  // namespace

int UnitsCode(std::string_view text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return text[0] - '0';
  return 0;
}

double ToPixels(double length, int units, Axis axis) { return length * PixelsPerUnit(units, axis); }

double FromPixels(double pixels, int units, Axis axis) { return pixels / PixelsPerUnit(units, axis); }

long Convert(double length, int from, int to, Axis axis) {
  const double v = from == to ? length : FromPixels(ToPixels(length, from, axis), to, axis);
  // A result that is not finite or is beyond two thousand million becomes 0, which keeps lround
  // within a 32-bit long.
  if (!std::isfinite(v) || std::fabs(v) > 2e9) return 0;
  return std::lround(v);
}

}  // namespace rt::dw::layout
