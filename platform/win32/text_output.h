// Text drawn by TextOut: code page 936 bytes in cells of a fixed size from
// the selected font, half an em wide per byte and one em high (6 by 12
// pixels for a 9-point font at 96 pixels per inch), so every caption is as
// wide as its byte count says. ASCII takes the glyphs of a small built-in
// pixel font; a double-byte character gets a boxed pattern of its own code,
// two cells wide. The glyphs are drawn in the text colour; an opaque
// background mode fills the cells with the background colour first.
#pragma once

#include <string_view>

#include "win32/device_context.h"

namespace rt::win32 {

struct CellSize {
  int width = 0, height = 0;
};
// The cell of one byte in the font selected into `dc`.
CellSize TextCell(Handle dc);

// `ansi` holds code page 936 bytes; false for no context.
bool TextOut(Handle dc, int x, int y, std::string_view ansi);

}  // namespace rt::win32
