/*
 * On a right button press, marks that button as the pressed one and, for a real row, makes it the
 * current row and selects it through of_rowselect.
 */
#include "pfc_n_cst_dwsrv_rowselection.h"

#include "core/library.h"

RT_REPLACE_CLASS(pfc_n_cst_dwsrv_rowselection) {
  c.Event("pfc_rbuttondown", &pfc_n_cst_dwsrv_rowselection::pfc_rbuttondown);
}

void pfc_n_cst_dwsrv_rowselection::pfc_rbuttondown(rt::Integer, rt::Integer, rt::Long al_row,
                                                   rt::Ref<rt::dw::DwObject>) {
  ib_rbuttonpressed = true;
  ib_lbuttonpressed = false;
  // The button flags above change even when this test or the row test ends the event.
  if (!idw_requestor.IsValid()) return;
  if (al_row.IsNull() || al_row < rt::Long(1)) return;
  il_currclickedrow = al_row;
  of_rowselect(al_row);
}
