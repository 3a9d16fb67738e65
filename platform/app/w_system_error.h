// The application's error window: shows the text it was opened with (the
// message's string parameter) and keeps it in is_text until it closes.
#pragma once

#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/window.h"

namespace rt {

// The window's OK button: closes it.
class w_system_error_cb_ok : public ui::CommandButton {
  RT_DECLARE_CLASS(w_system_error_cb_ok)

 public:
  Long clicked() override;
};

class w_system_error : public ui::Window {
  RT_DECLARE_CLASS(w_system_error)

 public:
  w_system_error();
  Long open() override;

  String is_text;
  ui::MultiLineEdit& mle_error = AddControl<ui::MultiLineEdit>("mle_error");
  w_system_error_cb_ok& cb_ok = AddControl<w_system_error_cb_ok>("cb_ok");
};

}  // namespace rt
