// Object sources: never a crash, and whatever parses writes back to a text
// that parses again, with the same stored rows.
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
  auto again = rt::dw::Definition::Parse(written, &error);
  if (!again || again->data.size() != definition->data.size()) __builtin_trap();
  for (size_t i = 0; i < again->data.size(); ++i) {
    const rt::dw::StoredValue &a = again->data[i], &b = definition->data[i];
    if (a.null != b.null || a.text != b.text) __builtin_trap();  // quoting may change, the value not
  }
  return 0;
}
