// The application's grid controls. u_dw is the grid class its windows use;
// u_dw_grid makes the clicked row current; uo_dw_free is an editable grid
// whose button objects raise buttonclicked.
#pragma once

#include "dw/datawindow.h"
#include "dw/dwobject.h"

namespace pb {

class u_dw : public dw::DataWindow {
  PB_DECLARE_CLASS(u_dw)
};

class u_dw_grid : public dw::DataWindow {
  PB_DECLARE_CLASS(u_dw_grid)

 public:
  virtual Long clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo);
};

class uo_dw_free : public dw::DataWindow {
  PB_DECLARE_CLASS(uo_dw_free)

 public:
  virtual Long buttonclicked(Long row, Long actionreturncode, Ref<dw::DwObject> dwo) { return Long(0); }
};

}  // namespace pb
