/*
 * Creates bitmaps, pens, brushes and fonts, and registers them in the handle table, through which
 * callers reach them from then on. Stock objects and system colour brushes are made on first
 * request and then kept, so the same index gives the same handle. The system colours are a live
 * copy of a constant table, and changing one also recolours its brush if that exists. DeleteObject
 * is the guarded way out: it removes an object only if it is neither stock nor selected.
 */
#include "win32/gdi_objects.h"

#include <algorithm>
#include <array>

#include "win32/device_context.h"

namespace rt::win32 {

namespace {

// Widened to 64 bits before multiplying, as 65536 x 65536 would overflow an int. 8192 x 8192 is
// exactly the limit and still fits.
bool SizeFits(int w, int h) { return w > 0 && h > 0 && int64_t{w} * h <= kMaxBitmapPixels; }

constexpr int kSysColorCount = 31;

// Indexed by system colour number. Kept apart from the live colours so that ResetSysColors has
// something to restore from.
const std::array<ColorRef, kSysColorCount>& ClassicColors() {
  static const std::array<ColorRef, kSysColorCount> colors = {
      Rgb(212, 208, 200), Rgb(58, 110, 165),  Rgb(10, 36, 106),   Rgb(128, 128, 128), Rgb(212, 208, 200),
      Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(255, 255, 255),
      Rgb(212, 208, 200), Rgb(212, 208, 200), Rgb(128, 128, 128), Rgb(10, 36, 106),   Rgb(255, 255, 255),
      Rgb(212, 208, 200), Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(0, 0, 0),       Rgb(212, 208, 200),
      Rgb(255, 255, 255), Rgb(64, 64, 64),    Rgb(212, 208, 200), Rgb(0, 0, 0),       Rgb(255, 255, 225),
      Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(166, 202, 240), Rgb(192, 192, 192), Rgb(49, 106, 197),
      Rgb(212, 208, 200)};
  return colors;
}

std::array<ColorRef, kSysColorCount>& SysColors() {
  static std::array<ColorRef, kSysColorCount> colors = ClassicColors();
  return colors;
}

// 0 marks a brush not made yet; GetSysColorBrush fills the slot.
std::array<Handle, kSysColorCount>& SysBrushes() {
  static std::array<Handle, kSysColorCount> brushes{};
  return brushes;
}

Handle MakeStock(std::unique_ptr<HandleObject> o) { return HandleTable::Get().Add(std::move(o), true); }

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give crossed edges, e.g. 0..10 and 20..30 give left 20, right 10;
  // they are turned into the zero rectangle so that empty results compare equal.
  if (r.empty()) return Rect{};
  return r;
}

Rect Union(const Rect& a, const Rect& b) {
  // Without these tests an empty rectangle at 0,0 would stretch a union with 50,50..60,60 back to
  // the origin.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Negative sizes are clamped first, since cast to size_t they would ask for a huge buffer.
// `pixels_` is sized from the clamped members, so it must stay declared after them.
Bitmap::Bitmap(int width, int height, int bits)
    : HandleObject(HandleKind::kBitmap),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bits_(bits),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

uint32_t Bitmap::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// A monochrome bitmap keeps only the lowest bit, so callers must pass 0 or 1 rather than a colour;
// in a colour bitmap the top byte is dropped.
void Bitmap::Set(int x, int y, uint32_t v) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
      mono() ? (v & 1u) : (v & 0xFFFFFFu);
}

// Copies the overlap into a temporary and takes over its pixels. The object itself stays, so its
// handle and `selected_in` remain valid.
void Bitmap::Resize(int width, int height) {
  Bitmap bigger(width, height, bits_);
  for (int y = 0; y < std::min(height_, bigger.height_); ++y) {
    for (int x = 0; x < std::min(width_, bigger.width_); ++x) bigger.Set(x, y, Get(x, y));
  }
  width_ = bigger.width_;
  height_ = bigger.height_;
  pixels_ = std::move(bigger.pixels_);
}

Handle CreateBitmap(int width, int height, uint32_t planes, uint32_t bits_per_pixel, const uint8_t* bits) {
  if (!SizeFits(width, height) || planes != 1) return 0;
  if (bits_per_pixel != 1 && bits_per_pixel != 24 && bits_per_pixel != 32) return 0;
  auto bm = std::make_unique<Bitmap>(width, height, bits_per_pixel == 1 ? 1 : 32);
  if (bits) {
    const size_t bpp = bits_per_pixel;
    // Bytes per row, rounded up to 16 bits: 3 pixels at 24 bits are 72 bits, (72 + 15) / 16 * 2 =
    // 10 bytes. The caller's buffer must hold this many for each row.
    const size_t stride = (static_cast<size_t>(width) * bpp + 15) / 16 * 2;
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = bits + stride * static_cast<size_t>(y);
      for (int x = 0; x < width; ++x) {
        if (bpp == 1) {
          // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
          bm->Set(x, y, (row[x / 8] >> (7 - x % 8)) & 1u);
        } else {
          // Steps 3 or 4 bytes a pixel; the fourth byte of a 32-bit pixel is ignored.
          const uint8_t* p = row + static_cast<size_t>(x) * (bpp / 8);
          bm->Set(x, y, Rgb(p[2], p[1], p[0]));  // bytes are blue, green, red
        }
      }
    }
  }
  return HandleTable::Get().Add(std::move(bm));
}

