// Regular files only: opened without blocking (a FIFO or a device is
// refused, never waited on), read whole, and replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A descriptor of the regular file at `file` opened with open(2) `flags`
// (O_CREAT creating it with `mode` under the umask), or -1. A link as the
// last name is refused.
int OpenRegularFile(const std::filesystem::path& file, int flags, unsigned mode = 0666);

// The file's bytes; nullopt when it is missing, unreadable or not regular.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Makes `bytes` the whole of `file` through an AtomicFile: written to a fresh file of a unique
// name beside it (created exclusively, so never through a link), given the
// old file's permissions (a new file's follow the umask), synced to disk
// and renamed over it. False, the old file as it was, on any failure or
// when `file` is there but no regular file (a link included). The stored
// attributes of file_attributes.h stay with the file.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace rt
