// Edit styles: set at run time through Modify texts (uf_add_checkbox,
// uf_add_dddw, uf_add_ddlb, uf_add_radiobuttons), and set on a column
// object by name, from arguments or from a stored style (uf_setdwodddw,
// uf_setdwodddwpercent, uf_setdwoeditstyle).
#include "core/convert.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/expr/quoted_text.h"
#include "u_xsv_dwserver.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

// Each text on its own; a refused one is passed over.
void SendEach(rt::dw::DataWindow& grid, const String& column, std::initializer_list<String> texts) {
  for (const String& text : texts) grid.Modify(column + text);
}

void PlainEdit(rt::dw::DataWindow& grid, const String& column) {
  SendEach(grid, column, {".Edit.AutoHScroll=yes", ".Edit.Required='no'", ".Required=no"});
}

// The drop-down properties both uf_setdwodddw forms set; the percent width
// only when given.
Integer SetDropDown(const rt::Ref<rt::dw::DwObject>& dwo, const String& dataobject, const String& displaycolumn,
                    const String& datacolumn, const Integer* percent) {
  if (!dwo.IsValid()) return -1;
  if (dataobject.empty()) {
    dwo->SetProperty("values", String(""));
    return -1;
  }
  dwo->SetProperty("dddw.name", dataobject);
  dwo->SetProperty("dddw.datacolumn", datacolumn);
  dwo->SetProperty("dddw.displaycolumn", displaycolumn);
  if (percent) dwo->SetProperty("dddw.percentwidth", *percent);
  dwo->SetProperty("dddw.vscrollbar", String("yes"));
  dwo->SetProperty("dddw.autohscroll", String("yes"));
  return 0;
}

}  // namespace

Integer u_xsv_dwserver::uf_add_checkbox(Grid& adw_datawindow, const String& as_column,
                                        const u_xsv_dwobjectattrib& au_dwobject, const Boolean& ab_flag) {
  PlainEdit(*adw_datawindow, as_column);
  return 1;
}

Integer u_xsv_dwserver::uf_add_radiobuttons(Grid& adw_datawindow, const String& as_column,
                                            const u_xsv_dwobjectattrib& au_dwobject, const Boolean& ab_flag) {
  PlainEdit(*adw_datawindow, as_column);
  return 1;
}

Integer u_xsv_dwserver::uf_add_dddw(Grid& adw_datawindow, const String& as_column,
                                    const u_xsv_dwobjectattrib& au_dwobject, const Boolean& ab_glag) {
  rt::dw::DataWindow& grid = *adw_datawindow;
  if (!ab_glag) {
    PlainEdit(grid, as_column);
    return 1;
  }
  SendEach(grid, as_column,
           {".dddw.Name='" + au_dwobject.is_dataobject + "'", ".Case='Any'",
            ".dddw.DataColumn='" + au_dwobject.is_valuecol + "'",
            ".dddw.displaycolumn='" + au_dwobject.is_displaycol + "'", ".dddw.Limit=10", ".dddw.PercentWidth=100",
            ".dddw.AllowEdit=yes", ".dddw.PercentWidth=" + au_dwobject.is_percentwidth,
            ".dddw.Limit=" + au_dwobject.is_limit, ".dddw.vscrollbar=yes"});
  rt::Ref<rt::dw::DataWindowChild> ldwc_child;
  grid.GetChild(as_column, ldwc_child);
  if (ldwc_child.IsValid()) {
    ldwc_child->SetTransObject(rt::db::sqlca());
    ldwc_child->Retrieve();
  }
  return 1;
}

Integer u_xsv_dwserver::uf_add_ddlb(Grid& adw_datawindow, const String& as_column,
                                    const u_xsv_dwobjectattrib& au_dwobject, const Boolean& ab_flag) {
  rt::dw::DataWindow& grid = *adw_datawindow;
  if (!ab_flag) {
    PlainEdit(grid, as_column);
    return 1;
  }
  SendEach(grid, as_column,
           {".values = \"" + rt::dw::QuotedText(au_dwobject.is_value) + "\"", ".ddlb.allowedit = yes"});
  return 1;
}

Integer u_xsv_dwserver::uf_setdwodddw(const rt::Ref<rt::dw::DwObject>& dwo, const String& as_dataobject,
                                      const String& as_displaycolumn, const String& as_datacolumn) {
  return SetDropDown(dwo, as_dataobject, as_displaycolumn, as_datacolumn, nullptr);
}

Integer u_xsv_dwserver::uf_setdwodddwpercent(const rt::Ref<rt::dw::DwObject>& dwo, const String& as_dataobject,
                                             const String& as_displaycolumn, const String& as_datacolumn,
                                             const Integer& ai_percent) {
  return SetDropDown(dwo, as_dataobject, as_displaycolumn, as_datacolumn, &ai_percent);
}

Integer u_xsv_dwserver::uf_setdwoeditstyle(const rt::Ref<rt::dw::DwObject>& dwo, const String& as_stylename) {
  if (!dwo.IsValid()) return -1;
  if (as_stylename.empty()) {
    dwo->SetProperty("values", String(""));
    return 0;
  }
  // A local store: a property the engine refuses ends the call and the
  // store goes with it.
  rt::dw::DataStore lds_style;
  lds_style.SetDataObject("d_editstyle");
  lds_style.SetTransObject(rt::db::sqlca());
  const int64_t n = lds_style.Retrieve({Any(as_stylename)}).value();
  if (n < 1) return -1;
  // A value as text; a null one counts as empty, so one missing entry
  // does not blank the whole code table.
  auto text = [&](int64_t row, const char* column) {
    const String t = rt::ToString(lds_style.engine().GetItem(row, column));
    return t.IsNull() ? String("") : t;
  };

  auto value = [&](int64_t row, const char* column) { return lds_style.engine().GetItem(row, column); };
  const rt::Double type = lds_style.GetItemNumber(1, String("pbe_type"));
  dwo->SetProperty("edit.name", value(1, "pbe_name"));
  if (type.IsNull()) return 0;
  const double kind = type.value();
  if (kind == 88) {
    if (n < 3) return -1;
    // The width is what comes before the first comma; without one, 0.
    const String work = text(3, "pbe_work");
    dwo->SetProperty("dddw.name", value(1, "pbe_edit"));
    dwo->SetProperty("dddw.datacolumn", text(2, "pbe_edit"));
    dwo->SetProperty("dddw.displaycolumn", text(3, "pbe_edit"));
    dwo->SetProperty("dddw.percentwidth", rt::ToInteger(rt::Left(work, rt::Pos(work, ",") - Long(1))));
    dwo->SetProperty("dddw.vscrollbar", String("yes"));
    dwo->SetProperty("dddw.autohscroll", String("yes"));
  } else if (kind == 85) {
    if (n < 3) return -1;
    dwo->SetProperty("checkbox.text", value(1, "pbe_edit"));
    dwo->SetProperty("checkbox.on", value(2, "pbe_edit"));
    dwo->SetProperty("checkbox.off", value(3, "pbe_edit"));
  } else if (kind == 87) {
    dwo->SetProperty("ddlb.limit", Integer(0));
    dwo->SetProperty("ddlb.allowedit", String("no"));
    // display<TAB>data/ for each entry, as the engine keeps a code table.
    String values = "";
    for (int64_t i = 2; i <= n; ++i) values += rt::Trim(text(i, "pbe_edit")) + (i % 2 == 0 ? "\t" : "/");
    dwo->SetProperty("values", values);
  }
  return 0;
}
