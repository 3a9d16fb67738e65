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

}  // namespace

Extent WindowExtent(const WindowRecord& w) { return w.owner ? OwnerExtent(*w.owner) : Extent{}; }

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
  if (!w || !w->owner) return {};
  const Point o = ScreenOrigin(*w->owner);
  const int b = BorderWidth(h);
  return {o.x + b, o.y + b};
}

int BorderWidth(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && w->owner ? OwnerBorder(*w->owner) : 0;
}

Rect ClientArea(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->owner) return {};
  const Extent size = WindowExtent(*w);
  const int b = BorderWidth(window);
  Rect r{b, b, size.width - b, size.height - b};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

Rect ClientBounds(Handle h) {
  const Rect client = ClientArea(h);
  return Rect{0, 0, client.right - client.left, client.bottom - client.top};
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
  for (Handle h : AllWindows()) {
    WindowRecord* w = FindWindowRecord(h);
    if (!w || !w->control || !w->owner->Visible) continue;
    const Point o = ScreenOrigin(*w->owner);
    const Extent size = WindowExtent(*w);
    const Rect outer{o.x, o.y, o.x + size.width, o.y + size.height};
    if (outer.Contains(x, y)) found = h;  // made later lies on top
  }
  return found;
}

}  // namespace rt::win32
