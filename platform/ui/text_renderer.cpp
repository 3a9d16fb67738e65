/*
 * Measures and draws text through one Pango layout shared by the whole process. DrawTextBox splits
 * its text into lines, measures them with DrawnWidth where alignment needs it, and hands each to
 * DrawTextLine, which ends in DrawTextLineUnderlining. DrawnWidth and DrawTextLineUnderlining take
 * the library's lock before they fill the layout and hold it until they are done with it. The
 * mutex is not recursive, so code that holds it must not call either of them. When Pango cannot
 * start, widths come from the built-in measurer and lines are not drawn.
 */
#include "ui/text_renderer.h"

#include <pango/pangocairo.h>

#include <mutex>
#include <vector>

#include "ui/display.h"

namespace rt::ui {

namespace {

constexpr const char* kCjkFamily = "WenQuanYi Zen Hei";

// Compares bytes, so case counts: "arial" does not match "Arial".
bool Contains(std::string_view face, std::string_view part) { return face.find(part) != std::string_view::npos; }

// One font map and context for the process: every measure and drawing
// goes through them, so both agree.
class FontLibrary {
 public:
  FontLibrary() {
    map_ = pango_cairo_font_map_new();
    // An early return leaves layout_ null, which is how ok() reports the failure.
    if (!map_) return;
    context_ = pango_font_map_create_context(map_);
    if (!context_) return;
    cairo_font_options_t* options = cairo_font_options_create();
    // With metrics hinting off, advances are not rounded to whole device pixels, so a width does
    // not change with the surface.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    layout_ = pango_layout_new(context_);
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // layout_ is created last, so when it is set the map and the context are there too.
  bool ok() const { return layout_ != nullptr; }

  // The shared layout set to `utf8` in `font`; valid until the next call.
  PangoLayout* Layout(std::string_view utf8, const FontSpec& font) {
    const int ppi = PixelsPerInch();
    // ppi_ starts at 0, so the first call sets the resolution. The layout must be told of a
    // changed context, or it could keep lines computed for the old one.
    if (ppi != ppi_) {
      ppi_ = ppi;
      pango_cairo_context_set_resolution(context_, ppi);
      pango_layout_context_changed(layout_);
    }
    PangoFontDescription* desc = pango_font_description_new();
    const std::string family = InstalledFamily(font.face);
    pango_font_description_set_family(desc, family.c_str());
    // An absolute size is in device units and is not scaled by the resolution again. An em of 16
    // pixels is passed as 16 * 1024 = 16384.
    pango_font_description_set_absolute_size(desc, EmPixels(font) * PANGO_SCALE);
    // A weight of 0 or below means unset and becomes 400, the normal weight.
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(font.weight > 0 ? font.weight : 400));
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);
    // The layout is shared, so underlines of an earlier text must not reach this one.
    pango_layout_set_attributes(layout_, nullptr);
    // The length is passed because a string_view need not end in a zero byte. Pango copies the
    // text, so the caller's bytes may go away afterwards.
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
    return layout_;
  }

  std::mutex& lock() { return lock_; }

 private:
  PangoFontMap* map_ = nullptr;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  int ppi_ = 0;
  std::mutex lock_;
};

FontLibrary& Library() {
  static FontLibrary* library = new FontLibrary();  // kept for the process
  return *library;
}

// Line breaks and tabs become blanks: a drawn line is one line.
std::string OneLine(std::string_view utf8) {
  // Each replacement is one byte for one byte, so offsets into the input also hold in the result;
  // the underlined span relies on this. "\r\n" becomes two blanks.
  std::string s(utf8);
  for (char& c : s) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return s;
}

class FontLibraryMeasurer : public TextMeasurer {
 public:
  int Width(std::string_view utf8, const FontSpec& font) const override { return DrawnWidth(utf8, font); }
};

}  // namespace

// The first matching group wins, so the order of the tests matters. "Courier New" gives the mono
// list, "Times New Roman" the serif list, and an empty face the sans list. The CJK family ends
// each list, so Chinese characters in a Latin face still find glyphs.
std::string InstalledFamily(std::string_view face) {
  for (std::string_view f : {"宋体", "新宋体", "黑体", "楷体", "仿宋", "隶书", "幼圆", "雅黑", "SimSun", "NSimSun",
                             "SimHei", "KaiTi", "FangSong", "YaHei", "MingLiU", "PMingLiU"}) {
    if (Contains(face, f)) return kCjkFamily;
  }
  if (Contains(face, "Courier") || Contains(face, "Fixedsys") || Contains(face, "Terminal") ||
      Contains(face, "Consolas") || Contains(face, "Lucida Console"))
    return std::string("Liberation Mono,DejaVu Sans Mono,").append(kCjkFamily);
  if (Contains(face, "Times") || Contains(face, "Georgia") || Contains(face, "Garamond") ||
      Contains(face, "Roman"))
    return std::string("Liberation Serif,DejaVu Serif,").append(kCjkFamily);
  if (face.empty() || Contains(face, "Arial") || Contains(face, "Sans") || Contains(face, "Tahoma") ||
      Contains(face, "Verdana") || Contains(face, "System") || Contains(face, "Helvetica"))
    return std::string("Liberation Sans,DejaVu Sans,").append(kCjkFamily);
  // Pango reads a comma as a separator between families, so "My,Font" is asked for as "MyFont",
  // followed by the fallbacks.
  std::string family;
  for (char c : face) {
    if (c != ',' && c != ';') family += c;  // one family, not a list
  }
  return family + ",Liberation Sans,DejaVu Sans," + kCjkFamily;
}

