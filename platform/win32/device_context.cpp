/*
 * Keeps device contexts as objects in the handle table and resolves each to a canvas: the pixels,
 * the origin and the clip that drawing uses. A context stores handles, not pointers, and CanvasOf
 * looks them up anew on every call, so a changed surface or a bitmap that is gone is noticed at
 * the next drawing. Memory contexts are made and ended by CreateCompatibleDC and DeleteDC, window
 * and screen contexts by GetDC or GetWindowDC and ReleaseDC.
 */
#include "win32/device_context.h"

#include "ui/display.h"
#include "win32/externals.h"
#include "win32/raster.h"
#include "win32/window_manager.h"

namespace rt::win32 {

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;

ColorRef ToColor(const Canvas& c, uint32_t raw) {
  // A one-bit canvas holds 0 or not 0, which becomes black or white; otherwise the raw value is
  // the colour itself.
  if (!c.mono()) return raw;
  return raw ? kWhite : 0;
}

Handle NewDC(DeviceContext::Target target, Handle window) {
  auto dc = std::make_unique<DeviceContext>(target, window);
  return HandleTable::Get().Add(std::move(dc));
}

}  // namespace

DeviceContext::DeviceContext(Target t, Handle w) : HandleObject(HandleKind::kDC), target(t), window(w) {
  pen = GetStockObject(7);
  brush = GetStockObject(0);
  font = GetStockObject(13);
  if (target == Target::kMemory) bitmap = DefaultBitmap();
}

DeviceContext::~DeviceContext() {
  // The bitmap is freed for other contexts when its context goes; otherwise SelectObject would go
  // on refusing it. The handle comparison leaves alone a bitmap not marked as held by this
  // context.
  if (Bitmap* bm = HandleTable::Get().Find<Bitmap>(bitmap)) {
    if (bm->selected_in == handle()) bm->selected_in = 0;
  }
}

DeviceContext* FindDC(Handle dc) { return HandleTable::Get().Find<DeviceContext>(dc); }

Canvas CanvasOf(Handle dc) {
  Canvas c;
  DeviceContext* d = FindDC(dc);
  if (!d) return c;
  Rect area;
  switch (d->target) {
    case DeviceContext::Target::kScreen:
      // The screen has no pixels to draw on, so its canvas stays empty.
      return c;
    case DeviceContext::Target::kMemory:
      c.bits = HandleTable::Get().Find<Bitmap>(d->bitmap);
      if (c.bits) area = Rect{0, 0, c.bits->width(), c.bits->height()};
      break;
    case DeviceContext::Target::kWindowClient:
    case DeviceContext::Target::kWindowWhole: {
      c.bits = SurfaceOf(d->window);
      if (!c.bits) return Canvas{};
      const Rect client = d->target == DeviceContext::Target::kWindowClient
                              ? ClientArea(d->window)
                              : Rect{0, 0, c.bits->width(), c.bits->height()};
      // The surface covers the whole window, so a client context shifts its origin: with the
      // client area at (3, 22), its point (0, 0) is surface pixel (3, 22). The area starts at 0
      // because clips are kept in the context's own coordinates.
      c.ox = client.left;
      c.oy = client.top;
      area = Rect{0, 0, client.right - client.left, client.bottom - client.top};
      break;
    }
  }
  // The stored clip is not altered here, so a clip larger than the present area takes effect again
  // if the area grows.
  c.clip = d->clipped ? Intersect(area, d->clip) : area;
  return c;
}

Handle CreateCompatibleDC(Handle dc) {
  if (dc && !FindDC(dc)) return 0;
  return NewDC(DeviceContext::Target::kMemory, 0);
}

bool DeleteDC(Handle dc) {
  DeviceContext* d = FindDC(dc);
  // Window and screen contexts are refused; ReleaseDC ends those and in turn refuses memory
  // contexts.
  if (!d || d->target != DeviceContext::Target::kMemory) return false;
  return HandleTable::Get().Remove(dc);
}

Handle GetDC(Handle window) {
  DeclareExternals();
  if (!window) return NewDC(DeviceContext::Target::kScreen, 0);
  if (!IsWindow(window)) return 0;
  return NewDC(DeviceContext::Target::kWindowClient, window);
}

Handle GetWindowDC(Handle window) {
  if (!window) return NewDC(DeviceContext::Target::kScreen, 0);
  if (!IsWindow(window)) return 0;
  return NewDC(DeviceContext::Target::kWindowWhole, window);
}

int ReleaseDC(Handle window, Handle dc) {
  DeviceContext* d = FindDC(dc);
  // The window must be the one the context was made for; a screen context was made with window 0
  // and is released with 0.
  if (!d || d->target == DeviceContext::Target::kMemory || d->window != window) return 0;
  return HandleTable::Get().Remove(dc) ? 1 : 0;
}

