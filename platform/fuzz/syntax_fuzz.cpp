// Object sources: never a crash, and whatever parses writes back to a text
// that parses again.
#include <cstdint>
#include <string>
#include <string_view>

#include "dw/syntax/definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto definition = rt::dw::Definition::Parse(text, &error);
  if (!definition) return 0;
  std::string written = definition->Write();
  if (!rt::dw::Definition::Parse(written, &error)) __builtin_trap();
  return 0;
}
