// Bitmap files: decoding BMP (1, 4 and 8 bits with a palette, 24 bits, and
// 32 bits plain or with bit-field masks; bottom-up or top-down) and
// LoadImage of a bitmap from a file. A file that is truncated, oversized,
// compressed with RLE or otherwise malformed is refused: LoadImage answers
// 0 and nothing is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "win32/gdi_objects.h"

namespace rt::win32 {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<ColorRef> pixels;  // rows from the top
  bool palette = false;          // 8 bits or fewer
  ColorRef At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

std::optional<DecodedImage> DecodeBmp(std::string_view bytes);

inline constexpr uint32_t kImageBitmap = 0;
inline constexpr uint32_t kLrMonochrome = 1, kLrLoadFromFile = 16, kLrLoadTransparent = 32;
inline constexpr uint32_t kLrLoadMap3dColors = 0x1000;

// A bitmap loaded from the file `name` (a Windows path, see path_map.h);
// only IMAGE_BITMAP with LR_LOADFROMFILE. A width or height of 0 keeps the
// image's own; others scale it. LR_MONOCHROME makes a 1-bit bitmap,
// LR_LOADTRANSPARENT paints the top-left pixel's colour in COLOR_WINDOW,
// LR_LOADMAP3DCOLORS maps the three greys to the 3-D system colours.
Handle LoadImage(Handle instance, std::string_view name, uint32_t type, int cx, int cy, uint32_t flags);

}  // namespace rt::win32
