/*
 * Serves folder searches from a snapshot. FindFirstFile splits the path into folder and pattern,
 * gathers and sorts the matching entries, stores them under a new handle and hands out the first.
 * FindNextFile steps through that stored list, so later changes in the folder do not show. The
 * list stays in a process-wide table until FindClose drops it.
 */
#include "win32/find_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "core/names.h"
#include "win32/dir_listing.h"
#include "win32/file_attributes.h"
#include "win32/path_map.h"

namespace rt::win32 {

namespace fs = std::filesystem;

namespace {

struct Search {
  std::vector<FindData> entries;
  // Starts at 1 because FindFirstFile has already handed out entry 0.
  size_t next = 1;
};

struct Searches {
  std::map<uint32_t, Search> open;
  // Only counts up, so a closed search's number is not soon given to another.
  uint32_t next = 0x30000001u;
};

Searches& All() {
  static Searches s;
  return s;
}

// nullopt when attributes or times cannot be had, as when the entry vanished after being listed;
// callers then leave it out.
std::optional<FindData> Entry(const fs::path& host, std::string name) {
  const uint32_t attributes = HostFileAttributes(host);
  const std::optional<FileTimes> times = HostFileTimes(host);
  if (attributes == kInvalidFileAttributes || !times) return std::nullopt;
  FindData d;
  d.attributes = attributes;
  d.times = *times;
  struct stat st {};
  // lstat measures a link itself, not its target; directories keep size 0.
  if (!(attributes & kFileDirectory) && ::lstat(host.c_str(), &st) == 0) d.size = static_cast<uint64_t>(st.st_size);
  d.name = std::move(name);
  return d;
}

}  // namespace

uint32_t FindFirstFile(std::string_view path, FindData* first) {
  const size_t sep = path.find_last_of("\\/");
  const std::string pattern(sep == std::string_view::npos ? path : path.substr(sep + 1));
  // The separator stays with the folder, so "C:\*.txt" splits into "C:\" and "*.txt", and the root
  // is not mistaken for a bare "C:".
  const std::string folder = sep == std::string_view::npos ? std::string(".") : std::string(path.substr(0, sep + 1));
  const std::optional<fs::path> host = PathMap::Get().ToHost(folder);
  if (pattern.empty() || !host) return kInvalidHandleValue;
  std::vector<FindData> found;
  std::error_code ec;
  for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!MatchesPattern(name, pattern)) continue;
    if (std::optional<FindData> d = Entry(it->path(), name)) found.push_back(std::move(*d));
  }
  // An error partway through the listing discards what was gathered, rather than passing off a
  // partial list as complete.
  if (ec) return kInvalidHandleValue;
  std::sort(found.begin(), found.end(),
            [](const FindData& a, const FindData& b) { return ToLowerAscii(a.name) < ToLowerAscii(b.name); });
  const std::optional<std::string> absolute = PathMap::Get().Absolute(folder);
  // A drive's root such as "C:\" has 3 characters. directory_iterator skips the dot entries, so
  // they are made here, after the sort, to keep them in front.
  if (absolute && absolute->size() > 3) {
    std::vector<FindData> dots;
    for (const char* dot : {".", ".."}) {
      if (!MatchesPattern(dot, pattern)) continue;
      if (std::optional<FindData> d = Entry(*host / dot, dot)) dots.push_back(std::move(*d));
    }
    found.insert(found.begin(), dots.begin(), dots.end());
  }
  if (found.empty()) return kInvalidHandleValue;
  Searches& s = All();
  const uint32_t handle = s.next++;
  *first = found.front();
  // The list may move into the table only now, after its front was copied to `first`.
  s.open[handle] = Search{std::move(found), 1};
  return handle;
}

bool FindNextFile(uint32_t search, FindData* next) {
  auto it = All().open.find(search);
  // At the end the index stays put, so further calls keep answering false until the search is
  // closed.
  if (it == All().open.end() || it->second.next >= it->second.entries.size()) return false;
  *next = it->second.entries[it->second.next++];
  return true;
}

bool FindClose(uint32_t search) { return All().open.erase(search) > 0; }

size_t OpenFileSearches() { return All().open.size(); }

}  // namespace rt::win32
