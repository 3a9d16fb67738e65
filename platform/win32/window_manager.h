// The window manager: window records (window_record.h) and their geometry
// (window_geometry.h), window classes with their message tables
// (window_class.h), messages (window_messages.h), the paint cycle
// (window_painting.h), the mouse capture (mouse_capture.h) and module
// handles (system_modules.h). Including this header includes them all.
#pragma once

#include "win32/mouse_capture.h"
#include "win32/system_modules.h"
#include "win32/window_class.h"
#include "win32/window_geometry.h"
#include "win32/window_messages.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace rt::win32 {

// Every window, capture and GDI object gone, system colours back (tests).
void ResetWindowing();

}  // namespace rt::win32
