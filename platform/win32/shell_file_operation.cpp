/*
 * Copies, moves, renames and deletes lists of files named in Windows form. SHFileOperation splits
 * the source list and resolves it to host entries, and one name that fails ends the call before
 * anything is touched. Each Source keeps the index of its list entry, which later pairs it with a
 * target or finds its drive's recycle folder. Copy, move and recycling check all their pairs first
 * and only then change the disk; a failure in that second phase leaves the steps already done in
 * place.
 */
#include "win32/shell_file_operation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Entries are separated by NUL and an empty one ends the list: "a\0b\0\0" gives "a" and "b". A
// list that simply stops without a NUL is accepted too.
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

// lstat does not follow links, so a dangling link exists, and a link to a folder is no folder to
// IsFolder.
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

// A list entry's folder ("." for the current one, "C:" for a drive's) and
// its last name, which may hold wildcards.
struct NameParts {
  std::string folder, last;
};
// "C:\dir\a.txt" splits into "C:\dir\" and "a.txt", "C:a.txt" into "C:" and "a.txt". The separator
// stays with the folder, so the two parts join back without adding one.
NameParts SplitName(const std::string& one) {
  const size_t sep = one.find_last_of("\\/");
  if (sep != std::string::npos) return {one.substr(0, sep + 1), one.substr(sep + 1)};
  if (one.size() >= 2 && one[1] == ':') return {one.substr(0, 2), one.substr(2)};
  return {".", one};
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// An entry on this machine and the list entry it came from.
struct Source {
  fs::path host;
  // Index into the split source list; all matches of one wildcard share it.
  size_t name;
};

// The sources on this machine, wildcards expanded; 0 or a failure code.
uint32_t Sources(const std::vector<std::string>& list, bool files_only, std::vector<Source>& out) {
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& one = list[i];
    const NameParts parts = SplitName(one);
    if (!HasWildcards(parts.last)) {
      const std::optional<fs::path> entry = PathMap::Get().EntryOnHost(one);
      if (!entry) return kFoInvalidFiles;
      if (!Exists(*entry)) return kFoFileNotFound;
      out.push_back({*entry, i});
      continue;
    }
    const std::optional<fs::path> host = PathMap::Get().ToHost(parts.folder);
    if (!host) return kFoInvalidFiles;
    std::error_code ec;
    std::vector<fs::path> matched;
    for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      // `files_only` filters wildcard matches alone; a folder named outright is still taken.
      if (files_only && it->symlink_status(type_ec).type() == fs::file_type::directory) continue;
      if (MatchesPattern(it->path().filename().string(), parts.last)) matched.push_back(it->path());
    }
    if (ec || matched.empty()) return kFoFileNotFound;
    // Directory order is unspecified, so sorting makes the order of the steps repeatable.
    std::sort(matched.begin(), matched.end());
    for (fs::path& m : matched) out.push_back({std::move(m), i});
  }
  return out.empty() ? static_cast<uint32_t>(kFoInvalidFiles) : 0u;
}

// "name (n).ext" for the first n from 2 that names nothing.
fs::path Unique(const fs::path& wanted) {
  // A free name is kept; otherwise "a.txt" becomes "a (2).txt", then "a (3).txt" if that is taken
  // too.
  if (!Exists(wanted)) return wanted;
  const std::string stem = wanted.stem().string(), ext = wanted.extension().string();
  for (int n = 2;; ++n) {
    fs::path p = wanted.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext);
    if (!Exists(p)) return p;
  }
}

bool Inside(const fs::path& p, const fs::path& folder) {
  const std::string a = p.lexically_normal().string(), b = folder.lexically_normal().string();
  // The slash test keeps "/d/ab" from counting as inside "/d/a", and a path is not inside itself.
  // The comparison is of text only, so links are not resolved.
  return a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/';
}

