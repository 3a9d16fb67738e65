// DrawText: code page 936 text laid out in a rectangle in the selected
// font, drawn as TextOut draws (text colour, background mode). One line
// with DT_SINGLELINE (line breaks drawn as blanks), else a line per line
// break, and with DT_WORDBREAK lines wrapped at the rectangle's width as
// WrapLines wraps them, without the blanks that end a line. Each line is
// aligned left, centred or right; a single line may sit at the top, the
// middle or the bottom. Lines are one line height apart and measured with
// the current text measurer. Unless DT_NOPREFIX, "&x" draws x underlined
// (the last such one only) and "&&" draws "&". The text is clipped to the
// rectangle unless DT_NOCLIP. DT_CALCRECT draws nothing and sets the
// rectangle's right and bottom to bound the lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "win32/device_context.h"

namespace rt::win32 {

inline constexpr uint32_t kDtCenter = 0x1;
inline constexpr uint32_t kDtRight = 0x2;
inline constexpr uint32_t kDtVCenter = 0x4;
inline constexpr uint32_t kDtBottom = 0x8;
inline constexpr uint32_t kDtWordBreak = 0x10;
inline constexpr uint32_t kDtSingleLine = 0x20;
inline constexpr uint32_t kDtNoClip = 0x100;
inline constexpr uint32_t kDtCalcRect = 0x400;
inline constexpr uint32_t kDtNoPrefix = 0x800;

// The height of the text; with DT_VCENTER or DT_BOTTOM on a single line,
// the distance from the rectangle's top to the text's bottom. 0 for no
// context or no rectangle.
int DrawText(Handle dc, std::string_view ansi, Rect* rect, uint32_t format);

}  // namespace rt::win32
