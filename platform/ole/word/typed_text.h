// Text as the document keeps it: line breaks ("\r\n", "\r", "\n") as "\n"
// when kept, else dropped; tabs kept; other control characters dropped,
// since no document can hold them; bytes that are no UTF-8 each become the
// replacement character U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace rt::ole::word {

std::string PlainText(std::string_view text, bool keep_line_breaks);

}  // namespace rt::ole::word
