/*
 * Measures text from fixed character widths and breaks it into lines with whichever measurer is
 * given. WrapLines splits the text at line feeds and hands each paragraph to WrapParagraph, which
 * measures it piece by piece and fills lines greedily. The line count is the size of that result,
 * so counting and wrapping agree.
 */
#include "ui/text_metrics.h"

#include <cstdint>
#include <vector>

#include "core/strings.h"
#include "ui/display.h"

namespace rt::ui {

namespace {

// Arial's advance widths of ' ' .. '~', thousandths of an em.
constexpr int16_t kArialWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};

// Next UTF-8 code point; a malformed byte is one character, U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const Utf8Char c = Utf8At(s, i);
  i += c.len;
  return c.bad ? 0xFFFD : c.cp;
}

// Width of one character in thousandths of an em.
int CharMilliEm(char32_t cp, bool chinese_face) {
  // Double-byte characters are settled first, whatever the face; the two range checks after it
  // keep the table index within 0 to 94.
  if (Cp936Width(cp) == 2) return 1000;
  if (cp < 0x20) return 0;
  if (cp > 0x7E) return 500;
  return chinese_face ? 500 : kArialWidths[cp - 0x20];
}

class BuiltInMeasurer : public TextMeasurer {
 public:
  int Width(std::string_view utf8, const FontSpec& font) const override {
    const bool chinese = IsChineseFace(font.face);
    int64_t milli = 0;
    for (size_t i = 0; i < utf8.size();) milli += CharMilliEm(NextCodePoint(utf8, i), chinese);
    if (font.weight >= 600) milli += milli / 10;
    // Rounds once for the whole string, not per character: a bold Arial "A" at 12 pixels is 667 +
    // 66 = 733 thousandths, 8796 after scaling, so 9 pixels.
    return static_cast<int>((milli * EmPixels(font) + 500) / 1000);
  }
};

bool IsBlank(std::string_view s) { return !s.empty() && s.front() == ' '; }

// A line's pieces that wrapping keeps together: runs of blanks, words of
// single-byte characters, and each double-byte character on its own.
std::vector<std::string_view> Pieces(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    const size_t start = i;
    size_t next = i;
    const char32_t cp = NextCodePoint(line, next);
    if (cp == ' ') {
      while (i < line.size() && line[i] == ' ') ++i;
    } else if (Cp936Width(cp) == 2) {
      i = next;
    } else {
      i = next;
      // Looks ahead with j so that a double-byte character ends the word without being consumed:
      // "ab宋" gives "ab", then "宋".
      while (i < line.size() && line[i] != ' ') {
        size_t j = i;
        if (Cp936Width(NextCodePoint(line, j)) == 2) break;
        i = j;
      }
    }
    out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Appends the lines of one paragraph (no line breaks inside) to `out`.
void WrapParagraph(std::string_view line, const FontSpec& font, int width, const TextMeasurer& m,
                   std::vector<std::string_view>* out) {
  size_t begin = 0;  // of the line being filled, in `line`
  size_t pos = 0;
  int used = 0;
  const auto cut = [&](size_t at) {
    out->push_back(line.substr(begin, at - begin));
    begin = at;
    used = 0;
  };
  for (std::string_view piece : Pieces(line)) {
    const size_t at = pos;
    pos += piece.size();
    const int w = m.Width(piece, font);
    // With 6-pixel characters and width 12, "ab cd" fills 12, the blank hangs to 18, and "cd" then
    // starts a new line, leaving "ab " with its blank.
    if (used + w <= width || IsBlank(piece)) {  // blanks may hang past the edge
      used += w;
      continue;
    }
    // Without this test, a too wide piece at the start of a line would push an empty line first.
    if (used > 0) cut(at);
    if (w <= width) {
      used = w;
      continue;
    }
    for (size_t i = 0; i < piece.size();) {  // a word wider than the line
      const size_t start = i;
      NextCodePoint(piece, i);
      const int cw = m.Width(piece.substr(start, i - start), font);
      // A line takes at least one character even if that is wider than the line. Here start counts
      // within the piece, so at is added to get the offset in the paragraph.
      if (used > 0 && used + cw > width) cut(at + start);
      used += cw;
    }
  }
  // Runs for an empty paragraph too, which is why empty text still counts as one line.
  out->push_back(line.substr(begin));
}

}  // namespace

bool IsChineseFace(std::string_view face) {
  for (const char* f : {"宋体", "新宋体", "黑体", "楷体", "仿宋", "微软雅黑", "SimSun", "NSimSun", "SimHei"}) {
    if (face.find(f) != std::string_view::npos) return true;
  }
  return false;
}

const TextMeasurer& BuiltInTextMeasurer() {
  static const BuiltInMeasurer built_in;
  return built_in;
}

int EmPixels(const FontSpec& font) {
  if (font.size > 0) return font.size;
  if (font.size == 0) return 12;
  // Points to pixels, rounded to nearest: -9 at 96 pixels per inch is (864 + 36) / 72 = 12.
  return (-font.size * PixelsPerInch() + 36) / 72;
}

int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width, const TextMeasurer& measurer) {
  return static_cast<int>(WrapLines(utf8, font, width, measurer).size());
}

// The views point into utf8, so its bytes must outlive the result.
std::vector<std::string_view> WrapLines(std::string_view utf8, const FontSpec& font, int width,
                                        const TextMeasurer& measurer) {
  if (width < 1) width = 1;
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t lf = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    WrapParagraph(line, font, width, measurer, &lines);
    // Tested after wrapping, so text ending in a line feed gets a last empty line: "a\n" gives "a"
    // and "".
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

int LineHeight(const FontSpec& font) {
  const int em = EmPixels(font);
  // The quarter is rounded to nearest: an em of 12 gives 12 + 14 / 4 = 15.
  return em + (em + 2) / 4;
}

}  // namespace rt::ui
