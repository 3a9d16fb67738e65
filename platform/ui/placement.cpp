/*
 * Centers a window by converting the display's pixel size to window units and halving what the
 * window leaves over.
 */
#include "ui/placement.h"

#include "ui/display.h"

namespace rt::ui {

void CenterOnDisplay(Window& w) {
  const int32_t width =
      PixelsToUnits(Integer(static_cast<int16_t>(Display().screen_width)), ConvertType::kXPixelsToUnits).value();
  const int32_t height =
      PixelsToUnits(Integer(static_cast<int16_t>(Display().screen_height)), ConvertType::kYPixelsToUnits).value();
  // A screen 4000 units wide and a window of 3001 give 999 / 2 = 499.
  w.X = Integer(static_cast<int16_t>((width - w.Width.value()) / 2));
  w.Y = Integer(static_cast<int16_t>((height - w.Height.value()) / 2));
}

bool CenterOnScreen(Window& w) {
  Environment env;
  if (GetEnvironment(env) != Integer(1)) return false;
  CenterOnDisplay(w);
  return true;
}

}  // namespace rt::ui
