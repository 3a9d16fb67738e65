#include "win32/text_output.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/strings.h"
#include "ui/text_measurer.h"
#include "win32/raster.h"

namespace rt::win32 {

namespace {

// Beyond this a LOGFONT's size is taken as this many pixels.
constexpr int64_t kMaxEm = 1024;

Rect Box(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  const auto fit = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return Rect{fit(left), fit(top), fit(right), fit(bottom)};
}

ui::FontSpec SpecOf(const LogFont& lf) {
  ui::FontSpec spec;
  spec.face = FromCp936(std::string_view(lf.face).substr(0, lf.face.find('\0')));
  const int64_t h = lf.height;
  const int64_t em = h < 0 ? -h : h > 0 ? (h * 4 + 2) / 5 : 12;
  spec.size = static_cast<int>(std::clamp<int64_t>(em, 1, kMaxEm));
  spec.weight = lf.weight <= 0 ? 400 : std::clamp(lf.weight, 100, 1000);
  spec.italic = lf.italic != 0;
  return spec;
}

uint8_t Mix(uint32_t fg, uint32_t bg, int shift, uint32_t a) {
  const uint32_t f = fg >> shift & 0xFF, b = bg >> shift & 0xFF;
  return static_cast<uint8_t>((f * a + b * (255 - a) + 127) / 255);
}

ColorRef Blend(ColorRef fg, ColorRef bg, uint32_t coverage) {
  return Mix(fg, bg, 0, coverage) | static_cast<ColorRef>(Mix(fg, bg, 8, coverage)) << 8 |
         static_cast<ColorRef>(Mix(fg, bg, 16, coverage)) << 16;
}

}  // namespace

ui::TextLook SelectedLook(Handle dc) {
  ui::TextLook look;
  LogFont lf;
  if (DeviceContext* d = FindDC(dc)) {
    if (const Font* f = HandleTable::Get().Find<Font>(d->font)) lf = f->logfont;
    look.color = d->text_color;
  }
  look.font = SpecOf(lf);
  look.underline = lf.underline != 0;
  look.strikeout = lf.strikeout != 0;
  return look;
}

TextSize TextExtent(Handle dc, std::string_view ansi) {
  if (!FindDC(dc)) return TextSize{};
  const ui::FontSpec font = SelectedLook(dc).font;
  return TextSize{ui::CurrentTextMeasurer().Width(FromCp936(ansi), font), ui::LineHeight(font)};
}

void DrawTextInk(Handle dc, int x, int y, std::string_view utf8, const ui::TextLook& look, const Rect& clip,
                 size_t underline_begin, size_t underline_end) {
  const Canvas c = CanvasOf(dc);
  if (!c.bits || utf8.empty()) return;
  // Room around the advance for overhangs: italics, accents, descenders.
  const int64_t em = ui::EmPixels(look.font);
  const int64_t width = ui::DrawnWidth(utf8, look.font);
  const Rect box = Intersect(Intersect(c.clip, clip), Box(int64_t{x} - em, int64_t{y} - em, int64_t{x} + width + em,
                                                          int64_t{y} + ui::LineHeight(look.font) + em));
  if (box.empty()) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, box.right - box.left, box.bottom - box.top);
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    return;
  }
  cairo_t* cr = cairo_create(mask);
  ui::DrawTextLineUnderlining(cr, x - box.left, y - box.top, utf8, look, underline_begin, underline_end);
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const uint32_t ink = CanvasValue(c, look.color);
  for (int row = 0; data && row < box.bottom - box.top; ++row) {
    for (int col = 0; col < box.right - box.left; ++col) {
      const uint32_t coverage = data[static_cast<size_t>(row) * static_cast<size_t>(stride) + static_cast<size_t>(col)];
      if (coverage == 0) continue;
      const int px = box.left + col, py = box.top + row;
      if (c.mono()) {
        if (coverage >= 128) c.Write(px, py, ink);
      } else {
        c.Write(px, py, coverage == 255 ? ink : Blend(ink, c.Read(px, py), coverage));
      }
    }
  }
  cairo_surface_destroy(mask);
}

void FillTextBackground(Handle dc, const Rect& r, const Rect& clip) {
  const DeviceContext* d = FindDC(dc);
  const Canvas c = CanvasOf(dc);
  if (!d || !c.bits) return;
  const uint32_t value = CanvasValue(c, d->bk_color);
  const Rect area = Intersect(Intersect(c.clip, clip), r);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) c.Write(x, y, value);
  }
}

bool TextOut(Handle dc, int x, int y, std::string_view ansi) {
  DeviceContext* d = FindDC(dc);
  if (!d) return false;
  const Canvas c = CanvasOf(dc);
  if (!c.bits) return true;
  if (d->bk_mode == kOpaque) {
    const TextSize extent = TextExtent(dc, ansi);
    FillTextBackground(dc, Box(x, y, int64_t{x} + extent.width, int64_t{y} + extent.height), c.clip);
  }
  DrawTextInk(dc, x, y, FromCp936(ansi), SelectedLook(dc), c.clip);
  return true;
}

}  // namespace rt::win32
