// Names in the runtime (classes, functions, events, properties, globals)
// are compared without regard to ASCII case.
#pragma once

#include <string>
#include <string_view>

namespace rt {

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace rt
