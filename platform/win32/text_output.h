// Text drawn by TextOut: code page 936 bytes in the font selected into the
// context, drawn through the text renderer (real Chinese and Latin fonts,
// antialiased), with (x, y) the text's top left. A LOGFONT height below 0
// is the em in pixels; above 0 it is the cell height, whose em is four
// fifths of it (the line height's ratio); 0 takes a 12-pixel em.
//
// On a colour bitmap the glyphs' coverage blends the text colour into the
// pixels beneath; on a monochrome bitmap a pixel at least half covered
// takes the text colour's mono value. An opaque background mode first
// fills the text's extent with the background colour. Nothing is drawn
// outside the context's clip rectangle or the bitmap.
//
// Extents come from the current text measurer (so tests with the built-in
// measurer keep fixed figures): the width of the text, one line height
// (the em and a quarter) high.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/text_renderer.h"
#include "win32/device_context.h"

namespace rt::win32 {

struct TextSize {
  int width = 0, height = 0;
};
// The extent of `ansi` (code page 936) in the font selected into `dc`;
// zero for no context.
TextSize TextExtent(Handle dc, std::string_view ansi);

// The selected font of `dc` (the stock font for none) as the renderer
// takes it, in the context's text colour.
ui::TextLook SelectedLook(Handle dc);

// `ansi` holds code page 936 bytes; false for no context.
bool TextOut(Handle dc, int x, int y, std::string_view ansi);

// One line of UTF-8 text with its top left at (x, y), drawn in `look` on
// what `dc` draws on, inside `clip` (context coordinates) too; the bytes
// [underline_begin, underline_end) are underlined. No background is filled.
void DrawTextInk(Handle dc, int x, int y, std::string_view utf8, const ui::TextLook& look, const Rect& clip,
                 size_t underline_begin = 0, size_t underline_end = 0);

// Fills `r` with the background colour of `dc`, inside `clip` (context
// coordinates) and what `dc` draws on.
void FillTextBackground(Handle dc, const Rect& r, const Rect& clip);

}  // namespace rt::win32
