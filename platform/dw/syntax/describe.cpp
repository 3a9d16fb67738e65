/*
 * Answers property queries against a definition, and holds the name tables and lookups that Modify
 * shares. Describe cuts the text into requests, and DescribeOne sends each one to the host, to the
 * DataWindow as a whole, or to a single object or column. The last two answer with a computed or
 * stored value where there is one, and otherwise use the tables to choose between "?" and "!".
 * FindTarget, FindBandProperty and TableProperty turn a name into the place where its value is
 * stored, so reading and writing agree on it.
 */
#include <algorithm>
#include <cctype>
#include <span>

#include "core/names.h"
#include "dw/syntax/presentation.h"
#include "dw/syntax/properties.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

using Names = std::span<const std::string_view>;

// A name ending in ".*" stands for every property under that prefix.
bool Listed(Names names, std::string_view property) {
  for (std::string_view n : names) {
    if (n.size() > 2 && n.substr(n.size() - 2) == ".*") {
      // For "font.*" the compared prefix is "font." and the property must be longer, so
      // "font.face" matches while "font" and "font." do not. Case counts, so names must arrive in
      // lower case.
      if (property.size() > n.size() - 1 && property.substr(0, n.size() - 1) == n.substr(0, n.size() - 1))
        return true;
    } else if (n == property) {
      return true;
    }
  }
  return false;
}

// The properties each kind of object has: Describe answers "?" for these
// when unset and "!" for anything else, and Modify takes only these.
constexpr std::string_view kCommon[] = {
    "name", "type", "band", "x", "y", "width", "height", "visible", "tag", "color", "border", "alignment", "font.*",
    "background.*", "brush.*", "gradient.*", "moveable", "resizeable", "slideleft", "slideup", "pointer",
    "accessiblename", "accessibledescription", "accessiblerole", "html.*", "tooltip.*", "transparency",
    "height.autosize", "suppress", "hidesnaked", "crosstab.*", "x1", "y1", "x2", "y2"};
constexpr std::string_view kTableColumn[] = {
    "dbname", "key", "values", "updatewhereclause", "identity", "initial", "validation", "validationmsg"};
constexpr std::string_view kColumn[] = {
    "id", "coltype", "format", "protect", "tabsequence", "limit", "bitmapname", "edit.*", "editmask.*", "dddw.*",
    "ddlb.*", "checkbox.*", "radiobuttons.*", "criteria.*", "inkedit.*", "righttoleft"};
constexpr std::string_view kText[] = {"text", "format", "righttoleft"};
constexpr std::string_view kCompute[] = {"expression", "format", "coltype", "righttoleft"};
constexpr std::string_view kShape[] = {"pen.*", "ellipseheight", "ellipsewidth"};
constexpr std::string_view kBitmap[] = {"filename", "invert"};
constexpr std::string_view kReport[] = {"dataobject", "nest_arguments", "trail_footer", "newpage", "criteria"};
constexpr std::string_view kButton[] = {
    "text", "filename", "action", "defaultpicture", "htextalign", "vtextalign", "suppresseventprocessing", "enabled"};
constexpr std::string_view kStyles[] = {"edit", "editmask", "dddw", "ddlb", "checkbox", "radiobuttons"};

// These names carry no band, so one table serves "detail.height" and "header.2.height" alike.
constexpr std::string_view kBand[] = {
    "height", "color", "pointer", "height.autosize", "suppress", "transparency", "gradient.*", "brush.*",
    "picture.*", "text"};
// Table and band paths have no entries here, because they are handled before this table is
// consulted.
constexpr std::string_view kDataWindow[] = {
    "units", "timer_interval", "color", "processing", "print.*", "selected.*", "readonly", "grid.*", "tree.*",
    "label.*", "crosstab.*", "richtext.*", "htmldw", "htmlgen.*", "html.*", "brushmode", "gradient.*", "picture.*",
    "transparency", "querymode", "queryclear", "querysort", "retrieve.asneeded", "row.resize", "firstrowonpage",
    "lastrowonpage", "verticalscrollposition", "verticalscrollmaximum", "horizontalscrollposition",
    "horizontalscrollposition2", "horizontalscrollsplit", "horizontalscrollmaximum", "zoom", "storage",
    "storagepagesize", "rows_per_detail", "pointer", "help.*", "export.*", "import.*", "message.*", "nodelete",
    "bands", "objects", "syntax", "column.count", "name", "title", "tooltip.*"};
// Both spellings of an alias are listed, since the check uses the name as asked and not what
// TableProperty makes of it.
constexpr std::string_view kTable[] = {
    "select", "retrieve", "update", "updatetable", "updatewhere", "updatekeyinplace", "sort", "filter", "arguments",
    "procedure", "data"};

std::string Lower(std::string_view s) { return ToLowerAscii(s); }

