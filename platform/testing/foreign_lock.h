// Another program's hold on a file, for tests of what a lock refuses: a
// flock or a record lock taken through a descriptor of the test's own
// (locks of two open files conflict as between two programs; a record lock
// of this process conflicts with the runtime's open-file-description
// probes). Released when the object dies.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace rt::testing {

class ForeignLock {
 public:
  enum Kind { kFlockExclusive, kFlockShared, kRecordWrite, kRecordRead };

  ForeignLock(const std::filesystem::path& file, Kind kind) : fd_(::open(file.c_str(), O_RDWR | O_CLOEXEC)) {
    if (kind == kFlockExclusive || kind == kFlockShared) {
      held_ = ::flock(fd_, (kind == kFlockExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
      return;
    }
    struct flock lock {};
    lock.l_type = kind == kRecordWrite ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    held_ = ::fcntl(fd_, F_SETLK, &lock) == 0;
  }
  ~ForeignLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;

  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

}  // namespace rt::testing
