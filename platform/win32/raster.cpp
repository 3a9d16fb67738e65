#include "win32/raster.h"

#include <cstdlib>
#include <vector>

namespace rt::win32 {

namespace {

constexpr uint32_t kAll = 0xFFFFFFu;

bool UsesSource(uint32_t rop3) { return ((rop3 >> 2) ^ rop3) & 0x33u; }
bool UsesPattern(uint32_t rop3) { return ((rop3 >> 4) ^ rop3) & 0x0Fu; }

// Bit i of the ternary code is the result for pattern, source and
// destination bits (i >> 2 & 1, i >> 1 & 1, i & 1).
uint32_t Ternary(uint32_t rop3, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (uint32_t i = 0; i < 8; ++i) {
    if (!(rop3 >> i & 1u)) continue;
    out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return out & kAll;
}

// A value of the canvas's format spread over 24 bits, so one operation
// serves both formats.
uint32_t Spread(const Canvas& c, uint32_t v) { return c.mono() ? (v ? kAll : 0) : v; }
uint32_t Narrow(const Canvas& c, uint32_t v) { return c.mono() ? (v & 1u) : v; }

// The source pixel in the destination's format.
uint32_t Convert(const Canvas& src, const DeviceContext& sdc, uint32_t raw, const Canvas& dst,
                 const DeviceContext& ddc) {
  if (src.mono() == dst.mono()) return raw;
  if (dst.mono()) return raw == sdc.bk_color ? 1u : 0u;
  return raw ? ddc.bk_color : ddc.text_color;
}

uint32_t BrushValue(const Canvas& c, const Brush* b) { return b ? CanvasValue(c, b->color) : 0; }

// The brush's pixel at context position x, y: a pattern repeats from the
// context's origin.
uint32_t PatternValue(const Canvas& c, const DeviceContext& dc, const Brush* b, int x, int y) {
  if (!b || b->pattern.width <= 0) return BrushValue(c, b);
  const BrushPattern& p = b->pattern;
  const int px = ((x % p.width) + p.width) % p.width, py = ((y % p.height) + p.height) % p.height;
  const uint32_t raw = p.pixels[static_cast<size_t>(py) * static_cast<size_t>(p.width) + static_cast<size_t>(px)];
  return CanvasValue(c, p.mono ? (raw ? dc.bk_color : dc.text_color) : raw);
}

// One transfer: `source(i, j)` gives the source pixel already converted.
// `pattern(x, y)` the brush's pixel at a context position.
template <class Pattern, class Source>
void Transfer(const Canvas& dst, int x, int y, int width, int height, uint32_t rop3, Pattern&& pattern,
              Source&& source) {
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      if (!dst.Inside(x + i, y + j)) continue;
      const uint32_t d = Spread(dst, dst.Read(x + i, y + j));
      const uint32_t s = Spread(dst, source(i, j));
      dst.Write(x + i, y + j, Narrow(dst, Ternary(rop3, Spread(dst, pattern(x + i, y + j)), s, d)));
    }
  }
}

const Brush* SelectedBrush(const DeviceContext& d) { return HandleTable::Get().Find<Brush>(d.brush); }

int Blit(Handle dst, int x, int y, int width, int height, Handle src, int xsrc, int ysrc, int src_width,
         int src_height, uint32_t rop) {
  DeviceContext* ddc = FindDC(dst);
  if (!ddc) return 0;
  const uint32_t rop3 = rop >> 16 & 0xFFu;
  DeviceContext* sdc = UsesSource(rop3) ? FindDC(src) : nullptr;
  if (UsesSource(rop3) && !sdc) return 0;
  if (width <= 0 || height <= 0 || src_width <= 0 || src_height <= 0) return 1;
  const Canvas d = CanvasOf(dst);
  if (!d.bits) return 1;
  const Brush* brush = SelectedBrush(*ddc);
  if (UsesPattern(rop3) && brush && brush->hollow) return 1;
  const auto pattern = [&](int px, int py) { return PatternValue(d, *ddc, brush, px, py); };
  if (!sdc) {
    Transfer(d, x, y, width, height, rop3, pattern, [](int, int) { return 0u; });
    return 1;
  }
  const Canvas s = CanvasOf(src);
  // Copy the source first: it may be the destination itself.
  std::vector<uint32_t> copy(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const int sx = xsrc + static_cast<int>(int64_t{i} * src_width / width);
      const int sy = ysrc + static_cast<int>(int64_t{j} * src_height / height);
      const uint32_t raw = s.bits ? s.Read(sx, sy) : 0u;
      copy[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(i)] =
          s.bits ? Convert(s, *sdc, raw, d, *ddc) : 0u;
    }
  }
  Transfer(d, x, y, width, height, rop3, pattern, [&](int i, int j) {
    return copy[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(i)];
  });
  return 1;
}

