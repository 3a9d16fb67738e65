// A folder's entries as a list box's DirList shows them: the files that
// match the pattern ("?" and "*", ASCII case ignored; "*.*" matches every
// name), then folders as "[name]" ("[..]" unless at a drive's root), then
// drives as "[-c-]". Each group sorted without regard to case. Hidden and
// system entries (file_attributes.h) are listed only when asked for; with
// kDirExclusive only files having one of the asked attributes are; a link
// is listed by its own type, never as a folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The runtime's file-type bits for DirList.
enum DirListType : uint32_t {
  kDirReadWrite = 0,
  kDirReadOnly = 1,
  kDirHidden = 2,  // names starting with "." count as hidden
  kDirSystem = 4,
  kDirFolders = 16,
  kDirArchive = 32,
  kDirDrives = 16384,
  kDirExclusive = 32768,  // only what the other bits ask for: no plain files
};

// `filespec` a folder ("C:\data") or a folder and a pattern
// ("C:\data\*.ini"); nullopt when malformed or no such folder.
std::optional<std::vector<std::string>> ListDirectory(std::string_view filespec, uint32_t filetype);

// Windows wildcard matching, ASCII case ignored.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace rt
