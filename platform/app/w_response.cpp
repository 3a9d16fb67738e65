/*
 * Fits the tab control to the window's size at construction; nothing here follows later size
 * changes.
 */
#include "app/w_response.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(w_response, "window") {}
RT_DEFINE_CLASS(w_popup, "window") {}

w_response::w_response() {
  WindowType = ui::WindowType::kResponse;
  tab_1.X = 0;
  tab_1.Y = 0;
  tab_1.Width = Width;
  tab_1.Height = Height;
}

}  // namespace rt
