// Column information (uf_getcolumninfo, uf_getcolumntype,
// uf_getdwkeycolumn), retrieval arguments (uf_dwarguments) and extent
// (uf_getheight, uf_getwidth).
#include "app/u_xsv_string.h"
#include "core/convert.h"
#include "core/strings.h"
#include "u_xsv_dwserver.h"

using pb::Integer;
using pb::Long;
using pb::String;

namespace {

String Ref(int64_t i) { return String("#" + std::to_string(i)); }

// "datawindow.column.count" as a whole number.
template <class Target>
int64_t ColumnCount(Target& target) {
  return pb::ToInteger(target.Describe("datawindow.column.count")).value();
}

template <class Target>
String ColumnType(Target& target, const String& as_column) {
  String result = "";
  const int64_t n = ColumnCount(target);
  for (int64_t i = 1; i <= n; ++i) {
    if (pb::Lower(pb::Trim(target.Describe(Ref(i) + ".name"))) == pb::Lower(as_column)) {
      result = pb::Left(target.Describe(Ref(i) + ".coltype"), 5);
    }
  }
  return result;
}

}  // namespace

Integer u_xsv_dwserver::uf_getcolumninfo(const Grid& adw, Records& a_dwobject_attrib) {
  pb::dw::DataWindow& grid = *adw;
  const int64_t n = ColumnCount(grid);
  if (n < 1) return -1;
  for (int64_t i = 1; i <= n; ++i) {
    const String ref = Ref(i);
    const String name = pb::Trim(grid.Describe(ref + ".name"));
    u_xsv_dwobjectattrib& record = a_dwobject_attrib[i];
    record.is_column = name;
    record.is_coldbname = pb::Trim(grid.Describe(ref + ".dbname"));
    record.is_header = uf_get_headerlabel(adw, name);
    record.is_datatype = pb::Left(grid.Describe(ref + ".coltype"), 5);
    record.is_editstyle = grid.Describe(ref + ".edit.style");
    record.is_percentwidth = grid.Describe(ref + ".dddw.percentwidth");
    record.is_limit = grid.Describe(ref + ".dddw.Limit");
    if (record.is_editstyle == String("dddw")) {
      record.is_dataobject = grid.Describe(ref + ".dddw.name");
      record.is_valuecol = grid.Describe(ref + ".dddw.datacolumn");
      record.is_displaycol = grid.Describe(ref + ".dddw.displaycolumn");
    } else {
      record.is_value = grid.Describe(ref + ".values");
    }
  }
  return 1;
}

String u_xsv_dwserver::uf_getcolumntype(const Store& ads_datastore, const String& as_column) {
  return ColumnType(*ads_datastore, as_column);
}

String u_xsv_dwserver::uf_getcolumntype(const Grid& adw_datawindow, const String& as_column) {
  return ColumnType(*adw_datawindow, as_column);
}

Integer u_xsv_dwserver::uf_getdwkeycolumn(const Grid& adw_datawindow, Strings& as_key, Strings& as_keycoltype) {
  pb::dw::DataWindow& grid = *adw_datawindow;
  const int64_t n = ColumnCount(grid);
  if (n < 1) return -1;
  for (int64_t i = 1; i <= n; ++i) {
    const String name = pb::Trim(grid.Describe(Ref(i) + ".name"));
    if (pb::Trim(grid.Describe(Ref(i) + ".key")) != String("yes")) continue;
    as_key[as_key.UpperBound().value() + 1] = name;
    as_keycoltype[as_keycoltype.UpperBound().value() + 1] = pb::Left(grid.Describe(Ref(i) + ".coltype"), 5);
  }
  return 1;
}

Integer u_xsv_dwserver::uf_dwarguments(const Grid& adw, Strings& as_argnames, Strings& as_argdatatypes) {
  if (!adw.IsValid()) {
    as_argnames.Clear();
    as_argdatatypes.Clear();
    return -1;
  }
  const String syntax = pb::Lower(adw->Describe("DataWindow.Syntax"));
  const Long marker = pb::Pos(syntax, "arguments=(");
  if (marker == Long(0)) return -1;
  String work = pb::Mid(syntax, marker + Long(11));
  pb::u_xsv_string strings;
  Strings names, types;
  int16_t k = 0;
  // Each pair is ("name", type); the list ends at a ")" after a pair. The
  // loop also ends when the text runs out or a pass consumes nothing.
  while (true) {
    const String before = work;
    ++k;
    strings.uf_gettoken(work, "\"");
    work = pb::Trim(work);
    names[k] = strings.uf_gettoken(work, "\"");
    work = pb::Trim(work);
    strings.uf_gettoken(work, ",");
    work = pb::Trim(work);
    types[k] = strings.uf_gettoken(work, ")");
    work = pb::Trim(work);
    if (pb::Left(work, 1) == String(")") || work.empty() || work == before) break;
  }
  as_argnames = names;
  as_argdatatypes = types;
  return k;
}

Integer u_xsv_dwserver::uf_dwarguments(const pb::Ref<pb::dw::DataWindowChild>& adwc_obj, Strings& as_argnames,
                                       Strings& as_argdatatypes) {
  if (!adwc_obj.IsValid()) {
    as_argnames.Clear();
    as_argdatatypes.Clear();
    return -1;
  }
  const String syntax = pb::Lower(adwc_obj->Describe("DataWindow.Syntax"));
  pb::u_xsv_string strings;
  Strings names, types;
  int16_t k = 0;
  Long search = 1;
  Long clause = 1;
  while (clause > Long(0)) {
    clause = pb::Pos(syntax, "arg(", search);
    if (clause == Long(0)) break;
    const Long name_at = pb::Pos(syntax, "name", clause);
    const Long type_at = pb::Pos(syntax, "type", name_at);
    const Long close = pb::Pos(syntax, ")", type_at);
    // A clause without its name, type or closing parenthesis ends the parse.
    if (name_at == Long(0) || type_at == Long(0) || close <= clause) break;
    ++k;
    const String name_part = strings.uf_globalreplace(pb::Mid(syntax, name_at, type_at - name_at), "~\"", "");
    names[k] = pb::Trim(strings.uf_getkeyvalue(name_part, "name", "="));
    types[k] = pb::Trim(strings.uf_getkeyvalue(pb::Mid(syntax, type_at, close - type_at), "type", "="));
    clause = close;
    search = close;
  }
  as_argnames = names;
  as_argdatatypes = types;
  return k;
}

Long u_xsv_dwserver::uf_getheight(const Grid& adw) {
  pb::dw::DataWindow& grid = *adw;
  Strings bands;
  pb::u_xsv_string strings;
  const Long n = strings.uf_parsetoarray(grid.Describe("DataWindow.Bands"), "\t", bands);
  Long total = 0;
  for (int64_t i = 1; i <= n.value(); ++i) {
    const String& band = bands.Get(i);
    if (band == String("detail")) continue;
    total += Long(pb::ToInteger(grid.Describe("Datawindow." + band + ".Height")).value());
  }
  total += Long(pb::ToInteger(grid.Describe("Datawindow.Detail.Height")).value());
  return total;
}

Long u_xsv_dwserver::uf_getwidth(const Grid& adw) {
  Strings objects;
  const Integer n = uf_get_objects(adw, objects, "*", "*", pb::Boolean(true));
  Long widest = 0;
  for (int64_t i = 1; i <= n.value(); ++i) {
    const String& name = objects.Get(i);
    const Long right = Long(pb::ToInteger(adw->Describe(name + ".x")).value()) +
                       Long(pb::ToInteger(adw->Describe(name + ".width")).value());
    if (right > widest) widest = right;
  }
  return widest;
}
