/*
 * Defines the record's class; its body registers no functions or events.
 */
#include "pfc/n_cst_propertyattrib.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(n_cst_propertyattrib, "nonvisualobject") {}

}  // namespace rt
