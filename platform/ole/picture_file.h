// A picture file as a document embeds it: its bytes, its format by its
// signature (BMP, PNG, JPEG, GIF, WMF) and its natural size in points, read
// from its header: pixels at 96 dots per inch, or a placeable metafile's
// frame at its own units per inch. A metafile without a frame or size
// record has no natural size (zero).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::ole {

struct PictureFile {
  std::string bytes;
  std::string format;  // "bmp", "png", "jpeg", "gif", "wmf"
  double width = 0, height = 0;
};

// The largest picture embedded.
inline constexpr size_t kMaxPictureBytes = 64u << 20;

// The picture in `bytes`; nullopt when no known format or its header is cut.
std::optional<PictureFile> ReadPicture(std::string bytes);
// The picture at a Windows path (mapped through the path map, regular
// files only); nullopt when missing, unreadable, too large or unknown.
std::optional<PictureFile> LoadPicture(std::string_view path);

}  // namespace rt::ole
