// The pattern of `like`: '%' stands for any run of characters, '_' for one
// character, anything else for itself. Matching is case-sensitive (bytes
// compare exactly), as `like` is on most databases; there is no escape
// character. A pattern is compiled once; patterns of literal parts and '%'
// only (the usual prefix, suffix and contains forms) match by searching.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/strings.h"

namespace rt::dw::expr {

class LikePattern {
 public:
  explicit LikePattern(std::string_view pattern);
  bool Matches(std::string_view text) const;

 private:
  bool MatchesGeneral(std::string_view text) const;

  std::string pattern_;
  bool general_ = false;  // has '_'
  // Without '_': the literal parts between '%', and whether '%' opens or
  // closes the pattern.
  std::vector<std::string> parts_;
  bool open_start_ = false, open_end_ = false;
};

// Bytes of the UTF-8 character at s[i]: rt::Utf8CharLength under the name
// the expression code uses.
inline size_t Utf8Length(std::string_view s, size_t i) { return Utf8CharLength(s, i); }

}  // namespace rt::dw::expr
