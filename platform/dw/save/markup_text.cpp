/*
 * Walks the text once, taking ASCII byte by byte and anything from 0x80 up as a whole UTF-8
 * character, and appends to `out` without clearing it.
 */
#include "dw/save/markup_text.h"

#include "core/strings.h"

namespace rt::dw {

void AppendMarkupText(std::string_view text, std::string* out) {
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const Utf8Char u = Utf8At(text, i);
      // U+FFFE and U+FFFF decode well, so `bad` alone would let them through.
      if (u.bad || u.cp == 0xFFFE || u.cp == 0xFFFF) {
        out->append("\xEF\xBF\xBD");
      } else {
        out->append(text.substr(i, u.len));
      }
      // Relies on a length of at least 1 for bad bytes too, or the loop would never end.
      i += u.len;
      continue;
    }
    switch (c) {
      case '&': out->append("&amp;"); break;
      case '<': out->append("&lt;"); break;
      case '>': out->append("&gt;"); break;
      case '"': out->append("&quot;"); break;
      case '\'': out->append("&#39;"); break;
      case '\r': out->append("&#13;"); break;
      case '\t':
      case '\n': out->push_back(c); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out->append("\xEF\xBF\xBD");
        } else {
          out->push_back(c);
        }
    }
    ++i;
  }
}

}  // namespace rt::dw
