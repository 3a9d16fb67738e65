// The text module's font library: text drawn and measured with Pango on
// cairo, and the measurer over those widths (FontLibraryTextMeasurer). It
// calls only the metrics below it (ui/text_metrics.h).
// Drawing uses the display's resolution and the same fonts and metrics as
// measuring, so a text drawn is as wide as it was measured on every
// surface (PNG, PDF, a GDI bitmap). The application's face names map to
// installed fonts: the Chinese faces (宋体, 黑体, 楷体_GB2312 ...) to the
// CJK font, the usual Latin faces to their metric twins (Liberation Sans
// for Arial and the other sans faces, Liberation Serif for Times,
// Liberation Mono for Courier), with DejaVu behind them; any other face is
// asked for by name, falling back as fontconfig chooses. Metrics are
// unhinted, so they do not depend on the surface drawn on.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/text_metrics.h"

namespace rt::ui {

// The font family list asked of the font library for a face name.
std::string InstalledFamily(std::string_view face);

struct TextLook {
  FontSpec font;
  bool underline = false;
  bool strikeout = false;
  uint32_t color = 0;  // red + 256 * green + 65536 * blue
};

enum class TextAlign { kLeft, kCenter, kRight };

// One line of text (line breaks drawn as blanks) with its top left at
// (x, y), in the units of `cr` (pixels unless the caller scales it).
void DrawTextLine(cairo_t* cr, double x, double y, std::string_view utf8, const TextLook& look);
// The same with the bytes [begin, end) of `utf8` underlined (a caption's
// mnemonic); an empty or out-of-range span underlines nothing more.
void DrawTextLineUnderlining(cairo_t* cr, double x, double y, std::string_view utf8, const TextLook& look,
                             size_t begin, size_t end);

// Text in a box: wrapped at the box's width when `wrap` (the lines of
// WrapLines with the font library's measurer, each LineHeight high),
// otherwise one line per line break; aligned in each line; from the top,
// or centred as a block when `vcenter`; clipped to the box.
struct TextBox {
  double x = 0, y = 0, width = 0, height = 0;
  TextAlign align = TextAlign::kLeft;
  bool wrap = false;
  bool vcenter = false;
};
void DrawTextBox(cairo_t* cr, const TextBox& box, std::string_view utf8, const TextLook& look);

// Makes the runtime's colour number the source colour of `cr`.
void SetCairoColor(cairo_t* cr, uint32_t color);

// The width in pixels of one line as DrawTextLine draws it.
int DrawnWidth(std::string_view utf8, const FontSpec& font);
// The measurer whose widths are DrawnWidth's; the built-in one when the
// library cannot start.
const TextMeasurer& FontLibraryTextMeasurer();

}  // namespace rt::ui
