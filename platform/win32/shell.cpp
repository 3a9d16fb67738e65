/*
 * Answers two shell queries from one shared ShellSettings, which callers may change in place and a
 * UI reset puts back to defaults. TempPath picks the configured or per-user path, makes it
 * absolute, then creates and checks its folders one by one before returning it. FindExecutable
 * resolves a name to an existing entry and looks its extension up in the associations.
 */
#include "win32/shell.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "core/names.h"
#include "ui/reset.h"
#include "win32/path_map.h"

namespace rt::win32 {

namespace fs = std::filesystem;

namespace {

// Runs during static initialisation, so the reset hook is in place without any call from outside.
const bool kHooked = [] {
  ui::AddResetHook(&ResetShell);
  return true;
}();

// This process's user name as a safe folder name.
std::string UserName() {
  std::string name;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
    name = found->pw_name;
  std::string safe;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '_' || c == '-' || c == '.') safe += c;
  }
  // A name made only of dots, such as "..", would act as a path step, so it becomes "user", as
  // does an empty one from a failed lookup.
  if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "user";
  return safe.substr(0, 64);
}

// Makes each missing folder of `path` (Windows form, ending in "\") owner
// only; false when a name is a link or no folder, or the last is not ours.
bool MakeFolders(const std::string& path) {
  const DriveRootForWrite drive(path);
  // The search starts after "C:\", so "C:\A\B\" is handled as "C:\A" and then "C:\A\B", parents
  // first.
  for (size_t end = path.find('\\', 3); end != std::string::npos; end = path.find('\\', end + 1)) {
    const std::optional<fs::path> entry = PathMap::Get().EntryOnHost(path.substr(0, end));
    if (!entry) return false;
    struct stat st {};
    if (::lstat(entry->c_str(), &st) != 0) {
      // The second lstat refills `st`, so the type and owner checks below also cover a folder just
      // made.
      if (::mkdir(entry->c_str(), 0700) != 0 || ::lstat(entry->c_str(), &st) != 0) return false;
    }
    if (!S_ISDIR(st.st_mode)) return false;
    if (end + 1 == path.size() && st.st_uid != geteuid()) return false;
  }
  return true;
}

}  // namespace

ShellSettings& Shell() {
  static ShellSettings settings;
  return settings;
}

void ResetShell() { Shell() = ShellSettings{}; }

std::optional<std::string> TempPath() {
  std::string path = Shell().temp_path.empty()
                         ? "C:\\Documents and Settings\\" + UserName() + "\\Local Settings\\Temp\\"
                         : Shell().temp_path;
  std::optional<std::string> absolute = PathMap::Get().Absolute(path);
  if (!absolute) return std::nullopt;
  // MakeFolders handles only names followed by a backslash; without this the last folder would be
  // neither made nor checked.
  if (absolute->back() != '\\') *absolute += '\\';
  if (!MakeFolders(*absolute)) return std::nullopt;
  return absolute;
}

int32_t FindExecutable(std::string_view file, std::string_view directory, std::string* result) {
  result->clear();
  if (file.empty()) return kSeErrFileNotFound;
  // A drive or a leading separator makes `directory` irrelevant: "C:a.txt" is used as it stands,
  // "a.txt" is joined to it.
  const bool relative = file.size() < 2 || (file[1] != ':' && file[0] != '\\' && file[0] != '/');
  std::string full(file);
  if (relative && !directory.empty()) {
    full = std::string(directory);
    if (full.back() != '\\' && full.back() != '/') full += '\\';
    full += file;
  }
  const std::optional<fs::path> entry = PathMap::Get().EntryOnHost(full);
  if (!entry) return kSeErrPathNotFound;
  std::error_code ec;
  // The link itself is looked at, so one pointing nowhere still counts as existing.
  if (!fs::exists(fs::symlink_status(*entry, ec))) return kSeErrFileNotFound;
  const std::string name = entry->filename().string();
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return kSeErrNoAssociation;
  // Only the last extension counts: "Page.tar.GZ" is looked up as ".gz".
  const auto it = Shell().associations.find(ToLowerAscii(name.substr(dot)));
  if (it == Shell().associations.end() || it->second.empty()) return kSeErrNoAssociation;
  *result = it->second;
  return kFindExecutableFound;
}

}  // namespace rt::win32
