#include "dw/expr/expr_like.h"

namespace rt::dw::expr {

LikePattern::LikePattern(std::string_view pattern) : pattern_(pattern) {
  general_ = pattern.find('_') != std::string_view::npos;
  if (general_) return;
  open_start_ = !pattern.empty() && pattern.front() == '%';
  open_end_ = !pattern.empty() && pattern.back() == '%';
  size_t from = 0;
  while (from <= pattern.size()) {
    const size_t to = std::min(pattern.find('%', from), pattern.size());
    if (to > from) parts_.emplace_back(pattern.substr(from, to - from));
    from = to + 1;
  }
}

bool LikePattern::Matches(std::string_view text) const {
  if (general_) return MatchesGeneral(text);
  if (parts_.empty()) return open_start_ || text.empty();
  size_t first = 0, last = parts_.size();
  size_t begin = 0, end = text.size();
  if (!open_start_) {
    if (!text.starts_with(parts_.front())) return false;
    begin = parts_.front().size();
    ++first;
  }
  if (!open_end_ && first < last) {
    const std::string& tail = parts_.back();
    if (tail.size() > end - begin || !text.ends_with(tail)) return false;
    end -= tail.size();
    --last;
  } else if (!open_end_ && begin != end) {
    return false;  // one literal part and no '%' after it: the whole text
  }
  // Leftmost placement of each middle part leaves the most room for the rest.
  for (size_t i = first; i < last; ++i) {
    const size_t at = text.substr(0, end).find(parts_[i], begin);
    if (at == std::string_view::npos) return false;
    begin = at + parts_[i].size();
  }
  return true;
}

// The classic wildcard walk that backtracks only to the last '%'; '_'
// takes a whole character, so positions stay on character boundaries.
bool LikePattern::MatchesGeneral(std::string_view text) const {
  const std::string_view p = pattern_;
  size_t t = 0, k = 0;
  size_t star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (k < p.size() && p[k] == '_') {
      t += Utf8CharLength(text, t);
      ++k;
    } else if (k < p.size() && p[k] == '%') {
      star = k++;
      mark = t;
    } else if (k < p.size() && p[k] == text[t]) {
      ++t;
      ++k;
    } else if (star != std::string_view::npos) {
      k = star + 1;
      mark += Utf8CharLength(text, mark);
      t = mark;
    } else {
      return false;
    }
  }
  while (k < p.size() && p[k] == '%') ++k;
  return k == p.size();
}

}  // namespace rt::dw::expr
