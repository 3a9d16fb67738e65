#include "pfc_n_cst_dwsrv_rowselection.h"

#include "core/library.h"

PB_DEFINE_CLASS(pfc_n_cst_dwsrv_rowselection, "n_cst_dwsrv") {
  pb::DeclareRowSelectionMembers(c);
  c.Event("pfc_rbuttondown", &pfc_n_cst_dwsrv_rowselection::pfc_rbuttondown);
}

void pfc_n_cst_dwsrv_rowselection::pfc_rbuttondown(pb::Integer, pb::Integer, pb::Long al_row,
                                                   pb::Ref<pb::dw::DwObject>) {
  ib_rbuttonpressed = true;
  ib_lbuttonpressed = false;
  if (!idw_requestor.IsValid()) return;
  if (al_row.IsNull() || al_row < pb::Long(1)) return;
  il_currclickedrow = al_row;
  of_rowselect(al_row);
}
