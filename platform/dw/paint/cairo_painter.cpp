/*
 * Draws text, lines, shapes and pictures through one cairo context, and delivers pages as pixels,
 * PNG bytes or a PDF document. BeginPage has to come first: it hands a context to StartContext,
 * and without one the drawing calls return at once. A shape runs from Shape through its path
 * function to Fill, which keeps the path, and then Stroke, which uses it up. Each drawing call
 * restores the state it saved, so colours, dashes and clips do not reach the next one; only
 * PushClip leaves its state saved until PopClip. The base class owns the context, the two backends
 * their surfaces.
 */
#include "dw/paint/cairo_painter.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "ui/display.h"
#include "ui/text_renderer.h"

namespace rt::dw::paint {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Cairo's image limit on a side, and the pixels we allocate at most.
constexpr int kMaxSide = 32767;
// 67108864 pixels, which is 256 MB at four bytes each.
constexpr int64_t kMaxPixels = int64_t{1} << 26;
constexpr int kHatchStep = 8;

// Cairo calls this from C code, which an exception must not cross. Running out of memory therefore
// becomes a write error, which Png and Finish see as a failed status.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

// A width of zero or less draws as 1. The stroke, the dashes and the inset in Shape all use this
// value, so they agree.
int PenWidth(const Pen& pen) { return std::clamp(pen.width, 1, 1000); }

// Dashes as Windows draws them for a pen one pixel wide.
void SetDash(cairo_t* cr, const Pen& pen) {
  static const double kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                      kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  const double* pattern = nullptr;
  int count = 0;
  switch (pen.style) {
    case PenStyle::kDash: pattern = kDash, count = 2; break;
    case PenStyle::kDot: pattern = kDot, count = 2; break;
    case PenStyle::kDashDot: pattern = kDashDot, count = 4; break;
    case PenStyle::kDashDotDot: pattern = kDashDotDot, count = 6; break;
    default: break;
  }
  if (!pattern) {
    cairo_set_dash(cr, nullptr, 0, 0);
    return;
  }
  // Six is the length of the longest pattern above. Lengths grow with the pen: a dashed pen of
  // width 3 draws 54 on and 18 off.
  double scaled[6];
  for (int i = 0; i < count; ++i) scaled[i] = pattern[i] * PenWidth(pen);
  cairo_set_dash(cr, scaled, count, 0);
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
  // Radii stop at half the side, so opposite corners meet at most: a box 10 wide with rx 8 gets 5.
  // A zero radius takes the plain rectangle, as scaling by zero would put the context in an error
  // state.
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Draws a quarter of a unit circle under a scale that makes it elliptical. The restore brings
  // back the matrix but keeps the path, so the pen is not stretched along with the corner.
  const auto corner = [&](double cx, double cy, double from) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, from + kPi / 2);
    cairo_restore(cr);
  };
  cairo_new_sub_path(cr);
  // The corners go clockwise from the top right, since y points down and angles grow that way.
  // cairo_arc joins each to the one before with a straight line, which makes the sides.
  corner(x + w - rx, y + ry, -kPi / 2);
  corner(x + w - rx, y + h - ry, 0);
  corner(x + rx, y + h - ry, kPi / 2);
  corner(x + rx, y + ry, kPi);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double x, double y, double w, double h) {
  // An empty ellipse adds no path; scaling by zero would break the context.
  if (w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Hatch lines over the clip's extents.
void HatchLines(cairo_t* cr, Hatch hatch) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const double h = y2 - y1;
  const bool horizontal = hatch == Hatch::kHorizontal || hatch == Hatch::kCross;
  const bool vertical = hatch == Hatch::kVertical || hatch == Hatch::kCross;
  const bool forward = hatch == Hatch::kFDiagonal || hatch == Hatch::kDiagCross;
  const bool backward = hatch == Hatch::kBDiagonal || hatch == Hatch::kDiagCross;
  // Lines stay on a grid of the page, so neighbouring shapes match.
  const double start_x = std::floor(x1 / kHatchStep) * kHatchStep, start_y = std::floor(y1 / kHatchStep) * kHatchStep;
  if (horizontal) {
    for (double y = start_y; y < y2; y += kHatchStep) {
      cairo_move_to(cr, x1, y + 0.5);
      cairo_line_to(cr, x2, y + 0.5);
    }
  }
  if (vertical) {
    // With x1 at 13 the first line stands at 8.5 and the next at 16.5. The half puts a line one
    // unit wide on one pixel column instead of across two.
    for (double x = start_x; x < x2; x += kHatchStep) {
      cairo_move_to(cr, x + 0.5, y1);
      cairo_line_to(cr, x + 0.5, y2);
    }
  }
  if (forward || backward) {
    // A diagonal moves h sideways over the height, so lines must begin that far left of the
    // extents. For x from 0 to 40 and h 20, d runs from -28 to below 68.
    for (double d = start_x - h - kHatchStep; d < x2 + h + kHatchStep; d += kHatchStep) {
      if (forward) {  // top left to bottom right
        cairo_move_to(cr, d, y1);
        cairo_line_to(cr, d + h, y1 + h);
      }
      if (backward) {  // bottom left to top right
        cairo_move_to(cr, d, y1 + h);
        cairo_line_to(cr, d + h, y1);
      }
    }
  }
  // The lines come out solid even under a dashed pen, because Fill runs before Stroke sets the
  // dashes.
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

CairoPainter::~CairoPainter() {
  if (cr_) cairo_destroy(cr_);
}

void CairoPainter::StartContext(cairo_t* cr) {
  if (cr_) cairo_destroy(cr_);
  cr_ = cr;
  // Pushed clips belong to the context they were made in, so a new page starts with none.
  clips_ = 0;
  if (!cr_ || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return;
  // From here on callers' pixels are the units. At 96 pixels per inch the PDF scale is 0.75, so 96
  // pixels become 72 points.
  cairo_scale(cr_, scale_, scale_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
}

void CairoPainter::Text(const Box& box, std::string_view utf8, const TextStyle& style) {
  if (!cr_ || box.width <= 0 || box.height <= 0) return;
  // The background comes before the check for empty text, so an opaque empty text still paints its
  // box.
  if (style.opaque) {
    cairo_save(cr_);
    ui::SetCairoColor(cr_, style.background);
    cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }
  if (utf8.empty()) return;
  ui::TextBox text_box;
  text_box.x = box.x;
  text_box.y = box.y;
  text_box.width = box.width;
  text_box.height = box.height;
  text_box.align = style.align;
  text_box.wrap = style.wrap;
  text_box.vcenter = style.vcenter;
  ui::DrawTextBox(cr_, text_box, utf8, style.look);
}

void CairoPainter::Stroke(const Pen& pen) {
  if (pen.style == PenStyle::kNull) {
    // The path is dropped here because there is no cairo_stroke to use it up.
    cairo_new_path(cr_);
    return;
  }
  ui::SetCairoColor(cr_, pen.color);
  cairo_set_line_width(cr_, PenWidth(pen));
  SetDash(cr_, pen);
  cairo_stroke(cr_);
}

void CairoPainter::Fill(const Brush& brush) {
  // Each way out of Fill leaves the outline as the current path, because Stroke needs it next.
  if (brush.hatch == Hatch::kTransparent) return;
  if (brush.hatch == Hatch::kSolid) {
    ui::SetCairoColor(cr_, brush.color);
    cairo_fill_preserve(cr_);
    return;
  }
  if (!brush.transparent_background) {
    ui::SetCairoColor(cr_, brush.background);
    cairo_fill_preserve(cr_);
  }
  cairo_save(cr_);
  cairo_clip_preserve(cr_);
  // The clip is undone by the restore below, but the path is not part of the saved state. The
  // hatch lines replace it, so the outline is copied here and put back afterwards.
  cairo_path_t* shape = cairo_copy_path(cr_);
  cairo_new_path(cr_);
  ui::SetCairoColor(cr_, brush.color);
  HatchLines(cr_, brush.hatch);
  cairo_restore(cr_);
  cairo_new_path(cr_);
  cairo_append_path(cr_, shape);
  cairo_path_destroy(shape);
}

template <class Path>
void CairoPainter::Shape(const Box& box, const Pen& pen, const Brush& brush, Path path) {
  if (!cr_ || box.width <= 0 || box.height <= 0) return;
  // The pen stays inside the box, as Windows draws a shape.
  const double inset = pen.style == PenStyle::kNull ? 0 : PenWidth(pen) / 2.0;
  // A box at x 10 and 20 wide with a pen of 3 gets a path from 11.5, 17 wide, so the outline
  // covers exactly 10 to 30. A pen thicker than the box leaves a size of 0, not a negative one.
  const double w = std::max(0.0, box.width - 2 * inset), h = std::max(0.0, box.height - 2 * inset);
  cairo_save(cr_);
  cairo_new_path(cr_);
  path(cr_, box.x + inset, box.y + inset, w, h);
  Fill(brush);
  Stroke(pen);
  cairo_restore(cr_);
}

void CairoPainter::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
  if (!cr_ || pen.style == PenStyle::kNull || (x1 == x2 && y1 == y2)) return;
  // Odd widths stand on pixel centres across the line.
  const double off = PenWidth(pen) % 2 ? 0.5 : 0.0;
  // The shift goes across the line, not along it: from (2,5) to (9,5) with width 1 it runs at y
  // 5.5, still from x 2 to 9. A slanted line shifts both ways.
  const double dx = x1 == x2 || y1 != y2 ? off : 0.0;
  const double dy = y1 == y2 || x1 != x2 ? off : 0.0;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_move_to(cr_, x1 + dx, y1 + dy);
  cairo_line_to(cr_, x2 + dx, y2 + dy);
  Stroke(pen);
  cairo_restore(cr_);
}

void CairoPainter::Rectangle(const Box& box, const Pen& pen, const Brush& brush) {
  Shape(box, pen, brush, [](cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); });
}

void CairoPainter::RoundRectangle(const Box& box, int corner_width, int corner_height, const Pen& pen,
                                  const Brush& brush) {
  Shape(box, pen, brush, [&](cairo_t* cr, double x, double y, double w, double h) {
    // Corner sizes are whole ellipse diameters, so 16 gives a radius of 8. Negative sizes count as
    // 0 and give square corners.
    RoundedPath(cr, x, y, w, h, std::max(0, corner_width) / 2.0, std::max(0, corner_height) / 2.0);
  });
}

void CairoPainter::Ellipse(const Box& box, const Pen& pen, const Brush& brush) {
  Shape(box, pen, brush, [](cairo_t* cr, double x, double y, double w, double h) { EllipsePath(cr, x, y, w, h); });
}

void CairoPainter::Image(const Box& box, const Picture& picture) {
  // The pixel count must match the size exactly, as the copy below indexes by width and height
  // alone.
  if (!cr_ || box.width <= 0 || box.height <= 0 || picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
    return;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < picture.height; ++y) {
    // The stride is in bytes and may be more than four times the width, so each row is found from
    // it.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t c = picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                        static_cast<size_t>(x)];
      // Swaps red and blue, from 0x00BBGGRR to cairo's 0x00RRGGBB: 0x00112233 becomes 0x00332211.
      row[x] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  }
  // Cairo has to be told of pixels written directly, after the flush above, or it may draw from
  // older contents.
  cairo_surface_mark_dirty(image);
  cairo_save(cr_);
  cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
  // cairo_paint covers the whole clip, and the padded source has no end, so without this clip the
  // picture's edge pixels would spread over the page.
  cairo_clip(cr_);
  cairo_translate(cr_, box.x, box.y);
  const double sx = static_cast<double>(box.width) / picture.width, sy = static_cast<double>(box.height) / picture.height;
  cairo_scale(cr_, sx, sy);
  cairo_set_source_surface(cr_, image, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr_);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Enlarged pixels stay sharp, as StretchBlt draws them.
  cairo_pattern_set_filter(pattern, sx >= 1.0 && sy >= 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(image);
}

void CairoPainter::PushClip(const Box& box) {
  if (!cr_) return;
  cairo_save(cr_);
  // A negative size counts as 0, an empty clip under which nothing shows until it is popped.
  // Nested clips intersect.
  cairo_rectangle(cr_, box.x, box.y, std::max(0, box.width), std::max(0, box.height));
  cairo_clip(cr_);
  ++clips_;
}

void CairoPainter::PopClip() {
  // A pop without a push is ignored, since an unmatched cairo_restore would put the context in an
  // error state.
  if (!cr_ || clips_ == 0) return;
  cairo_restore(cr_);
  --clips_;
}

// --- ImagePainter ---

ImagePainter::~ImagePainter() {
  StartContext(nullptr);
  if (surface_) cairo_surface_destroy(surface_);
}

void ImagePainter::BeginPage(int width, int height) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  // The height gives way to the pixel limit: 32767 by 32767 becomes 32767 by 2048.
  height = static_cast<int>(std::min<int64_t>(height, kMaxPixels / width));
  StartContext(nullptr);
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface_);
  // A new image starts black, so the page is painted white before the context is handed over.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  StartContext(cr);
}

bool ImagePainter::Png(std::string* bytes) {
  if (!surface_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface_);
  // Collected apart, so `bytes` keeps its old contents when cairo fails.
  std::string out;
  if (cairo_surface_write_to_png_stream(surface_, Append, &out) != CAIRO_STATUS_SUCCESS) return false;
  *bytes = std::move(out);
  return true;
}

Picture ImagePainter::Pixels() {
  Picture p;
  if (!surface_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return p;
  cairo_surface_flush(surface_);
  p.width = cairo_image_surface_get_width(surface_);
  p.height = cairo_image_surface_get_height(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  p.pixels.reserve(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < p.width; ++x) {
      const uint32_t c = row[x];
      p.pixels.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    }
  }
  return p;
}

// --- PdfPainter ---

PdfPainter::PdfPainter() : CairoPainter(72.0 / ui::PixelsPerInch()) {}

PdfPainter::~PdfPainter() {
  // The context holds a reference to the surface. It has to go first, so that the surface ends
  // here, while the bytes_ it writes to still exists.
  StartContext(nullptr);
  if (surface_) cairo_surface_destroy(surface_);
}

void PdfPainter::BeginPage(int width, int height) {
  const double ppi = ui::PixelsPerInch();
  // Page sizes are in points: 816 pixels at 96 per inch make 612.
  const double w = std::clamp(width, 1, 1 << 20) * 72.0 / ppi, h = std::clamp(height, 1, 1 << 20) * 72.0 / ppi;
  if (!surface_) {
    surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, w, h);
  } else {
    // The previous page is emitted before the size changes, so the new size applies only to the
    // page now begun.
    StartContext(nullptr);
    cairo_surface_show_page(surface_);
    cairo_pdf_surface_set_size(surface_, w, h);
  }
  started_ = true;
  StartContext(cairo_create(surface_));
}

bool PdfPainter::Finish(std::string* bytes) {
  if (!surface_ || !started_) return false;
  StartContext(nullptr);
  // Finishing writes the rest of the document through Append, so bytes_ is complete and the status
  // final only after this call.
  cairo_surface_finish(surface_);
  const bool ok = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  started_ = false;
  if (ok) *bytes = std::move(bytes_);
  // Left empty whether or not it succeeded, so a later BeginPage starts a new document.
  bytes_.clear();
  return ok;
}

}  // namespace rt::dw::paint
