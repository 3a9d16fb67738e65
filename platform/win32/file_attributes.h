// Windows file attributes over this machine's files. Read-only comes from
// the file mode (no write bit for the owner); hidden, system, archive and a
// folder's read-only are kept in the extended attribute "user.rt.attributes"
// (or, where the file system has none, in a store of this process keyed by
// device and inode). A file with none of them reads as normal (128). Paths
// go through path_map.h; links are followed within their root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace rt::win32 {

enum FileAttribute : uint32_t {
  kFileReadOnly = 1,
  kFileHidden = 2,
  kFileSystem = 4,
  kFileDirectory = 16,
  kFileArchive = 32,
  kFileNormal = 128,
};
constexpr uint32_t kInvalidFileAttributes = 0xFFFFFFFFu;

// kInvalidFileAttributes for an empty, malformed, confined-out or missing
// path.
uint32_t GetFileAttributes(std::string_view path);
// Sets read-only, hidden, system and archive as `attributes` has them
// (other bits ignored); false when the path is bad or missing.
bool SetFileAttributes(std::string_view path, uint32_t attributes);

// The same on this machine's path, already mapped (its last name not
// followed when a link: a link reads as normal).
uint32_t HostFileAttributes(const std::filesystem::path& host);
bool SetHostFileAttributes(const std::filesystem::path& host, uint32_t attributes);
// Gives the file open on `to_fd` the stored attributes of `from` (a file
// being replaced or copied).
void CarryStoredAttributes(const std::filesystem::path& from, int to_fd);

}  // namespace rt::win32
