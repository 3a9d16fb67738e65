// The application's grid controls. u_dw is the grid class its windows use:
// it creates its services on request (by class name, so the libraries that
// hold them may come later), hands itself to them as their requestor,
// raises their events from its own grid events and destroys them when it
// dies. u_dw_grid makes the clicked row current; uo_dw_free is an editable
// grid whose button objects raise buttonclicked.
#pragma once

#include "dw/datawindow.h"
#include "dw/dwobject.h"

namespace rt {

class u_dw : public dw::DataWindow {
  RT_DECLARE_CLASS(u_dw)

 public:
  u_dw() = default;
  ~u_dw() override;

  // Switch a service on (created and given this grid) or off (destroyed):
  // 1 done, 0 already so, -1 when no loaded library has the class.
  Integer of_setrowselect(Boolean ab_switch);
  Integer of_setdropdownsearch(Boolean ab_switch);

  // Events: each raises the services' event of the same meaning. The
  // engine reports a change of the current row only as rowfocuschanged,
  // so that also raises itemfocuschanged for the new current item.
  using dw::DataWindow::clicked;
  using dw::DataWindow::rbuttondown;
  virtual Long clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo);
  virtual Long rbuttondown(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo);
  virtual Long editchanged(Long row, Ref<dw::DwObject> dwo, String data);
  virtual Long itemfocuschanged(Long row, Ref<dw::DwObject> dwo);
  virtual Long rowfocuschanged(Long currentrow);

  RT_VARIABLE(Ref<PowerObject>, inv_rowselect);
  RT_VARIABLE(Ref<PowerObject>, inv_dropdownsearch);

 private:
  Integer SetService(Ref<PowerObject>& service, const char* class_name, const Boolean& on);
};

class u_dw_grid : public dw::DataWindow {
  RT_DECLARE_CLASS(u_dw_grid)

 public:
  using dw::DataWindow::clicked;
  virtual Long clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo);
};

class uo_dw_free : public dw::DataWindow {
  RT_DECLARE_CLASS(uo_dw_free)

 public:
  virtual Long buttonclicked(Long row, Long actionreturncode, Ref<dw::DwObject> dwo) { return Long(0); }
};

}  // namespace rt
