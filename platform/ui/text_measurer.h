// The measurer that the runtime measures text with: the font library's
// (FontLibraryTextMeasurer, ui/text_renderer.h) unless a test installs
// another, and the line count of wrapped text with it. Multi-line edits,
// self-sizing grid heights and the Win32 text output measure through it.
// Top of the text module: it calls the renderer and the metrics below it.
#pragma once

#include <string_view>

#include "ui/text_metrics.h"

namespace rt::ui {

const TextMeasurer& CurrentTextMeasurer();
// nullptr restores the default (font library) measurer; the caller keeps
// `m` alive.
void SetTextMeasurer(const TextMeasurer* m);

// The lines (WrapLines) that the text takes at `width` pixels with the
// current measurer. At least 1.
int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width);

}  // namespace rt::ui
