/*
 * Connects a grid to two optional services, whose references stay null until they are switched on.
 * Both switch functions go through SetService, which creates a service by class name and hands it
 * this grid. The grid's event handlers then pass their arguments on through RaiseOn, which does
 * nothing while the service is off. Two smaller grid classes are registered beside it.
 */
#include "app/u_dw.h"

#include "core/library.h"
#include "core/runtime.h"

namespace rt {

RT_DEFINE_CLASS(u_dw, "datawindow") {
  c.Function("of_setrowselect", &u_dw::of_setrowselect)
      .Function("of_setdropdownsearch", &u_dw::of_setdropdownsearch)
      .Event<Long(Integer, Integer, Long, Ref<dw::DwObject>)>("clicked", &u_dw::clicked)
      .Event<Long(Integer, Integer, Long, Ref<dw::DwObject>)>("rbuttondown", &u_dw::rbuttondown)
      .Event("editchanged", &u_dw::editchanged)
      .Event("itemfocuschanged", &u_dw::itemfocuschanged)
      .Event("rowfocuschanged", &u_dw::rowfocuschanged);
}

RT_DEFINE_CLASS(u_dw_grid, "datawindow") { c.Event("clicked", &u_dw_grid::clicked); }

RT_DEFINE_CLASS(uo_dw_free, "datawindow") { c.Event("buttonclicked", &uo_dw_free::buttonclicked); }

namespace {

void RaiseOn(const Ref<PowerObject>& service, std::string_view event, std::initializer_list<Any> args) {
  if (PowerObject* s = service.get()) s->TriggerEvent(event, args);
}

}  // namespace

// The services were given this grid as their requestor, so they are destroyed with it.
u_dw::~u_dw() {
  Runtime::Get().Destroy(inv_rowselect);
  Runtime::Get().Destroy(inv_dropdownsearch);
}

Integer u_dw::SetService(Ref<PowerObject>& service, const char* class_name, const Boolean& on) {
  if (!on.value()) {
    if (!service.IsValid()) return Integer(0);
    Runtime::Get().Destroy(service);
    service = nullptr;
    return Integer(1);
  }
  if (service.IsValid()) return Integer(0);
  // Looking the class up before creating it leaves the reference null when the library is absent,
  // so a later call can still succeed.
  if (!Runtime::Get().FindClass(class_name)) return Integer(-1);
  service = Runtime::Get().Create(class_name);
  service->Call("of_setrequestor", {Any(RefOf(*this))});
  return Integer(1);
}

Integer u_dw::of_setrowselect(Boolean ab_switch) {
  return SetService(inv_rowselect, "n_cst_dwsrv_rowselection", ab_switch);
}

Integer u_dw::of_setdropdownsearch(Boolean ab_switch) {
  return SetService(inv_dropdownsearch, "n_cst_dwsrv_dropdownsearch", ab_switch);
}

Long u_dw::clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo) {
  RaiseOn(inv_rowselect, "pfc_clicked", {xpos, ypos, row, dwo});
  return Long(0);
}

Long u_dw::rbuttondown(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo) {
  RaiseOn(inv_rowselect, "pfc_rbuttondown", {xpos, ypos, row, dwo});
  return Long(0);
}

Long u_dw::editchanged(Long row, Ref<dw::DwObject> dwo, String data) {
  RaiseOn(inv_dropdownsearch, "pfc_editchanged", {row, dwo, data});
  return Long(0);
}

Long u_dw::itemfocuschanged(Long row, Ref<dw::DwObject> dwo) {
  RaiseOn(inv_dropdownsearch, "pfc_itemfocuschanged", {row, dwo});
  return Long(0);
}

Long u_dw::rowfocuschanged(Long currentrow) {
  const String column = GetColumnName();
  // Without a current column there is no item to report, so nothing is raised.
  if (!column.empty()) TriggerEvent("itemfocuschanged", {currentrow, Any(ObjectOf(column.str()))});
  return Long(0);
}

Long u_dw_grid::clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo) {
  // A row of 0, or one beyond the last, leaves the current row as it was.
  if (row > Long(0) && row <= RowCount()) SetRow(row);
  return Long(0);
}

}  // namespace rt
