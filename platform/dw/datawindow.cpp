/*
 * Ties the grid control to its engine for keyboard and mouse. Keys become scroll calls on the
 * engine, and pointer positions are converted to the definition's units before the engine is asked
 * which band or object lies there. The engine keeps the current row, so nothing about it is stored
 * here.
 */
#include "dw/datawindow.h"

#include <string>

#include "core/library.h"
#include "dw/datawindowchild.h"  // GetChild hands out its references
#include "dw/layout/units.h"
#include "ui/input.h"

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DataWindow, "datawindow", kDataWindowAncestor) {
  DeclareDataWindowMembers(c);
  DeclarePrintMembers(c);
  c.Function("getobjectatpointer", &DataWindow::GetObjectAtPointer);
  c.Function("getbandatpointer", &DataWindow::GetBandAtPointer);
}

// A null dimension counts as 0. Both outputs are written even when the answer is false.
bool DataWindow::ViewSize(int* width, int* height) {
  *width = Width.IsNull() ? 0 : Width.value();
  *height = Height.IsNull() ? 0 : Height.value();
  return *width > 0 && *height > 0;
}

bool DataWindow::OnUserKey(int key, uint32_t keyflags) {
  using ui::Key;
  Engine& e = engine();
  const int64_t row = e.GetRow(), rows = e.RowCount();
  const bool ctrl = (keyflags & ui::input::kControlKey) != 0;
  switch (static_cast<Key>(key)) {
    case Key::kDown:
      // At the last row nothing scrolls, but the key still counts as taken; the same holds for up
      // at row 1.
      if (row < rows) e.ScrollToRow(row + 1);
      return true;
    case Key::kUp:
      if (row > 1) e.ScrollToRow(row - 1);
      return true;
    case Key::kPageDown: e.ScrollNextPage(); return true;
    case Key::kPageUp: e.ScrollPriorPage(); return true;
    case Key::kHome:
      if (ctrl && rows > 0) e.ScrollToRow(1);
      return ctrl;
    case Key::kEnd:
      if (ctrl && rows > 0) e.ScrollToRow(rows);
      return ctrl;
    default: return false;
  }
}

namespace {

// The pointer in the grid's units.
long PointerIn(const DataWindow& dw, Integer along, layout::Axis axis) {
  // A null coordinate becomes -1 without being converted.
  if (along.IsNull()) return -1;
  const int units = layout::UnitsCode(dw.engine().definition().datawindow.Get("units"));
  return layout::Convert(along.value(), 0, units, axis);
}

}  // namespace

void DataWindow::PointAt(int x, int y, int64_t* row, std::string* object) {
  const long gx = PointerIn(*this, Integer(x), layout::Axis::kX);
  const long gy = PointerIn(*this, Integer(y), layout::Axis::kY);
  const std::string band = engine().BandAt(gx, gy);
  const std::string at = engine().ObjectAt(gx, gy);
  *object = at.substr(0, at.find('\t'));
  *row = 0;
  // The prefix "detail\t" is 7 characters long, so "detail\t12" gives row 12; other bands leave 0.
  if (band.rfind("detail\t", 0) == 0) *row = std::stoll(band.substr(7));
  // An object's own row replaces the band's, but only in the detail band, so an object elsewhere
  // still reports row 0.
  if (!at.empty() && band.rfind("detail\t", 0) == 0) *row = std::stoll(at.substr(at.find('\t') + 1));
}

String DataWindow::GetObjectAtPointer() {
  return String(engine().ObjectAt(PointerIn(*this, PointerX(), layout::Axis::kX),
                                  PointerIn(*this, PointerY(), layout::Axis::kY)));
}

String DataWindow::GetBandAtPointer() {
  return String(engine().BandAt(PointerIn(*this, PointerX(), layout::Axis::kX),
                                PointerIn(*this, PointerY(), layout::Axis::kY)));
}

}  // namespace rt::dw
