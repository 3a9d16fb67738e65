// Where the runtime's Windows paths live on this machine. Each drive letter
// maps to a folder: the one set for it, else <base>/<letter>, the base being
// $RT_DRIVE_ROOT or "runtime-drives" in the system's temporary folder. A
// missing drive folder maps like an empty one: looking a path up creates
// nothing, and an operation that creates entries makes it first
// (DriveRootForWrite). Backslashes and slashes both separate names; "." and ".." are
// resolved and never climb above the drive; trailing dots and blanks of a
// name are dropped, as Windows does; names match existing entries without
// regard to ASCII case, new names keep the case given. Relative paths, and
// drive-relative ones ("C:x"), resolve against the current directory, "C:\"
// at first. A path beginning with a single slash is this machine's own path,
// taken only inside a drive root set for a letter or a folder allowed for
// such paths. Symbolic links are resolved and the result must stay inside
// the drive root or allowed folder (a missing file by its folder). UNC
// paths, unknown drives, control characters and <>:"|?* are malformed.
// Paths are only ever data: nothing here runs a shell.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class PathMap {
 public:
  static PathMap& Get();

  void SetDriveRoot(char drive, std::filesystem::path folder);
  void SetBase(std::filesystem::path folder);

  // The path in Windows form ("C:\DATA\A.INI", resolved against the current
  // directory); nullopt when malformed or this machine's own path.
  std::optional<std::string> Absolute(std::string_view path) const;
  // This machine's path for it, its links resolved; nullopt when malformed
  // or outside the drive root or allowed folders.
  std::optional<std::filesystem::path> ToHost(std::string_view path) const;
  // The entry itself: its folder resolved and confined as ToHost does, its
  // own name kept, so a link stays the link.
  std::optional<std::filesystem::path> EntryOnHost(std::string_view path) const;
  // Lets this machine's own paths inside `folder` through ToHost.
  void AllowHostFolder(std::filesystem::path folder);
  // The folder the drive of a drive path maps to, made or not; nullopt for
  // a malformed path or this machine's own.
  std::optional<std::filesystem::path> DriveRootOf(std::string_view path) const;

  const std::string& CurrentDirectory() const { return current_; }
  // 1, or -1 when the path is malformed or no existing folder.
  int ChangeDirectory(std::string_view path);

  // Back to the settings of a fresh start (no drive roots or allowed
  // folders set, "C:\").
  void Reset();

 private:
  PathMap();
  std::filesystem::path DriveRoot(char drive) const;
  // This machine's path before links are resolved; `root` set to the drive
  // root of a drive path, left empty for a host path.
  std::optional<std::filesystem::path> Unresolved(std::string_view path, std::filesystem::path* root) const;
  // A resolved path lies inside `root`, or for an empty root inside any
  // drive root or allowed folder.
  bool Confined(const std::filesystem::path& resolved, const std::filesystem::path& root) const;

  std::map<char, std::filesystem::path> roots_;
  std::vector<std::filesystem::path> allowed_;
  std::filesystem::path base_;
  std::string current_ = "C:\\";
};

// For an operation that may create entries on a drive: makes the drive's
// folder when missing, and at the end takes it away again when it was made
// here and is still empty, so a failed write leaves no drive folder
// behind. Nothing for a malformed path or this machine's own paths.
class DriveRootForWrite {
 public:
  explicit DriveRootForWrite(std::string_view path);
  ~DriveRootForWrite();
  DriveRootForWrite(DriveRootForWrite&& other) noexcept : made_(std::move(other.made_)) { other.made_.clear(); }
  DriveRootForWrite(const DriveRootForWrite&) = delete;
  DriveRootForWrite& operator=(const DriveRootForWrite&) = delete;
  DriveRootForWrite& operator=(DriveRootForWrite&&) = delete;

 private:
  std::filesystem::path made_;
};

}  // namespace rt