// A pixel of the selected pen, `width` pixels square.
void Plot(const Canvas& c, int x, int y, uint32_t value, int width) {
  const int lo = -(width - 1) / 2;
  for (int j = lo; j < lo + width; ++j) {
    for (int i = lo; i < lo + width; ++i) c.Write(x + i, y + j, value);
  }
}

}  // namespace

uint32_t ColorToMono(ColorRef color) {
  const uint32_t r = color & 0xFF, g = color >> 8 & 0xFF, b = color >> 16 & 0xFF;
  return (r + g + b) >= 384 ? 1u : 0u;
}

uint32_t CanvasValue(const Canvas& c, ColorRef color) { return c.mono() ? ColorToMono(color) : color & 0xFFFFFFu; }

int BitBlt(Handle dst, int x, int y, int width, int height, Handle src, int xsrc, int ysrc, uint32_t rop) {
  return Blit(dst, x, y, width, height, src, xsrc, ysrc, width, height, rop);
}

int StretchBlt(Handle dst, int x, int y, int width, int height, Handle src, int xsrc, int ysrc, int src_width,
               int src_height, uint32_t rop) {
  return Blit(dst, x, y, width, height, src, xsrc, ysrc, src_width, src_height, rop);
}

int PatBlt(Handle dc, int x, int y, int width, int height, uint32_t rop) {
  const uint32_t rop3 = rop >> 16 & 0xFFu;
  if (UsesSource(rop3)) return 0;
  return Blit(dc, x, y, width, height, 0, 0, 0, width, height, rop);
}

int FillRect(Handle dc, const Rect& r, Handle brush) {
  const DeviceContext* ddc = FindDC(dc);
  if (!ddc) return 0;
  const Brush* b = HandleTable::Get().Find<Brush>(brush);
  if (!b && brush >= 1 && brush <= 31) b = HandleTable::Get().Find<Brush>(GetSysColorBrush(static_cast<int>(brush) - 1));
  if (!b) return 0;
  if (b->hollow) return 1;
  const Canvas c = CanvasOf(dc);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) c.Write(x, y, PatternValue(c, *ddc, b, x, y));
  }
  return 1;
}

int MoveToEx(Handle dc, int x, int y, Point* previous) {
  DeviceContext* d = FindDC(dc);
  if (!d) return 0;
  if (previous) *previous = d->position;
  d->position = Point{x, y};
  return 1;
}

int LineTo(Handle dc, int x, int y) {
  DeviceContext* d = FindDC(dc);
  if (!d) return 0;
  const Point from = d->position;
  d->position = Point{x, y};
  const Pen* pen = HandleTable::Get().Find<Pen>(d->pen);
  if (!pen || pen->style == kPsNull) return 1;
  const Canvas c = CanvasOf(dc);
  if (!c.bits) return 1;
  const uint32_t v = CanvasValue(c, pen->color);
  const int width = pen->width < 1 ? 1 : pen->width;
  // Bresenham, stopping before the end point.
  int x0 = from.x, y0 = from.y;
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    Plot(c, x0, y0, v, width);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  return 1;
}

int Rectangle(Handle dc, int left, int top, int right, int bottom) {
  DeviceContext* d = FindDC(dc);
  if (!d) return 0;
  const Pen* pen = HandleTable::Get().Find<Pen>(d->pen);
  const bool outline = pen && pen->style != kPsNull;
  const int inset = outline ? 1 : 0;
  const Rect inside = outline ? Rect{left + inset, top + inset, right - inset, bottom - inset}
                              : Rect{left, top, right - 1, bottom - 1};
  FillRect(dc, inside, d->brush);
  if (outline) {
    const Point keep = d->position;
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, right - 1, top);
    LineTo(dc, right - 1, bottom - 1);
    LineTo(dc, left, bottom - 1);
    LineTo(dc, left, top);
    d->position = keep;
  }
  return 1;
}

}  // namespace rt::win32