// A file or a folder tree; links inside a tree are left out.
bool CopyEntry(const fs::path& from, const fs::path& to) {
  struct stat st {};
  if (!Exists(from, &st)) return false;
  if (S_ISREG(st.st_mode)) return CopyHostFile(from, to, false);
  if (!S_ISDIR(st.st_mode)) return false;
  // A folder already at the target is merged into rather than refused.
  if (!IsFolder(to) && ::mkdir(to.c_str(), 0777) != 0) return false;
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (it->symlink_status(type_ec).type() == fs::file_type::symlink) continue;
    if (!CopyEntry(it->path(), to / it->path().filename())) return false;
  }
  // The folder's attributes are set only after its contents are in, with the directory bit masked
  // out.
  return !ec && SetHostFileAttributes(to, HostFileAttributes(from) & ~static_cast<uint32_t>(kFileDirectory));
}

bool MoveEntry(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  // rename cannot cross file systems; only that error falls back to copying, and the source is
  // removed only once the whole copy has succeeded.
  if (errno != EXDEV) return false;
  std::error_code ec;
  return CopyEntry(from, to) && fs::remove_all(from, ec) != static_cast<std::uintmax_t>(-1) && !ec;
}

// Reads errno, so it must be called right after the failing step. Callers whose step may fail
// without setting errno zero it first, and such a failure then reports access denied.
uint32_t Failure() { return errno == ENOENT ? kFoFileNotFound : kFoAccessDenied; }

// One source and where it goes.
struct Step {
  fs::path from, to;
};

// Copy and move: every target worked out and checked before anything is
// done, so a refused pair leaves everything as it was.
uint32_t CopyOrMove(bool move, const std::vector<Source>& sources, const std::vector<std::string>& names,
                    std::string_view to, uint32_t flags) {
  const std::vector<std::string> targets = SplitList(to);
  const bool paired = flags & kFofMultiDestFiles;
  if (targets.empty() || (paired && targets.size() != names.size())) return kFoInvalidFiles;
  // Without kFofMultiDestFiles only the first target is used and any others are ignored.
  const size_t used = paired ? targets.size() : 1;
  std::vector<DriveRootForWrite> drives;
  for (size_t t = 0; t < used; ++t) drives.emplace_back(targets[t]);
  std::vector<fs::path> folders_to_make;
  std::vector<Step> steps;
  for (size_t t = 0; t < used; ++t) {
    const std::optional<fs::path> target = PathMap::Get().EntryOnHost(targets[t]);
    if (!target) return kFoInvalidFiles;
    // Unpaired, several sources go into one folder; paired, a wildcard's matches go into theirs.
    const bool several = paired ? HasWildcards(SplitName(names[t]).last) : sources.size() > 1;
    // Three sources and a missing "D:\out" make it a folder to create; one plain source makes
    // "D:\out" the new file's own name.
    const bool into = IsFolder(*target) || several;
    if (into && !IsFolder(*target)) folders_to_make.push_back(*target);
    for (const Source& src : sources) {
      if (paired && src.name != t) continue;
      const fs::path dest = into ? *target / src.host.filename() : *target;
      // Copying "/a" to "/a/b" would have the tree take in its own copy.
      if (Inside(dest, src.host)) return kFoIntoItself;
      // With kFofRenameOnCollision a copy onto itself is let through, because the step below gives
      // it a new name.
      if (std::error_code eq; !(flags & kFofRenameOnCollision) && Exists(dest) && fs::equivalent(src.host, dest, eq)) {
        return kFoSameFile;
      }
      steps.push_back({src.host, dest});
    }
  }
  for (const fs::path& folder : folders_to_make) {
    // Checked again because two pairs may queue the same missing folder, and the second mkdir
    // would fail.
    if (!IsFolder(folder) && ::mkdir(folder.c_str(), 0777) != 0) return Failure();
  }
  for (Step& step : steps) {
    // The free name is chosen now, not while planning, since an earlier step may have just taken
    // it: two sources called "a.txt" end up as "a.txt" and "a (2).txt".
    if ((flags & kFofRenameOnCollision) && Exists(step.to)) step.to = Unique(step.to);
    errno = 0;
    if (move ? !MoveEntry(step.from, step.to) : !CopyEntry(step.from, step.to)) return Failure();
  }
  return 0;
}