std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) s += separator;
    s += parts[i];
  }
  return s;
}

// A value read from an object clause: an expression comes back quoted.
std::string ObjectValue(std::string_view property, const std::string& value) {
  // A tab parts a default value from its expression, as in SplitPropertyExpression. "values" is
  // exempt, so tabs in it do not bring quotes.
  if (property != "values" && value.find('\t') != std::string::npos) return "\"" + value + "\"";
  return value;
}

std::string DescribeTable(const Definition& d, std::string_view property) {
  if (property == "arguments") {
    if (d.arguments.empty()) return "?";
    std::vector<std::string> lines;
    for (const Argument& a : d.arguments) lines.push_back(a.name + "\t" + a.type);
    return Joined(lines, '\n');
  }
  if (const Property* p = d.table.Find(TableProperty(property))) return p->value;
  return Listed(kTable, property) ? "?" : "!";
}

// The order of the tests matters: computed answers come first, then table and band paths, and only
// what is left is looked up among the DataWindow's own properties.
std::string DescribeDataWindow(Definition& d, std::string_view property) {
  if (property == "objects") {
    std::vector<std::string> names;
    for (const Clause& o : d.objects)
      if (!o.name().empty()) names.push_back(o.name());
    return Joined(names, '\t');
  }
  if (property == "bands") return BandNames(d);
  if (property == "processing") return Processing(d);
  if (property == "units" && !d.datawindow.Has("units")) return "0";
  if (property == "syntax") return d.Write();
  if (property == "column.count") return std::to_string(d.columns.size());
  if (property.substr(0, 6) == "table.") return DescribeTable(d, property.substr(6));
  BandProperty band = FindBandProperty(d, property);
  // A band path ends here even when the band has no clause: "detail.height" then gives "?" and is
  // not looked up further down.
  if (!band.band.empty()) {
    const Property* p = band.clause ? band.clause->Find(band.property) : nullptr;
    if (p) return ObjectValue(band.property, p->value);
    return band.known ? "?" : "!";
  }
  if (const Property* p = d.datawindow.Find(property)) return ObjectValue(property, p->value);
  return Listed(kDataWindow, property) ? "?" : "!";
}

std::string YesNo(const Clause& c, std::string_view property) {
  const Property* p = c.Find(property);
  return p ? Lower(p->value) : "no";
}

// Looks in the table column first, then in the drawn object, then falls back to defaults. The
// target must hold an object, a column or both.
std::string DescribeObject(const PropertyTarget& t, std::string_view property) {
  std::string kind = t.kind();
  if (property == "type") return kind;
  if (property == "name") return t.object ? t.object->name() : t.column->name();
  if (t.column) {
    if (property == "id") return std::to_string(t.column_index);
    if (property == "coltype") return t.column->type.ToString();
    // These flags read "no" when unset, where the other table column properties read "?".
    if (property == "key" || property == "identity" || property == "updatewhereclause")
      return YesNo(t.column->clause, property);
    const Property* p = t.column->clause.Find(property);
    if (p) return p->value;
    if (IsTableColumnProperty(property)) return "?";
  }
  if (kind == "column") {
    std::string_view style = EditStyleOfProperty(property);
    // Must come before the style test below, because "edit.style" itself carries the prefix of the
    // style "edit" and would give "?" for a "dddw" column.
    if (property == "edit.style") return t.object ? EditStyleOf(*t.object) : "?";
    // A property of a style the column does not use counts as unset, even if one is stored:
    // "edit.limit" on a "dddw" column gives "?".
    if (!style.empty() && (!t.object || EditStyleOf(*t.object) != style))
      return property == "radiobuttons.columns" ? "0" : "?";
  }
  if (t.object) {
    if (const Property* p = t.object->Find(property))
      return property == "band" ? Lower(p->value) : ObjectValue(property, p->value);
  }
  // A column that sets no protect is not protected; an object that sets no
  // visible is shown.
  if (kind == "column" && property == "protect") return "0";
  if (property == "visible" && t.object) return "1";
  return IsKnownProperty(kind, property) ? "?" : "!";
}

