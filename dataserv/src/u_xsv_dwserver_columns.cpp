// Column information (uf_getcolumninfo, uf_getcolumntype,
// uf_getdwkeycolumn), retrieval arguments (uf_dwarguments) and extent
// (uf_getheight, uf_getwidth).
#include "app/u_xsv_string.h"
#include "core/convert.h"
#include "core/strings.h"
#include "u_xsv_dwserver.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

// Addresses a column by number in Describe, so 3 gives "#3"; this works before the column's name
// is known.
String Ref(int64_t i) { return String("#" + std::to_string(i)); }

// "datawindow.column.count" as a whole number.
template <class Target>
int64_t ColumnCount(Target& target) {
  return rt::ToInteger(target.Describe("datawindow.column.count")).value();
}

// Compares names without regard to case or outer blanks. An unknown column gives an empty string.
// The type is cut to five characters, so callers must compare with "decim" or "datet", not with
// the full type name.
template <class Target>
String ColumnType(Target& target, const String& as_column) {
  String result = "";
  const int64_t n = ColumnCount(target);
  for (int64_t i = 1; i <= n; ++i) {
    if (rt::Lower(rt::Trim(target.Describe(Ref(i) + ".name"))) == rt::Lower(as_column)) {
      result = rt::Left(target.Describe(Ref(i) + ".coltype"), 5);
    }
  }
  return result;
}

}  // namespace

