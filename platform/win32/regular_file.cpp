/*
 * Opens, reads and replaces regular files on POSIX descriptors: reading goes through the checked
 * open, while writing is left to an AtomicFile.
 */
#include "win32/regular_file.h"

#include "win32/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win32/file_attributes.h"

namespace rt {

namespace fs = std::filesystem;

int OpenRegularFile(const fs::path& file, int flags, unsigned mode) {
  const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return -1;
  struct stat st {};
  const int status = ::fcntl(fd, F_GETFL);
  // The checks run on the open descriptor, so a rename after the open cannot change what was
  // checked. O_NONBLOCK was needed only to keep the open from waiting on a FIFO, and is cleared
  // before the caller gets the descriptor.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  const int fd = OpenRegularFile(file, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      // An error part way drops the bytes already gathered.
      if (n < 0) return std::nullopt;
      return bytes;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

bool WriteWholeFile(const fs::path& file, std::string_view bytes) {
  AtomicFile out;
  return out.Open(file) && out.Write(bytes) && out.Commit();
}

}  // namespace rt
