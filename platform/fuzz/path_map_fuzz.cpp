// Drive-path mapping: never a crash, and nothing made by looking up; a
// mapped path stays inside the drives' folder, and a path in Windows form
// maps as the path it came from.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "temp_root.h"
#include "win32/path_map.h"

namespace {

// Whether `path`, made lexically normal, lies inside `root`.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& root) {
  const std::string p = path.lexically_normal().string(), r = root.lexically_normal().string();
  return p.compare(0, r.size(), r) == 0 && (p.size() == r.size() || p[r.size()] == '/');
}

// This machine's own paths (one slash first) are taken as they stand.
bool Host(const std::string& path) {
  return !path.empty() && path[0] == '/' && (path.size() < 2 || path[1] != '/');
}

size_t Entries(const std::filesystem::path& folder) {
  size_t n = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(folder); it != decltype(it)(); ++it) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = rt::fuzz::Root();
  root.MapDrives();
  rt::PathMap& map = rt::PathMap::Get();
  FuzzedDataProvider in(data, size);
  const std::string directory = in.ConsumeRandomLengthString(64);
  const std::string path = in.ConsumeRemainingBytesAsString();
  const size_t entries = Entries(root.path());
  if (!Host(directory)) map.ChangeDirectory(directory);
  const auto windows = map.Absolute(path);
  const auto host = map.ToHost(path);
  map.EntryOnHost(path);
  if (Entries(root.path()) != entries) __builtin_trap();  // looking up makes nothing
  if (Host(path)) return 0;
  if (host && !Inside(*host, root.path())) __builtin_trap();
  // An empty path is the current directory to Absolute only.
  if (windows && !path.empty()) {
    if (map.Absolute(*windows) != windows) __builtin_trap();
    if (map.ToHost(*windows) != host) __builtin_trap();
  }
  if (!Inside(map.ToHost(map.CurrentDirectory()).value_or(root.path()), root.path())) __builtin_trap();
  return 0;
}
