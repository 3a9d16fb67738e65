/*
 * Makes a uniquely named folder for the running test and removes it on destruction. mapped_
 * records that the shared path map was changed, so the destructor resets the map only then.
 */
#include "testing/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "win32/path_map.h"

namespace rt::testing {

namespace {

// Names of parameterized tests contain slashes, which would split the path, so everything but
// letters and digits becomes an underscore.
std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return "none";
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace

TempFolder::TempFolder(const std::string& tag) {
  // mkdtemp needs the six X's at the end and replaces them in place, so afterwards pattern holds
  // the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / (tag + "_" + TestName() + "_XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    // ADD_FAILURE does not stop the test; path_ stays empty, and the destructor then has nothing
    // to remove.
    ADD_FAILURE() << "cannot make a folder like " << pattern;
    return;
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (mapped_) PathMap::Get().Reset();
  // With an error_code, remove_all reports file system errors there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void TempFolder::AllowHostAccess() {
  PathMap::Get().AllowHostFolder(path_);
  mapped_ = true;
}

void TempFolder::MapDrive(char letter, const std::filesystem::path& relative) {
  std::filesystem::create_directories(path_ / relative);
  PathMap::Get().SetDriveRoot(letter, path_ / relative);
  mapped_ = true;
}

std::string TempFolder::Read(const std::filesystem::path& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string TempFolder::Write(const std::filesystem::path& relative, const std::string& bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

}  // namespace rt::testing
