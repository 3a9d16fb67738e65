// Shared by the file utility object's tests: the dataserv library loaded, a
// scripted user, drives C:, D: and E: mapped to fresh folders, and an
// n_fileprop made by its class name.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/runtime.h"
#include "n_fileprop.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "win32/file_attributes.h"
#include "win32/path_map.h"

namespace fileprop_testing {

class FilePropTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    rt::testing::LoadLibraries({"dataserv"});
    rt::PathMap::Get().Reset();
    for (char d : {'C', 'D', 'E'}) folder_.MapDrive(d, std::string(1, static_cast<char>(d - 'A' + 'a')));
    object_ = runtime().Create("n_fileprop");
    n_fileprop::SetFolderIconTemplate(rt::String("E:\\desktop.ini"));
  }
  void TearDown() override {
    fp().set_lb_stop(false);
    ScriptedUserTest::TearDown();
  }

  n_fileprop& fp() { return rt::Deref<n_fileprop>(object_); }
  // Host paths under the drive folders ("c/data/a.txt").
  std::filesystem::path Host(const std::string& relative) const { return folder_ / relative; }
  std::string Write(const std::string& relative, const std::string& bytes = "x") const {
    return folder_.Write(relative, bytes);
  }
  std::string Read(const std::string& relative) const { return folder_.Read(relative); }
  bool Exists(const std::string& relative) const {
    struct stat st {};
    return ::lstat(Host(relative).c_str(), &st) == 0;
  }
  void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(Host(relative)); }
  static uint32_t Attributes(const std::string& windows_path) { return rt::win32::GetFileAttributes(windows_path); }
  static void SetAttributes(const std::string& windows_path, uint32_t a) {
    ASSERT_TRUE(rt::win32::SetFileAttributes(windows_path, a)) << windows_path;
  }

  rt::testing::TempFolder folder_{"fileprop"};
  rt::Ref<rt::PowerObject> object_;
};

}  // namespace fileprop_testing
