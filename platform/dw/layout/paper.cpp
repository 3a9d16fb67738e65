/*
 * Works out the printed page from the definition's print properties. PaperOf picks the sheet in
 * thousandths of a centimetre, turns it for landscape, converts it to the grid's units and then
 * reads the margins, which are already in those units.
 */
#include "dw/layout/paper.h"

#include <algorithm>
#include <utility>

#include "dw/layout/measured_heights.h"
#include "dw/layout/units.h"

namespace rt::dw::layout {

long Paper::printable_height() const { return std::max(1L, height - top - bottom); }

namespace {

// Width and height in thousandths of a centimetre.
void PaperSize(int code, long* width, long* height) {
  switch (code) {
    case 1: *width = 21590; *height = 27940; return;
    case 5: *width = 21590; *height = 35560; return;
    case 8: *width = 29700; *height = 42000; return;
    case 11: *width = 14800; *height = 21000; return;
    case 13: *width = 18200; *height = 25700; return;
    default: *width = 21000; *height = 29700; return;
  }
}

long Margin(const Clause& dw, const char* name, int fallback_layout_units, int units, Axis axis) {
  // The fallback -1 lies outside the accepted range, so it marks an absent margin, while a written
  // 0 stays a margin of 0.
  const int v = ParseLength(dw.Get(name), -1, 0, 1 << 24);
  return v >= 0 ? v : Convert(fallback_layout_units, 0, units, axis);
}

}  // namespace

Paper PaperOf(const Definition& d) {
  const Clause& dw = d.datawindow;
  const int units = UnitsCode(dw.Get("units"));
  Paper p;
  const int code = ParseLength(dw.Get("print.paper.size"), 0, 0, 1000);
  const int custom_w = ParseLength(dw.Get("print.custompage.width"), 0, 1, 1 << 24);
  const int custom_h = ParseLength(dw.Get("print.custompage.length"), 0, 1, 1 << 24);
  long w = 0, h = 0;
  // Both custom lengths must be usable; with one missing, code 256 reaches the default of
  // PaperSize and gives A4.
  if (code == 256 && custom_w > 0 && custom_h > 0) {
    w = Convert(custom_w, units, 3, Axis::kX);
    h = Convert(custom_h, units, 3, Axis::kY);
  } else {
    PaperSize(code, &w, &h);
  }
  // Swapped before the conversion, because layout units differ in size across and down. A4 in
  // landscape is 29700 by 21000 here, and each length is then converted along its new axis.
  if (ParseLength(dw.Get("print.orientation"), 0, 0, 2) == 1) std::swap(w, h);
  p.width = Convert(w, 3, units, Axis::kX);
  p.height = Convert(h, 3, units, Axis::kY);
  p.top = Margin(dw, "print.margin.top", 96, units, Axis::kY);
  p.bottom = Margin(dw, "print.margin.bottom", 96, units, Axis::kY);
  p.left = Margin(dw, "print.margin.left", 110, units, Axis::kX);
  p.right = Margin(dw, "print.margin.right", 110, units, Axis::kX);
  return p;
}

}  // namespace rt::dw::layout
