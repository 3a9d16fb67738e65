#include "core/string.h"

#include <algorithm>

#include "core/strings.h"

namespace rt {

namespace {

bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int Sign(int r) { return (r > 0) - (r < 0); }

}  // namespace

// Texts with the same code page 936 form (unencodable characters all become
// '?') are told apart by their UTF-8 bytes, so 0 means equal.
int String::Compare(const String& a, const String& b) {
  if (a.null_ || b.null_) return static_cast<int>(b.null_) - static_cast<int>(a.null_);
  if (IsAscii(a.s_) && IsAscii(b.s_)) return Sign(a.s_.compare(b.s_));
  const int r = ToCp936(a.s_).compare(ToCp936(b.s_));
  return r != 0 ? Sign(r) : Sign(a.s_.compare(b.s_));
}

}  // namespace rt
