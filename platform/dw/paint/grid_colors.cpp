/*
 * Turns the text of a colour number into a drawn colour. ParseColor trims spaces and reads a
 * decimal number, Known maps that to a plain, system or transparent colour, and MapColor puts the
 * fallback in place of what they refuse.
 */
#include "dw/paint/grid_colors.h"

#include <charconv>

#include "win32/gdi_objects.h"

namespace rt::dw::paint {

namespace {

constexpr int kColorAppWorkspace = 12;
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kSchemeSize = 31;

std::optional<GridColor> Known(long long number) {
  if (number >= 0 && number <= 0xFFFFFF) return GridColor{static_cast<Color>(number), false};
  if (number < 0 || number > 0xFFFFFFFFLL) return std::nullopt;
  const auto system = [](int index) { return GridColor{win32::GetSysColor(index), false}; };
  // The shift leaves the top byte: 536870912 is 0x20000000 and gives 0x20.
  switch (static_cast<unsigned long long>(number) >> 24) {
    case 0x02: return system(kColorWindowText);
    case 0x04: return system(win32::kColorBtnFace);
    case 0x10: return system(kColorAppWorkspace);
    case 0x20: return GridColor{0, true};
    case 0x40: return system(kColorWindow);
    case 0x08: {
      const long long index = number & 0xFFFFFF;
      // 0x08000005 asks for index 5; an index of 31 or more is no colour.
      if (index < kSchemeSize) return system(static_cast<int>(index));
      break;
    }
    default: break;
  }
  return std::nullopt;
}

}  // namespace

GridColor MapColor(std::string_view text, Color fallback) {
  GridColor c = ParseColor(text).value_or(GridColor{fallback, false});
  // A transparent result carries the fallback instead of 0.
  if (c.transparent) c.color = fallback;
  return c;
}

std::optional<GridColor> ParseColor(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  long long v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so 12x is refused, as is a number too large for long long.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return Known(v);
}

}  // namespace rt::dw::paint
