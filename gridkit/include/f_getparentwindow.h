// f_getparentwindow: the window that owns `v_win`. The MDI frame on its
// parent chain when `v_win` is a child window or one of that frame's open
// sheets; otherwise, for a child window, its parent window when it has one;
// otherwise `v_win` itself. A null window answers null; a reference to a
// window that no longer exists is the runtime's null-object error.
#pragma once

#include "core/value.h"
#include "ui/window.h"

rt::Ref<rt::ui::Window> f_getparentwindow(rt::Ref<rt::ui::Window> v_win);
