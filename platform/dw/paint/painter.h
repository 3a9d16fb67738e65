// A drawing surface. The grid painter draws pages and visible areas of a
// grid on one, in pixels at the display's resolution from the top left of
// the current page; each backend (cairo for PNG and PDF, the WMF writer)
// turns the calls into its own form. Colours are the runtime's colour
// numbers (red + 256 * green + 65536 * blue); the grid painter has already
// mapped system and transparent colours, so a backend sees only real
// colours and a `transparent` flag.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/text_metrics.h"
#include "ui/text_renderer.h"

namespace rt::dw::paint {

using Color = uint32_t;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pen styles as the grid numbers them.
enum class PenStyle { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4, kNull = 5 };
struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // pixels, at least 1 when drawn
  Color color = 0;
};

// Brush hatches as the grid numbers them; kTransparent paints nothing.
enum class Hatch {
  kHorizontal = 0, kBDiagonal = 1, kVertical = 2, kFDiagonal = 3, kCross = 4, kDiagCross = 5,
  kSolid = 6, kTransparent = 7
};
struct Brush {
  Hatch hatch = Hatch::kSolid;
  Color color = 0xFFFFFF;
  Color background = 0xFFFFFF;  // behind a hatch
  bool transparent_background = true;
};

struct TextStyle {
  ui::TextLook look;  // font, underline, strike-out, colour
  ui::TextAlign align = ui::TextAlign::kLeft;
  bool wrap = false;     // wrapped at the box's width
  bool vcenter = false;  // the block centred in the box's height
  bool opaque = false;   // the box filled with `background` first
  Color background = 0xFFFFFF;
};

// Pixels of a picture, rows from the top, each 0x00BBGGRR.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

class Painter {
 public:
  virtual ~Painter() = default;
  // A new page of the given size begins (the first call starts the first
  // page); what follows draws on it.
  virtual void BeginPage(int width, int height) = 0;
  // Text clipped to its box.
  virtual void Text(const Box& box, std::string_view utf8, const TextStyle& style) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, const Pen& pen) = 0;
  virtual void Rectangle(const Box& box, const Pen& pen, const Brush& brush) = 0;
  virtual void RoundRectangle(const Box& box, int corner_width, int corner_height, const Pen& pen,
                              const Brush& brush) = 0;
  virtual void Ellipse(const Box& box, const Pen& pen, const Brush& brush) = 0;
  // The picture scaled to the box.
  virtual void Image(const Box& box, const Picture& picture) = 0;
  // Later calls draw only inside the box, until the matching PopClip.
  virtual void PushClip(const Box& box) = 0;
  virtual void PopClip() = 0;
};

}  // namespace rt::dw::paint
