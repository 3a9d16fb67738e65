#include "win32/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "win32/file_attributes.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const fs::path& target) {
  Discard();
  mode_t mode = 0;
  struct stat old {};
  if (::lstat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return false;
    mode = old.st_mode & 07777;
  } else if (errno == ENOENT) {
    // The umask is read by setting it; nothing else runs meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  } else {
    return false;
  }
  if (target.filename().empty()) return false;
  // A hidden name of at most 255 bytes, its last six letters made unique.
  temp_ = (target.parent_path() / ("." + target.filename().string().substr(0, 200) + ".XXXXXX")).string();
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    temp_.clear();
    return false;
  }
  win32::CarryStoredAttributes(target, fd_);  // hidden, system, archive stay with the file
  target_ = target;
  mode_ = mode;
  ok_ = true;
  buffer_.reserve(kBufferSize);
  return true;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (!ok()) return false;
  if (buffer_.size() + bytes.size() > kBufferSize && !Flush()) return false;
  if (bytes.size() >= kBufferSize) {
    ok_ = WriteAll(fd_, bytes);
  } else {
    buffer_.append(bytes);
  }
  return ok_;
}

std::string AtomicFile::DescriptorPath() const { return ok() ? "/proc/self/fd/" + std::to_string(fd_) : ""; }

bool AtomicFile::Flush() {
  ok_ = ok_ && WriteAll(fd_, buffer_);
  buffer_.clear();
  return ok_;
}

bool AtomicFile::Commit() {
  if (!ok()) {
    Discard();
    return false;
  }
  bool done = Flush() && ::fchmod(fd_, static_cast<mode_t>(mode_)) == 0 && ::fsync(fd_) == 0;
  done = ::close(fd_) == 0 && done;
  fd_ = -1;
  done = done && ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!done) ::unlink(temp_.c_str());
  temp_.clear();
  ok_ = false;
  return done;
}

void AtomicFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temp_.c_str());
  }
  fd_ = -1;
  ok_ = false;
  temp_.clear();
  buffer_.clear();
}

}  // namespace rt
