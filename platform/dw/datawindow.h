// The grid control. Its engine's events arrive as by-name events of the
// control: "itemchanged"(row, dwo, data) answering the accept code,
// "itemerror"(row, dwo, data), "rowfocuschanging"(currentrow, newrow),
// "rowfocuschanged"(currentrow), "itemfocuschanged"(row, dwo),
// "editchanged"(row, dwo, data), "dberror"(sqldbcode, sqlerrtext,
// sqlsyntax, buffer, row), "retrievestart"(), "retrieveend"(rowcount) and
// "sqlpreview"(request, sqltype, sqlsyntax, buffer, row); a descendant
// handles them by declaring events.
#pragma once

#include "core/object.h"
#include "dw/dw_members.h"
#include "ui/drag_object.h"

namespace rt::dw {

// The control's base class and its runtime name.
using DataWindowControlBase = ui::DragObject;
inline constexpr const char* kDataWindowAncestor = "dragobject";

class DataWindow : public DataWindowMembers, public DataWindowControlBase {
  RT_DECLARE_CLASS(DataWindow)

 public:
  DataWindow() = default;
  PowerObject& self() override { return *this; }

  // Scrolling properties of the control; the headless view keeps them only.
  RT_VARIABLE(Boolean, HScrollBar) = false;
  RT_VARIABLE(Boolean, VScrollBar) = false;
  RT_VARIABLE(Boolean, LiveScroll) = false;

  // Shown at its size.
  bool ViewSize(int* width, int* height) override;
  // With the focus, the arrow keys up and down move the current row by one,
  // page up and page down by a page, ctrl+home and ctrl+end to the first and
  // the last row, each scrolled into view and raising the row-focus events.
  bool OnUserKey(int key, uint32_t keyflags) override;
  // "name<TAB>row" of the object under the pointer, "" for none; the band
  // under it as "band<TAB>row".
  String GetObjectAtPointer();
  // What lies at a point of the control in layout units: the detail row
  // (0 elsewhere) and the named object ("" for none).
  void PointAt(int x, int y, int64_t* row, std::string* object);
  String GetBandAtPointer();
};

}  // namespace rt::dw
