/*
 * Registers the service base with its one function, which checks the grid reference before storing
 * it as the requestor.
 */
#include "pfc/pfc_n_cst_dwsrv.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(pfc_n_cst_dwsrv, "nonvisualobject") {
  c.Function("of_setrequestor", &pfc_n_cst_dwsrv::of_setrequestor);
}

Integer pfc_n_cst_dwsrv::of_setrequestor(Ref<dw::DataWindow> adw_requestor) {
  if (!adw_requestor.IsValid()) return Integer(-1);
  idw_requestor = adw_requestor;
  return Integer(1);
}

}  // namespace rt
