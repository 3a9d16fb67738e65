// Profile files: reading any file never crashes, a key that
// SetProfileString wrote reads back, and a refused write leaves the file's
// bytes as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_root.h"
#include "win32/profile.h"

namespace {

// Names and values that the format keeps as they are.
bool Plain(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = rt::fuzz::Root();
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(32);
  const std::string key = in.ConsumeRandomLengthString(32);
  const std::string value = in.ConsumeRandomLengthString(64);
  const std::string file = in.ConsumeRemainingBytesAsString();
  std::ofstream(root.path() / "c" / "fuzz.ini", std::ios::binary | std::ios::trunc) << file;

  const rt::String path("C:\\fuzz.ini");
  rt::ProfileString(path, section, key, "default");
  rt::ProfileInt(path, section, key, rt::Integer(-7));
  const int written = rt::SetProfileString(path, section, key, value).value();
  if (written == 1 && Plain(section) && Plain(key) && Plain(value)) {
    if (rt::ProfileString(path, section, key, "").str() != value) __builtin_trap();
  }
  if (written != 1) {
    std::ifstream in(root.path() / "c" / "fuzz.ini", std::ios::binary);
    if (std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) != file) __builtin_trap();
  }
  rt::ProfileString(path, "", "", "");
  return 0;
}
