// FindFirstFile, FindNextFile and FindClose over this machine's folders:
// the entries of one folder whose names match the pattern of the path's
// last name ("?" and "*", ASCII case ignored), "." and ".." first outside a
// drive's root, then the others sorted without regard to case. A search is
// a handle of its own until closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win32/file_time.h"

namespace rt::win32 {

constexpr uint32_t kInvalidHandleValue = 0xFFFFFFFFu;

struct FindData {
  uint32_t attributes = 0;
  FileTimes times;
  uint64_t size = 0;
  std::string name;  // UTF-8; the record's buffer holds 259 bytes of it
};

// The search's handle with its first entry, or kInvalidHandleValue when the
// path is bad or nothing matches.
uint32_t FindFirstFile(std::string_view path, FindData* first);
// False at the end or for a handle that is no open search.
bool FindNextFile(uint32_t search, FindData* next);
bool FindClose(uint32_t search);
size_t OpenFileSearches();

}  // namespace rt::win32
