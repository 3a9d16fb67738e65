// Device contexts: a memory context draws on the bitmap selected into it (a
// new one holds a 1 x 1 monochrome bitmap); GetDC gives a window's client
// area, GetWindowDC the whole window with its border, both on the window's
// one pixel surface; GetDC(0) is the screen, which keeps no pixels. A
// context keeps its selected pen, brush, font and bitmap, background and
// text colours, background mode, current position and clip rectangle.
// Coordinates are pixels from the context's origin; drawing never leaves
// the clip rectangle or the surface.
#pragma once

#include "win32/gdi_objects.h"

namespace rt::win32 {

inline constexpr int kTransparent = 1;
inline constexpr int kOpaque = 2;
inline constexpr ColorRef kClrInvalid = 0xFFFFFFFFu;

class DeviceContext : public HandleObject {
 public:
  enum class Target { kMemory, kScreen, kWindowClient, kWindowWhole };
  DeviceContext(Target target, Handle window);
  ~DeviceContext() override;

  Target target;
  Handle window;
  Handle bitmap = 0;
  Handle pen = 0;
  Handle brush = 0;
  Handle font = 0;
  ColorRef bk_color = 0xFFFFFF;
  ColorRef text_color = 0;
  int bk_mode = kOpaque;
  Point position;
  Rect clip;  // extra clip, context coordinates
  bool clipped = false;
};

// What a context draws on at this moment.
struct Canvas {
  Bitmap* bits = nullptr;
  int ox = 0, oy = 0;  // context origin on the bitmap
  Rect clip;           // context coordinates
  bool mono() const { return bits && bits->mono(); }
  bool Inside(int x, int y) const { return bits && clip.Contains(x, y); }
  uint32_t Read(int x, int y) const { return bits->Get(x + ox, y + oy); }
  void Write(int x, int y, uint32_t v) const {
    if (Inside(x, y)) bits->Set(x + ox, y + oy, v);
  }
};
// An empty canvas (no bits) for an unknown handle or the screen.
Canvas CanvasOf(Handle dc);
DeviceContext* FindDC(Handle dc);

// `dc` 0 or the screen, a window or a memory context: the new context is a
// memory context either way.
Handle CreateCompatibleDC(Handle dc);
// Memory contexts only; their selected bitmap is released.
bool DeleteDC(Handle dc);
// 0: the screen. 0 for a handle that is no window.
Handle GetDC(Handle window);
Handle GetWindowDC(Handle window);
// 1 when `dc` came from GetDC or GetWindowDC of `window`, else 0.
int ReleaseDC(Handle window, Handle dc);
// The object of that kind selected before, 0 on failure: a bitmap goes
// only into a memory context and only when no other context holds it.
Handle SelectObject(Handle dc, Handle object);
bool IsSelectedAnywhere(Handle object);

// The previous value; kClrInvalid (or 0 for the modes) for no context.
ColorRef SetBkColor(Handle dc, ColorRef color);
ColorRef GetBkColor(Handle dc);
ColorRef SetTextColor(Handle dc, ColorRef color);
ColorRef GetTextColor(Handle dc);
int SetBkMode(Handle dc, int mode);
int GetBkMode(Handle dc);
// The region type after the change: 1 empty, 2 a rectangle, 0 no context.
int IntersectClipRect(Handle dc, int left, int top, int right, int bottom);
bool RectVisible(Handle dc, const Rect& r);

inline constexpr int kHorzRes = 8;
inline constexpr int kVertRes = 10;
inline constexpr int kBitsPixel = 12;
inline constexpr int kPlanes = 14;
inline constexpr int kLogPixelsX = 88;
inline constexpr int kLogPixelsY = 90;
// LOGPIXELSX/Y follow the display's pixels per inch; 0 for an unknown index.
int GetDeviceCaps(Handle dc, int index);

// kClrInvalid outside the clip or the surface.
ColorRef GetPixel(Handle dc, int x, int y);
ColorRef SetPixel(Handle dc, int x, int y, ColorRef color);

}  // namespace rt::win32
