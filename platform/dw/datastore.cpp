#include "dw/datastore.h"

#include "core/library.h"
#include "dw/datawindowchild.h"  // GetChild hands out its references

namespace pb::dw {

PB_DEFINE_NAMED_CLASS(DataStore, "datastore", "nonvisualobject") { DeclareDataWindowMembers(c); }

}  // namespace pb::dw
