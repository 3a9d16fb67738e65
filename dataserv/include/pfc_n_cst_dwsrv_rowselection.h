// The row-selection service as the system ships it: the platform's service
// with one event of its own, pfc_rbuttondown. It replaces the platform's
// class under the same runtime name, so that once this library is loaded
// every row-selection service (and the control library's extension of it)
// has the event.
#pragma once

#include "pfc/pfc_n_cst_dwsrv_rowselection.h"

class pfc_n_cst_dwsrv_rowselection : public rt::pfc_n_cst_dwsrv_rowselection {
  RT_DECLARE_CLASS(pfc_n_cst_dwsrv_rowselection)

 public:
  // The right button pressed over row al_row: marks the right button (not
  // the left) as pressed and, on a data row of a valid requestor, selects
  // it as a left click would. The position and object are not read.
  void pfc_rbuttondown(rt::Integer ai_xpos, rt::Integer ai_ypos, rt::Long al_row,
                       rt::Ref<rt::dw::DwObject> dwo_obj);
};