// "Evaluate('expr', row)" -> the expression and row; false when malformed.
bool ParseEvaluate(std::string_view request, std::string* expression, int64_t* row) {
  size_t open = request.find('(');
  size_t i = open + 1;
  auto blanks = [&] {
    while (i < request.size() && std::isspace(static_cast<unsigned char>(request[i]))) ++i;
  };
  blanks();
  if (i >= request.size() || (request[i] != '\'' && request[i] != '"')) return false;
  // QuotedEnd answers the position after the closing quote. In Evaluate('a+b', 3) the quote is at
  // 9 and end is 14, so the expression starts at 10 and is 14 - 9 - 2 = 3 characters long.
  size_t end = syntax::QuotedEnd(request, i);
  if (end == std::string_view::npos) return false;
  *expression = Unescape(request.substr(i + 1, end - i - 2));
  i = end;
  blanks();
  if (i >= request.size() || request[i] != ',') return false;
  ++i;
  blanks();
  bool negative = i < request.size() && request[i] == '-';
  if (negative) ++i;
  size_t digits = i;
  int64_t n = 0;
  // Eighteen digits fit an int64_t without overflow. A nineteenth stays unread, so the test for
  // the closing parenthesis fails and the request counts as malformed.
  while (i < request.size() && request[i] >= '0' && request[i] <= '9' && i - digits < 18)
    n = n * 10 + (request[i++] - '0');
  if (i == digits) return false;
  blanks();
  if (i + 1 != request.size() || request[i] != ')') return false;
  *row = negative ? -n : n;
  return true;
}

// The word counts only when a parenthesis follows, so "evaluate.color" is still read as a property
// of an object. The position must not exceed the text's size, as the subtraction is unsigned.
bool IsEvaluate(std::string_view text, size_t at) {
  constexpr std::string_view kWord = "evaluate";
  if (text.size() - at < kWord.size() || !EqualsIgnoreCase(text.substr(at, kWord.size()), kWord)) return false;
  size_t i = at + kWord.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i < text.size() && text[i] == '(';
}

std::string DescribeOne(PropertyHost& host, std::string_view request) {
  if (IsEvaluate(request, 0)) {
    std::string expression;
    int64_t row = 0;
    if (!ParseEvaluate(request, &expression, &row)) return "!";
    return host.EvaluateText(expression, row);
  }
  std::string lower = Lower(request);
  std::string state;
  // The host is asked before the definition, so its answer wins over a stored property of the same
  // path.
  if (host.DescribeState(lower, &state)) return state;
  size_t dot = lower.find('.');
  if (dot == std::string::npos || dot + 1 == lower.size()) return "!";
  std::string_view property = std::string_view(lower).substr(dot + 1);
  Definition& d = host.definition();
  if (lower.substr(0, dot) == "datawindow") return DescribeDataWindow(d, property);
  // The whole path goes on, since "export." is part of the property name. An object or column
  // named export wins over this reading.
  if (IsExportPath(d, lower.substr(0, dot))) return DescribeDataWindow(d, lower);
  PropertyTarget t = FindTarget(d, request.substr(0, dot));
  constexpr std::string_view kNested = "object.";
  // "rpt.object.salary.color" asks the report object rpt for "salary.color", passed on in the
  // caller's spelling.
  if (t.object && t.object->kind == "report" && property.substr(0, kNested.size()) == kNested) {
    return host.DescribeReport(t.object->name(), request.substr(dot + 1 + kNested.size()));
  }
  return t ? DescribeObject(t, property) : "!";
}

}  // namespace

bool IsYes(std::string_view text) { return EqualsIgnoreCase(text, "yes"); }

// A stated edit.style wins; otherwise the first property with a style prefix decides, so a column
// holding only "dddw.name" answers "dddw". With neither, the style is "edit".
std::string EditStyleOf(const Clause& column_object) {
  if (const Property* p = column_object.Find("edit.style")) return Lower(p->value);
  for (const Property& p : column_object.props()) {
    // The view points into kStyles, so it stays valid after the lowered name is gone.
    std::string_view style = EditStyleOfProperty(Lower(p.name));
    if (!style.empty()) return std::string(style);
  }
  return "edit";
}

bool IsEditStyle(std::string_view style) {
  for (std::string_view s : kStyles)
    if (EqualsIgnoreCase(s, style)) return true;
  return false;
}

std::string_view EditStyleOfProperty(std::string_view property) {
  if (EqualsIgnoreCase(property, "edit.name")) return {};  // a stored style's name: any style has one
  // The dot must come right after the style, which keeps "editmask.mask" from matching "edit".
  for (std::string_view style : kStyles)
    if (property.size() > style.size() && property[style.size()] == '.' &&
        EqualsIgnoreCase(property.substr(0, style.size()), style))
      return style;
  return {};
}

bool IsKnownProperty(std::string_view kind, std::string_view property) {
  // These kinds have no table and accept every name, so an unset property gives "?" and Modify can
  // set any.
  if (kind == "graph" || kind == "ole" || kind == "tableblob" || kind == "inkpicture") return true;
  if (Listed(kCommon, property)) return true;
  if (kind == "column") return Listed(kColumn, property) || Listed(kTableColumn, property);
  if (kind == "text" || kind == "groupbox") return Listed(kText, property);
  if (kind == "compute") return Listed(kCompute, property);
  if (kind == "line" || kind == "rectangle" || kind == "roundrectangle" || kind == "ellipse")
    return Listed(kShape, property);
  if (kind == "bitmap") return Listed(kBitmap, property);
  if (kind == "report") return Listed(kReport, property);
  if (kind == "button") return Listed(kButton, property);
  return false;
}

