#include "dw/datastore.h"

#include "core/library.h"
#include "dw/datawindowchild.h"  // GetChild hands out its references

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DataStore, "datastore", "nonvisualobject") {
  DeclareDataWindowMembers(c);
  DeclarePrintMembers(c);
}

}  // namespace rt::dw
