#include "dw/datawindow.h"

#include "core/library.h"
#include "dw/datawindowchild.h"  // GetChild hands out its references
#include "dw/layout/units.h"

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DataWindow, "datawindow", kDataWindowAncestor) {
  DeclareDataWindowMembers(c);
  c.Function("getobjectatpointer", &DataWindow::GetObjectAtPointer);
  c.Function("getbandatpointer", &DataWindow::GetBandAtPointer);
}

bool DataWindow::ViewSize(int* width, int* height) {
  *width = Width.IsNull() ? 0 : Width.value();
  *height = Height.IsNull() ? 0 : Height.value();
  return *width > 0 && *height > 0;
}

namespace {

// The pointer in the grid's units.
long PointerIn(const DataWindow& dw, Integer along, layout::Axis axis) {
  if (along.IsNull()) return -1;
  const int units = layout::UnitsCode(dw.engine().definition().datawindow.Get("units"));
  return layout::Convert(along.value(), 0, units, axis);
}

}  // namespace

String DataWindow::GetObjectAtPointer() {
  return String(engine().ObjectAt(PointerIn(*this, PointerX(), layout::Axis::kX),
                                  PointerIn(*this, PointerY(), layout::Axis::kY)));
}

String DataWindow::GetBandAtPointer() {
  return String(engine().BandAt(PointerIn(*this, PointerX(), layout::Axis::kX),
                                PointerIn(*this, PointerY(), layout::Axis::kY)));
}

}  // namespace rt::dw