Handle SelectObject(Handle dc, Handle object) {
  DeviceContext* d = FindDC(dc);
  HandleObject* o = HandleTable::Get().Find(object);
  if (!d || !o) return 0;
  Handle old = 0;
  switch (o->kind()) {
    case HandleKind::kBitmap: {
      auto* bm = static_cast<Bitmap*>(o);
      if (d->target != DeviceContext::Target::kMemory) return 0;
      // A bitmap belongs to one context at a time. Selecting it again into the context that holds
      // it is allowed.
      if (bm->selected_in && bm->selected_in != dc) return 0;
      old = d->bitmap;
      // The old mark is cleared before the new one is set. When both are the same bitmap, the
      // other order would leave it selected but unmarked.
      if (Bitmap* prev = HandleTable::Get().Find<Bitmap>(old)) prev->selected_in = 0;
      // The stock 1 x 1 bitmap may sit in many contexts at once.
      if (!bm->stock()) bm->selected_in = dc;
      d->bitmap = object;
      return old;
    }
    case HandleKind::kPen:
      // Pens, brushes and fonts carry no mark and may be selected in several contexts at once.
      old = d->pen;
      d->pen = object;
      return old;
    case HandleKind::kBrush:
      old = d->brush;
      d->brush = object;
      return old;
    case HandleKind::kFont:
      old = d->font;
      d->font = object;
      return old;
    default:
      return 0;
  }
}

// Looks through the contexts themselves, since only bitmaps record where they are selected.
bool IsSelectedAnywhere(Handle object) {
  bool found = false;
  HandleTable::Get().ForEach(HandleKind::kDC, [&](const HandleObject& o) {
    const auto& d = static_cast<const DeviceContext&>(o);
    found = found || d.pen == object || d.brush == object || d.font == object || d.bitmap == object;
  });
  return found;
}

ColorRef SetBkColor(Handle dc, ColorRef color) {
  DeviceContext* d = FindDC(dc);
  if (!d) return kClrInvalid;
  ColorRef old = d->bk_color;
  // Only the 24 colour bits are kept; the top byte is dropped.
  d->bk_color = color & 0xFFFFFFu;
  return old;
}

ColorRef GetBkColor(Handle dc) {
  DeviceContext* d = FindDC(dc);
  return d ? d->bk_color : kClrInvalid;
}

ColorRef SetTextColor(Handle dc, ColorRef color) {
  DeviceContext* d = FindDC(dc);
  if (!d) return kClrInvalid;
  ColorRef old = d->text_color;
  d->text_color = color & 0xFFFFFFu;
  return old;
}

ColorRef GetTextColor(Handle dc) {
  DeviceContext* d = FindDC(dc);
  return d ? d->text_color : kClrInvalid;
}

int SetBkMode(Handle dc, int mode) {
  DeviceContext* d = FindDC(dc);
  // An unknown mode answers 0 and leaves the old one in place.
  if (!d || (mode != kTransparent && mode != kOpaque)) return 0;
  int old = d->bk_mode;
  d->bk_mode = mode;
  return old;
}

int GetBkMode(Handle dc) {
  DeviceContext* d = FindDC(dc);
  return d ? d->bk_mode : 0;
}

int IntersectClipRect(Handle dc, int left, int top, int right, int bottom) {
  DeviceContext* d = FindDC(dc);
  if (!d) return 0;
  const Rect r{left, top, right, bottom};
  if (d->clipped) {
    // A clip can only shrink: (0,0,10,10) followed by (5,5,20,20) leaves (5,5,10,10).
    d->clip = Intersect(d->clip, r);
  } else {
    d->clip = r.empty() ? Rect{} : r;
    // The flag stays set even when the clip is empty, which tells "nothing may be drawn" from "no
    // clip set".
    d->clipped = true;
  }
  return d->clip.empty() ? 1 : 2;
}

bool RectVisible(Handle dc, const Rect& r) {
  const Canvas c = CanvasOf(dc);
  // A window without a surface has no bits either and counts as visible; only an unknown handle
  // answers false.
  if (!c.bits) return FindDC(dc) != nullptr;  // the screen shows everything
  return !Intersect(c.clip, r).empty();
}

int GetDeviceCaps(Handle dc, int index) {
  DeviceContext* d = FindDC(dc);
  if (!d) return 0;
  switch (index) {
    case kHorzRes:
      return ui::Display().screen_width;
    case kVertRes:
      return ui::Display().screen_height;
    case kBitsPixel: {
      const Canvas c = CanvasOf(dc);
      return c.mono() ? 1 : 32;
    }
    case kPlanes:
      return 1;
    case kLogPixelsX:
    case kLogPixelsY:
      return ui::Display().pixels_per_inch;
    default:
      return 0;
  }
}

ColorRef GetPixel(Handle dc, int x, int y) {
  const Canvas c = CanvasOf(dc);
  if (!c.Inside(x, y)) return kClrInvalid;
  return ToColor(c, c.Read(x, y));
}

ColorRef SetPixel(Handle dc, int x, int y, ColorRef color) {
  const Canvas c = CanvasOf(dc);
  if (!c.Inside(x, y)) return kClrInvalid;
  c.Write(x, y, CanvasValue(c, color));
  // The pixel is read back, so on a one-bit canvas the answer is the black or white that was
  // stored, not the colour asked for.
  return ToColor(c, c.Read(x, y));
}

}  // namespace rt::win32
