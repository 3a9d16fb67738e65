// Centres a window on the screen. 1 when moved; 0, after telling the user,
// when the screen size cannot be read.
#pragma once

#include "ui/window.h"

rt::Integer window_center(rt::Ref<rt::ui::Window> winname);
