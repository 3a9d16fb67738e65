// What a control's window shows beyond its border and background, drawn by
// the default erase (window_painting.h) on the client area: the lines and
// rectangles that lie on it (a user object's or a window's draw objects),
// and its own text for static texts (aligned as set, from the top),
// command buttons (a raised face, the text centred) and edits (from the
// top left, a password as asterisks). Text is drawn in the control's font
// and text colour, one line, clipped to the client area.
//
// ScreenImage composes what the screen shows of a window: its surface,
// with the windows of the visible controls lying on it (and theirs) over
// its client area, topmost last, each repainted whole first so that the
// picture shows their present state (a line moved since the last paint).
#pragma once

#include <memory>

#include "win32/gdi_objects.h"

namespace rt::ui {
class GraphicObject;
}

namespace rt::win32 {

void PaintControlFace(Handle dc, ui::GraphicObject& owner, const Rect& client);

// nullptr for no window or a window without a surface.
std::unique_ptr<Bitmap> ScreenImage(Handle window);

}  // namespace rt::win32
