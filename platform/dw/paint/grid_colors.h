// The grid's colour numbers as drawn colours. A number up to 16777215 is
// red + 256 * green + 65536 * blue. Above that the top byte names a system
// colour of the current scheme (win32 GetSysColor): 0x02 window text,
// 0x04 button face, 0x10 application workspace, 0x40 window background,
// 0x08 with the scheme's index in the low byte (0x08000000 + n); 0x20 is
// transparent (536870912, 553648127). Any other number, and a text that
// is no number, counts as `fallback`.
#pragma once

#include <optional>
#include <string_view>

#include "dw/paint/painter.h"

namespace rt::dw::paint {

struct GridColor {
  Color color = 0;
  bool transparent = false;
};

GridColor MapColor(std::string_view text, Color fallback);
// The colour of a text; nullopt for a text or number that is no colour.
std::optional<GridColor> ParseColor(std::string_view text);

}  // namespace rt::dw::paint
