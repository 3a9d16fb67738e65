#include "dw/datawindowchild.h"

#include "core/library.h"

namespace pb::dw {

PB_DEFINE_NAMED_CLASS(DataWindowChild, "datawindowchild", "powerobject") { DeclareDataWindowMembers(c); }

}  // namespace pb::dw
