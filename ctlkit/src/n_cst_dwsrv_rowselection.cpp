// The extension class of the row-selection service, a descendant by name
// of the grid service library's class.
#include "core/library.h"

RT_DESCENDANT("n_cst_dwsrv_rowselection", "pfc_n_cst_dwsrv_rowselection")
