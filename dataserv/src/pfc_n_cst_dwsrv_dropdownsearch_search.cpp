// The drop-down search at work: typing, leaving a column and storing new
// values.
#include <string>

#include "core/convert.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/expr/quoted_text.h"
#include "pfc_n_cst_dwsrv_dropdownsearch.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

// A late-bound property of a column object as text; "" when it has none.
String PropertyOf(const rt::Ref<rt::dw::DwObject>& dwo, std::string_view property) {
  try {
    return rt::ToString(dwo->GetProperty(property));
  } catch (const rt::RuntimeError&) {
    return String("");
  }
}

// The part before the first tab.
String BeforeTab(const String& value) {
  const Long tab = rt::Pos(value, "\t");
  return tab > Long(0) ? rt::Left(value, tab - Long(1)) : value;
}

void UseSqlca(rt::dw::DataWindowChild& child) { child.SetTransObject(rt::RefOf(rt::db::sqlca())); }

void ClearFilter(rt::dw::DataWindowChild& child) {
  child.SetFilter("");
  child.Filter();
}

}  // namespace

rt::Ref<rt::dw::DataWindowChild> pfc_n_cst_dwsrv_dropdownsearch::ChildOfEntry(const Integer& index) {
  rt::Ref<rt::dw::DataWindowChild> child;
  const pfc_os_columns* entry = Entry(index);
  if (!entry || !idw_requestor.IsValid()) return child;
  if (idw_requestor->GetChild(entry->s_columnname, child) != Long(1)) child = nullptr;
  return child;
}

void pfc_n_cst_dwsrv_dropdownsearch::pfc_itemfocuschanged(Long al_row, rt::Ref<rt::dw::DwObject> adwo_object) {
  ib_performsearch = false;
  ii_currentindex = Integer(0);
  is_textprev = "";
  if (!adwo_object.IsValid() || al_row.IsNull() || al_row < Long(1) || !idw_requestor.IsValid()) return;
  const String style = PropertyOf(adwo_object, "edit.style");
  if (!(style == String("dddw")) && !(style == String("ddlb"))) return;
  // Finish the column searched last, whatever drop-down column comes next.
  if (ib_updata.value()) {
    of_update(is_data);
  } else {
    of_filter();
  }
  const String name = adwo_object->Name();
  const Integer k = of_searchitem(name);
  if (!(k > Integer(0))) return;
  ib_performsearch = true;
  ii_currentindex = k;
  if (style == String("dddw")) {
    is_textprev = idw_requestor->GetText();
  } else {
    is_textprev = BeforeTab(idw_requestor->GetValue(name, al_row));
  }
}

void pfc_n_cst_dwsrv_dropdownsearch::pfc_editchanged(Long, rt::Ref<rt::dw::DwObject> adwo_obj, String as_data) {
  if (!adwo_obj.IsValid() || !ib_performsearch.value() || !idw_requestor.IsValid()) return;
  const pfc_os_columns* entry = Entry(ii_currentindex);
  if (!entry) return;
  const String typed = as_data.IsNull() ? String("") : as_data;
  const String name = adwo_obj->Name();
  const Long length = rt::Len(typed);
  if (length < rt::Len(is_textprev) || rt::Lower(typed) == rt::Lower(is_textprev)) {
    is_textprev = "";
    return;
  }
  is_textprev = typed;
  const String lowered = rt::dw::QuotedText(rt::Lower(typed));
  String found = String::Null();
  if (entry->s_editstyle == String("dddw")) {
    const String display = PropertyOf(adwo_obj, "dddw.displaycolumn");
    const String columnname = entry->s_columnname;
    is_data = typed;
    ii_index = ii_currentindex;
    rt::Ref<rt::dw::DataWindowChild> child;
    if (idw_requestor->GetChild(columnname, child) != Long(1)) return;
    if (ii_mode == Integer(1)) {
      const String expression = "Lower (Left (" + display + ", " + rt::ToString(length) + ")) = '" + lowered + "'";
      const Long row = child->Find(expression, Long(0), child->RowCount());
      if (row > Long(0)) found = child->GetItemString(row, display);
    } else if (ii_mode == Integer(2)) {
      child->SetFilter("lower(" + display + ")" + " like '%" + lowered + "%'");
      child->Filter();
    }
  } else if (entry->s_editstyle == String("ddlb")) {
    for (int32_t p = 1;; ++p) {
      const String value = idw_requestor->GetValue(name, Long(p));
      if (value.empty()) break;
      if (rt::Lower(rt::Left(value, length)) == rt::Lower(typed)) {
        found = BeforeTab(value);
        break;
      }
    }
  }
  if (found.IsNull()) return;
  idw_requestor->SetText(found);
  const Long found_length = rt::Len(found);
  idw_requestor->SelectText(length + Long(1), found_length == length ? Long(0) : found_length);
}

void pfc_n_cst_dwsrv_dropdownsearch::of_set_mode(Integer ab_switch) {
  ii_mode = ab_switch == Integer(1) || ab_switch == Integer(2) ? ab_switch : Integer(-1);
}

void pfc_n_cst_dwsrv_dropdownsearch::of_set_updata(rt::Boolean abswitch) { ib_updata = abswitch.value(); }

Integer pfc_n_cst_dwsrv_dropdownsearch::of_update(String coldata) {
  rt::Ref<rt::dw::DataWindowChild> child = ChildOfEntry(ii_index);
  if (!child.IsValid()) return Integer(-1);
  const String value = coldata.IsNull() ? String("") : coldata;
  const String display = idw_requestor->Describe(Entry(ii_index)->s_columnname + ".dddw.displaycolumn");
  const Long found = child->Find(display + " = '" + rt::dw::QuotedText(value) + "'", Long(0), child->RowCount());
  if (!(found > Long(0))) {
    UseSqlca(*child);
    const Long row = child->InsertRow(Long(0));
    child->SetItem(row, display, value);
    if (child->Update() > Long(0)) rt::db::sqlca().Commit();
  }
  ClearFilter(*child);
  return Integer(1);
}

void pfc_n_cst_dwsrv_dropdownsearch::of_filter() {
  rt::Ref<rt::dw::DataWindowChild> child = ChildOfEntry(ii_index);
  if (child.IsValid()) ClearFilter(*child);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_retrievedddw() {
  const bool ok = EachColumn([&](const String& name, const String& style) {
    if (!(style == String("dddw"))) return true;
    rt::Ref<rt::dw::DataWindowChild> child;
    const Qualification q = Qualify(name, style, &child);
    if (q == Qualification::kYes) {
      UseSqlca(*child);
      child->Retrieve({});
    }
    return q != Qualification::kFailure;
  });
  return ok ? Integer(1) : Integer(-1);
}
