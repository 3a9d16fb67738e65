// The grid control. Its engine's events arrive as by-name events of the
// control: "itemchanged"(row, dwo, data) answering the accept code,
// "itemerror"(row, dwo, data), "rowfocuschanging"(currentrow, newrow),
// "rowfocuschanged"(currentrow), "itemfocuschanged"(row, dwo),
// "editchanged"(row, dwo, data) and "dberror"(sqldbcode, sqlerrtext,
// sqlsyntax, buffer, row); a descendant handles them by declaring events.
#pragma once

#include "core/object.h"
#include "dw/dw_members.h"

namespace pb::dw {

// The control's base class and its runtime name; the windows layer puts
// its control class here.
using DataWindowControlBase = PowerObject;
inline constexpr const char* kDataWindowAncestor = "powerobject";

class DataWindow : public DataWindowMembers, public DataWindowControlBase {
  PB_DECLARE_CLASS(DataWindow)

 public:
  DataWindow() = default;
  PowerObject& self() override { return *this; }
};

}  // namespace pb::dw
