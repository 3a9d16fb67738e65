// The extension class of the drop-down search service, which lives in the
// grid service library: a descendant by name, so this library links only
// the platform.
#include "core/library.h"

RT_DESCENDANT("n_cst_dwsrv_dropdownsearch", "pfc_n_cst_dwsrv_dropdownsearch")