void SetCairoColor(cairo_t* cr, uint32_t color) {
  // Red is the low byte: 255 is pure red and 65280 pure green. Bits above the low 24 are ignored.
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

int DrawnWidth(std::string_view utf8, const FontSpec& font) {
  FontLibrary& lib = Library();
  if (!lib.ok()) return BuiltInTextMeasurer().Width(utf8, font);
  std::lock_guard<std::mutex> hold(lib.lock());
  const std::string line = OneLine(utf8);
  PangoRectangle logical;
  pango_layout_get_extents(lib.Layout(line, font), nullptr, &logical);
  // Pango units are rounded to the nearest pixel: 10752 units (10.5 pixels) give (10752 + 512) /
  // 1024 = 11.
  return (logical.width + PANGO_SCALE / 2) / PANGO_SCALE;
}

void DrawTextLine(cairo_t* cr, double x, double y, std::string_view utf8, const TextLook& look) {
  DrawTextLineUnderlining(cr, x, y, utf8, look, 0, 0);
}

void DrawTextLineUnderlining(cairo_t* cr, double x, double y, std::string_view utf8, const TextLook& look,
                             size_t begin, size_t end) {
  FontLibrary& lib = Library();
  if (!lib.ok() || !cr) return;
  std::lock_guard<std::mutex> hold(lib.lock());
  const std::string line = OneLine(utf8);
  PangoLayout* layout = lib.Layout(line, look.font);
  // Checked against the converted line, which is as long in bytes as `utf8`.
  const bool span = begin < end && end <= line.size();
  if (look.underline || look.strikeout || span) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (look.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (look.strikeout) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    // A fully underlined line already covers the span.
    if (span && !look.underline) {
      PangoAttribute* mark = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
      mark->start_index = static_cast<unsigned>(begin);
      mark->end_index = static_cast<unsigned>(end);
      pango_attr_list_insert(attrs, mark);
    }
    pango_layout_set_attributes(layout, attrs);
    // The layout holds its own reference to the list, so ours is dropped here.
    pango_attr_list_unref(attrs);
  }
  cairo_save(cr);
  SetCairoColor(cr, look.color);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  pango_layout_set_attributes(layout, nullptr);
}

void DrawTextBox(cairo_t* cr, const TextBox& box, std::string_view utf8, const TextLook& look) {
  if (!cr || box.width <= 0 || box.height <= 0) return;
  // When not wrapping, these are views into `utf8`, not copies.
  std::vector<std::string_view> lines;
  if (box.wrap) {
    lines = WrapLines(utf8, look.font, static_cast<int>(box.width), FontLibraryTextMeasurer());
  } else {
    size_t start = 0;
    // Text without a line break gives one line, even when empty; "a\n" gives "a" and an empty
    // line, which counts in the centred height.
    while (true) {
      const size_t lf = utf8.find('\n', start);
      std::string_view line = utf8.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
      // The '\r' of a "\r\n" would otherwise become a blank and shift right-aligned or centred
      // text.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      if (lf == std::string_view::npos) break;
      start = lf + 1;
    }
  }
  const int line_height = LineHeight(look.font);
  double y = box.y;
  // Three lines of 20 in a height of 100 start 20 down. A block taller than the box gets a
  // negative offset and is clipped at both ends.
  if (box.vcenter) y += (box.height - static_cast<double>(line_height) * lines.size()) / 2;
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  for (std::string_view line : lines) {
    double x = box.x;
    if (box.align != TextAlign::kLeft) {
      // A line of 140 in a width of 200 leaves 60: it moves by 60 when right-aligned, by 30 when
      // centred. A line wider than the box gives negative room and sticks out on the left.
      const double room = box.width - DrawnWidth(line, look.font);
      x += box.align == TextAlign::kRight ? room : room / 2;
    }
    DrawTextLine(cr, x, y, line, look);
    y += line_height;
    // Lines from here on would lie wholly below the clip.
    if (y >= box.y + box.height) break;
  }
  cairo_restore(cr);
}

const TextMeasurer& FontLibraryTextMeasurer() {
  static const FontLibraryMeasurer measurer;
  return Library().ok() ? static_cast<const TextMeasurer&>(measurer) : BuiltInTextMeasurer();
}

}  // namespace rt::ui
