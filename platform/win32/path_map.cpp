#include "win32/path_map.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/names.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char DriveLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDrive(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool ValidName(std::string_view name) {
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) return false;
  }
  return true;
}

struct WindowsPath {
  char drive = 'C';
  std::vector<std::string> names;
};

// Appends the names of `rest` to `path`, resolving "." and "..".
bool AddNames(WindowsPath& path, std::string_view rest) {
  size_t i = 0;
  while (i <= rest.size()) {
    size_t j = i;
    while (j < rest.size() && !IsSeparator(rest[j])) ++j;
    std::string name(rest.substr(i, j - i));
    if (name == "..") {
      if (!path.names.empty()) path.names.pop_back();
    } else if (name != "." && !name.empty()) {
      while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
      if (!ValidName(name)) return false;
      if (!name.empty()) path.names.push_back(std::move(name));
    }
    i = j + 1;
  }
  return true;
}

std::optional<WindowsPath> ParseWindows(std::string_view path, const std::string& current) {
  WindowsPath out;
  WindowsPath cwd;
  cwd.drive = current[0];
  AddNames(cwd, std::string_view(current).substr(2));
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return std::nullopt;  // UNC
  if (path.size() >= 2 && path[1] == ':') {
    if (!IsDrive(path[0])) return std::nullopt;
    out.drive = DriveLetter(path[0]);
    path.remove_prefix(2);
    if (path.empty() || !IsSeparator(path[0])) {
      if (out.drive == cwd.drive) out.names = cwd.names;
    }
  } else if (!path.empty() && IsSeparator(path[0])) {
    out.drive = cwd.drive;
  } else {
    out = cwd;
  }
  if (!AddNames(out, path)) return std::nullopt;
  return out;
}

std::string Format(const WindowsPath& p) {
  std::string s(1, p.drive);
  s += ":\\";
  for (size_t i = 0; i < p.names.size(); ++i) {
    if (i) s += '\\';
    s += p.names[i];
  }
  return s;
}

// The existing entry of `dir` whose name matches without regard to case,
// else `name` as given.
std::string MatchEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return name;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (EqualsIgnoreCase(entry, name)) return entry;
  }
  return name;
}

// `p` with every link resolved, also a link that leads to nothing yet;
// nullopt for a loop of links.
std::optional<fs::path> Resolve(fs::path p) {
  std::error_code ec;
  for (int hop = 0; hop < 40; ++hop) {
    const fs::path r = fs::weakly_canonical(p, ec);
    if (ec) return std::nullopt;
    // weakly_canonical keeps a link it cannot follow to the end as it stands.
    fs::path head;
    auto it = r.begin();
    for (; it != r.end(); ++it) {
      head /= *it;
      const fs::file_status s = fs::symlink_status(head, ec);
      if (fs::is_symlink(s) || !fs::exists(s)) break;
    }
    if (it == r.end() || !fs::is_symlink(fs::symlink_status(head, ec))) return r;
    const fs::path target = fs::read_symlink(head, ec);
    if (ec) return std::nullopt;
    fs::path next = target.is_absolute() ? target : head.parent_path() / target;
    for (++it; it != r.end(); ++it) next /= *it;
    p = std::move(next);
  }
  return std::nullopt;
}

// Whether the resolved path `p` is `folder` or lies inside it; a missing
// folder by where it would be.
bool Inside(const fs::path& p, const fs::path& folder) {
  const std::optional<fs::path> f = Resolve(folder);
  if (!f) return false;
  return std::mismatch(f->begin(), f->end(), p.begin(), p.end()).first == f->end();
}

}  // namespace

PathMap& PathMap::Get() {
  static PathMap* map = new PathMap();
  return *map;
}

PathMap::PathMap() { Reset(); }

void PathMap::Reset() {
  roots_.clear();
  allowed_.clear();
  current_ = "C:\\";
  const char* env = std::getenv("RT_DRIVE_ROOT");
  std::error_code ec;
  base_ = env && *env ? fs::path(env) : fs::temp_directory_path(ec) / "runtime-drives";
}

