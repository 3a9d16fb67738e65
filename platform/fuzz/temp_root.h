// A temporary folder for one fuzzing process, removed at exit, with the
// base of the drives and the drives C: and D: mapped into it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "win32/path_map.h"

namespace rt::fuzz {

class TempRoot {
 public:
  TempRoot() {
    std::string folder = (std::filesystem::temp_directory_path() / "rt_fuzz_XXXXXX").string();
    if (!mkdtemp(folder.data())) __builtin_trap();
    path_ = std::filesystem::canonical(folder);
    std::filesystem::create_directories(path_ / "c");
    std::filesystem::create_directories(path_ / "d");
    MapDrives();
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Back to a fresh map over this folder.
  void MapDrives() const {
    PathMap& map = PathMap::Get();
    map.Reset();
    map.SetBase(path_);
    map.SetDriveRoot('C', path_ / "c");
    map.SetDriveRoot('D', path_ / "d");
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const TempRoot& Root() {
  static const TempRoot root;
  return root;
}

}  // namespace rt::fuzz
