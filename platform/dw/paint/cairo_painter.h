// The Painter over cairo. Lengths arrive in pixels at the display's
// resolution; a painter multiplies them by its scale before they reach
// cairo, so the PDF backend (scale 72 / ppi) makes pages of the paper's
// size in points while the image backend draws pixel for pixel. Text goes
// through the platform's one text renderer (ui/text_renderer.h), so it is
// drawn as wide as the layout measured it, and in a PDF it is real,
// extractable text.
//
// ImagePainter keeps the last page begun as an image with a white
// background; PdfPainter adds a page per BeginPage and holds the document
// in memory until Finish. Neither touches a file: grid_paint.h writes them.
#pragma once

#include <cairo.h>

#include <string>

#include "dw/paint/painter.h"

namespace rt::dw::paint {

class CairoPainter : public Painter {
 public:
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void Text(const Box& box, std::string_view utf8, const TextStyle& style) override;
  void Line(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void Rectangle(const Box& box, const Pen& pen, const Brush& brush) override;
  void RoundRectangle(const Box& box, int corner_width, int corner_height, const Pen& pen,
                      const Brush& brush) override;
  void Ellipse(const Box& box, const Pen& pen, const Brush& brush) override;
  void Image(const Box& box, const Picture& picture) override;
  void PushClip(const Box& box) override;
  void PopClip() override;

 protected:
  explicit CairoPainter(double scale) : scale_(scale) {}
  // Takes `cr` (owned from now on) for a page begun; drops the previous one.
  void StartContext(cairo_t* cr);
  cairo_t* context() const { return cr_; }

 private:
  // The shape's path, filled with the brush and outlined with the pen.
  template <class Path>
  void Shape(const Box& box, const Pen& pen, const Brush& brush, Path path);
  void Fill(const Brush& brush);
  void Stroke(const Pen& pen);

  double scale_;
  cairo_t* cr_ = nullptr;
  int clips_ = 0;
};

class ImagePainter : public CairoPainter {
 public:
  ImagePainter() : CairoPainter(1.0) {}
  ~ImagePainter() override;
  void BeginPage(int width, int height) override;
  // The page as PNG bytes; false when there is no page or cairo fails.
  bool Png(std::string* bytes);
  // The page's pixels, rows from the top, each 0x00BBGGRR (tests).
  Picture Pixels();

 private:
  cairo_surface_t* surface_ = nullptr;
};

class PdfPainter : public CairoPainter {
 public:
  PdfPainter();
  ~PdfPainter() override;
  void BeginPage(int width, int height) override;
  // Ends the document; false when it has no page or cairo failed.
  bool Finish(std::string* bytes);

 private:
  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  bool started_ = false;
};

}  // namespace rt::dw::paint
