/*
 * Splits Windows attributes between two homes: a file's read-only flag is its write permission,
 * and the rest is decimal text in an extended attribute or, where the file system refuses those,
 * in a map of this process. The calls that take a script's path map it and hand on to the host
 * ones, which lstat first and then go through Stored or Store. Both of these pick the home by the
 * same errno test.
 */
#include "win32/file_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "win32/path_map.h"

namespace rt::win32 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kXattr = "user.rt.attributes";
constexpr uint32_t kStoredBits = kFileReadOnly | kFileHidden | kFileSystem | kFileArchive;

// Where the file system keeps no extended attributes.
std::map<std::pair<dev_t, ino_t>, uint32_t>& SideStore() {
  static std::map<std::pair<dev_t, ino_t>, uint32_t> store;
  return store;
}

bool NoXattrs(int err) { return err == ENOTSUP || err == EOPNOTSUPP || err == EPERM; }

// One to ten decimal digits are taken, enough for a 32-bit number; other content counts as no
// attributes. "34" becomes 3 * 10 + 4 = 34, hidden and archive.
uint32_t Parse(const char* buf, ssize_t n) {
  if (n <= 0 || n > 10) return 0;
  uint32_t v = 0;
  for (ssize_t i = 0; i < n; ++i) {
    if (buf[i] < '0' || buf[i] > '9') return 0;
    v = v * 10 + static_cast<uint32_t>(buf[i] - '0');
  }
  return v & kStoredBits;
}

uint32_t Stored(const fs::path& host, const struct stat& st) {
  char buf[16];
  const ssize_t n = ::getxattr(host.c_str(), kXattr, buf, sizeof buf);
  if (n >= 0) return Parse(buf, n);
  // A missing attribute or a value too long for the buffer gives another errno and reads as 0,
  // without a look at the map.
  if (NoXattrs(errno)) {
    auto it = SideStore().find({st.st_dev, st.st_ino});
    return it == SideStore().end() ? 0 : it->second;
  }
  return 0;
}

bool Store(const fs::path& host, const struct stat& st, uint32_t bits) {
  const std::string text = std::to_string(bits);
  if (::setxattr(host.c_str(), kXattr, text.data(), text.size(), 0) == 0) return true;
  if (!NoXattrs(errno)) return false;
  SideStore()[{st.st_dev, st.st_ino}] = bits;
  return true;
}

}  // namespace

uint32_t HostFileAttributes(const fs::path& host) {
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return kInvalidFileAttributes;
  if (S_ISLNK(st.st_mode)) return kFileNormal;
  uint32_t bits = Stored(host, st);
  if (S_ISDIR(st.st_mode)) {
    bits |= kFileDirectory;
  } else {
    // For a file the mode decides, so a read-only bit found in the store is dropped first.
    bits &= ~static_cast<uint32_t>(kFileReadOnly);
    if (!(st.st_mode & S_IWUSR)) bits |= kFileReadOnly;
  }
  return bits ? bits : static_cast<uint32_t>(kFileNormal);
}

bool SetHostFileAttributes(const fs::path& host, uint32_t attributes) {
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  uint32_t stored = attributes & kStoredBits;
  if (!S_ISDIR(st.st_mode)) {
    // A file's read-only lives in its mode.
    const mode_t write = S_IWUSR | S_IWGRP | S_IWOTH;
    // Read-only takes all three write bits away, but clearing it gives back the owner's alone:
    // 0664 becomes 0444, then 0644.
    const mode_t mode = (attributes & kFileReadOnly) ? (st.st_mode & ~write) : (st.st_mode | S_IWUSR);
    if ((mode & 07777) != (st.st_mode & 07777) && ::chmod(host.c_str(), mode & 07777) != 0) return false;
    stored &= ~static_cast<uint32_t>(kFileReadOnly);
  }
  return Store(host, st, stored);
}

uint32_t GetFileAttributes(std::string_view path) {
  if (path.empty()) return kInvalidFileAttributes;
  const std::optional<fs::path> host = PathMap::Get().ToHost(path);
  return host ? HostFileAttributes(*host) : kInvalidFileAttributes;
}

bool SetFileAttributes(std::string_view path, uint32_t attributes) {
  if (path.empty()) return false;
  const std::optional<fs::path> host = PathMap::Get().ToHost(path);
  return host && SetHostFileAttributes(*host, attributes);
}

void CarryStoredAttributes(const fs::path& from, int to_fd) {
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
  // Read-only stays behind because a file has it in its mode, which is not carried here.
  const uint32_t bits = Stored(from, st) & ~static_cast<uint32_t>(kFileReadOnly);
  if (!bits) return;
  const std::string text = std::to_string(bits);
  if (::fsetxattr(to_fd, kXattr, text.data(), text.size(), 0) == 0 || !NoXattrs(errno)) return;
  struct stat to {};
  if (::fstat(to_fd, &to) == 0) SideStore()[{to.st_dev, to.st_ino}] = bits;
}

}  // namespace rt::win32
