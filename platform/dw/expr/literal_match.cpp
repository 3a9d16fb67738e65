/*
 * Writes a "contains", "starts with" or "ends with" test as expression text, and reads such text
 * back into its parts. The reader accepts only the exact spelling the writer produces, down to
 * case and blanks, and gives nullopt for anything else. The two must therefore change together.
 * The subject can be any expression, so it is cut out by tracking brackets and quotes, not by
 * searching for a comma.
 */
#include "dw/expr/literal_match.h"

#include "dw/expr/quoted_text.h"

namespace rt::dw {

namespace {

std::string Quoted(std::string_view text) { return "'" + QuotedText(String(std::string(text))).str() + "'"; }

// Reads the literal that QuotedText escaped, starting at its opening quote
// s[*i] == '\''; leaves *i just after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view s, size_t* i) {
  if (*i >= s.size() || s[*i] != '\'') return std::nullopt;
  std::string out;
  // *i moves only on success. In 'it~'s' the tilde is dropped and the quote after it kept, giving
  // it's; a bare double quote or a tilde before any other character is refused, as is a text
  // without a closing quote.
  for (size_t k = *i + 1; k < s.size(); ++k) {
    const char ch = s[k];
    if (ch == '\'') {
      *i = k + 1;
      return out;
    }
    if (ch == '"') return std::nullopt;
    if (ch == '~') {
      if (k + 1 >= s.size() || (s[k + 1] != '~' && s[k + 1] != '\'' && s[k + 1] != '"')) return std::nullopt;
      ++k;
    }
    out += s[k];
  }
  return std::nullopt;
}

// The end of an expression that stops at the first comma outside brackets
// and quoted literals; npos when the text ends first or a bracket closes
// that never opened.
size_t ArgumentEnd(std::string_view s, size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch == '\'' || ch == '"') {
      // Commas and brackets inside a literal do not count, and a tilde hides the character after
      // it, so ~' does not end the literal. A tilde as the last character carries i beyond the
      // size, hence the >= test below.
      for (++i; i < s.size() && s[i] != ch; ++i)
        if (s[i] == '~') ++i;
      if (i >= s.size()) return std::string_view::npos;
    } else if (ch == '(') {
      ++depth;
    } else if (ch == ')') {
      if (--depth < 0) return std::string_view::npos;
    } else if (ch == ',' && depth == 0) {
      // For "Left(name,3),'x')" the comma at 9 lies at depth 1 and is passed over; the result is
      // 12.
      return i;
    }
  }
  return std::string_view::npos;
}

bool TakeWord(std::string_view s, size_t* i, std::string_view word) {
  if (s.substr(*i, word.size()) != word) return false;
  *i += word.size();
  return true;
}

}  // namespace

bool HasWildcard(std::string_view text) { return text.find_first_of("%_") != std::string_view::npos; }

std::string LiteralMatch(std::string_view subject, MatchKind kind, std::string_view text, bool negated) {
  const std::string literal = Quoted(text);
  const std::string s(subject);
  std::string condition;
  // For the subject name and the text ab these give Pos(name,'ab') > 0, Pos(name,'ab') = 1 and
  // Right(name,Len('ab')) = 'ab'.
  switch (kind) {
    case MatchKind::kContains: condition = "Pos(" + s + "," + literal + ") > 0"; break;
    case MatchKind::kStarts: condition = "Pos(" + s + "," + literal + ") = 1"; break;
    case MatchKind::kEnds: condition = "Right(" + s + ",Len(" + literal + ")) = " + literal; break;
  }
  return negated ? "not (" + condition + ")" : condition;
}

std::optional<LiteralMatchParts> ReadLiteralMatch(std::string_view condition) {
  LiteralMatchParts parts;
  std::string_view s = condition;
  if (s.starts_with("not (") && s.ends_with(")")) {
    parts.negated = true;
    // Drops the 5 characters of "not (" and the final bracket. The prefix ends in an opening
    // bracket, so the two cannot overlap and the size is at least 6.
    s = s.substr(5, s.size() - 6);
  }
  size_t i = 0;
  const bool right = TakeWord(s, &i, "Right(");
  if (!right && !TakeWord(s, &i, "Pos(")) return std::nullopt;
  const size_t end = ArgumentEnd(s, i);
  if (end == std::string_view::npos || end == i) return std::nullopt;
  parts.subject = std::string(s.substr(i, end - i));
  i = end + 1;
  if (right && !TakeWord(s, &i, "Len(")) return std::nullopt;
  const std::optional<std::string> text = ReadQuoted(s, &i);
  if (!text) return std::nullopt;
  parts.text = *text;
  if (right) {
    if (!TakeWord(s, &i, ")) = ")) return std::nullopt;
    const std::optional<std::string> again = ReadQuoted(s, &i);
    // The ending form holds the text twice; both copies must decode to the same string with
    // nothing after them, or it is some other condition.
    if (!again || *again != *text || i != s.size()) return std::nullopt;
    parts.kind = MatchKind::kEnds;
    return parts;
  }
  // The whole remainder must match, so a longer condition such as one going on with "and" is
  // refused.
  const std::string_view rest = s.substr(i);
  if (rest == ") > 0") {
    parts.kind = MatchKind::kContains;
  } else if (rest == ") = 1") {
    parts.kind = MatchKind::kStarts;
  } else {
    return std::nullopt;
  }
  return parts;
}

}  // namespace rt::dw
