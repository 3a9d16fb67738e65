// The application's response window with a tab control `tab_1` holding one
// page `tabpage_1`, which descendants inherit and leave alone.
#pragma once

#include "ui/tab.h"
#include "ui/user_object.h"
#include "ui/window.h"

namespace rt {

class w_response : public ui::Window {
  RT_DECLARE_CLASS(w_response)

 public:
  w_response();

  ui::Tab& tab_1 = AddControl<ui::Tab>("tab_1");
  ui::UserObject& tabpage_1 = tab_1.AddPage<ui::UserObject>("tabpage_1");
};

// The application's popup window; descendants close with a plain close.
class w_popup : public ui::Window {
  RT_DECLARE_CLASS(w_popup)

 public:
  w_popup() { WindowType = ui::WindowType::kPopup; }
};

}  // namespace rt
