// SMS gateway answers: any body reads without crashing; a success holds one
// line, a failure always says why in at most 200 characters without a
// control character, and what it keeps is valid UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/strings.h"
#include "net/sms_gateway.h"

namespace {

bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const rt::Utf8Char c = rt::Utf8At(s, i);
    if (c.bad) return false;
    i += c.len;
  }
  return true;
}

// Whether a valid UTF-8 text reads on one line: no control character, at
// most 200 characters.
bool Readable(const std::string& s) {
  size_t characters = 0;
  for (size_t i = 0; i < s.size(); i += rt::Utf8At(s, i).len, ++characters) {
    const char32_t cp = rt::Utf8At(s, i).cp;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return false;
  }
  return characters <= 200;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const rt::net::SmsAnswer a = rt::net::ReadSmsAnswer(body);
  if (a.ok && (a.value.find('\n') != std::string::npos || !a.error.empty())) __builtin_trap();
  if (!a.ok && a.error.empty()) __builtin_trap();
  if (!ValidUtf8(a.value) || !ValidUtf8(a.error)) __builtin_trap();
  if (!Readable(a.error)) __builtin_trap();
  return 0;
}
