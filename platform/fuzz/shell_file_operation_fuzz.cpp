// Shell file operations on hostile path lists and flags: never a crash. A
// few files and folders are laid out first so copies, moves, renames and
// deletes find something to act on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "temp_root.h"
#include "win32/shell_file_operation.h"

namespace {

// The same small tree for every input, so no input works on what an
// earlier one left.
void LayOut(const std::filesystem::path& root, const std::filesystem::path& c) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root, ec)) std::filesystem::remove_all(entry.path(), ec);
  std::filesystem::create_directories(c / "data" / "sub", ec);
  for (const char* name : {"data/a.txt", "data/b.txt", "data/sub/c.txt", "x.ini"}) {
    std::ofstream(c / name) << "text";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = rt::fuzz::Root();
  root.MapDrives();
  const std::filesystem::path c = root.path() / "c";
  LayOut(root.path(), c);
  FuzzedDataProvider in(data, size);
  const uint32_t operation = in.ConsumeIntegralInRange<uint32_t>(0, 5);
  const uint32_t flags = in.ConsumeIntegral<uint16_t>();
  const std::string from = in.ConsumeRandomLengthString(256);
  const std::string to = in.ConsumeRemainingBytesAsString();
  rt::win32::SHFileOperation(operation, from, to, flags);
  rt::win32::RecycleFolder(from);
  return 0;
}
