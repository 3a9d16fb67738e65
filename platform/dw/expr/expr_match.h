// The pattern of match(text, pattern): a small regular expression. '^' at
// the start and '$' at the end anchor; '.' is any character; [abc], [a-z]
// and [^...] are classes; '*', '+' and '?' repeat the item before them;
// '\' makes the next character literal. Without '^' the pattern may match
// anywhere in the text. Matching runs in time linear in the text (a set of
// pattern positions is carried along, nothing backtracks).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::dw::expr {

class MatchPattern {
 public:
  // nullopt and *error for a malformed pattern (an open class, a repeat
  // with nothing before it, a trailing '\').
  static std::optional<MatchPattern> Compile(std::string_view pattern, std::string* error);
  bool Matches(std::string_view text) const;

 private:
  struct Item {
    enum Kind : uint8_t { kChar, kAny, kClass } kind = kChar;
    char32_t ch = 0;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    bool negated = false;
    bool repeat = false;    // '*': zero or more
    bool optional = false;  // '?' or '*': may be skipped
    bool Accepts(char32_t c) const;
  };
  void Close(std::vector<char>& states) const;

  std::vector<Item> items_;
  bool anchored_start_ = false, anchored_end_ = false;
};

}  // namespace rt::dw::expr
