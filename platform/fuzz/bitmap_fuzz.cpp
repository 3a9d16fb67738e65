// Bitmap files: decoding any bytes never crashes, a decoded image holds
// one pixel per place, and LoadImage of the file frees what it made.
#include <cstdint>
#include <fstream>
#include <string_view>

#include "temp_root.h"
#include "win32/bitmap_file.h"
#include "win32/gdi_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = rt::fuzz::Root();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto image = rt::win32::DecodeBmp(bytes)) {
    if (image->width <= 0 || image->height <= 0) __builtin_trap();
    if (image->pixels.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height)) __builtin_trap();
  }
  // The last bytes choose the size and the flags of the load.
  const uint8_t last = size > 0 ? data[size - 1] : 0;
  const uint8_t before = size > 1 ? data[size - 2] : 0;
  const int cx = before % 17, cy = (before / 17) % 17;
  uint32_t flags = rt::win32::kLrLoadFromFile;
  if (last & 1) flags |= rt::win32::kLrMonochrome;
  if (last & 2) flags |= rt::win32::kLrLoadTransparent;
  if (last & 4) flags |= rt::win32::kLrLoadMap3dColors;
  std::ofstream(root.path() / "c" / "fuzz.bmp", std::ios::binary | std::ios::trunc) << bytes;
  if (const rt::win32::Handle h = rt::win32::LoadImage(0, "C:\\fuzz.bmp", rt::win32::kImageBitmap, cx, cy, flags)) {
    if (!rt::win32::DeleteObject(h)) __builtin_trap();
  }
  return 0;
}
