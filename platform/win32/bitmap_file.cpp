#include "win32/bitmap_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "win32/path_map.h"
#include "win32/raster.h"
#include "win32/regular_file.h"

namespace rt::win32 {

namespace {

constexpr off_t kMaxFile = off_t{256} << 20;

class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  bool Has(size_t at, size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  uint32_t U8(size_t at) const { return static_cast<uint8_t>(b_[at]); }
  uint32_t U16(size_t at) const { return U8(at) | U8(at + 1) << 8; }
  uint32_t U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }

 private:
  std::string_view b_;
};

// The value of one channel under a bit-field mask, scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!(mask >> shift & 1u)) ++shift;
  const uint32_t max = mask >> shift;
  return max ? ((pixel & mask) >> shift) * 255u / max : 0;
}

ColorRef Map3d(ColorRef c) {
  if (c == Rgb(128, 128, 128)) return GetSysColor(kColorBtnShadow);
  if (c == Rgb(192, 192, 192)) return GetSysColor(kColorBtnFace);
  if (c == Rgb(223, 223, 223)) return GetSysColor(k3dLight);
  return c;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::string_view bytes) {
  const Reader r(bytes);
  if (!r.Has(0, 18) || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const uint32_t offset = r.U32(10);
  const uint32_t header = r.U32(14);
  if (!r.Has(14, header)) return std::nullopt;
  int64_t width = 0, height = 0;
  uint32_t bits = 0, compression = 0, colors = 0;
  size_t palette_entry = 4;
  if (header == 12) {
    width = r.U16(18);
    height = static_cast<int16_t>(r.U16(20));
    bits = r.U16(24);
    palette_entry = 3;
  } else if (header >= 40) {
    width = r.I32(18);
    height = r.I32(22);
    if (r.U16(26) != 1) return std::nullopt;
    bits = r.U16(28);
    compression = r.U32(30);
    colors = r.U32(46);
  } else {
    return std::nullopt;
  }
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width * height > kMaxBitmapPixels) return std::nullopt;
  uint32_t masks[3] = {0xFF0000u, 0x00FF00u, 0x0000FFu};
  if (compression == 3 && bits == 32) {
    const size_t at = 14 + 40;  // after a 40-byte header, or inside a larger one
    if (!r.Has(at, 12)) return std::nullopt;
    for (int i = 0; i < 3; ++i) masks[i] = r.U32(at + 4 * static_cast<size_t>(i));
  } else if (compression != 0) {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  std::vector<ColorRef> palette;
  if (bits <= 8) {
    const uint32_t max = 1u << bits;
    if (colors == 0 || colors > max) colors = max;
    const size_t at = 14 + header;
    if (!r.Has(at, colors * palette_entry)) return std::nullopt;
    for (uint32_t i = 0; i < colors; ++i) {
      const size_t p = at + i * palette_entry;
      palette.push_back(Rgb(static_cast<int>(r.U8(p + 2)), static_cast<int>(r.U8(p + 1)), static_cast<int>(r.U8(p))));
    }
  }
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  if (!r.Has(offset, stride * static_cast<size_t>(height))) return std::nullopt;
  DecodedImage img;
  img.width = static_cast<int>(width);
  img.height = static_cast<int>(height);
  img.palette = bits <= 8;
  img.pixels.resize(static_cast<size_t>(width * height));
  for (int y = 0; y < img.height; ++y) {
    const size_t row = offset + stride * static_cast<size_t>(top_down ? y : img.height - 1 - y);
    for (int x = 0; x < img.width; ++x) {
      ColorRef c = 0;
      const size_t ux = static_cast<size_t>(x);
      if (bits <= 8) {
        const size_t bit = ux * bits;
        const uint32_t index = r.U8(row + bit / 8) >> (8 - bits - bit % 8) & ((1u << bits) - 1);
        c = index < palette.size() ? palette[index] : 0;  // an index past the palette reads black
      } else if (bits == 24) {
        const size_t p = row + ux * 3;
        c = Rgb(static_cast<int>(r.U8(p + 2)), static_cast<int>(r.U8(p + 1)), static_cast<int>(r.U8(p)));
      } else {
        const uint32_t v = r.U32(row + ux * 4);
        c = Rgb(static_cast<int>(Channel(v, masks[0])), static_cast<int>(Channel(v, masks[1])),
                static_cast<int>(Channel(v, masks[2])));
      }
      img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.width) + ux] = c;
    }
  }
  return img;
}

Handle LoadImage(Handle /*instance*/, std::string_view name, uint32_t type, int cx, int cy, uint32_t flags) {
  if (type != kImageBitmap || !(flags & kLrLoadFromFile) || cx < 0 || cy < 0) return 0;
  const auto path = PathMap::Get().ToHost(name);
  if (!path) return 0;
  // A regular file only: a FIFO is refused, never waited on.
  const int fd = OpenRegularFile(*path, O_RDONLY);
  if (fd < 0) return 0;
  struct stat st {};
  std::string bytes;
  bool whole = ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= kMaxFile;
  if (whole) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    whole = done == bytes.size();
  }
  ::close(fd);
  if (!whole) return 0;
  const auto img = DecodeBmp(bytes);
  if (!img) return 0;
  const int w = cx ? cx : img->width, h = cy ? cy : img->height;
  const bool mono = flags & kLrMonochrome;
  const Handle bitmap = CreateBitmap(w, h, 1, mono ? 1 : 32);
  auto* bm = HandleTable::Get().Find<Bitmap>(bitmap);
  if (!bm) return 0;
  const ColorRef first = img->At(0, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      ColorRef c = img->At(static_cast<int>(int64_t{x} * img->width / w), static_cast<int>(int64_t{y} * img->height / h));
      if ((flags & kLrLoadTransparent) && c == first) c = GetSysColor(kColorWindow);
      if (flags & kLrLoadMap3dColors) c = Map3d(c);
      bm->Set(x, y, mono ? ColorToMono(c) : c);
    }
  }
  return bitmap;
}

}  // namespace rt::win32
