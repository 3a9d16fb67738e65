/*
 * Carries out copies, moves and folder calls with POSIX calls on mapped paths, and turns failures
 * into false. The functions that take script paths resolve them through Entry; those that write to
 * a new name first set up a DriveRootForWrite, which lives until they return. CopyHostFile does
 * the work for CopyFile and for a move between file systems.
 */
#include "win32/file_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "win32/file_attributes.h"
#include "win32/path_map.h"
#include "win32/regular_file.h"

namespace rt::win32 {

namespace fs = std::filesystem;

namespace {

// An empty path names nothing (not the current folder).
std::optional<fs::path> Entry(std::string_view path) {
  if (path.empty()) return std::nullopt;
  return PathMap::Get().EntryOnHost(path);
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool Exists(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

bool CopyHostFile(const fs::path& from, const fs::path& to, bool fail_if_exists) {
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    if (fail_if_exists || !S_ISREG(st.st_mode) || (HostFileAttributes(to) & kFileReadOnly)) return false;
  }
  // The whole source is in memory before the target is touched, so an unreadable source leaves the
  // target as it was.
  const std::optional<std::string> bytes = ReadWholeFile(from);
  if (!bytes) return false;
  const uint32_t attributes = HostFileAttributes(from);
  if (!WriteWholeFile(to, *bytes)) return false;
  // The target takes the source's attributes, not the replaced file's.
  return SetHostFileAttributes(to, attributes == kFileNormal ? 0 : attributes);
}

bool CopyFile(std::string_view from, std::string_view to, bool fail_if_exists) {
  const DriveRootForWrite drive(to);
  const std::optional<fs::path> src = Entry(from), dst = Entry(to);
  return src && dst && CopyHostFile(*src, *dst, fail_if_exists);
}

bool MoveFile(std::string_view from, std::string_view to) {
  const DriveRootForWrite drive(to);
  const std::optional<fs::path> src = Entry(from), dst = Entry(to);
  // rename would silently replace an existing file, so the target is checked first.
  if (!src || !dst || !Exists(*src) || Exists(*dst)) return false;
  if (std::rename(src->c_str(), dst->c_str()) == 0) return true;
  // Across file systems a regular file is copied and the source removed.
  struct stat st {};
  // errno is tested first because the lstat after it may overwrite it. A folder or link is not
  // moved across file systems.
  if (errno != EXDEV || ::lstat(src->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return CopyHostFile(*src, *dst, true) && ::unlink(src->c_str()) == 0;
}

bool CreateDirectory(std::string_view path) {
  const DriveRootForWrite drive(path);
  const std::optional<fs::path> dir = Entry(path);
  return dir && ::mkdir(dir->c_str(), 0777) == 0;
}

bool RemoveDirectory(std::string_view path) {
  const std::optional<fs::path> dir = Entry(path);
  return dir && ::rmdir(dir->c_str()) == 0;
}

}  // namespace rt::win32
