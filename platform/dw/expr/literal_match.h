// Conditions that test whether a text contains, begins or ends with a
// literal text, for filters that take the text from the user: `like` reads
// '%' and '_' in its pattern as wildcards and has no escape, so a text
// holding them is matched with Pos and Right instead, which compare it as
// it stands. ReadLiteralMatch reads back exactly what LiteralMatch writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::dw {

enum class MatchKind { kContains, kStarts, kEnds };

// Whether `like` would read a character of `text` as a wildcard.
bool HasWildcard(std::string_view text);

// `subject` (an expression) contains, begins or ends with `text`:
//   Pos(subject,'text') > 0
//   Pos(subject,'text') = 1
//   Right(subject,Len('text')) = 'text'
// the text quoted as an expression literal; negated: "not (" ... ")".
std::string LiteralMatch(std::string_view subject, MatchKind kind, std::string_view text, bool negated = false);

struct LiteralMatchParts {
  std::string subject;
  MatchKind kind = MatchKind::kContains;
  std::string text;  // unquoted
  bool negated = false;
};

// The parts of a condition that LiteralMatch wrote; nullopt for any other text.
std::optional<LiteralMatchParts> ReadLiteralMatch(std::string_view condition);

}  // namespace rt::dw
