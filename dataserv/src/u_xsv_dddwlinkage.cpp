/*
 * Links master columns to detail columns so that the detail's drop-down shows only the rows that
 * fit the master value. Links are registered first with uf_setlinkedcolumn, which fills parallel
 * arrays sharing one index. The item and row focus events then walk those arrays and pass each
 * changed master value to uf_changedetaildddw, which sets row heights in the drop-down child. They
 * work on idw_requestor, so uf_setrequestor has to run before they do.
 */
#include "u_xsv_dddwlinkage.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/strings.h"
#include "dw/datawindowchild.h"

using rt::Integer;
using rt::Long;
using rt::String;

RT_DEFINE_CLASS(u_xsv_dddwlinkage, "nonvisualobject") {
  using L = u_xsv_dddwlinkage;
  c.Event("ue_changed", &L::ue_changed)
      .Event("ue_itemchanged", &L::ue_itemchanged)
      .Event("ue_rowfocuschanged", &L::ue_rowfocuschanged)
      .Function("uf_changedetaildddw", &L::uf_changedetaildddw)
      .Function<Integer(const String&, const String&, const String&, const String&)>("uf_setlinkedcolumn",
                                                                                     &L::uf_setlinkedcolumn)
      .Function<Integer(const String&, const String&, const String&, const String&, Integer)>("uf_setlinkedcolumn",
                                                                                              &L::uf_setlinkedcolumn)
      .Function("uf_setrequestor", &L::uf_setrequestor);
}

namespace {

Long L32(int64_t v) { return Long(static_cast<int32_t>(v)); }

}  // namespace

void u_xsv_dddwlinkage::uf_setrequestor(Grid adw) { idw_requestor = adw; }

Integer u_xsv_dddwlinkage::uf_setlinkedcolumn(const String& as_mastercol, const String& as_detailcol,
                                              const String& as_lnkcol, const String& as_lnktype) {
  return uf_setlinkedcolumn(as_mastercol, as_detailcol, as_lnkcol, as_lnktype, Integer(kDefaultHeight));
}

Integer u_xsv_dddwlinkage::uf_setlinkedcolumn(const String& as_mastercol, const String& as_detailcol,
                                              const String& as_lnkcol, const String& as_lnktype, Integer ai_height) {
  const String type = rt::Lower(as_lnktype);
  // Tested before anything is stored, so a refused type leaves the arrays at equal length.
  if (type != String("string") && type != String("number")) return Integer(-1);
  // The next free slot, used for all the arrays below: with two links registered, the third goes
  // to index 3 in each. A master may be registered more than once to drive several details.
  const int64_t k = is_mastercols.UpperBound().value() + 1;
  is_mastercols[k] = as_mastercol;
  is_detailcols[k] = as_detailcol;
  is_dddwlinkcols[k] = as_lnkcol;
  is_linkcoltypes[k] = type;
  ii_height[k] = ai_height;
  is_dddwcurrvalue[k] = String("");
  return Integer(0);
}

Integer u_xsv_dddwlinkage::ue_itemchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, String data) {
  // The negated form turns away a null row as well as rows below 1.
  if (!(row >= Long(1))) return Integer(-1);
  // A missing object names no master column.
  const String name = dwo.IsValid() ? dwo->Name() : String::Null();
  for (int32_t k = 1; k <= is_mastercols.UpperBound().value(); ++k) {
    if (!(name == is_mastercols.Get(k))) continue;
    if (data == is_dddwcurrvalue.Get(k)) continue;
    // The old detail choice belonged to the previous master value, so it is emptied before the
    // list changes. The row focus event leaves the stored detail value alone.
    idw_requestor->SetItem(row, is_detailcols.Get(k), String(""));
    uf_changedetaildddw(Integer(static_cast<int16_t>(k)), row, data);
  }
  return Integer(0);
}

Integer u_xsv_dddwlinkage::ue_rowfocuschanged(Long currentrow) {
  if (!(currentrow >= Long(1))) return Integer(-1);
  if (idw_requestor->RowCount() < Long(1)) return Integer(0);
  for (int32_t k = 1; k <= is_mastercols.UpperBound().value(); ++k) {
    const String master = is_mastercols.Get(k);
    // The column's declared type picks the getter. A number becomes text here because
    // uf_changedetaildddw takes its value as a String and converts it back.
    const String value = is_linkcoltypes.Get(k) == String("string")
                             ? idw_requestor->GetItemString(currentrow, master)
                             : rt::ToString(idw_requestor->GetItemNumber(currentrow, master));
    if (value == is_dddwcurrvalue.Get(k)) continue;
    uf_changedetaildddw(Integer(static_cast<int16_t>(k)), currentrow, value);
  }
  return Integer(0);
}

Integer u_xsv_dddwlinkage::uf_changedetaildddw(Integer ai_index, Long row, String data) {
  // Valid indexes run from 1 to the number of registered links.
  if (ai_index.IsNull() || ai_index.value() < 1 || ai_index.value() > is_mastercols.UpperBound().value()) {
    return Integer(-1);
  }
  const int k = ai_index.value();
  rt::Ref<rt::dw::DataWindowChild> child;
  idw_requestor->GetChild(is_detailcols.Get(k), child);
  if (!child.IsValid()) return Integer(-1);
  const String link = is_dddwlinkcols.Get(k);
  const bool by_text = is_linkcoltypes.Get(k) == String("string");
  const Long shown(ii_height.Get(k));
  // A text that is no number reads as 0, as the runtime's conversion has it.
  const rt::Decimal master = by_text ? rt::Decimal::Null() : rt::ToDec(data);
  // Rows are hidden by giving them height 0, not by filtering, so the child's row count and row
  // numbers stay the same. With a numeric master of 3, a row whose link value is 3 gets the
  // registered height and one with 4 gets 0.
  for (int64_t r = 1; r <= child->RowCount().value(); ++r) {
    bool hide = false;
    if (by_text) {
      const String value = child->GetItemString(L32(r), link);
      hide = value != data;  // false when either is null
    } else {
      const rt::Decimal value = child->GetItemDecimal(L32(r), link);
      hide = value != master;
    }
    child->SetDetailHeight(L32(r), L32(r), hide ? Long(0) : shown);
  }
  return Integer(0);
}
