// The paint cycle of controls' windows. One pixel surface, sized to the
// window, holds border and client area alike. InvalidateRect gathers an
// update rectangle; UpdateWindow paints the frame if it needs it
// (WM_NCPAINT) and erases the update rectangle with a client device
// context clipped to it (WM_ERASEBKGND). Unless the control's event
// answers 1, the frame is the standard border of its BorderStyle and the
// erase fills with its BackColor and then draws the control's face
// (control_painting.h). A window that grows or shrinks is
// repainted at once, as SetWindowPos does. Windows made by CreateWindowEx
// have no surface and are not painted.
#pragma once

#include <cstdint>

#include "win32/gdi_objects.h"

namespace rt::win32 {

class WindowRecord;

// A colour code of the runtime as a pixel colour: an RGB value as it
// stands; 1073741824 the window colour, 268435456 the application
// workspace, 134217728 + n system colour n (up to 24), other codes with
// the high byte 0x02 the window text colour, the rest the button face.
ColorRef ColorOfCode(int32_t code);

// The window's pixels, sized to it; nullptr for no window or a class window.
Bitmap* SurfaceOf(Handle window);

// `r` null: the whole client area. Client coordinates. Window 0 stands for
// every window on the desktop: each of this process's control windows is
// invalidated whole, frame included, whatever `r` and `erase` say.
bool InvalidateRect(Handle window, const Rect* r, bool erase);
// The border too, as after a change of border style.
bool InvalidateWindow(Handle window);
bool UpdateWindow(Handle window);
void UpdateAllWindows();
// What waits to be painted: the union of the rectangles invalidated
// since the last paint, as asked (empty for none).
Rect UpdateRect(Handle window);
bool ErasePending(Handle window);

// Inside the win32 layer: the default processing of a paint message to a
// control's window (the answer of its window procedure).
int32_t DefaultPaintMessage(WindowRecord& w, uint32_t msg, uint32_t wparam);

}  // namespace rt::win32
