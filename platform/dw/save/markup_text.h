// Text inside HTML and XML: the five markup characters as entities
// (& < > " '), characters that XML 1.0 cannot hold (controls other than
// tab, LF and CR, U+FFFE, U+FFFF, and bytes that are no UTF-8) as U+FFFD,
// and a carriage return as "&#13;" so that it survives a parser's line-end
// handling.
#pragma once

#include <string>
#include <string_view>

namespace rt::dw {

void AppendMarkupText(std::string_view text, std::string* out);

}  // namespace rt::dw
