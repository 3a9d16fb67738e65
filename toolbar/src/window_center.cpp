#include "window_center.h"

#include "core/library.h"
#include "ui/message_box.h"
#include "ui/placement.h"

pb::Integer window_center(pb::Ref<pb::ui::Window> winname) {
  pb::ui::Window& window = *winname;
  if (pb::ui::CenterOnScreen(window)) return 1;
  pb::ui::MessageBox("错误信息", "环境配置错误，请退出重来！", pb::ui::Icon::kStopSign, pb::ui::Buttons::kOK);
  return 0;
}

PB_GLOBAL_FUNCTION("window_center", window_center)
