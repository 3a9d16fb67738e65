// Drop-down child retrieval: uf_dwc_retrieve through sqlca for the columns
// the column catalogue calls "dddw", uf_refreshdddws through each child's
// own transaction for the columns with a drop-down data column.
#include "core/convert.h"
#include "db/transaction.h"
#include "u_xsv_dwserver.h"

using rt::Integer;
using rt::Long;
using rt::String;

Integer u_xsv_dwserver::uf_dwc_retrieve(Grid& adw_datawindow) {
  Records columns;
  if (uf_getcolumninfo(adw_datawindow, columns) != Integer(1)) return 0;
  rt::dw::DataWindow& grid = *adw_datawindow;
  int16_t count = 0;
  for (const u_xsv_dwobjectattrib& column : columns) {
    if (column.is_editstyle != String("dddw")) continue;
    rt::Ref<rt::dw::DataWindowChild> child;
    grid.GetChild(column.is_column, child);
    // A child the grid cannot give still counts: its retrieval was asked for.
    if (child.IsValid()) {
      child->SetTransObject(rt::db::sqlca());
      child->Retrieve();
    }
    ++count;
  }
  return count;
}

Integer u_xsv_dwserver::uf_refreshdddws(const Grid& adw) {
  rt::dw::DataWindow& grid = *adw;
  const int64_t columns = rt::ToLong(grid.Describe("DataWindow.Column.Count")).value();
  int16_t found = 0;
  for (int64_t i = 1; i <= columns; ++i) {
    const String number = String(std::to_string(i));
    const String data_column = grid.Describe("#" + number + ".DDDW.DataColumn");
    if (data_column == String("") || data_column == String("?")) continue;
    ++found;
    rt::Ref<rt::dw::DataWindowChild> child;
    grid.GetChild(grid.Describe("#" + number + ".Name"), child);
    if (!child.IsValid()) continue;
    Strings names, types;
    // A child whose object needs arguments is not retrieved without them.
    if (uf_dwarguments(child, names, types) >= Integer(1)) continue;
    child->Retrieve();
  }
  return found;
}
