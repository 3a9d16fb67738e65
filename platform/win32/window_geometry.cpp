/*
 * Computes positions and sizes in pixels from a window's record. A record with an owner is
 * measured from the control's layout units at each call, so nothing here goes stale when the
 * control moves; one without an owner uses its stored rect, which MoveWindow replaces. Origins
 * resolve upward: WindowOrigin asks ClientOrigin for the parent of a child window, and
 * ClientOrigin asks WindowOrigin in turn. Handles that find no record give zeros or false.
 */
#include "win32/window_geometry.h"

#include "ui/display.h"
#include "ui/drag_object.h"
#include "ui/input.h"
#include "ui/window.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

int ToPixels(const Integer& units, ui::ConvertType type) { return ui::UnitsToPixels(units, type).value(); }

Extent OwnerExtent(const ui::GraphicObject& o) {
  if (auto* c = dynamic_cast<const ui::WindowObject*>(&o)) {
    return {ToPixels(c->Width, ui::ConvertType::kXUnitsToPixels), ToPixels(c->Height, ui::ConvertType::kYUnitsToPixels)};
  }
  if (auto* w = dynamic_cast<const ui::Window*>(&o)) {
    return {ToPixels(w->Width, ui::ConvertType::kXUnitsToPixels), ToPixels(w->Height, ui::ConvertType::kYUnitsToPixels)};
  }
  return {};
}

// DefaultFrame in window_painting.cpp draws the edge for the same styles, so the two switches must
// stay in step or the edge and the client area would overlap.
int OwnerBorder(const ui::GraphicObject& o) {
  auto* c = dynamic_cast<const ui::DragObject*>(&o);
  if (!c || !c->Border) return 0;
  switch (c->BorderStyle) {
    case ui::BorderStyle::kBox:
    case ui::BorderStyle::kShadowBox:
      return 1;
    case ui::BorderStyle::kLowered:
    case ui::BorderStyle::kRaised:
      return 2;
  }
  return 0;
}

// The bits add up: a window with both has a 3 pixel border.
int StyleBorder(const WindowRecord& w) {
  return (w.style & kWsBorder ? 1 : 0) + (w.ex_style & kWsExClientEdge ? 2 : 0);
}

// The window's top-left corner on the screen.
Point WindowOrigin(const WindowRecord& w) {
  if (w.owner) return ScreenOrigin(*w.owner);
  Point o{w.rect.left, w.rect.top};
  // A child's rect is relative to its parent's client area: a rect at 10,20 under a client origin
  // of 101,201 lies at 111,221 on the screen.
  if (w.style & kWsChild) {
    const Point parent = ClientOrigin(w.parent);
    o.x += parent.x;
    o.y += parent.y;
  }
  return o;
}

}  // namespace

Extent WindowExtent(const WindowRecord& w) {
  if (w.owner) return OwnerExtent(*w.owner);
  return {w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
}

Point PixelsOf(int x, int y) {
  return {ToPixels(Integer(static_cast<int16_t>(x)), ui::ConvertType::kXUnitsToPixels),
          ToPixels(Integer(static_cast<int16_t>(y)), ui::ConvertType::kYUnitsToPixels)};
}

Point ScreenOrigin(ui::GraphicObject& o) {
  const ui::input::Point units = ui::input::OriginOnScreen(o);
  return PixelsOf(units.x, units.y);
}

Point ClientOrigin(Handle h) {
  WindowRecord* w = FindWindowRecord(h);
  if (!w) return {};
  const Point o = WindowOrigin(*w);
  const int b = BorderWidth(h);
  return {o.x + b, o.y + b};
}

int BorderWidth(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  return w->owner ? OwnerBorder(*w->owner) : StyleBorder(*w);
}

Rect ClientArea(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return {};
  const Extent size = WindowExtent(*w);
  const int b = BorderWidth(window);
  Rect r{b, b, size.width - b, size.height - b};
  // A window smaller than its two borders gets an empty area, not an inverted one: width 3 with
  // border 2 gives left 2 and right 1, raised to 2.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

Rect ClientBounds(Handle h) {
  const Rect client = ClientArea(h);
  return Rect{0, 0, client.right - client.left, client.bottom - client.top};
}

bool GetWindowRect(Handle window, Rect* out) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !out) return false;
  const Point o = WindowOrigin(*w);
  const Extent size = WindowExtent(*w);
  *out = Rect{o.x, o.y, o.x + size.width, o.y + size.height};
  return true;
}

bool GetClientRect(Handle window, Rect* out) {
  if (!IsWindow(window) || !out) return false;
  *out = ClientBounds(window);
  return true;
}

bool MoveWindow(Handle window, int x, int y, int width, int height, bool /*repaint*/) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || w->control) return false;
  // Negative sizes are stored as 0, so right and bottom do not fall before left and top.
  w->rect = Rect{x, y, x + (width < 0 ? 0 : width), y + (height < 0 ? 0 : height)};
  return true;
}

bool ClientToScreen(Handle window, Point* p) {
  if (!IsWindow(window) || !p) return false;
  const Point origin = ClientOrigin(window);
  p->x += origin.x;
  p->y += origin.y;
  return true;
}

Handle WindowFromPoint(int x, int y) {
  Handle found = 0;
  // Handles come oldest first and the scan runs to the end, so the last hit wins. The test uses
  // the outer rectangle, border included.
  for (Handle h : AllWindows()) {
    Rect outer;
    if (!IsWindowVisible(h) || !GetWindowRect(h, &outer)) continue;
    if (outer.Contains(x, y)) found = h;  // made later lies on top
  }
  return found;
}

}  // namespace rt::win32
