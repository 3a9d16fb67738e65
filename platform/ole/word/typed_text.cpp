#include "ole/word/typed_text.h"

namespace rt::ole::word {

std::string PlainText(std::string_view text, bool keep_line_breaks) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (keep_line_breaks) out += '\n';
    } else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
      if (c != '\x7F') out += c;
    }
  }
  return out;
}

}  // namespace rt::ole::word
