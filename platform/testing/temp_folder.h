// A fresh folder for one test under the system's temporary directory,
// removed with everything in it when the object dies. The runtime's path
// map is reset then too, when the folder was given to it.
#pragma once

#include <filesystem>
#include <string>

namespace rt::testing {

class TempFolder {
 public:
  // Named after `tag`, the running test and a unique suffix.
  explicit TempFolder(const std::string& tag = "rt");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

  // Lets the runtime's file functions reach the folder by its host path.
  void AllowHostAccess();
  // Maps drive `letter` to `relative` under the folder, made if missing.
  void MapDrive(char letter, const std::filesystem::path& relative);

  // A file's bytes ("" when missing), by its path under the folder.
  std::string Read(const std::filesystem::path& relative) const;
  // Writes a file, making its folders; answers its full path.
  std::string Write(const std::filesystem::path& relative, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
  bool mapped_ = false;
};

}  // namespace rt::testing
