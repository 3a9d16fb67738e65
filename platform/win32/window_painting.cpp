/*
 * Keeps the pixels of controls' windows up to date. Invalidation only marks the record, through
 * its update, erase and frame fields; UpdateWindow later uses the marks up and sends the frame
 * message, then the erase message. When no event suppresses them, those messages come back to
 * DefaultPaintMessage, which draws. SurfaceOf fits the surface to the control's present size and
 * marks everything for repainting when that changed, and the geometry hook triggers this as soon
 * as a control is resized.
 */
#include "win32/window_painting.h"

#include "ui/drag_object.h"
#include "ui/window.h"
#include "win32/control_painting.h"
#include "win32/device_context.h"
#include "win32/edge_drawing.h"
#include "win32/raster.h"
#include "win32/window_geometry.h"
#include "win32/window_messages.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

ColorRef OwnerBackColor(const ui::GraphicObject& o) {
  if (auto* c = dynamic_cast<const ui::DragObject*>(&o)) return ColorOfCode(c->BackColor.value());
  if (auto* w = dynamic_cast<const ui::Window*>(&o)) return ColorOfCode(w->BackColor.value());
  return GetSysColor(kColorBtnFace);
}

void DefaultFrame(Handle h, const ui::GraphicObject& o) {
  auto* c = dynamic_cast<const ui::DragObject*>(&o);
  if (!c || !c->Border) return;
  uint32_t edge = kEdgeSunken, flags = kBfRect;
  switch (c->BorderStyle) {
    case ui::BorderStyle::kBox:
    case ui::BorderStyle::kShadowBox:
      edge = kBdrRaisedOuter;
      flags |= kBfMono;
      break;
    case ui::BorderStyle::kLowered:
      edge = kEdgeSunken;
      break;
    case ui::BorderStyle::kRaised:
      edge = kEdgeRaised;
      break;
  }
  const Handle dc = GetWindowDC(h);
  const Bitmap* s = SurfaceOf(h);
  Rect r{0, 0, s ? s->width() : 0, s ? s->height() : 0};
  DrawEdge(dc, &r, edge, flags);
  ReleaseDC(h, dc);
}

void GeometryChanged(ui::WindowObject& o) {
  WindowRecord* w = WindowRecordOf(o);
  // A control that has not asked for a handle has no record, and a change of its geometry does not
  // create one.
  if (!w) return;
  const Extent size = WindowExtent(*w);
  // A plain move ends here, as the surface does not depend on the position.
  if (size.width == w->surface.width() && size.height == w->surface.height()) return;
  SurfaceOf(w->handle());
  UpdateWindow(w->handle());
}

const bool kHooked = [] {
  ui::WindowObject::SetGeometryHook(&GeometryChanged);
  return true;
}();

}  // namespace

ColorRef ColorOfCode(int32_t code) {
  if (code >= 0 && code <= 0xFFFFFF) return static_cast<ColorRef>(code);
  if (code == 268435456) return GetSysColor(12);  // application workspace
  if (code == 1073741824) return GetSysColor(kColorWindow);
  const uint32_t u = static_cast<uint32_t>(code);
  // Code 134217743 is 0x0800000F and gives system colour 15. An index above 24, such as
  // 0x08000019, drops through to the button face, as negative codes like -1 do.
  if ((u & 0xFF000000u) == 0x08000000u && (u & 0xFFFFFFu) <= 24u) return GetSysColor(static_cast<int>(u & 0xFFu));
  if ((u & 0xFF000000u) == 0x02000000u) return GetSysColor(8);  // window text
  return GetSysColor(kColorBtnFace);
}

int32_t DefaultPaintMessage(WindowRecord& w, uint32_t msg, uint32_t wparam) {
  ui::GraphicObject* owner = w.owner.get();
  if (!owner) return 0;
  if (msg == kWmNcPaint) {
    DefaultFrame(w.handle(), *owner);
    return 0;
  }
  if (msg == kWmEraseBkgnd) {
    const Handle brush = CreateSolidBrush(OwnerBackColor(*owner));
    // The whole client area is passed, but the device context from UpdateWindow is clipped to the
    // update rectangle. The fill must come before the face, which it would otherwise cover.
    FillRect(wparam, ClientBounds(w.handle()), brush);
    DeleteObject(brush);
    PaintControlFace(wparam, *owner, ClientBounds(w.handle()));
    return 1;
  }
  return 0;
}

Bitmap* SurfaceOf(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->control) return nullptr;
  const Extent size = WindowExtent(*w);
  if (size.width != w->surface.width() || size.height != w->surface.height()) {
    w->surface.Resize(size.width, size.height);
    w->frame = true;
    w->erase = true;
    // Replaces the pending rectangle instead of joining it, since the whole client area at the new
    // size is due anyway.
    w->update = ClientBounds(window);
  }
  return &w->surface;
}

bool InvalidateRect(Handle window, const Rect* r, bool erase) {
  if (window == 0) {
    // Every window there is: only ours, whole and with their frames.
    for (Handle h : AllWindows()) InvalidateWindow(h);
    return true;
  }
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->control) return false;
  // Kept as asked; painting clips it to the client area.
  w->update = Union(w->update, r ? *r : ClientBounds(window));
  // An erase once asked for stays pending; a later call with erase false does not cancel it.
  w->erase = w->erase || erase;
  return true;
}

bool InvalidateWindow(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->control) return false;
  w->frame = true;
  return InvalidateRect(window, nullptr, true);
}

bool UpdateWindow(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->control) return false;
  SurfaceOf(window);
  if (w->frame) {
    // Cleared before the message goes out, so that a frame invalidated by the event itself stays
    // pending for the next update.
    w->frame = false;
    SendMessage(window, kWmNcPaint, 1, 0);
    // The event may have destroyed the window, so the record is fetched again.
    if (!(w = FindWindowRecord(window))) return true;
  }
  // The request is clipped only now: 90,30,120,60 in a 96 by 36 client area becomes 90,30,96,36.
  // The marks are then reset before the erase is sent, so whatever its event invalidates is kept
  // for the next call.
  const Rect update = Intersect(w->update, ClientBounds(window));
  const bool erase = w->erase;
  w->update = Rect{};
  w->erase = false;
  if (update.empty() || !erase) return true;
  const Handle dc = GetDC(window);
  IntersectClipRect(dc, update.left, update.top, update.right, update.bottom);
  SendMessage(window, kWmEraseBkgnd, dc, 0);
  ReleaseDC(window, dc);
  return true;
}

void UpdateAllWindows() {
  // The loop runs over a copy of the handles; one whose window an earlier event destroyed finds no
  // record and is skipped.
  for (Handle h : AllWindows()) UpdateWindow(h);
}

Rect UpdateRect(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->update : Rect{};
}

bool ErasePending(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && w->erase;
}

}  // namespace rt::win32
