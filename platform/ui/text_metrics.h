// How wide text is drawn in a font, in pixels, and how many lines it takes
// when wrapped. Multi-line edits count their lines with it. By default text
// is measured with the font library (Pango over fontconfig, at the
// display's resolution; faces the machine lacks fall back as fontconfig
// chooses). The built-in measurer uses fixed metrics of the usual faces:
// Chinese characters one em wide, ASCII half an em in the Chinese faces
// (宋体, 黑体 ...) and by Arial's advance widths in the others, bold a
// tenth wider; tests that pin exact wrapping install it.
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

const TextMeasurer& CurrentTextMeasurer();
// nullptr restores the default (font library) measurer; the caller keeps
// `m` alive.
void SetTextMeasurer(const TextMeasurer* m);
const TextMeasurer& BuiltInTextMeasurer();
// The font library's measurer; the built-in one when the library cannot
// start.
const TextMeasurer& FontLibraryTextMeasurer();

// Whether the face is one of the usual Chinese faces (宋体, 黑体, SimSun ...).
bool IsChineseFace(std::string_view face);

// The em of the font in pixels at the display's resolution.
int EmPixels(const FontSpec& font);

// Lines that the text takes at `width` pixels: CR LF (or LF) ends a line,
// long lines wrap at blanks, Chinese text between any two characters, a
// word longer than a line between its characters. At least 1.
int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width);
// The same with a given measurer.
int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width, const TextMeasurer& measurer);
// The lines themselves, views into `utf8` without their line breaks.
std::vector<std::string_view> WrapLines(std::string_view utf8, const FontSpec& font, int width,
                                        const TextMeasurer& measurer);

// The height of one line of text: the em and a quarter of it.
int LineHeight(const FontSpec& font);

}  // namespace rt::ui
