/*
 * Takes text to its code page 936 bytes, cuts them to the length asked for, and decodes them again
 * before counting, so the count and the converted text come from the same decoded string.
 */
#include "win32/code_page.h"

#include <cstdint>

#include "core/strings.h"

namespace rt::win32 {

namespace {

constexpr uint32_t kWholeText = 0xFFFFFFFFu;

size_t Utf16Units(std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char c = Utf8At(utf8, i);
    // A code point above 0xFFFF takes a surrogate pair: U+1F600 counts 2, U+4E2D counts 1.
    units += !c.bad && c.cp > 0xFFFF ? 2 : 1;
    i += c.len;
  }
  return units;
}

}  // namespace

int32_t MultiByteToWideChar(uint32_t code_page, uint32_t, const String& text, uint32_t length, String* out,
                            uint32_t capacity) {
  if (code_page != 0 && code_page != 3 && code_page != 936) return 0;
  if (text.IsNull()) return 0;
  std::string bytes = ToCp936(text.str());
  bool terminator = false;
  if (length == kWholeText) {
    terminator = true;
  } else if (length < bytes.size()) {
    bytes.resize(length);
  }
  const std::string decoded = FromCp936(bytes);
  // The terminator is counted but not stored in out: "abc" gives 4 for the whole text and 3 for
  // length 3.
  const size_t units = Utf16Units(decoded) + (terminator ? 1 : 0);
  if (units == 0 || units > INT32_MAX) return 0;
  if (capacity == 0) return static_cast<int32_t>(units);
  if (capacity < units) return 0;
  if (out) *out = String(decoded);
  return static_cast<int32_t>(units);
}

}  // namespace rt::win32
