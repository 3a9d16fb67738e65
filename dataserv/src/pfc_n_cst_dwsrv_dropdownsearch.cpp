// The registration table of the drop-down search.
#include "pfc_n_cst_dwsrv_dropdownsearch.h"

#include <string>

#include "core/library.h"
#include "core/strings.h"

using rt::Boolean;
using rt::Integer;
using rt::String;

RT_DEFINE_CLASS(pfc_n_cst_dwsrv_dropdownsearch, "n_cst_dwsrv") {
  using S = pfc_n_cst_dwsrv_dropdownsearch;
  using ByName = Integer (S::*)(const String&);
  using ByNames = Integer (S::*)(Strings&);
  c.Function<Integer()>("of_register", &S::of_register)
      .Function("of_register", static_cast<ByName>(&S::of_register))
      .Function("of_unregister", static_cast<ByName>(&S::of_unregister))
      .Function<Integer()>("of_unregister", &S::of_unregister)
      .Function("of_isregistered", &S::of_isregistered)
      .Function("of_getregistered", static_cast<ByNames>(&S::of_getregistered))
      .Function("of_getregisterable", static_cast<ByNames>(&S::of_getregisterable))
      .Function("of_getinfo", &S::of_getinfo)
      .Function("of_getpropertyinfo", &S::of_getpropertyinfo)
      .Function<Integer()>("of_addcolumn", &S::of_addcolumn)
      .Function("of_addcolumn", static_cast<ByName>(&S::of_addcolumn))
      .Function("of_removecolumn", static_cast<ByName>(&S::of_removecolumn))
      .Function("of_getcolumn", static_cast<ByNames>(&S::of_getcolumn))
      .Function("of_searchitem", static_cast<ByName>(&S::of_searchitem))
      .Function("of_deleteitem", &S::of_deleteitem)
      .Event("pfc_editchanged", &S::pfc_editchanged)
      .Event("pfc_itemfocuschanged", &S::pfc_itemfocuschanged)
      .Function("of_set_mode", &S::of_set_mode)
      .Function("of_set_updata", &S::of_set_updata)
      .Function("of_update", &S::of_update)
      .Function("of_filter", &S::of_filter)
      .Function("of_retrievedddw", &S::of_retrievedddw);
}

namespace {

bool IsBlank(const String& s) { return s.IsNull() || rt::Trim(s).empty(); }

}  // namespace

pfc_n_cst_dwsrv_dropdownsearch::Qualification pfc_n_cst_dwsrv_dropdownsearch::Qualify(
    const String& name, const String& style, rt::Ref<rt::dw::DataWindowChild>* child) {
  if (style == String("ddlb")) return Qualification::kYes;
  if (!(style == String("dddw"))) return Qualification::kNo;
  const String display = idw_requestor->Describe(name + ".dddw.displaycolumn");
  if (display == String("!")) return Qualification::kFailure;
  if (idw_requestor->GetChild(name, *child) != rt::Long(1)) return Qualification::kFailure;
  const String type = (*child)->Describe(display + ".coltype");
  return rt::Pos(type, "char") > rt::Long(0) ? Qualification::kYes : Qualification::kNo;
}

bool pfc_n_cst_dwsrv_dropdownsearch::EachColumn(
    const std::function<bool(const String& name, const String& style)>& fn) {
  const int count = idw_requestor->engine().ColumnCount();
  for (int i = 1; i <= count; ++i) {
    const String number = "#" + std::to_string(i);
    const String style = idw_requestor->Describe(number + ".Edit.Style");
    const String name = idw_requestor->Describe(number + ".Name");
    if (name == String("!") || style == String("!") || !fn(name, style)) return false;
  }
  return true;
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_register() {
  const bool ok = EachColumn([&](const String& name, const String& style) {
    pfc_os_columns entry;
    const Qualification q = Qualify(name, style, &entry.dwc_object);
    if (q == Qualification::kYes) {
      entry.s_columnname = name;
      entry.s_editstyle = style;
      istr_columns.Append(entry);
    }
    return q != Qualification::kFailure;
  });
  return ok ? Integer(static_cast<int16_t>(istr_columns.size())) : Integer(-1);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_register(const String& as_column) {
  if (IsBlank(as_column) || !idw_requestor.IsValid()) return Integer(-1);
  const String style = idw_requestor->Describe(as_column + ".Edit.Style");
  pfc_os_columns entry;
  switch (Qualify(as_column, style, &entry.dwc_object)) {
    case Qualification::kFailure:
      return Integer(-1);
    case Qualification::kNo:
      return Integer(0);
    case Qualification::kYes:
      break;
  }
  entry.s_columnname = as_column;
  entry.s_editstyle = style;
  istr_columns.Append(entry);
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_getregisterable(Strings& as_allcolumns) {
  Strings found;
  const bool ok = EachColumn([&](const String& name, const String& style) {
    rt::Ref<rt::dw::DataWindowChild> child;
    const Qualification q = Qualify(name, style, &child);
    if (q == Qualification::kYes) found.Append(name);
    return q != Qualification::kFailure;
  });
  if (!ok) return Integer(-1);
  as_allcolumns = found;
  return Integer(static_cast<int16_t>(found.size()));
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_searchitem(const String& as_column) {
  if (IsBlank(as_column)) return Integer(-1);
  for (size_t i = 0; i < istr_columns.size(); ++i) {
    if (istr_columns.items()[i].s_columnname == as_column) return Integer(static_cast<int16_t>(i + 1));
  }
  return Integer(0);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_deleteitem(Integer ai_index) {
  if (!Entry(ai_index)) return Integer(-1);
  auto& items = istr_columns.items();
  items.erase(items.begin() + (ai_index.value() - 1));
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_unregister(const String& as_column) {
  const Integer k = of_searchitem(as_column);
  return k > Integer(0) ? of_deleteitem(k) : Integer(0);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_unregister() {
  istr_columns.Clear();
  return Integer(1);
}

Boolean pfc_n_cst_dwsrv_dropdownsearch::of_isregistered(const String& as_column) {
  if (IsBlank(as_column)) return false;
  return of_searchitem(as_column) > Integer(0);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_getregistered(Strings& as_columns) {
  as_columns.Clear();
  for (const pfc_os_columns& entry : istr_columns) as_columns.Append(entry.s_columnname);
  return Integer(static_cast<int16_t>(istr_columns.size()));
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_getinfo(rt::n_cst_infoattrib& anv_infoattrib) {
  anv_infoattrib.is_name = "Drop Down Search";
  anv_infoattrib.is_description = String("Scrolls DropDownDataWindows and DropDownListBoxes automatically, filling ") +
                                  String("in the field, as a match is found.");
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_dropdownsearch::of_getpropertyinfo(rt::n_cst_propertyattrib& anv_attrib) {
  rt::n_cst_infoattrib info;
  of_getinfo(info);
  anv_attrib.is_name = info.is_name;
  anv_attrib.is_description = info.is_description;
  anv_attrib.is_propertypage = rt::Array<String>{String("u_tabpg_dwproperty_srvdropdownsearch")};
  anv_attrib.ib_switchbuttons = true;
  return Integer(1);
}

const pfc_os_columns* pfc_n_cst_dwsrv_dropdownsearch::Entry(const Integer& index) const {
  if (index.IsNull() || index.value() < 1 || static_cast<size_t>(index.value()) > istr_columns.size()) return nullptr;
  return &istr_columns.items()[static_cast<size_t>(index.value() - 1)];
}