// Fills one record per column, indexed by column number. Returns 1, or -1 with the records
// untouched when there are no columns.
Integer u_xsv_dwserver::uf_getcolumninfo(const Grid& adw, Records& a_dwobject_attrib) {
  rt::dw::DataWindow& grid = *adw;
  const int64_t n = ColumnCount(grid);
  if (n < 1) return -1;
  for (int64_t i = 1; i <= n; ++i) {
    const String ref = Ref(i);
    const String name = rt::Trim(grid.Describe(ref + ".name"));
    u_xsv_dwobjectattrib& record = a_dwobject_attrib[i];
    record.is_column = name;
    record.is_coldbname = rt::Trim(grid.Describe(ref + ".dbname"));
    // May run a catalogue query on sqlca for a column that has neither a header text nor a tag.
    record.is_header = uf_get_headerlabel(adw, name);
    record.is_datatype = rt::Left(grid.Describe(ref + ".coltype"), 5);
    record.is_editstyle = grid.Describe(ref + ".edit.style");
    record.is_percentwidth = grid.Describe(ref + ".dddw.percentwidth");
    record.is_limit = grid.Describe(ref + ".dddw.Limit");
    // Only one branch's fields are written. In a record that was already filled, the other
    // branch's fields keep their old values.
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
  rt::dw::DataWindow& grid = *adw_datawindow;
  const int64_t n = ColumnCount(grid);
  if (n < 1) return -1;
  for (int64_t i = 1; i <= n; ++i) {
    const String name = rt::Trim(grid.Describe(Ref(i) + ".name"));
    if (rt::Trim(grid.Describe(Ref(i) + ".key")) != String("yes")) continue;
    // Key columns are appended to whatever the arrays already hold. A name and its type share an
    // index only if both arrays have the same length on entry.
    as_key[as_key.UpperBound().value() + 1] = name;
    as_keycoltype[as_keycoltype.UpperBound().value() + 1] = rt::Left(grid.Describe(Ref(i) + ".coltype"), 5);
  }
  return 1;
}

// Returns the number of arguments, or -1 when there is no grid or no argument clause. An invalid
// grid clears the arrays, while a missing clause leaves them as they were.
Integer u_xsv_dwserver::uf_dwarguments(const Grid& adw, Strings& as_argnames, Strings& as_argdatatypes) {
  if (!adw.IsValid()) {
    as_argnames.Clear();
    as_argdatatypes.Clear();
    return -1;
  }
  // Lower case makes the search below independent of the syntax's spelling; argument names
  // therefore come back in lower case too.
  const String syntax = rt::Lower(adw->Describe("DataWindow.Syntax"));
  const Long marker = rt::Pos(syntax, "arguments=(");
  if (marker == Long(0)) return -1;
  // 11 is the length of "arguments=(", so the work text starts just behind that parenthesis.
  String work = rt::Mid(syntax, marker + Long(11));
  rt::u_xsv_string strings;
  Strings names, types;
  int16_t k = 0;
  // Each pair is ("name", type); the list ends at a ")" after a pair. The
  // loop also ends when the text runs out or a pass consumes nothing.
  while (true) {
    const String before = work;
    ++k;
    // Each uf_gettoken call takes the text up to its separator off the front of work. From ("id",
    // number),("name", string)) the first pass drops the opening parenthesis, reads id, skips the
    // comma and reads number. What is left starts with a comma, so a second pass follows; after it
    // only ")" remains and the loop stops with k at 2.
    strings.uf_gettoken(work, "\"");
    work = rt::Trim(work);
    names[k] = strings.uf_gettoken(work, "\"");
    work = rt::Trim(work);
    strings.uf_gettoken(work, ",");
    work = rt::Trim(work);
    types[k] = strings.uf_gettoken(work, ")");
    work = rt::Trim(work);
    if (rt::Left(work, 1) == String(")") || work.empty() || work == before) break;
  }
  as_argnames = names;
  as_argdatatypes = types;
  return k;
}

// Reads the arg(name=... type=...) clauses instead of the argument list the grid overload parses.
// Syntax without such clauses gives 0 and empty arrays; uf_refreshdddws relies on a result below 1
// to retrieve a child without arguments.
Integer u_xsv_dwserver::uf_dwarguments(const rt::Ref<rt::dw::DataWindowChild>& adwc_obj, Strings& as_argnames,
                                       Strings& as_argdatatypes) {
  if (!adwc_obj.IsValid()) {
    as_argnames.Clear();
    as_argdatatypes.Clear();
    return -1;
  }
  const String syntax = rt::Lower(adwc_obj->Describe("DataWindow.Syntax"));
  rt::u_xsv_string strings;
  Strings names, types;
  int16_t k = 0;
  Long search = 1;
  Long clause = 1;
  while (clause > Long(0)) {
    clause = rt::Pos(syntax, "arg(", search);
    if (clause == Long(0)) break;
    const Long name_at = rt::Pos(syntax, "name", clause);
    const Long type_at = rt::Pos(syntax, "type", name_at);
    const Long close = rt::Pos(syntax, ")", type_at);
    // A clause without its name, type or closing parenthesis ends the parse.
    if (name_at == Long(0) || type_at == Long(0) || close <= clause) break;
    ++k;
    // The text from "name" up to "type", with each tilde-quote pair removed so that the bare name
    // remains.
    const String name_part = strings.uf_globalreplace(rt::Mid(syntax, name_at, type_at - name_at), "~\"", "");
    names[k] = rt::Trim(strings.uf_getkeyvalue(name_part, "name", "="));
    types[k] = rt::Trim(strings.uf_getkeyvalue(rt::Mid(syntax, type_at, close - type_at), "type", "="));
    // The next search starts at this clause's closing parenthesis, which lies behind its start, so
    // every pass moves forward.
    clause = close;
    search = close;
  }
  as_argnames = names;
  as_argdatatypes = types;
  return k;
}

// Adds up the band heights, with the detail band counted once whatever the number of rows: header
// 100, detail 80 and footer 40 give 220.
Long u_xsv_dwserver::uf_getheight(const Grid& adw) {
  rt::dw::DataWindow& grid = *adw;
  Strings bands;
  rt::u_xsv_string strings;
  const Long n = strings.uf_parsetoarray(grid.Describe("DataWindow.Bands"), "\t", bands);
  Long total = 0;
  for (int64_t i = 1; i <= n.value(); ++i) {
    const String& band = bands.Get(i);
    // Detail is added after the loop and would otherwise count twice.
    if (band == String("detail")) continue;
    total += Long(rt::ToInteger(grid.Describe("Datawindow." + band + ".Height")).value());
  }
  total += Long(rt::ToInteger(grid.Describe("Datawindow.Detail.Height")).value());
  return total;
}

// The width is the rightmost edge among visible objects, not a sum: x 500 with width 300 gives 800
// and beats x 600 with width 100. With nothing wider than 0 the result is 0.
Long u_xsv_dwserver::uf_getwidth(const Grid& adw) {
  Strings objects;
  const Integer n = uf_get_objects(adw, objects, "*", "*", rt::Boolean(true));
  Long widest = 0;
  for (int64_t i = 1; i <= n.value(); ++i) {
    const String& name = objects.Get(i);
    const Long right = Long(rt::ToInteger(adw->Describe(name + ".x")).value()) +
                       Long(rt::ToInteger(adw->Describe(name + ".width")).value());
    if (right > widest) widest = right;
  }
  return widest;
}
