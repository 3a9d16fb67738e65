/*
 * Lays out code page 936 text in a rectangle and draws or measures it. DrawText converts to UTF-8,
 * strips the "&" marks, splits the text into lines and then either stores the bounds or walks the
 * lines downwards, handing each visible one to FillTextBackground and DrawTextInk. The lines are
 * views into one string, which must stay alive and unchanged until the last is drawn.
 */
#include "win32/draw_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/strings.h"
#include "ui/text_measurer.h"
#include "win32/text_output.h"

namespace rt::win32 {

namespace {

// Wide enough that only line breaks end a line.
constexpr int kNoWrap = 1 << 30;

// The marks are byte offsets into text; equal values mean that nothing is underlined.
struct Prefixed {
  std::string text;
  size_t mark_begin = 0, mark_end = 0;  // the underlined character
};

// "&File && &Edit" becomes "File & Edit" with the mark at 7 to 8, since a later mark replaces an
// earlier one. A lone "&" at the end is dropped. The mark spans a whole UTF-8 character, not one
// byte.
Prefixed StripPrefixes(std::string_view utf8) {
  Prefixed out;
  for (size_t i = 0; i < utf8.size();) {
    if (utf8[i] != '&') {
      out.text += utf8[i++];
      continue;
    }
    ++i;
    if (i >= utf8.size()) break;
    if (utf8[i] == '&') {
      out.text += utf8[i++];
      continue;
    }
    const size_t len = Utf8CharLength(utf8, i);
    out.mark_begin = out.text.size();
    out.text.append(utf8.substr(i, len));
    out.mark_end = out.text.size();
    i += len;
  }
  return out;
}

// Positions are summed in 64 bits and brought back to 32 here, so extreme rectangles saturate
// instead of wrapping round.
int64_t Clamp32(int64_t v) { return std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); }

}  // namespace

int DrawText(Handle dc, std::string_view ansi, Rect* rect, uint32_t format) {
  DeviceContext* d = FindDC(dc);
  if (!d || !rect) return 0;
  const std::string utf8 = FromCp936(ansi);
  Prefixed text;
  if (format & kDtNoPrefix) {
    text.text = utf8;
  } else {
    text = StripPrefixes(utf8);
  }
  const ui::TextLook look = SelectedLook(dc);
  const ui::TextMeasurer& measure = ui::CurrentTextMeasurer();
  std::vector<std::string_view> lines;
  if (format & kDtSingleLine) {
    for (char& ch : text.text) {
      if (ch == '\r' || ch == '\n') ch = ' ';  // measured as the renderer draws them
    }
    lines.push_back(text.text);
  } else if (format & kDtWordBreak) {
    const int64_t room = int64_t{rect->right} - rect->left;
    // An empty or reversed rectangle still wraps, at a width of 1.
    lines = ui::WrapLines(text.text, look.font, static_cast<int>(std::clamp<int64_t>(room, 1, kNoWrap)), measure);
    for (std::string_view& line : lines) {
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);  // blanks where the line broke
    }
  } else {
    lines = ui::WrapLines(text.text, look.font, kNoWrap, measure);
  }
  const int64_t line_height = ui::LineHeight(look.font);
  const int64_t height = line_height * static_cast<int64_t>(lines.size());
  if (format & kDtCalcRect) {
    int64_t widest = 0;
    for (std::string_view line : lines) widest = std::max<int64_t>(widest, measure.Width(line, look.font));
    rect->right = static_cast<int32_t>(Clamp32(rect->left + widest));
    rect->bottom = static_cast<int32_t>(Clamp32(rect->top + height));
    return static_cast<int>(Clamp32(height));
  }
  const bool single = (format & kDtSingleLine) != 0;
  int64_t y = rect->top;
  if (single && (format & kDtBottom)) {
    // Bottom wins over centre. With top 10, bottom 40 and a line height of 16, centring gives y =
    // 17 and a result of 23; bottom gives y = 24 and a result of 30.
    y = rect->bottom - line_height;
  } else if (single && (format & kDtVCenter)) {
    y = rect->top + (int64_t{rect->bottom} - rect->top - line_height) / 2;
  }
  const int64_t first = y;
  const Canvas c = CanvasOf(dc);
  const Rect clip = format & kDtNoClip ? c.clip : Intersect(c.clip, *rect);
  for (std::string_view line : lines) {
    if (!c.bits || y >= clip.bottom) break;
    // A line wholly above the clip is not drawn but still moves y on.
    if (y + line_height > clip.top) {
      const int64_t w = measure.Width(line, look.font);
      int64_t x = rect->left;
      if (format & kDtRight) {
        x = rect->right - w;
      } else if (format & kDtCenter) {
        x = rect->left + (int64_t{rect->right} - rect->left - w) / 2;
      }
      const int lx = static_cast<int>(Clamp32(x)), ly = static_cast<int>(Clamp32(y));
      // The background goes first, or it would cover the ink.
      if (d->bk_mode == kOpaque) {
        FillTextBackground(dc, Rect{lx, ly, static_cast<int32_t>(Clamp32(x + w)), static_cast<int32_t>(Clamp32(y + line_height))},
                           clip);
      }
      // The line's byte position in the whole text turns the mark into one relative to the line.
      // For "Save\n&Open" the mark is 5 to 6 and the second line starts at 5, so that line gets 0
      // to 1 and the first gets none.
      const size_t offset = static_cast<size_t>(line.data() - text.text.data());
      const bool marked = text.mark_begin >= offset && text.mark_end <= offset + line.size();
      DrawTextInk(dc, lx, ly, line, look, clip, marked ? text.mark_begin - offset : 0,
                  marked ? text.mark_end - offset : 0);
    }
    y += line_height;
  }
  if (single && (format & (kDtBottom | kDtVCenter))) return static_cast<int>(Clamp32(first + line_height - rect->top));
  return static_cast<int>(Clamp32(height));
}

}  // namespace rt::win32
