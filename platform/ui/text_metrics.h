// Bottom of the text module, without the font library: a font as the
// runtime names it (FontSpec), its em and line height, which faces are
// Chinese, the measurer interface, the built-in measurer and line wrapping
// with a given measurer. It calls nothing else of the module.
// The built-in measurer uses fixed metrics of the usual faces: Chinese
// characters one em wide, ASCII half an em in the Chinese faces (宋体,
// 黑体 ...) and by Arial's advance widths in the others, bold a tenth
// wider; tests that pin exact wrapping install it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::ui {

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

const TextMeasurer& BuiltInTextMeasurer();

// Whether the face is one of the usual Chinese faces (宋体, 黑体, SimSun ...).
bool IsChineseFace(std::string_view face);

// The em of the font in pixels at the display's resolution.
int EmPixels(const FontSpec& font);

// Lines that the text takes at `width` pixels with `measurer`: CR LF (or
// LF) ends a line, long lines wrap at blanks, Chinese text between any two
// characters, a word longer than a line between its characters. At least 1.
int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width, const TextMeasurer& measurer);
// The lines themselves, views into `utf8` without their line breaks.
std::vector<std::string_view> WrapLines(std::string_view utf8, const FontSpec& font, int width,
                                        const TextMeasurer& measurer);

// The height of one line of text: the em and a quarter of it.
int LineHeight(const FontSpec& font);

}  // namespace rt::ui
