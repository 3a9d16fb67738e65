#include "replace_every.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/strings.h"

namespace gridkit_detail {

namespace {

// The text being worked on: the bytes built so far, then the rest of the
// original from `rest_` on. Replacing only ever happens at or after the
// point the search has reached, so the built part grows at its end.
class WorkText {
 public:
  explicit WorkText(std::string_view original) : original_(original) {}

  size_t size() const { return built_.size() + original_.size() - rest_; }
  char at(size_t i) const { return i < built_.size() ? built_[i] : original_[rest_ + i - built_.size()]; }

  // The character at byte i, as the runtime's functions decode the text.
  rt::Utf8Char CharAt(size_t i) const {
    char window[4];
    const size_t n = std::min<size_t>(4, size() - i);
    for (size_t k = 0; k < n; ++k) window[k] = at(i + k);
    return rt::Utf8At(std::string_view(window, n), 0);
  }

  // Bytes [from, from + length) become `with`.
  void Replace(size_t from, size_t length, std::string_view with) {
    std::string kept;  // built bytes after the replaced ones
    if (from < built_.size()) {
      kept = built_.substr(std::min(built_.size(), from + length));
      const size_t from_built = built_.size() - from;
      rest_ += length > from_built ? length - from_built : 0;
      built_.resize(from);
    } else {
      const size_t move = from - built_.size();
      built_.append(original_, rest_, move);
      rest_ += move + length;
    }
    built_ += with;
    built_ += kept;
  }

  std::string Take() {
    built_.append(original_, rest_, std::string_view::npos);
    return std::move(built_);
  }

 private:
  std::string_view original_;
  size_t rest_ = 0;
  std::string built_;
};

char Folded(char c, bool fold) { return fold && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int Width(const rt::Utf8Char& c) { return c.bad ? 1 : rt::Cp936Width(c.cp); }

// Whether `find` stands at byte i (a character's first byte) and ends
// where a character ends.
bool MatchAt(const WorkText& w, size_t i, std::string_view find, bool fold) {
  if (w.size() - i < find.size()) return false;
  for (size_t k = 0; k < find.size(); ++k)
    if (Folded(w.at(i + k), fold) != Folded(find[k], fold)) return false;
  const size_t end = i + find.size();
  size_t j = i;
  while (j < end) j += w.CharAt(j).len;
  return j == end;
}

int64_t WidthOf(std::string_view s) {
  int64_t n = 0;
  for (size_t i = 0; i < s.size();) {
    const rt::Utf8Char c = rt::Utf8At(s, i);
    n += Width(c);
    i += c.len;
  }
  return n;
}

}  // namespace

rt::String ReplaceEvery(const rt::String& text, const rt::String& find, const rt::String& with, int64_t start,
                        bool fold) {
  if (text.IsNull() || find.IsNull() || with.IsNull() || find.empty()) return text;
  WorkText w(text.str());
  const std::string_view f = find.str();
  const int64_t with_width = WidthOf(with.str());
  // The first byte and position of each character passed so far; those
  // four bytes and more before a replacement decode as they did.
  struct Mark {
    size_t at;
    int64_t pos;
  };
  std::vector<Mark> passed;
  size_t i = 0;
  int64_t pos = 1;
  while (i < w.size()) {
    if (pos >= start && MatchAt(w, i, f, fold)) {
      w.Replace(i, f.size(), with.str());
      start = pos + with_width;
      while (!passed.empty() && passed.back().at + 4 > i) passed.pop_back();
      i = passed.empty() ? 0 : passed.back().at;
      pos = passed.empty() ? 1 : passed.back().pos;
      if (!passed.empty()) passed.pop_back();
      continue;
    }
    const rt::Utf8Char c = w.CharAt(i);
    passed.push_back({i, pos});
    i += c.len;
    pos += Width(c);
  }
  return rt::String(w.Take());
}

}  // namespace gridkit_detail
