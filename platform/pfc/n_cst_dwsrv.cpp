/*
 * Defines the class under its ancestor, with no members registered.
 */
#include "pfc/n_cst_dwsrv.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(n_cst_dwsrv, "pfc_n_cst_dwsrv") {}

}  // namespace rt