uint32_t Rename(const std::vector<Source>& sources, std::string_view to) {
  const std::vector<std::string> targets = SplitList(to);
  if (sources.size() != 1 || targets.empty()) return kFoInvalidFiles;
  const DriveRootForWrite drive(targets[0]);
  const std::optional<fs::path> dest = PathMap::Get().EntryOnHost(targets[0]);
  if (!dest) return kFoInvalidFiles;
  // rename would silently replace an existing file, so a taken name is refused beforehand.
  if (Exists(*dest)) return kFoAlreadyExists;
  return std::rename(sources[0].host.c_str(), dest->c_str()) == 0 ? 0 : Failure();
}

// Without FOF_ALLOWUNDO the entries are gone; with it each goes to the
// recycle folder of its own drive, every one checked first.
uint32_t Delete(const std::vector<Source>& sources, const std::vector<std::string>& names, uint32_t flags) {
  if (!(flags & kFofAllowUndo)) {
    for (const Source& src : sources) {
      std::error_code ec;
      // An entry already gone is no error to remove_all, so a name listed twice passes. A link is
      // removed without touching its target.
      fs::remove_all(src.host, ec);
      if (ec) return kFoAccessDenied;
    }
    return 0;
  }
  std::vector<fs::path> bins;
  for (const Source& src : sources) {
    const std::string folder = RecycleFolder(names[src.name]);
    const std::optional<fs::path> bin = folder.empty() ? std::nullopt : PathMap::Get().EntryOnHost(folder);
    if (!bin) return kFoInvalidFiles;
    // Neither the recycle folder nor a folder holding it can be moved into itself.
    if (Inside(*bin, src.host) || *bin == src.host) return kFoIntoItself;
    bins.push_back(*bin);
  }
  for (size_t i = 0; i < sources.size(); ++i) {
    // Several sources may share one recycle folder: the first makes it and marks it hidden and
    // system, the rest find it there.
    if (!IsFolder(bins[i])) {
      if (::mkdir(bins[i].c_str(), 0777) != 0) return Failure();
      SetHostFileAttributes(bins[i], kFileHidden | kFileSystem);
    }
    errno = 0;
    if (!MoveEntry(sources[i].host, Unique(bins[i] / sources[i].host.filename()))) return Failure();
  }
  return 0;
}

}  // namespace

std::string RecycleFolder(std::string_view path) {
  // Wildcards in the last name stand for names, which leave the drive as it is.
  NameParts parts = SplitName(std::string(path));
  // "C:\dir\*.txt" is resolved as "C:\dir\_.txt", and its first two characters then give
  // "C:\$Recycle.Bin".
  for (char& c : parts.last) {
    if (c == '*' || c == '?') c = '_';
  }
  const std::optional<std::string> absolute =
      PathMap::Get().Absolute((parts.folder == "." ? std::string() : parts.folder) + parts.last);
  if (!absolute || absolute->size() < 2) return "";
  return absolute->substr(0, 2) + "\\$Recycle.Bin";
}

uint32_t SHFileOperation(uint32_t operation, std::string_view from, std::string_view to, uint32_t flags) {
  // This range check is what lets the switch treat its default case as delete.
  if (operation < kFoMove || operation > kFoRename) return kFoBadOperation;
  const std::vector<std::string> names = SplitList(from);
  std::vector<Source> sources;
  if (const uint32_t failed = Sources(names, flags & kFofFilesOnly, sources)) return failed;
  switch (operation) {
    case kFoCopy:
      return CopyOrMove(false, sources, names, to, flags);
    case kFoMove:
      return CopyOrMove(true, sources, names, to, flags);
    case kFoRename:
      return Rename(sources, to);
    default:
      return Delete(sources, names, flags);
  }
}

}  // namespace rt::win32
