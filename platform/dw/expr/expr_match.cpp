/*
 * Compiles a small regular expression into a flat list of items and runs it over the text as a set
 * of live positions. Compile takes off the anchors, then turns each character, '.' or class into
 * an Item and folds repeats into flags on it. In Matches, position k is live when the items before
 * k are satisfied, so position n means the whole pattern is; each character moves the set on, and
 * Close then spreads it over items that may be skipped.
 */
#include "dw/expr/expr_match.h"

#include <algorithm>

#include "dw/expr/expr_like.h"

namespace rt::dw::expr {

namespace {

// The code point at s[i]; a lone byte that starts no sequence gets a value
// above Unicode so it equals only itself.
char32_t DecodeAt(std::string_view s, size_t i, size_t* len) {
  *len = Utf8Length(s, i);
  const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  switch (*len) {
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default: return b(0) < 0x80 ? b(0) : 0x110000 + b(0);
  }
}

}  // namespace

bool MatchPattern::Item::Accepts(char32_t c) const {
  switch (kind) {
    case kAny: return true;
    case kChar: return c == ch;
    case kClass: {
      const bool in = std::any_of(ranges.begin(), ranges.end(), [c](const auto& r) { return c >= r.first && c <= r.second; });
      return in != negated;
    }
  }
  return false;
}

std::optional<MatchPattern> MatchPattern::Compile(std::string_view p, std::string* error) {
  MatchPattern m;
  size_t i = 0;
  if (!p.empty() && p.front() == '^') {
    m.anchored_start_ = true;
    i = 1;
  }
  size_t end = p.size();
  // A '$' behind a backslash is a literal: `a\$` keeps its full length here and the main loop
  // reads `\$` as one character.
  if (end > i && p.back() == '$' && (end < 2 || p[end - 2] != '\\')) {
    m.anchored_end_ = true;
    --end;
  }
  const auto fail = [&](const char* why) -> std::optional<MatchPattern> {
    if (error) *error = why;
    return std::nullopt;
  };
  // A literal character, with '\' taking the next one as it is.
  const auto literal = [&](size_t& k, char32_t* out) {
    if (p[k] == '\\') {
      if (++k >= end) return false;
    }
    size_t len = 0;
    *out = DecodeAt(p, k, &len);
    k += len;
    return true;
  };
  while (i < end) {
    const char c = p[i];
    if (c == '*' || c == '+' || c == '?') {
      // A repeat leaves an optional item at the back, so a second one, as in `a**` or `a+?`, fails
      // just like a leading '*'.
      if (m.items_.empty() || m.items_.back().optional) return fail("nothing to repeat");
      Item& last = m.items_.back();
      if (c == '+') {
        // `a+` becomes `a` followed by `a*`: the first item must match once, the copy may loop or
        // be skipped.
        Item more = last;
        more.repeat = more.optional = true;
        m.items_.push_back(std::move(more));
      } else {
        last.optional = true;
        last.repeat = c == '*';
      }
      ++i;
      continue;
    }
    Item item;
    if (c == '.') {
      item.kind = Item::kAny;
      ++i;
    } else if (c == '[') {
      item.kind = Item::kClass;
      ++i;
      if (i < end && p[i] == '^') {
        item.negated = true;
        ++i;
      }
      bool first = true;
      // A ']' right after the opening stands for itself, so `[]a]` accepts ']' and 'a'.
      while (i < end && (p[i] != ']' || first)) {
        first = false;
        char32_t lo = 0, hi = 0;
        if (!literal(i, &lo)) return fail("pattern ends in \\");
        hi = lo;
        // A '-' right before the closing ']' is a plain character: `[a-]` accepts 'a' and '-'.
        if (i + 1 < end && p[i] == '-' && p[i + 1] != ']') {
          ++i;
          if (!literal(i, &hi)) return fail("pattern ends in \\");
          if (hi < lo) return fail("range out of order");
        }
        item.ranges.emplace_back(lo, hi);
      }
      if (i >= end) return fail("[ without ]");
      ++i;
    } else {
      if (!literal(i, &item.ch)) return fail("pattern ends in \\");
    }
    m.items_.push_back(std::move(item));
  }
  return m;
}

// Adds the positions reachable by skipping optional items.
void MatchPattern::Close(std::vector<char>& states) const {
  // Ascending order makes one pass enough: in `a?b?c` position 0 opens 1, which then opens 2.
  for (size_t k = 0; k < items_.size(); ++k)
    if (states[k] && items_[k].optional) states[k + 1] = 1;
}

bool MatchPattern::Matches(std::string_view text) const {
  const size_t n = items_.size();
  std::vector<char> now(n + 1, 0), next(n + 1, 0);
  now[0] = 1;
  Close(now);
  for (size_t i = 0;; ) {
    // Tested before a character is read, so an empty text can match and an unanchored end stops at
    // the first hit.
    if (now[n] && (!anchored_end_ || i == text.size())) return true;
    if (i == text.size()) return false;
    size_t len = 0;
    const char32_t c = DecodeAt(text, i, &len);
    std::fill(next.begin(), next.end(), 0);
    for (size_t k = 0; k < n; ++k) {
      if (!now[k] || !items_[k].Accepts(c)) continue;
      // A repeating item stays live at k; Close then opens k + 1, because such an item is also
      // optional.
      next[items_[k].repeat ? k : k + 1] = 1;
    }
    // Keeping the start live lets a new attempt begin at each character without going back in the
    // text.
    if (!anchored_start_) next[0] = 1;
    Close(next);
    now.swap(next);
    i += len;
  }
}

}  // namespace rt::dw::expr
