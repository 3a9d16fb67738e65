// A file written whole or not at all. Bytes go to a fresh file of a unique
// hidden name beside the target (created exclusively, so never through a
// link) and replace the target only at Commit, which syncs the bytes, gives
// them an old file's permissions (a new file's follow the umask) and
// renames them over the target. Until then, after any failure, and when
// the object dies uncommitted, the target is exactly as it was and the
// temporary file is gone. The target must be missing or a regular file (a
// link is refused). Writes are buffered; the first failure sticks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Starts a file that will replace `target`; false when its folder is
  // missing or unwritable or the target is there but no regular file.
  bool Open(const std::filesystem::path& target);
  // False once anything failed.
  bool Write(std::string_view bytes);
  bool Put(char c) { return Write(std::string_view(&c, 1)); }
  // The written bytes become the target; false (the target untouched) on
  // any failure. The object is closed afterwards either way.
  bool Commit();
  bool ok() const { return fd_ >= 0 && ok_; }
  // A path by which another library writes the unfinished file through an
  // open of its own (the descriptor under /proc/self/fd), so that the file
  // is never reached by its name; Write is not used then. "" when closed.
  std::string DescriptorPath() const;

 private:
  bool Flush();
  void Discard();

  static constexpr size_t kBufferSize = size_t{1} << 20;
  int fd_ = -1;
  bool ok_ = false;
  unsigned mode_ = 0;
  std::filesystem::path target_;
  std::string temp_;
  std::string buffer_;
};

}  // namespace rt
