// Where windows are and how large, in pixels. A control's window is the
// control's Width and Height in pixels at its place on the screen, with a
// border of `Border`/`BorderStyle` width reserved around the client area
// (box and shadow box 1 pixel, lowered and raised 2). A window made by
// CreateWindowEx has the rectangle it was made with or moved to, with a
// border of 1 pixel for WS_BORDER and 2 more for WS_EX_CLIENTEDGE. Only a
// window made by CreateWindowEx moves by MoveWindow; a control moves as
// the control does.
#pragma once

#include "win32/gdi_objects.h"

namespace rt::ui {
class GraphicObject;
}

namespace rt::win32 {

class WindowRecord;

// The client area in window coordinates (inside the reserved border).
Rect ClientArea(Handle window);
int BorderWidth(Handle window);
// Screen pixels.
bool GetWindowRect(Handle window, Rect* out);
// The client area in its own coordinates: 0, 0, width, height.
bool GetClientRect(Handle window, Rect* out);
// In the parent's client coordinates for a child window.
bool MoveWindow(Handle window, int x, int y, int width, int height, bool repaint);
bool ClientToScreen(Handle window, Point* p);
// The visible window that lies on top at a screen point, 0 for none.
Handle WindowFromPoint(int x, int y);

// Inside the win32 layer.
struct Extent {
  int width = 0, height = 0;
};
Extent WindowExtent(const WindowRecord& w);
// Layout units to pixels, across and down.
Point PixelsOf(int x, int y);
// The object's top-left corner on the screen, in pixels.
Point ScreenOrigin(ui::GraphicObject& object);
Point ClientOrigin(Handle window);
// GetClientRect's rectangle; empty for no window.
Rect ClientBounds(Handle window);

}  // namespace rt::win32
