// What the find and statistics dialogs share: placing a window in the
// middle of the screen, and a label's text without its trailing colon.
#pragma once

#include "core/strings.h"
#include "ui/display.h"
#include "ui/window.h"

namespace gridkit_detail {

// The window's X and Y put it in the middle of the screen, in its units; a
// failed environment query leaves a screen of 0 x 0.
inline void CenterOnScreen(rt::ui::Window& w) {
  rt::ui::Environment env;
  rt::ui::GetEnvironment(env);
  const auto units = [](const rt::Long& pixels, rt::ui::ConvertType type) {
    return rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(pixels.value())), type).value();
  };
  const int32_t width = units(env.ScreenWidth, rt::ui::ConvertType::kXPixelsToUnits);
  const int32_t height = units(env.ScreenHeight, rt::ui::ConvertType::kYPixelsToUnits);
  w.X = rt::Integer(static_cast<int16_t>((width - w.Width.value()) / 2));
  w.Y = rt::Integer(static_cast<int16_t>((height - w.Height.value()) / 2));
}

inline void StripColon(rt::String& text) {
  if (rt::Right(text, 1) == rt::String(":")) text = rt::Left(text, rt::Len(text) - rt::Long(1));
}

}  // namespace gridkit_detail
