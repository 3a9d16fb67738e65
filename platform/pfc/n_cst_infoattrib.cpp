/*
 * Defines the record's class; its body registers no functions or events.
 */
#include "pfc/n_cst_infoattrib.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(n_cst_infoattrib, "nonvisualobject") {}

}  // namespace rt
