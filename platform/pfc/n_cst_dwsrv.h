// The extension layer of the grid services: the class the services descend
// from, adding nothing to its base.
#pragma once

#include "pfc/pfc_n_cst_dwsrv.h"

namespace rt {

class n_cst_dwsrv : public pfc_n_cst_dwsrv {
  RT_DECLARE_CLASS(n_cst_dwsrv)
};

}  // namespace rt
