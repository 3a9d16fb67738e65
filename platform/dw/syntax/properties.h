// Describe and Modify: reading and changing a DataWindow object by property
// name, as scripts do with dw.Describe("...") and dw.Modify("..."). Both
// work on the Definition the host owns and never throw.
//
// Describe answers one line per request: the value, "!" for what cannot be
// described (an unknown object or property) and "?" for a property that
// exists but has no value. A property holding an expression
// ("default<TAB>expression") is answered in double quotes. Type, band,
// edit style and column type answers are lower case.
//
// Modify applies its statements in order and answers "" or the error of the
// first statement it rejects; the statements before that one stay applied.
// The errors are "Line L  Column C: incorrect syntax." (also for a missing
// value), "Line L  Column C: invalid value.", "Line L  Column C: <why>." for
// a create it cannot do, "Unknown object name: x", "Unknown property name:
// x.p" and "Read-only property: x.p".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dw/syntax/definition.h"

namespace rt::dw {

// What Describe and Modify need from the grid that owns the definition.
class PropertyHost {
 public:
  virtual ~PropertyHost() = default;
  virtual Definition& definition() = 0;
  // For Describe("Evaluate('expr', row)"): the value as text; "!" when the expression is bad.
  virtual std::string EvaluateText(std::string_view expression, int64_t row) = 0;
  // Modify destroyed table column `index` (1-based, before removal); the owner drops its data.
  virtual void ColumnRemoved(int index) = 0;
  // After every accepted Modify that changed the definition (the owner re-binds expressions).
  virtual void DefinitionChanged() = 0;
  // Lets the owner answer what only it knows ("datawindow.firstrowonpage").
  // `request` is lower case; false leaves the request to the definition.
  virtual bool DescribeState(std::string_view request, std::string* answer) { return false; }
  // "rpt.Object.<request>": the nested report `report` answers `request`
  // as its own Describe would.
  virtual std::string DescribeReport(std::string_view report, std::string_view request) { return "!"; }
};

// Answers one line per request, joined by "\n". Never throws.
std::string Describe(PropertyHost& host, std::string_view requests);
// "" when every statement was accepted, else an error text. Never throws.
std::string Modify(PropertyHost& host, std::string_view statements);

// --- shared with the engine ---

// The edit style of a column object: "edit", "editmask", "dddw", "ddlb",
// "checkbox" or "radiobuttons". An explicit "edit.style" wins; otherwise the
// first property of a style ("dddw.name") decides; "edit" when none.
std::string EditStyleOf(const Clause& column_object);
// A yes/no property is on: "yes" in any case.
bool IsYes(std::string_view text);
bool IsEditStyle(std::string_view style);
// The style whose sub-property `property` is ("dddw" for "dddw.name"); "" for
// none, and for "edit.name", which every style has.
std::string_view EditStyleOfProperty(std::string_view property);
// Whether an object of `kind` ("column", "text" ...) can have `property`
// (lower case). Graphs and OLE objects take anything.
bool IsKnownProperty(std::string_view kind, std::string_view property);
// Properties a column keeps on its table column, not on its drawn object.
bool IsTableColumnProperty(std::string_view property);
bool IsKnownDataWindowProperty(std::string_view property);
// A property of "DataWindow.Table." ("select", "sort", "filter" ...).
bool IsKnownTableProperty(std::string_view property);
// The table clause property behind "DataWindow.Table.<name>" (lower case):
// "retrieve" for "select", "update" for "updatetable", else the name itself.
std::string TableProperty(std::string_view name);

// Where a band property named after "DataWindow." lives ("detail.height",
// "header.1.height", "trailer.2.color", lower case).
struct BandProperty {
  std::string band;          // "detail", "header.1" ...; "" when the path names no existing band
  Clause* clause = nullptr;  // nullptr for one of the four bands that has no clause yet
  std::string property;      // in the clause: "height", or "header.height" in a group's clause
  bool known = false;        // a property bands have
};
BandProperty FindBandProperty(Definition& definition, std::string_view path);

// Splits "default<TAB>expression"; false (and the value as default) when
// the value holds no expression.
bool SplitPropertyExpression(std::string_view value, std::string* default_value, std::string* expression);

// What the name in "name.property" addresses: a drawn object, a table
// column with its drawn column object (if any), or nothing. Pointers are
// into the definition and valid until it changes.
struct PropertyTarget {
  Clause* object = nullptr;       // nullptr for a table column that is not drawn
  TableColumn* column = nullptr;  // set for columns
  int column_index = 0;           // 1-based; 0 when not a column
  explicit operator bool() const { return object || column; }
  std::string kind() const { return object ? object->kind : "column"; }
};
// "#n", a drawn object's name, or a table column's name (drawn objects first).
PropertyTarget FindTarget(Definition& definition, std::string_view name);
// "Export.PDF.Method" names the DataWindow's export property
// "export.pdf.method", as "DataWindow.Export.PDF.Method" does, unless an
// object or column is called "export". `first` is the name before the
// first dot.
bool IsExportPath(Definition& definition, std::string_view first);

}  // namespace rt::dw
