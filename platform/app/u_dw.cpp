#include "app/u_dw.h"

#include "core/library.h"

namespace pb {

PB_DEFINE_CLASS(u_dw, "datawindow") {}

PB_DEFINE_CLASS(u_dw_grid, "datawindow") { c.Event("clicked", &u_dw_grid::clicked); }

PB_DEFINE_CLASS(uo_dw_free, "datawindow") { c.Event("buttonclicked", &uo_dw_free::buttonclicked); }

Long u_dw_grid::clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo) {
  if (row > Long(0) && row <= RowCount()) SetRow(row);
  return Long(0);
}

}  // namespace pb
