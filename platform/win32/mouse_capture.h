// The mouse capture and the routing of the user's mouse input. Mouse input
// from the user (ui/input.h) goes as WM_MOUSEMOVE, WM_LBUTTONDOWN,
// WM_LBUTTONUP or WM_RBUTTONDOWN to the window of the control under the
// pointer, or to the window that holds the capture, whatever the pointer is
// over, in that window's client coordinates. One window holds the capture
// at a time.
#pragma once

#include "win32/handle_table.h"

namespace rt::win32 {

// The previous holder; 0 for a handle that is no window (nothing changes).
Handle SetCapture(Handle window);
bool ReleaseCapture();
// 0 when the holder is gone.
Handle GetCapture();

}  // namespace rt::win32
