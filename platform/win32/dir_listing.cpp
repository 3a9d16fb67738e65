/*
 * Builds the lines of a directory list box from a folder spec and type bits. ListDirectory splits
 * the spec into folder and pattern, has PathMap turn the folder into a host path, sorts the
 * entries into files and folders by their attributes, then joins the groups. MatchesPattern does
 * its wildcard test. ui::ListControl gets the lister as a function pointer during static
 * initialisation.
 */
#include "win32/dir_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/names.h"
#include "ui/list_boxes.h"
#include "win32/file_attributes.h"
#include "win32/path_map.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Built piecewise: GCC 12 warns falsely about "[" + name.
std::string Bracketed(const std::string& name) {
  std::string out(1, '[');
  out += name;
  out += ']';
  return out;
}

// Names that differ in case alone compare equal, and std::sort leaves the order of such a pair
// open.
bool Less(const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); }

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // "*.*" has to be caught here: the loop below would demand a dot and refuse a name such as
  // README.
  if (pattern == "*.*" || pattern == "*") return true;
  // Iterative wildcard match with one backtrack point.
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || ToLowerAscii(pattern[p]) == ToLowerAscii(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star takes nothing at first; a later mismatch comes back here and lets it take one
      // character more. With "*.ini" and "ab.ini" it grows over a and b, then the rest matches.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<std::vector<std::string>> ListDirectory(std::string_view filespec, uint32_t filetype) {
  // A last name with wildcards is the pattern; the rest names the folder.
  const size_t sep = filespec.find_last_of("\\/");
  const std::string_view last = sep == std::string_view::npos ? filespec : filespec.substr(sep + 1);
  const bool has_pattern = last.find_first_of("*?") != std::string_view::npos;
  const std::string pattern = has_pattern ? std::string(last) : std::string("*.*");
  std::string_view folder_part = filespec;
  // "C:\data\*.ini" gives the folder "C:\data\"; a bare "*.ini" gives an empty one, which becomes
  // "." below.
  if (has_pattern) folder_part = sep == std::string_view::npos ? std::string_view() : filespec.substr(0, sep + 1);
  const std::string folder = folder_part.empty() ? std::string(1, '.') : std::string(folder_part);
  std::optional<fs::path> host = PathMap::Get().ToHost(folder);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) return std::nullopt;

  std::vector<std::string> files, folders, drives;
  // An error while iterating ends the walk, and what was gathered so far is still returned rather
  // than nullopt.
  for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const uint32_t attributes = win32::HostFileAttributes(it->path());
    if (attributes == win32::kInvalidFileAttributes) continue;
    const bool hidden = (!name.empty() && name[0] == '.') || (attributes & win32::kFileHidden);
    if (hidden && !(filetype & kDirHidden)) continue;
    if ((attributes & win32::kFileSystem) && !(filetype & kDirSystem)) continue;
    // A link is never taken for a folder: its own type counts.
    if (attributes & win32::kFileDirectory) {
      if ((filetype & kDirFolders) && MatchesPattern(name, pattern)) folders.push_back(Bracketed(name));
    } else if (MatchesPattern(name, pattern)) {
      // The kDir bits are tested against the attributes directly, so both sets must share their
      // values. With kDirExclusive alone, asked is 0 and no file is listed.
      const uint32_t asked = filetype & (kDirReadOnly | kDirHidden | kDirSystem | kDirArchive);
      if (!(filetype & kDirExclusive) || (attributes & asked)) files.push_back(name);
    }
  }
  std::sort(files.begin(), files.end(), Less);
  std::sort(folders.begin(), folders.end(), Less);
  if (filetype & kDirFolders) {
    std::optional<std::string> absolute = PathMap::Get().Absolute(folder);
    // Inserted after the sort so that it stays first, whatever the pattern. "C:\" has 3
    // characters, so a longer path has a parent.
    if (absolute && absolute->size() > 3) folders.insert(folders.begin(), "[..]");
  }
  if (filetype & kDirDrives) drives.push_back("[-c-]");
  std::vector<std::string> out = std::move(files);
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), drives.begin(), drives.end());
  return out;
}

namespace {

const bool kListerInstalled = [] {
  ui::ListControl::SetDirectoryLister(&ListDirectory);
  return true;
}();

}  // namespace

}  // namespace rt
