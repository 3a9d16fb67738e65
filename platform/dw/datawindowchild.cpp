/*
 * Registers the drop-down child's script functions, without the print functions.
 */
#include "dw/datawindowchild.h"

#include "core/library.h"

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DataWindowChild, "datawindowchild", "powerobject") { DeclareDataWindowMembers(c); }

}  // namespace rt::dw