void PathMap::SetDriveRoot(char drive, fs::path folder) {
  if (IsDrive(drive)) roots_[DriveLetter(drive)] = std::move(folder);
}

void PathMap::AllowHostFolder(fs::path folder) { allowed_.push_back(std::move(folder)); }

void PathMap::SetBase(fs::path folder) { base_ = std::move(folder); }

fs::path PathMap::DriveRoot(char drive) const {
  auto it = roots_.find(drive);
  return it != roots_.end() ? it->second : base_ / std::string(1, ToLowerAscii(drive));
}

std::optional<fs::path> PathMap::DriveRootOf(std::string_view path) const {
  fs::path root;
  if (!Unresolved(path, &root) || root.empty()) return std::nullopt;
  return root;
}

std::optional<std::string> PathMap::Absolute(std::string_view path) const {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  if (!path.empty() && path[0] == '/' && (path.size() < 2 || path[1] != '/')) return std::nullopt;
  std::optional<WindowsPath> p = ParseWindows(path, current_);
  if (!p) return std::nullopt;
  return Format(*p);
}

std::optional<fs::path> PathMap::Unresolved(std::string_view path, fs::path* root) const {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  if (path[0] == '/' && (path.size() < 2 || path[1] != '/')) return fs::path(std::string(path));
  std::optional<WindowsPath> p = ParseWindows(path, current_);
  if (!p) return std::nullopt;
  *root = DriveRoot(p->drive);
  fs::path host = *root;
  for (const std::string& name : p->names) host /= MatchEntry(host, name);
  return host;
}

bool PathMap::Confined(const fs::path& resolved, const fs::path& root) const {
  if (!root.empty()) return Inside(resolved, root);
  for (const auto& [drive, folder] : roots_) {
    if (Inside(resolved, folder)) return true;
  }
  for (const fs::path& folder : allowed_) {
    if (Inside(resolved, folder)) return true;
  }
  return false;
}

std::optional<fs::path> PathMap::ToHost(std::string_view path) const {
  fs::path root;  // empty for a host path: any root or allowed folder
  std::optional<fs::path> host = Unresolved(path, &root);
  if (!host) return std::nullopt;
  std::optional<fs::path> resolved = Resolve(*host);
  if (!resolved || !Confined(*resolved, root)) return std::nullopt;
  return resolved;
}

std::optional<fs::path> PathMap::EntryOnHost(std::string_view path) const {
  fs::path root;
  std::optional<fs::path> host = Unresolved(path, &root);
  if (!host || host->filename().empty()) return std::nullopt;
  std::optional<fs::path> folder = Resolve(host->parent_path());
  if (!folder || !Confined(*folder, root)) return std::nullopt;
  return *folder / host->filename();
}

int PathMap::ChangeDirectory(std::string_view path) {
  std::optional<std::string> windows = Absolute(path);
  std::optional<fs::path> host = ToHost(path);
  std::error_code ec;
  // A drive's own folder counts as there before anything made it.
  const bool unmade_drive = windows && windows->size() == 3 && host && !fs::exists(*host, ec);
  if (!windows || !host || (!unmade_drive && !fs::is_directory(*host, ec))) return -1;
  current_ = *windows;
  return 1;
}

DriveRootForWrite::DriveRootForWrite(std::string_view path) {
  const std::optional<fs::path> root = PathMap::Get().DriveRootOf(path);
  std::error_code ec;
  if (!root || fs::exists(fs::symlink_status(*root, ec))) return;
  if (fs::create_directories(*root, ec)) made_ = *root;
}

DriveRootForWrite::~DriveRootForWrite() {
  std::error_code ec;
  if (!made_.empty() && fs::is_empty(made_, ec)) fs::remove(made_, ec);
}

}  // namespace rt