Handle CreateCompatibleBitmap(Handle dc, int width, int height) {
  DeviceContext* d = HandleTable::Get().Find<DeviceContext>(dc);
  if (!d || !SizeFits(width, height)) return 0;
  int bits = 32;
  // A memory context that still holds DefaultBitmap therefore gives a monochrome bitmap; to get a
  // colour one, pass a window's or the screen's context.
  if (d->target == DeviceContext::Target::kMemory) {
    const Bitmap* selected = HandleTable::Get().Find<Bitmap>(d->bitmap);
    if (selected && selected->mono()) bits = 1;
  }
  return HandleTable::Get().Add(std::make_unique<Bitmap>(width, height, bits));
}

Handle CreatePen(int style, int width, ColorRef color) {
  if (style < 0 || style > 8) return 0;
  return HandleTable::Get().Add(std::make_unique<Pen>(style, width, color & 0xFFFFFFu));
}

Handle CreateSolidBrush(ColorRef color) {
  return HandleTable::Get().Add(std::make_unique<Brush>(color & 0xFFFFFFu, false));
}

Handle CreatePatternBrush(Handle bitmap) {
  const Bitmap* bm = HandleTable::Get().Find<Bitmap>(bitmap);
  // An empty bitmap has to be refused, because a pattern of width 0 means a solid brush.
  if (!bm || bm->width() <= 0 || bm->height() <= 0) return 0;
  auto brush = std::make_unique<Brush>(0, false);
  BrushPattern& p = brush->pattern;
  p.width = bm->width();
  p.height = bm->height();
  p.mono = bm->mono();
  p.pixels.reserve(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(bm->Get(x, y));
  }
  return HandleTable::Get().Add(std::move(brush));
}

Handle CreateFontIndirect(const LogFont& lf) { return HandleTable::Get().Add(std::make_unique<Font>(lf)); }

Handle GetStockObject(int index) {
  static std::array<Handle, 18> stock{};
  if (index < 0 || index >= static_cast<int>(stock.size()) || index == 9 || index == 15) return 0;
  // A reference into the cache, so the assignments to `h` below also store the handle for later
  // calls.
  Handle& h = stock[static_cast<size_t>(index)];
  if (h) return h;
  // Indexes 0 to 4 run from white to black.
  static constexpr std::array<int, 5> kBrushGrey = {255, 192, 128, 64, 0};
  if (index <= 4) {
    const int g = kBrushGrey[static_cast<size_t>(index)];
    h = MakeStock(std::make_unique<Brush>(Rgb(g, g, g), false));
  } else if (index == 5) {
    h = MakeStock(std::make_unique<Brush>(0, true));
  } else if (index <= 8) {
    h = MakeStock(std::make_unique<Pen>(index == 8 ? kPsNull : kPsSolid, 1, index == 6 ? Rgb(255, 255, 255) : 0));
  } else {
    // The remaining indexes share this one description, but each gets a font and handle of its
    // own.
    LogFont lf;
    lf.height = 16;
    lf.weight = 700;
    lf.face = "System";
    h = MakeStock(std::make_unique<Font>(lf));
  }
  return h;
}

Handle DefaultBitmap() {
  static Handle h = MakeStock(std::make_unique<Bitmap>(1, 1, 1));
  return h;
}

bool DeleteObject(Handle object) {
  HandleObject* o = HandleTable::Get().Find(object);
  if (!o || o->stock()) return false;
  switch (o->kind()) {
    case HandleKind::kBitmap:
      // A bitmap records the context it is selected in; pens, brushes and fonts keep no such
      // record, so the contexts have to be searched for them.
      if (static_cast<Bitmap*>(o)->selected_in) return false;
      break;
    case HandleKind::kPen:
    case HandleKind::kBrush:
    case HandleKind::kFont:
      if (IsSelectedAnywhere(object)) return false;
      break;
    // Other kinds of handle are refused and left in place.
    default:
      return false;
  }
  return HandleTable::Get().Remove(object);
}

int GetObjectBitmap(Handle bitmap, int size, BitmapInfo* out) {
  const Bitmap* bm = HandleTable::Get().Find<Bitmap>(bitmap);
  if (!bm || !out || size < 24) return 0;
  out->type = 0;
  out->width = bm->width();
  out->height = bm->height();
  // Computed from the stored depth: a 3-pixel-wide bitmap created at 24 bits is kept at 32 and
  // reports (96 + 15) / 16 * 2 = 12 bytes.
  out->width_bytes = (bm->width() * bm->bits() + 15) / 16 * 2;
  out->planes = 1;
  out->bits_pixel = bm->bits();
  return 24;
}

ColorRef GetSysColor(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  return SysColors()[static_cast<size_t>(index)];
}

void SetSysColor(int index, ColorRef color) {
  if (index < 0 || index >= kSysColorCount) return;
  SysColors()[static_cast<size_t>(index)] = color & 0xFFFFFFu;
  // The brush is recoloured in place, so handles already given out paint the new colour. One not
  // made yet picks it up in GetSysColorBrush.
  if (Brush* b = HandleTable::Get().Find<Brush>(SysBrushes()[static_cast<size_t>(index)])) b->color = color & 0xFFFFFFu;
}

void ResetSysColors() {
  // Goes through SetSysColor rather than copying the table, so that brushes already made are reset
  // as well.
  for (int i = 0; i < kSysColorCount; ++i) SetSysColor(i, ClassicColors()[static_cast<size_t>(i)]);
}

Handle GetSysColorBrush(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  Handle& h = SysBrushes()[static_cast<size_t>(index)];
  // Made as a stock object, so DeleteObject refuses it and the cached handle stays valid.
  if (!h) h = MakeStock(std::make_unique<Brush>(GetSysColor(index), false));
  return h;
}

}  // namespace rt::win32
