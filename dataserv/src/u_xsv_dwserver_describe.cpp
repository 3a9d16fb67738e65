// One property of many objects: uf_describe and uf_modify; and the label
// of a column (uf_get_headerlabel).
#include "app/u_xsv_string.h"
#include "core/strings.h"
#include "db/embedded_sql.h"
#include "u_xsv_dwserver.h"

using rt::Boolean;
using rt::Integer;
using rt::String;

namespace {

// An answer holding "!" anywhere counts as failed.
bool Failed(const String& answer) { return rt::Pos(answer, "!") > rt::Long(0); }

String Number(int64_t i) { return String(std::to_string(i)); }

}  // namespace

Integer u_xsv_dwserver::uf_describe(const Grid& adw, Records& a_dwobject_attrib, const String& as_attribute) {
  return uf_describe(adw, a_dwobject_attrib, as_attribute, "*", "*", Boolean(false));
}

// The column name goes in as the object type. A name that is no object type lists nothing, and the
// full overload then describes the object of that name.
Integer u_xsv_dwserver::uf_describe(const Grid& adw, Records& a_dwobject_attrib, const String& as_attribute,
                                    const String& as_col) {
  return uf_describe(adw, a_dwobject_attrib, as_attribute, as_col, "*", Boolean(false));
}

// Writes one record per listed object, starting at 1. A failed answer puts an error text in its
// field and turns the result to -1, but the remaining fields and objects are still read.
Integer u_xsv_dwserver::uf_describe(const Grid& adw, Records& a_dwobject_attrib, const String& as_attribute,
                                    const String& as_objtype, const String& as_band, const Boolean& ab_visible_only) {
  Integer result = 1;
  Strings names;
  const Integer n = uf_get_objects(adw, names, as_objtype, as_band, ab_visible_only);
  rt::dw::DataWindow& grid = *adw;
  // Fills a field from an answer, or with the error text when it failed.
  auto take = [&](String& field, const String& answer, const String& error_text) {
    if (Failed(answer)) {
      field = error_text;
      result = -1;
    } else {
      field = answer;
    }
  };
  // An empty listing means as_objtype is taken as an object's name, and record 1 alone is filled.
  // Here the column type keeps its full length and case, unlike in the loop below.
  if (n.IsNull() || n < Integer(1)) {
    u_xsv_dwobjectattrib& record = a_dwobject_attrib[1];
    record.is_column = as_objtype;
    take(record.is_datatype, grid.Describe(as_objtype + ".ColType"),
         "Error describing ColType attribute of " + as_objtype);
    take(record.is_value, grid.Describe(as_objtype + "." + as_attribute),
         "Error describing " + as_attribute + " attribute of " + as_objtype);
    return result;
  }
  for (int64_t i = 1; i <= n.value(); ++i) {
    const String& name = names.Get(i);
    u_xsv_dwobjectattrib& record = a_dwobject_attrib[i];
    const String name_error = "Error describing Name attribute of Column #" + Number(i);
    take(record.is_column, grid.Describe(name + ".Name"), name_error);
    take(record.is_coldbname, grid.Describe(name + ".dbName"), name_error);
    // Uses the name stored in the record, so is_column has to be filled first.
    take(record.is_header, uf_get_headerlabel(adw, record.is_column), name_error);
    const String coltype = grid.Describe(name + ".ColType");
    take(record.is_datatype, coltype, "Error describing ColType attribute of Column #" + Number(i));
    // Shortened only after a good answer, otherwise the error text just stored would be lost.
    if (!Failed(coltype)) record.is_datatype = rt::Left(rt::Lower(coltype), 5);
    take(record.is_value, grid.Describe(name + "." + as_attribute),
         "Error describing " + as_attribute + " attribute of Column #" + Number(i));
  }
  return result;
}

String u_xsv_dwserver::uf_modify(const Grid& adw, const String& as_attribute, const String& as_value) {
  return uf_modify(adw, as_attribute, as_value, "*", "*", Boolean(false));
}

// As in uf_describe, the column name travels in the object type's place and reaches the single
// clause through an empty listing.
String u_xsv_dwserver::uf_modify(const Grid& adw, const String& as_attribute, const String& as_value,
                                 const String& as_col) {
  return uf_modify(adw, as_attribute, as_value, as_col, "*", Boolean(false));
}

String u_xsv_dwserver::uf_modify(const Grid& adw, const String& as_attribute, const String& as_value,
                                 const String& as_objtype, const String& as_band, const Boolean& ab_visible_only) {
  Strings names;
  const Integer n = uf_get_objects(adw, names, as_objtype, as_band, ab_visible_only);
  rt::dw::DataWindow& grid = *adw;
  // The whole change text for one value: a clause per listed object, each
  // followed by a blank, or the single clause for the named object.
  auto build = [&](const String& value) {
    // For attribute "visible" and value "0", objects a and b give "a.visible= 0 b.visible= 0 ",
    // sent as one Modify call. An empty listing gives one clause for as_objtype itself.
    if (n.IsNull() || n < Integer(1)) return as_objtype + "." + as_attribute + "= " + value;
    String text = "";
    for (int64_t i = 1; i <= n.value(); ++i) text += names.Get(i) + "." + as_attribute + "= " + value + " ";
    return text;
  };
  String answer = grid.Modify(build(as_value));
  // Modify answers with an empty string on success. A value that fails bare, such as plain text,
  // is tried again in single quotes, and the caller gets the answer of that second try.
  if (!answer.empty()) answer = grid.Modify(build("'" + as_value + "'"));
  return answer;
}

// Looks for a label in falling order of preference: the text of the object named after the column
// with "_t", the column's tag, the catalogue's header and last the column name itself. For dept_id
// the first place is dept_id_t.text.
String u_xsv_dwserver::uf_get_headerlabel(const Grid& adw, const String& as_colname) {
  rt::dw::DataWindow& grid = *adw;
  const String header = grid.Describe(as_colname + "_t.text");
  if (header != String("!") && header != String("?") && !rt::Trim(header).empty()) return header;
  const String tag = grid.Describe(as_colname + ".tag");
  if (tag != String("?") && !rt::Trim(tag).empty() && tag != String("!")) return tag;
  // "!" is Describe's answer for something it cannot resolve, so the label is empty and no query
  // runs. An unset or blank tag goes on to the catalogue.
  if (tag == String("!")) return "";

  String label = "";
  String dbname = grid.Describe(as_colname + ".dbname");
  rt::u_xsv_string strings;
  // Also takes the table part off dbname: "employee.dept_id" returns "employee" and leaves
  // "dept_id". The query needs both parts, so this has to come first.
  const String table = strings.uf_gettoken(dbname, ".");
  rt::db::SelectIntoVars(rt::db::sqlca(), "SELECT pbc_hdr FROM pbcatcol WHERE pbc_tnam = ? AND pbc_cnam = ?",
                         {table, dbname}, label);
  // A column without a catalogue header is labelled with its own name.
  if (label.IsNull() || rt::Trim(label).empty()) label = as_colname;
  return label;
}
