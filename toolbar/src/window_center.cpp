/*
 * Centres a window on the screen and returns 1, or shows an error box and returns 0 when centring
 * fails.
 */
#include "window_center.h"

#include "core/library.h"
#include "ui/message_box.h"
#include "ui/placement.h"

rt::Integer window_center(rt::Ref<rt::ui::Window> winname) {
  rt::ui::Window& window = *winname;
  if (rt::ui::CenterOnScreen(window)) return 1;
  rt::ui::MessageBox("错误信息", "环境配置错误，请退出重来！", rt::ui::Icon::kStopSign, rt::ui::Buttons::kOK);
  return 0;
}

RT_GLOBAL_FUNCTION("window_center", window_center)
