/*
 * Checks names byte by byte and writes them quoted; a qualified name is split and checked first,
 * and one bad part refuses the whole name.
 */
#include "dw/sql/sql_identifier.h"

#include "core/strings.h"

namespace rt::dw {

bool IsPlainIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      // A malformed sequence refuses the name; a good one is skipped whole, so its continuation
      // bytes are not tested singly.
      const Utf8Char u = Utf8At(name, i);
      if (u.bad) return false;
      i += u.len;
      continue;
    }
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return false;
    ++i;
  }
  return true;
}

std::vector<std::string_view> SplitQualifiedName(std::string_view name, size_t max_parts) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = name.find('.', start);
    const std::string_view part = name.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // An empty part, as in "a..b", fails as no identifier. With max_parts 2, "a.b.c" is refused on
    // reaching c.
    if (!IsPlainIdentifier(part) || parts.size() == max_parts) return {};
    parts.push_back(part);
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// Does not check the name: a"b simply becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (const char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

std::string QuoteQualifiedName(std::string_view name, size_t max_parts) {
  std::string out;
  for (const std::string_view part : SplitQualifiedName(name, max_parts)) {
    out += (out.empty() ? "" : ".") + QuoteIdentifier(part);
  }
  return out;
}

}  // namespace rt::dw
