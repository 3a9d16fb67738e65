// The base of the grid services. A service serves one grid, its requestor,
// which creates it, hands itself over with of_setrequestor and raises the
// service's events from its own. The service holds the grid by a weak
// reference and never creates or destroys it.
#pragma once

#include "core/message.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"

namespace rt {

class pfc_n_cst_dwsrv : public NonVisualObject {
  RT_DECLARE_CLASS(pfc_n_cst_dwsrv)

 public:
  // 1; -1 for a null or dead grid, which leaves the requestor as it was.
  Integer of_setrequestor(Ref<dw::DataWindow> adw_requestor);

  Ref<dw::DataWindow> idw_requestor;
};

}  // namespace rt
