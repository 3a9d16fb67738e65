/*
 * Shows an error text in a read-only, scrolling field with a button that closes the window. The
 * text arrives in the message object, and open copies it to is_text and the field.
 */
#include "app/w_system_error.h"

#include "core/library.h"
#include "core/runtime.h"
#include "ui/desktop.h"

namespace rt {

RT_DEFINE_CLASS(w_system_error_cb_ok, "commandbutton") {}

Long w_system_error_cb_ok::clicked() {
  if (ui::Window* w = ParentWindow()) ui::Close(*w);
  return Long(0);
}

RT_DEFINE_CLASS(w_system_error, "window") { c.Property("is_text", &w_system_error::is_text); }

w_system_error::w_system_error() {
  Title = "系统错误";
  WindowType = ui::WindowType::kResponse;
  Width = 2000;
  Height = 1200;
  mle_error.DisplayOnly = true;
  mle_error.VScrollBar = true;
  cb_ok.Text = "确定";
  // Default and Cancel together let both Enter and Esc press the button.
  cb_ok.Default = true;
  cb_ok.Cancel = true;
}

Long w_system_error::open() {
  is_text = message().StringParm;
  mle_error.Text = is_text;
  return Long(0);
}

}  // namespace rt
