/*
 * Registers the filter's parameter structure, which adds no functions or events.
 */
#include "app/rpt_s_column.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(rpt_s_column, "nonvisualobject") {}

}  // namespace rt
