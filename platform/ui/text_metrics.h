// How wide text is drawn in a font, in pixels, and how many lines it takes
// when wrapped. Multi-line edits count their lines with it. The measurer in
// force can be replaced (SetTextMeasurer) by one backed by a font library;
// the built-in one uses the metrics of the usual faces: Chinese characters
// one em wide, ASCII half an em in the Chinese faces (宋体, 黑体 ...) and
// by Arial's advance widths in the others, bold a tenth wider.
#pragma once

#include <string>
#include <string_view>

namespace pb::ui {

struct FontSpec {
  std::string face;
  int size = -9;  // negative: points, positive: pixels
  int weight = 400;
  bool italic = false;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int Width(std::string_view utf8, const FontSpec& font) const = 0;
};

const TextMeasurer& CurrentTextMeasurer();
// nullptr restores the built-in measurer; the caller keeps `m` alive.
void SetTextMeasurer(const TextMeasurer* m);

// The em of the font in pixels at the display's resolution.
int EmPixels(const FontSpec& font);

// Lines that the text takes at `width` pixels: CR LF (or LF) ends a line,
// long lines wrap at blanks, Chinese text between any two characters, a
// word longer than a line between its characters. At least 1.
int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width);

}  // namespace pb::ui
