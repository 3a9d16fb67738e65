#include "win32/png_file.h"

#include <png.h>

#include <memory>
#include <string>
#include <vector>

#include "win32/control_painting.h"
#include "win32/regular_file.h"
#include "win32/window_manager.h"

namespace rt::win32 {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives
// between setjmp and the calls that may jump.
void Append(png_structp png, png_bytep data, png_size_t size) {
  bool ok = true;
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
  } catch (...) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");
}

void Flush(png_structp) {}

bool Write(std::string* out, int width, int height, const std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const int w = bitmap.width(), h = bitmap.height();
  if (w <= 0 || h <= 0) return false;
  std::vector<png_byte> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    png_bytep row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    rows[static_cast<size_t>(y)] = row;
    for (int x = 0; x < w; ++x) {
      uint32_t c = bitmap.Get(x, y);
      if (bitmap.mono()) c = c ? 0xFFFFFFu : 0;
      row[x * 3] = static_cast<png_byte>(c & 0xFF);
      row[x * 3 + 1] = static_cast<png_byte>(c >> 8 & 0xFF);
      row[x * 3 + 2] = static_cast<png_byte>(c >> 16 & 0xFF);
    }
  }
  std::string bytes;
  return Write(&bytes, w, h, rows) && WriteWholeFile(file, bytes);
}

bool SaveWindowPng(Handle window, const std::filesystem::path& file) {
  const Bitmap* surface = SurfaceOf(window);
  return surface && SavePng(*surface, file);
}

bool SaveScreenPng(Handle window, const std::filesystem::path& file) {
  const std::unique_ptr<Bitmap> image = ScreenImage(window);
  return image && SavePng(*image, file);
}

}  // namespace rt::win32
