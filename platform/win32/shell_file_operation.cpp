#include "win32/shell_file_operation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "win32/dir_listing.h"
#include "win32/file_attributes.h"
#include "win32/file_operations.h"
#include "win32/path_map.h"

namespace rt::win32 {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    const size_t nul = list.find('\0');
    const std::string_view one = list.substr(0, nul);
    if (one.empty()) break;
    out.emplace_back(one);
    if (nul == std::string_view::npos) break;
    list.remove_prefix(nul + 1);
  }
  return out;
}

bool Exists(const fs::path& p, struct stat* st = nullptr) {
  struct stat s {};
  const bool ok = ::lstat(p.c_str(), &s) == 0;
  if (st) *st = s;
  return ok;
}

bool IsFolder(const fs::path& p) {
  struct stat st {};
  return Exists(p, &st) && S_ISDIR(st.st_mode);
}

// The sources on this machine, wildcards expanded; 0 or a failure code.
uint32_t Sources(const std::vector<std::string>& list, bool files_only, std::vector<fs::path>& out) {
  for (const std::string& one : list) {
    const size_t sep = one.find_last_of("\\/");
    const std::string last = sep == std::string::npos ? one : one.substr(sep + 1);
    if (last.find_first_of("*?") == std::string::npos) {
      const std::optional<fs::path> entry = PathMap::Get().EntryOnHost(one);
      if (!entry) return kFoInvalidFiles;
      if (!Exists(*entry)) return kFoFileNotFound;
      out.push_back(*entry);
      continue;
    }
    const std::string folder = sep == std::string::npos ? std::string(".") : one.substr(0, sep + 1);
    const std::optional<fs::path> host = PathMap::Get().ToHost(folder);
    if (!host) return kFoInvalidFiles;
    std::error_code ec;
    std::vector<fs::path> matched;
    for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      if (files_only && it->symlink_status(type_ec).type() == fs::file_type::directory) continue;
      if (MatchesPattern(it->path().filename().string(), last)) matched.push_back(it->path());
    }
    if (ec || matched.empty()) return kFoFileNotFound;
    out.insert(out.end(), matched.begin(), matched.end());
  }
  return out.empty() ? static_cast<uint32_t>(kFoInvalidFiles) : 0u;
}

// "name (n).ext" for the first n from 2 that names nothing.
fs::path Unique(const fs::path& wanted) {
  if (!Exists(wanted)) return wanted;
  const std::string stem = wanted.stem().string(), ext = wanted.extension().string();
  for (int n = 2;; ++n) {
    fs::path p = wanted.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext);
    if (!Exists(p)) return p;
  }
}

bool Inside(const fs::path& p, const fs::path& folder) {
  const std::string a = p.lexically_normal().string(), b = folder.lexically_normal().string();
  return a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/';
}

// A file or a folder tree; links inside a tree are left out.
bool CopyEntry(const fs::path& from, const fs::path& to) {
  struct stat st {};
  if (!Exists(from, &st)) return false;
  if (S_ISREG(st.st_mode)) return CopyHostFile(from, to, false);
  if (!S_ISDIR(st.st_mode)) return false;
  if (!IsFolder(to) && ::mkdir(to.c_str(), 0777) != 0) return false;
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (it->symlink_status(type_ec).type() == fs::file_type::symlink) continue;
    if (!CopyEntry(it->path(), to / it->path().filename())) return false;
  }
  return !ec && SetHostFileAttributes(to, HostFileAttributes(from) & ~static_cast<uint32_t>(kFileDirectory));
}

bool MoveEntry(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  std::error_code ec;
  return CopyEntry(from, to) && fs::remove_all(from, ec) != static_cast<std::uintmax_t>(-1) && !ec;
}

uint32_t Failure() { return errno == ENOENT ? kFoFileNotFound : kFoAccessDenied; }

uint32_t CopyOrMove(bool move, const std::vector<fs::path>& sources, const std::string& to, uint32_t flags) {
  const std::vector<std::string> targets = SplitList(to);
  if (targets.empty()) return kFoInvalidFiles;
  const std::optional<fs::path> target = PathMap::Get().EntryOnHost(targets[0]);
  if (!target) return kFoInvalidFiles;
  bool into = IsFolder(*target);
  if (!into && sources.size() > 1) {
    if (::mkdir(target->c_str(), 0777) != 0) return Failure();
    into = true;
  }
  for (const fs::path& src : sources) {
    fs::path dest = into ? *target / src.filename() : *target;
    if (Inside(dest, src)) return kFoIntoItself;
    if (Exists(dest)) {
      if (flags & kFofRenameOnCollision) {
        dest = Unique(dest);
      } else if (std::error_code eq; fs::equivalent(src, dest, eq)) {
        return kFoSameFile;
      }
    }
    errno = 0;
    if (move ? !MoveEntry(src, dest) : !CopyEntry(src, dest)) return Failure();
  }
  return 0;
}

uint32_t Rename(const std::vector<fs::path>& sources, const std::string& to) {
  const std::vector<std::string> targets = SplitList(to);
  if (sources.size() != 1 || targets.empty()) return kFoInvalidFiles;
  const std::optional<fs::path> dest = PathMap::Get().EntryOnHost(targets[0]);
  if (!dest) return kFoInvalidFiles;
  if (Exists(*dest)) return kFoAlreadyExists;
  return std::rename(sources[0].c_str(), dest->c_str()) == 0 ? 0 : Failure();
}

uint32_t Delete(const std::vector<fs::path>& sources, const std::vector<std::string>& names, uint32_t flags) {
  std::optional<fs::path> bin;
  if (flags & kFofAllowUndo) {
    const std::string folder = RecycleFolder(names.front());
    bin = folder.empty() ? std::nullopt : PathMap::Get().EntryOnHost(folder);
    if (!bin) return kFoInvalidFiles;
    if (!IsFolder(*bin)) {
      if (::mkdir(bin->c_str(), 0777) != 0) return Failure();
      SetHostFileAttributes(*bin, kFileHidden | kFileSystem);
    }
  }
  for (const fs::path& src : sources) {
    errno = 0;
    if (bin) {
      if (Inside(*bin, src) || *bin == src) return kFoIntoItself;
      if (!MoveEntry(src, Unique(*bin / src.filename()))) return Failure();
      continue;
    }
    std::error_code ec;
    fs::remove_all(src, ec);
    if (ec) return kFoAccessDenied;
  }
  return 0;
}

}  // namespace

std::string RecycleFolder(std::string_view path) {
  const std::optional<std::string> absolute = PathMap::Get().Absolute(path);
  if (!absolute || absolute->size() < 2) return "";
  return absolute->substr(0, 2) + "\\$Recycle.Bin";
}

uint32_t SHFileOperation(uint32_t operation, std::string_view from, std::string_view to, uint32_t flags) {
  if (operation < kFoMove || operation > kFoRename) return kFoBadOperation;
  const std::vector<std::string> names = SplitList(from);
  std::vector<fs::path> sources;
  if (const uint32_t failed = Sources(names, flags & kFofFilesOnly, sources)) return failed;
  switch (operation) {
    case kFoCopy:
      return CopyOrMove(false, sources, std::string(to), flags);
    case kFoMove:
      return CopyOrMove(true, sources, std::string(to), flags);
    case kFoRename:
      return Rename(sources, std::string(to));
    default:
      return Delete(sources, names, flags);
  }
}

}  // namespace rt::win32
