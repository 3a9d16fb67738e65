// The mouse pointer's shape. SetPointer changes it for the rest of the
// running script: when the outermost script has returned, the pointer it
// started with comes back. Set outside any script, it stays.
#pragma once

namespace rt::ui {

enum class PointerShape {
  kArrow,
  kCross,
  kHourGlass,
  kIBeam,
  kSizeNS,
  kSizeWE,
  kSizeNESW,
  kSizeNWSE,
  kUpArrow,
  kHyperLink,
};

// "Arrow!", "Cross!", "HourGlass!", "IBeam!", "SizeNS!" ...
const char* PointerName(PointerShape shape);
// Answers the shape before.
PointerShape SetPointer(PointerShape shape);
PointerShape CurrentPointer();
void ResetPointer();

}  // namespace rt::ui
