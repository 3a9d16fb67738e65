#include "win32/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "win32/window_manager.h"

namespace rt::win32 {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives
// between setjmp and the calls that may jump.
bool Write(FILE* out, int width, int height, const std::vector<png_bytep>& rows) {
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
  png_init_io(png, out);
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
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool ok = Write(out, w, h, rows);
  const bool closed = std::fclose(out) == 0;
  if (!ok || !closed) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
  }
  return true;
}

bool SaveWindowPng(Handle window, const std::filesystem::path& file) {
  const Bitmap* surface = SurfaceOf(window);
  return surface && SavePng(*surface, file);
}

}  // namespace rt::win32