bool IsTableColumnProperty(std::string_view property) { return Listed(kTableColumn, property); }

bool IsKnownDataWindowProperty(std::string_view property) { return Listed(kDataWindow, property); }

bool IsKnownTableProperty(std::string_view property) { return Listed(kTable, property); }

// Maps an asked name to the one it is stored under, so "select" and "retrieve" read and write the
// same value. Other names pass unchanged.
std::string TableProperty(std::string_view name) {
  if (name == "select") return "retrieve";
  if (name == "updatetable") return "update";
  return std::string(name);
}

// An empty band in the result means that the path names no band, and the caller goes on with its
// other lookups. A filled band with a null clause is one the definition does not state yet. The
// path must be in lower case.
BandProperty FindBandProperty(Definition& d, std::string_view path) {
  BandProperty ref;
  size_t dot = path.find('.');
  if (dot == std::string_view::npos) return ref;
  std::string band(path.substr(0, dot));
  std::string_view rest = path.substr(dot + 1);
  if (band == "header" || band == "trailer") {
    size_t next = rest.find('.');
    std::string_view level = rest.substr(0, next);
    // In "header.2.height" the level is "2", and the group's clause holds the property as
    // "header.height", apart from its "trailer." ones. In "header.height" the level is "height",
    // which is no number, so the plain header band is meant.
    if (auto number = syntax::SmallNumber(level)) {
      Group* g = next == std::string_view::npos ? nullptr : d.FindGroup(*number);
      if (!g) return ref;
      ref.band = band + "." + std::string(level);
      ref.clause = &g->clause;
      ref.property = band + "." + std::string(rest.substr(next + 1));
      ref.known = Listed(kBand, rest.substr(next + 1));
      return ref;
    }
    // A trailer belongs to a group, so without a number there is no band to name.
    if (band == "trailer") return ref;
  } else if (syntax::IsNumberedHeader(band)) {
    if (!d.FindBand(band)) return ref;  // only the ones the object has
  } else if (band != "detail" && band != "summary" && band != "footer") {
    return ref;
  }
  ref.band = band;
  ref.clause = d.FindBand(band);
  ref.property = std::string(rest);
  ref.known = Listed(kBand, rest);
  return ref;
}

bool SplitPropertyExpression(std::string_view value, std::string* default_value, std::string* expression) {
  // Only the first tab splits, so later ones stay in the expression. Without a tab the whole value
  // is the default.
  size_t tab = value.find('\t');
  *default_value = std::string(value.substr(0, tab));
  if (tab == std::string_view::npos) {
    expression->clear();
    return false;
  }
  *expression = std::string(value.substr(tab + 1));
  return true;
}

bool IsExportPath(Definition& definition, std::string_view first) {
  return EqualsIgnoreCase(first, "export") && !FindTarget(definition, first);
}

// The result can be an object alone, a column with its object, or a table column without one, so
// callers must test both pointers. An object's name is tried before a column's.
PropertyTarget FindTarget(Definition& definition, std::string_view name) {
  PropertyTarget t;
  if (name.empty()) return t;
  if (name[0] != '#') t.object = definition.FindObject(name);
  if (t.object && t.object->kind != "column") return t;
  if (t.object) {
    // A column object reaches its table column through its id.
    std::string id = t.object->Get("id");
    t.column_index = definition.ColumnIndex("#" + id);
  } else {
    t.column_index = definition.ColumnIndex(name);
    if (t.column_index) t.object = definition.ColumnObject(t.column_index);
  }
  // Column indexes count from 1, and 0 means none.
  if (t.column_index) t.column = &definition.columns[static_cast<size_t>(t.column_index) - 1];
  return t;
}

std::string Describe(PropertyHost& host, std::string_view requests) {
  std::vector<std::string> answers;
  size_t i = 0;
  while (i < requests.size()) {
    if (std::isspace(static_cast<unsigned char>(requests[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    if (IsEvaluate(requests, i)) {
      // Blanks may stand inside the parentheses, so the request ends with the list and not at the
      // next blank. If the list does not end, the rest of the text becomes one request.
      end = syntax::ListEnd(requests, requests.find('(', i));
      if (end == std::string_view::npos) end = requests.size();
    } else {
      while (end < requests.size() && !std::isspace(static_cast<unsigned char>(requests[end]))) ++end;
    }
    try {
      answers.push_back(DescribeOne(host, requests.substr(i, end - i)));
    } catch (...) {
      answers.push_back("!");  // the host's evaluation failed
    }
    i = end;
  }
  return Joined(answers, '\n');
}

}  // namespace rt::dw
