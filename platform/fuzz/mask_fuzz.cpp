// String edit masks: never a crash; the shaped text has one character per
// mask character and its data one per input place of the mask.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "core/convert.h"
#include "core/strings.h"

namespace {

// Characters by the runtime's UTF-8 reader; nullopt for malformed UTF-8.
std::optional<size_t> Characters(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) {
    const rt::Utf8Char c = rt::Utf8At(s, i);
    if (c.bad) return std::nullopt;
    i += c.len;
  }
  return n;
}

size_t Places(std::string_view mask) {
  size_t n = 0;
  for (const char c : mask) n += c == '#' || c == 'a' || c == 'x' || c == '!' || c == '^';
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const rt::String mask(in.ConsumeRandomLengthString(48));
  const rt::String text(in.ConsumeRemainingBytesAsString());
  const rt::String shaped = rt::ApplyStringMask(text, mask);
  const rt::String kept = rt::StringMaskData(shaped, mask);
  rt::StringMaskData(text, mask);
  rt::ApplyStringMask(kept, mask);
  const auto mask_chars = Characters(mask.str());
  if (mask_chars && Characters(text.str())) {
    if (Characters(shaped.str()) != mask_chars) __builtin_trap();
    if (Characters(kept.str()) != Places(mask.str())) __builtin_trap();
  }
  return 0;
}
