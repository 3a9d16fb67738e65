/*
 * Fills a checklist with the columns and computed fields of another DataWindow that have a header,
 * one row each with the object's name, its header text and Y or N for visible. of_settargetdw
 * stores the target and fills the list at once; of_getdwvisible refills it and needs a target.
 * While ib_flag is true, a changed tick is written straight to the target; otherwise it stays in
 * the list.
 */
#include "u_set_dwcol_visible.h"

#include "core/library.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "grid_columns.h"

using rt::Long;
using rt::String;

RT_DEFINE_CLASS(u_set_dwcol_visible, "datawindow") {
  using U = u_set_dwcol_visible;
  c.Function("of_getdwvisible", &U::of_getdwvisible)
      .Function("of_setmode", &U::of_setmode)
      .Function("of_settargetdw", &U::of_settargetdw)
      .Event("itemchanged", &U::itemchanged);
}

u_set_dwcol_visible::u_set_dwcol_visible() {
  SetDataObject("d_dwshowcol");
  VScrollBar = true;
  LiveScroll = true;
}

Long u_set_dwcol_visible::constructor() {
  SetTransObject(rt::db::sqlca());
  return Long(0);
}

void u_set_dwcol_visible::of_setmode(rt::Boolean ab_flag) { ib_flag = ab_flag; }

void u_set_dwcol_visible::of_settargetdw(rt::Ref<rt::dw::DataWindow> adw_target) {
  idw_target = adw_target;
  of_getdwvisible();
}

// The trimmed header needs two characters or more: "No" gets a row, "!" does not. An answer other
// than exactly "1", null included, is stored as N.
void u_set_dwcol_visible::List(const String& name, const String& header, const String& visible_request) {
  // A missing header object answers "!", which is as short as no header.
  if (header.IsNull() || rt::Len(rt::Trim(header)) < Long(2)) return;
  const Long row = InsertRow(0);
  SetItem(row, String("colname"), name);
  SetItem(row, String("coltext"), header);
  const String visible = idw_target->Describe(visible_request);
  SetItem(row, String("checked"), String(!visible.IsNull() && visible == String("1") ? "Y" : "N"));
}

void u_set_dwcol_visible::of_getdwvisible() {
  rt::dw::DataWindow& target = *idw_target;
  const int columns = target.engine().ColumnCount();
  if (columns < 1) return;
  SetRedraw(false);
  Reset();
  // Column 3 is asked for as "#3.name"; if that answers "dept", the header comes from
  // "dept_t.text". Computed fields go by name below.
  for (int i = 1; i <= columns; ++i) {
    const String number = String("#" + std::to_string(i));
    const String name = target.Describe(number + String(".name"));
    List(name, target.Describe(name + String("_t.text")), number + String(".Visible"));
  }

  gridkit_detail::ForEachComputedField(target, [&](const String& name) {
    List(name, target.Describe(name + String("_t.text")), name + String(".Visible"));
  });
  SetRedraw(true);
}

Long u_set_dwcol_visible::itemchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, String data) {
  if (row.IsNull() || row < Long(1) || row > RowCount()) return Long(0);
  if (!dwo.IsValid() || dwo->name() != "checked" || !ib_flag.value()) return Long(0);
  const String name = GetItemString(row, String("colname"));
  // During itemchanged the row still holds the old value, so the new one is taken from data: Y on
  // dept sends "dept.visible='1'".
  const bool shown = !data.IsNull() && data == String("Y");
  idw_target->Modify(name + String(shown ? ".visible='1'" : ".visible='0'"));
  return Long(0);
}
