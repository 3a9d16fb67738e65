// What a grid looks like, drawn through a Painter: the pages of its print
// layout, the visible area of a shown grid, or the whole report as one
// picture; and the files made from them. Each object is drawn as the grid
// shows it: texts, columns by their display format and edit style,
// computed fields, lines, shapes, bitmaps, group boxes and nested
// reports, the background layer under the bands and the foreground layer
// over them.
#pragma once

#include <filesystem>

#include "dw/paint/painter.h"

namespace rt::dw {
class Engine;
}

namespace rt::dw::paint {

// Pages `first` to `last` (1-based; 0 for the last page) of the print
// layout, each as a page of the painter at the paper's size. Answers the
// number of pages drawn.
int PaintPages(Engine& engine, Painter& painter, int first = 1, int last = 0);
// What a shown grid shows at its size and scroll position.
void PaintVisible(Engine& engine, Painter& painter);
// Header, every row with its groups, summary and footer as one page as
// high as they are.
void PaintWhole(Engine& engine, Painter& painter);

// Files. `file` is this machine's path: a path from a script must have
// gone through PathMap::ToHost first. Each file is made in memory and
// written whole beside `file`, then renamed over it (regular_file.h); it
// answers false and leaves no file (an old one as it was) when it cannot
// be written.
// A PNG of the visible area (of the whole report for a grid never shown).
bool WritePng(Engine& engine, const std::filesystem::path& file);
// A PDF with one page per page of the print layout.
bool WritePdf(Engine& engine, const std::filesystem::path& file);
// A placeable Windows metafile of the whole report.
bool WriteWmf(Engine& engine, const std::filesystem::path& file);

}  // namespace rt::dw::paint
