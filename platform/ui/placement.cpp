#include "ui/placement.h"

#include "ui/display.h"

namespace pb::ui {

bool CenterOnScreen(Window& w) {
  Environment env;
  if (GetEnvironment(env) != Integer(1)) return false;
  const int32_t width = PixelsToUnits(Integer(static_cast<int16_t>(env.ScreenWidth.value())), ConvertType::kXPixelsToUnits).value();
  const int32_t height = PixelsToUnits(Integer(static_cast<int16_t>(env.ScreenHeight.value())), ConvertType::kYPixelsToUnits).value();
  w.X = Integer(static_cast<int16_t>(static_cast<double>(width - w.Width.value()) * 0.5));
  w.Y = Integer(static_cast<int16_t>(static_cast<double>(height - w.Height.value()) * 0.5));
  return true;
}

}  // namespace pb::ui
