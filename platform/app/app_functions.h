// The application's global functions that the libraries call.
#pragma once

#include "core/value.h"
#include "ui/window.h"

namespace rt {

// True for a null or an empty text; a blank, tab or line break is text.
Boolean f_str_isnull(const String& as_text);
// Centres the window on the screen; 1, or -1 when the screen size is unknown.
Integer gf_center_window(Ref<ui::Window> aw_window);

}  // namespace rt
