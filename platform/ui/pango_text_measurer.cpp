// Text widths from Pango's FreeType backend: no display needed.
#include <pango/pangoft2.h>

#include "ui/display.h"
#include "ui/text_metrics.h"

namespace rt::ui {

namespace {

// Measures text with one font map, context and layout that are reused between calls. Width is
// const but changes them, so two threads must not measure at once.
class PangoMeasurer : public TextMeasurer {
 public:
  PangoMeasurer() {
    // Each object is made only if the one before it exists, so a non-null layout_ proves all three
    // and ok() need test nothing else.
    map_ = pango_ft2_font_map_new();
    if (map_) context_ = pango_font_map_create_context(map_);
    if (context_) layout_ = pango_layout_new(context_);
  }
  ~PangoMeasurer() override {
    if (layout_) g_object_unref(layout_);
    if (context_) g_object_unref(context_);
    if (map_) g_object_unref(map_);
  }
  PangoMeasurer(const PangoMeasurer&) = delete;
  PangoMeasurer& operator=(const PangoMeasurer&) = delete;

  bool ok() const { return layout_ != nullptr; }

  int Width(std::string_view utf8, const FontSpec& font) const override {
    // A new resolution drops the fonts loaded so far: only when it changes.
    const int ppi = PixelsPerInch();
    // ppi_ starts at 0, so the first measurement sets the resolution. The context and the layout
    // are then told to drop what they worked out from the old one.
    if (ppi != ppi_) {
      ppi_ = ppi;
      pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(map_), ppi, ppi);
      pango_context_changed(context_);
      pango_layout_context_changed(layout_);
    }
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.face.empty() ? "sans" : font.face.c_str());
    // Pango sizes are in units of 1/1024 pixel: an em of 13 pixels is passed as 13312.
    pango_font_description_set_absolute_size(desc, EmPixels(font) * PANGO_SCALE);
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(font.weight > 0 ? font.weight : 400));
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    // The layout has taken its own copy.
    pango_font_description_free(desc);
    // The length is passed because a string_view need not end in a zero byte.
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout_, &width, &height);
    return width;
  }

 private:
  PangoFontMap* map_ = nullptr;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  mutable int ppi_ = 0;
};

}  // namespace

const TextMeasurer& FontLibraryTextMeasurer() {
  static const PangoMeasurer* pango = new PangoMeasurer();  // kept for the process
  return pango->ok() ? static_cast<const TextMeasurer&>(*pango) : BuiltInTextMeasurer();
}

}  // namespace rt::ui
