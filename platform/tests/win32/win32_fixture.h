// Shared by the file-service tests: drives C: and D: mapped to fresh
// folders of a temporary directory, removed afterwards with every file
// closed.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <string>

#include "testing/temp_folder.h"
#include "win32/files.h"
#include "win32/path_map.h"

namespace rt::testing {

class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PathMap::Get().Reset();
    folder_.MapDrive('C', "c");
    folder_.MapDrive('d', "d");
  }
  // Every file closed before the folder goes.
  void TearDown() override { CloseAllFiles(); }
  // A file's bytes, by its path under the drive folders ("c/a.ini").
  std::string Bytes(const std::string& relative) const { return folder_.Read(relative); }
  void Write(const std::string& relative, const std::string& bytes) const { folder_.Write(relative, bytes); }

  TempFolder folder_{"rt_drive"};
  const std::filesystem::path& root_ = folder_.path();
};

// While it lives, no write makes a file longer than `bytes`: the write
// fails (EFBIG) as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace rt::testing
