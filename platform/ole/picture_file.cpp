/*
 * Recognizes a picture by its first bytes and reads its natural size, in points, from the header.
 * ReadPicture picks the format and hands over to that format's parser, which fills in width and
 * height or reports failure. LoadPicture maps a script's path to a host file and limits its size
 * before reading it.
 */
#include "ole/picture_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "win32/path_map.h"
#include "win32/regular_file.h"

namespace rt::ole {

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

// Goes through unsigned char so that 0xFF reads as 255 and not as -1. These readers do not check
// the range; the parsers compare the size first.
uint32_t Byte(const std::string& b, size_t i) { return static_cast<unsigned char>(b[i]); }
uint32_t Le16(const std::string& b, size_t i) { return Byte(b, i) | Byte(b, i + 1) << 8; }
uint32_t Le32(const std::string& b, size_t i) { return Le16(b, i) | Le16(b, i + 2) << 16; }
uint32_t Be16(const std::string& b, size_t i) { return Byte(b, i) << 8 | Byte(b, i + 1); }
uint32_t Be32(const std::string& b, size_t i) { return Be16(b, i) << 16 | Be16(b, i + 2); }
int32_t Signed16(uint32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

bool StartsWith(const std::string& b, std::string_view s) { return b.compare(0, s.size(), s) == 0; }

// Pixels are taken at 96 to the inch, so 96 pixels give 72 points.
bool SetPixels(PictureFile& p, double w, double h) {
  p.width = w * kPointsPerPixel;
  p.height = h * kPointsPerPixel;
  return true;
}

bool Png(PictureFile& p) {
  const std::string& b = p.bytes;
  // The first chunk must be IHDR: its name is at 12, the width at 16 and the height at 20, which
  // makes 24 bytes.
  if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return false;
  return SetPixels(p, Be32(b, 16), Be32(b, 20));
}

bool Gif(PictureFile& p) {
  if (p.bytes.size() < 10) return false;
  return SetPixels(p, Le16(p.bytes, 6), Le16(p.bytes, 8));
}

bool Bmp(PictureFile& p) {
  const std::string& b = p.bytes;
  if (b.size() < 26) return false;
  const uint32_t header = Le32(b, 14);
  // The 12-byte header stores 16-bit sizes, while those from 40 bytes up store signed 32-bit ones.
  if (header == 12) return SetPixels(p, Le16(b, 18), Le16(b, 20));
  if (header < 40) return false;
  const auto w = static_cast<int32_t>(Le32(b, 18));
  const auto h = static_cast<int32_t>(Le32(b, 22));
  // A negative height only means that the rows run from top to bottom. Converting to double first
  // keeps the smallest integer from overflowing in abs.
  return SetPixels(p, std::abs(static_cast<double>(w)), std::abs(static_cast<double>(h)));
}

bool Jpeg(PictureFile& p) {
  const std::string& b = p.bytes;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (Byte(b, i) != 0xFF) return false;
    const uint32_t marker = Byte(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    const uint32_t length = Be16(b, i + 2);
    if (length < 2) return false;
    // The excluded codes C4, C8 and CC lie in the same range but are not frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return false;
      // The frame stores the height before the width.
      return SetPixels(p, Be16(b, i + 7), Be16(b, i + 5));
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the data
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
    i += 2 + length;
  }
  return false;
}

bool Wmf(PictureFile& p) {
  const std::string& b = p.bytes;
  if (StartsWith(b, "\xD7\xCD\xC6\x9A")) {
    if (b.size() < 22) return false;
    const uint32_t inch = Le16(b, 14);
    if (inch == 0) return false;
    const double w = std::abs(Signed16(Le16(b, 10)) - Signed16(Le16(b, 6)));
    const double h = std::abs(Signed16(Le16(b, 12)) - Signed16(Le16(b, 8)));
    // The box is in units of which "inch" make one inch, so 2880 units at 1440 per inch give 144
    // points.
    p.width = w * 72.0 / inch;
    p.height = h * 72.0 / inch;
    return true;
  }
  if (b.size() < 18) return false;
  // The records after the header: size in words (4), function (2), params.
  for (size_t i = 18; i + 6 <= b.size();) {
    const uint64_t words = Le32(b, i);
    const uint32_t function = Le16(b, i + 4);
    // A record is at least three words long. Stopping at less also keeps a size of zero from
    // looping forever.
    if (words < 3 || function == 0) break;
    // This is the window extent record, with the height before the width; its values are taken as
    // pixels.
    if (function == 0x020C && words >= 5 && i + 10 <= b.size()) {
      return SetPixels(p, std::abs(Signed16(Le16(b, i + 8))), std::abs(Signed16(Le16(b, i + 6))));
    }
    i += words * 2;
  }
  return true;  // no size record: no natural size
}

// A plain metafile has no magic number, so three header fields must agree instead.
bool IsStandardWmf(const std::string& b) {
  if (b.size() < 18) return false;
  const uint32_t type = Le16(b, 0), header = Le16(b, 2), version = Le16(b, 4);
  return (type == 1 || type == 2) && header == 9 && (version == 0x0100 || version == 0x0300);
}

}  // namespace

std::optional<PictureFile> ReadPicture(std::string bytes) {
  PictureFile p;
  p.bytes = std::move(bytes);
  const std::string& b = p.bytes;
  bool ok = false;
  if (StartsWith(b, "\x89PNG\r\n\x1A\n")) {
    p.format = "png";
    ok = Png(p);
  } else if (StartsWith(b, "\xFF\xD8\xFF")) {
    p.format = "jpeg";
    ok = Jpeg(p);
  } else if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) {
    p.format = "gif";
    ok = Gif(p);
  } else if (StartsWith(b, "BM")) {
    p.format = "bmp";
    ok = Bmp(p);
  } else if (StartsWith(b, "\xD7\xCD\xC6\x9A") || IsStandardWmf(b)) {
    p.format = "wmf";
    ok = Wmf(p);
  }
  // Covers both an unknown signature and a known one whose header could not be read.
  if (!ok) return std::nullopt;
  return p;
}

std::optional<PictureFile> LoadPicture(std::string_view path) {
  const std::optional<std::filesystem::path> file = PathMap::Get().ToHost(path);
  if (!file) return std::nullopt;
  std::error_code ec;
  const auto size = std::filesystem::file_size(*file, ec);
  if (ec || size > kMaxPictureBytes) return std::nullopt;
  std::optional<std::string> bytes = ReadWholeFile(*file);
  // Checked again because the file may have grown since its size was taken.
  if (!bytes || bytes->size() > kMaxPictureBytes) return std::nullopt;
  return ReadPicture(std::move(*bytes));
}

}  // namespace rt::ole
