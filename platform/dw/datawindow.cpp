#include "dw/datawindow.h"

#include "core/library.h"
#include "dw/datawindowchild.h"  // GetChild hands out its references

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DataWindow, "datawindow", kDataWindowAncestor) { DeclareDataWindowMembers(c); }

}  // namespace rt::dw
