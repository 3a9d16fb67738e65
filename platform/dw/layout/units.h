// The unit systems of a grid's lengths ("DataWindow.Units"): 0 layout
// units (ui/display.h), 1 pixels, 2 thousandths of an inch, 3 thousandths
// of a centimetre; pixels at the display's resolution. Lengths convert
// through pixels and round to the nearest whole number.
#pragma once

#include <string_view>

namespace rt::dw::layout {

enum class Axis { kX, kY };

// The unit code of a property text; 0 for anything but "0" to "3".
int UnitsCode(std::string_view text);
double ToPixels(double length, int units, Axis axis);
double FromPixels(double pixels, int units, Axis axis);
// A length from one unit system into another, rounded.
long Convert(double length, int from, int to, Axis axis);

}  // namespace rt::dw::layout
