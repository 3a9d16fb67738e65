// The screen as the application sees it: its size and resolution as
// settings, the environment query, and the conversions between layout units
// and pixels.
//
// Defaults: a 1024 x 768 screen at 96 pixels per inch, the era's common
// desktop. Layout units follow the system font: at 96 ppi its cell is 7
// pixels wide (32 units) and 16 pixels high (64 units), so a pixel is 32/7
// units across and 4 units down; other resolutions scale that cell.
// Conversions round to the nearest whole number (halves away from zero) and
// work on 16-bit integers, wrapping as they do.
#pragma once

#include "core/message.h"

namespace rt::ui {

struct DisplaySettings {
  int screen_width = 1024;  // pixels
  int screen_height = 768;
  int pixels_per_inch = 96;
  int32_t number_of_colors = 16777216;
  bool environment_fails = false;  // GetEnvironment answers -1
};

// The settings in force; tests and the demo change them in place.
DisplaySettings& Display();
void ResetDisplay();
// The resolution in force: the setting, or 96 when it is not above 0.
int PixelsPerInch();

enum class ConvertType { kXPixelsToUnits, kYPixelsToUnits, kXUnitsToPixels, kYUnitsToPixels };

// -1 for a conversion type of the other direction; null in, null out.
Integer PixelsToUnits(Integer pixels, ConvertType type);
Integer UnitsToPixels(Integer units, ConvertType type);

// What GetEnvironment fills in.
class Environment : public NonVisualObject {
  RT_DECLARE_CLASS(Environment)

 public:
  RT_VARIABLE(Long, ScreenWidth) = Long(0);
  RT_VARIABLE(Long, ScreenHeight) = Long(0);
  RT_VARIABLE(Long, NumberOfColors) = Long(0);
  RT_VARIABLE(String, OSType) = String("WindowsNT!");
  RT_VARIABLE(Integer, OSMajorRevision) = Integer(5);
  RT_VARIABLE(Integer, OSMinorRevision) = Integer(1);
  RT_VARIABLE(Integer, PBMajorRevision) = Integer(9);
  RT_VARIABLE(Integer, PBMinorRevision) = Integer(0);
  RT_VARIABLE(String, CPUType) = String("Pentium!");
  RT_VARIABLE(Boolean, Win16) = false;
};

// 1, or -1 when the settings say the query fails (env then left alone).
Integer GetEnvironment(Environment& env);

}  // namespace rt::ui
