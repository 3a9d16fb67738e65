// Text put between the quotes of an expression literal or a Modify value:
// the tilde and both quote characters escaped with '~', so the text can
// neither end the literal early nor lose a tilde. Null stays null.
#pragma once

#include <string>

#include "core/string.h"

namespace rt::dw {

inline String QuotedText(const String& text) {
  if (text.IsNull()) return text;
  std::string out;
  for (char ch : text.str()) {
    if (ch == '~' || ch == '\'' || ch == '"') out += '~';
    out += ch;
  }
  return String(out);
}

}  // namespace rt::dw
