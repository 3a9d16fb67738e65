// Cascading drop-downs inside one grid. A link joins a master column to a
// detail column with a drop-down grid: when the master of a row changes
// the detail cell of that row is emptied, and whenever the master value
// changes or the current row moves, the detail's list (one child shared by
// all rows) is narrowed to the child rows whose link column equals the
// master value. Narrowing never filters: hidden child rows get a detail
// height of 0, kept ones the link's height.
//
// The application creates the object, gives it the grid, registers links
// and forwards the grid's itemchanged and rowfocuschanged to ue_itemchanged
// and ue_rowfocuschanged. The grid must be set before those events arrive
// (otherwise they end in the null-object-reference error). The object holds
// the grid by a weak reference.
#pragma once

#include "core/message.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"

class u_xsv_dddwlinkage : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_dddwlinkage)

 public:
  using Grid = rt::Ref<rt::dw::DataWindow>;

  void ue_changed() {}
  // -1 for a row below 1, else 0.
  rt::Integer ue_itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);
  rt::Integer ue_rowfocuschanged(rt::Long currentrow);
  // Narrows link ai_index for the master value `data`; `row` is not used.
  // 0 done; -1 no such link or its detail column has no drop-down child.
  rt::Integer uf_changedetaildddw(rt::Integer ai_index, rt::Long row, rt::String data);
  // 0 registered; -1 for a type other than "string" or "number" (any case).
  rt::Integer uf_setlinkedcolumn(const rt::String& as_mastercol, const rt::String& as_detailcol,
                                 const rt::String& as_lnkcol, const rt::String& as_lnktype);
  rt::Integer uf_setlinkedcolumn(const rt::String& as_mastercol, const rt::String& as_detailcol,
                                 const rt::String& as_lnkcol, const rt::String& as_lnktype, rt::Integer ai_height);
  void uf_setrequestor(Grid adw);

  // The links, parallel arrays (instance variables of the original, not
  // public there; public here for the tests).
  Grid idw_requestor;
  rt::Array<rt::String> is_mastercols;
  rt::Array<rt::String> is_detailcols;
  rt::Array<rt::String> is_dddwlinkcols;
  rt::Array<rt::String> is_linkcoltypes;
  rt::Array<rt::String> is_dddwcurrvalue;  // the master value left alone: always ""
  rt::Array<rt::Integer> ii_height;

  static constexpr int16_t kDefaultHeight = 71;
};
