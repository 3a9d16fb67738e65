// The GDI objects: bitmaps (32 bits per pixel holding COLORREF values
// 0x00BBGGRR, or 1 bit per pixel holding 0 black and 1 white), pens,
// brushes and fonts, made and deleted through the handle table. A bitmap
// selected into a device context and a stock object cannot be deleted;
// DeleteObject then answers false and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win32/handle_table.h"

namespace rt::win32 {

using ColorRef = uint32_t;

inline constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Right and bottom are exclusive, as in Win32.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};
Rect Intersect(const Rect& a, const Rect& b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

struct Point {
  int32_t x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Past this a bitmap is refused rather than allocated (64 M pixels).
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

class Bitmap : public HandleObject {
 public:
  Bitmap(int width, int height, int bits);
  int width() const { return width_; }
  int height() const { return height_; }
  int bits() const { return bits_; }
  bool mono() const { return bits_ == 1; }
  // Pixels outside read 0 and are not written.
  uint32_t Get(int x, int y) const;
  void Set(int x, int y, uint32_t v);
  // A new size; the pixels that still fit keep their place, new ones are 0.
  void Resize(int width, int height);
  // The device context it is selected into, 0 for none.
  Handle selected_in = 0;

 private:
  int width_, height_, bits_;
  std::vector<uint32_t> pixels_;
};

enum PenStyle { kPsSolid = 0, kPsNull = 5 };

class Pen : public HandleObject {
 public:
  Pen(int style, int width, ColorRef color) : HandleObject(HandleKind::kPen), style(style), width(width), color(color) {}
  int style;
  int width;
  ColorRef color;
};

// A pattern brush keeps its own copy of the bitmap's pixels, so the bitmap
// may be deleted while the brush lives. A monochrome pattern paints the
// context's text colour for 0 and its background colour for 1, as Win32.
struct BrushPattern {
  int width = 0, height = 0;
  bool mono = false;
  std::vector<uint32_t> pixels;  // row by row
};

class Brush : public HandleObject {
 public:
  Brush(ColorRef color, bool hollow) : HandleObject(HandleKind::kBrush), color(color), hollow(hollow) {}
  ColorRef color;
  bool hollow;  // NULL_BRUSH: paints nothing
  BrushPattern pattern;  // width 0: a solid brush
};

// The Win32 LOGFONT, face name in code page 936 bytes.
struct LogFont {
  int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
  uint8_t italic = 0, underline = 0, strikeout = 0, charset = 0;
  uint8_t out_precision = 0, clip_precision = 0, quality = 0, pitch_and_family = 0;
  std::string face;
};

class Font : public HandleObject {
 public:
  explicit Font(LogFont lf) : HandleObject(HandleKind::kFont), logfont(std::move(lf)) {}
  LogFont logfont;
};

// The Win32 BITMAP record that GetObject fills.
struct BitmapInfo {
  int32_t type = 0, width = 0, height = 0, width_bytes = 0;
  int32_t planes = 0, bits_pixel = 0;
};

// 0 when the size is not positive or too large, planes is not 1 or the
// depth is not 1, 24 or 32 (24 is kept as 32). `bits` (may be null) holds
// rows padded to 16 bits, as CreateBitmap reads them.
Handle CreateBitmap(int width, int height, uint32_t planes, uint32_t bits_per_pixel, const uint8_t* bits = nullptr);
// A bitmap of the format of what `dc` draws on: colour for the screen and
// windows, that of its selected bitmap for a memory context.
Handle CreateCompatibleBitmap(Handle dc, int width, int height);
Handle CreatePen(int style, int width, ColorRef color);
Handle CreateSolidBrush(ColorRef color);
// 0 for a handle that is no bitmap. The pattern repeats from the origin of
// the context it paints on.
Handle CreatePatternBrush(Handle bitmap);
Handle CreateFontIndirect(const LogFont& lf);
// WHITE_BRUSH 0 ... NULL_BRUSH 5, WHITE_PEN 6, BLACK_PEN 7, NULL_PEN 8 and
// the stock fonts 10 to 17; 0 for any other index.
Handle GetStockObject(int index);
// The 1 x 1 monochrome bitmap a new memory context holds.
Handle DefaultBitmap();
bool DeleteObject(Handle object);
// Bytes written: 24 (the BITMAP record) when `size` holds it, else 0.
int GetObjectBitmap(Handle bitmap, int size, BitmapInfo* out);

// The system colour scheme (COLOR_SCROLLBAR 0 ... COLOR_INFOBK 24), the
// classic Windows colours by default; 0 for an unknown index.
ColorRef GetSysColor(int index);
void SetSysColor(int index, ColorRef color);
void ResetSysColors();
// The stock brush of a system colour (it follows SetSysColor); 0 for an
// unknown index.
Handle GetSysColorBrush(int index);

inline constexpr int kColorBtnFace = 15;
inline constexpr int kColorBtnShadow = 16;
inline constexpr int kColorBtnText = 18;
inline constexpr int kColorBtnHighlight = 20;
inline constexpr int k3dDkShadow = 21;
inline constexpr int k3dLight = 22;
inline constexpr int kColorWindow = 5;
inline constexpr int kColorWindowFrame = 6;

}  // namespace rt::win32
