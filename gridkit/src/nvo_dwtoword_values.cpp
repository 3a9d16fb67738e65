// What a grid or a nested report holds, for one row, as the Word export
// reads it: visibility, computed expressions, cell values and texts, and
// how high a growing text is. Each pair of functions (the grid's and the
// data store's) shares one implementation.
#include <cstdlib>

#include "core/convert.h"
#include "core/names.h"
#include "core/strings.h"
#include "dw/engine.h"
#include "nvo_dwtoword_frame.h"
#include "ui/edits.h"

using rt::Any;
using rt::Decimal;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

// The expression as it can stand between the single quotes of an
// Evaluate: its quotes and tildes escaped with a tilde.
std::string Quoted(const std::string& expression) {
  // A quote left bare would end the Evaluate's quoted text early. For example, name = 'A' becomes
  // name = ~'A~', and a tilde already present is doubled so that it stays a plain character.
  std::string out;
  out.reserve(expression.size() + 8);
  for (const char c : expression) {
    if (c == '\'' || c == '~') out += '~';
    out += c;
  }
  return out;
}

// A visibility expression between those quotes: its single quotes become
// double quotes, its tildes are escaped.
std::string DoubleQuoted(const std::string& expression) {
  // Swapping the quotes instead of escaping them keeps the text free of single quotes:
  // if(a='x',0,1) becomes if(a="x",0,1). Double quotes already there pass through unchanged.
  std::string out;
  out.reserve(expression.size() + 8);
  for (const char c : expression) {
    if (c == '~') out += '~';
    out += c == '\'' ? '"' : c;
  }
  return out;
}


// The data type word of a column: "char(20)" is "char".
std::string TypeWord(rt::dw::DataWindowMembers& dw, const std::string& name) {
  // The callers compare against bare lower-case words, so the length or precision has to go:
  // "decimal(2)" gives "decimal". A type without a parenthesis is only lower-cased.
  std::string type = Property(dw, name, ".coltype");
  if (const size_t paren = type.find('('); paren != std::string::npos) type.erase(paren);
  return rt::ToLowerAscii(type);
}

bool IsCompute(rt::dw::DataWindowMembers& dw, const std::string& name) {
  // The lookup can come back null for a name the definition does not hold, which counts as not
  // computed.
  const rt::dw::Clause* object = dw.engine().definition().FindObject(name);
  return object && object->kind == "compute";
}

bool DropDown(rt::dw::DataWindowMembers& dw, const std::string& name) {
  const std::string style = rt::ToLowerAscii(Property(dw, name, ".Edit.Style"));
  return style == "dddw" || style == "ddlb";
}

// The text of a cell value: dates in yyyy/mm/dd (a date-time's date
// alone), times in HH:MM:SS, numbers and strings as they are.
String Text(const Any& v) {
  // A value that was never read becomes an empty text. A string is handed on untouched, so
  // LineCount still tests the result for null.
  switch (v.type()) {
    case rt::Type::kUnset: return String("");
    case rt::Type::kDate:
    case rt::Type::kDateTime: return rt::ToString(v, String("yyyy/mm/dd"));
    case rt::Type::kTime: return rt::ToString(v, String("HH:MM:SS"));
    case rt::Type::kString: return v.as<String>();
    default: return rt::ToString(v);
  }
}

}  // namespace

// The function name is put in as given, so the caller chooses it. The expression name = 'A' for
// row 3 with "evaluate" is described as evaluate('name = ~'A~'',3).
std::string EvaluateText(rt::dw::DataWindowMembers& dw, const std::string& expression, int64_t row,
                         std::string_view function) {
  return DescribeText(dw, std::string(function) + "('" + Quoted(expression) + "'," + std::to_string(row) + ")");
}

// --- visibility and computed expressions ---

std::string nvo_dwtoword::Visible(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& visible) {
  // The expression after the default value's tab, without its closing quote.
  String text(visible);
  // With a property text of "1, a tab, if(a='x',0,1) and a closing quote, the cut at the tab
  // removes the opening quote and the default, and the next cut removes the closing quote. Without
  // a tab the position is 0 and only the last character is lost, so a plain "0" ends up empty.
  // DrawRow and MeasureDetail therefore compare the raw property with "0" as well.
  const Long tab = rt::Pos(text, String("\t"));
  text = rt::Right(text, Long(rt::Len(text).value() - tab.value()));
  text = rt::Left(text, Long(rt::Len(text).value() - 1));
  return DescribeText(dw, "Evaluate('" + DoubleQuoted(text.str()) + "'," + std::to_string(row) + ")");
}

std::string nvo_dwtoword::Compute(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name) {
  std::string expression = Property(dw, name, ".expression");
  // A leading double quote is taken to mean that the whole expression is wrapped in quotes, so the
  // first and the last character both go: "price * qty" is evaluated as price * qty. Any other
  // expression is evaluated as it stands.
  if (!expression.empty() && expression.front() == '"') {
    String e(expression);
    e = rt::Right(e, Long(rt::Len(e).value() - 1));
    e = rt::Left(e, Long(rt::Len(e).value() - 1));
    expression = e.str();
  }
  return EvaluateText(dw, expression, row);
}

String nvo_dwtoword::uf_getvisible(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_visible) {
  // A null text becomes an empty one here because Visible works on a std::string, which has no
  // null.
  return String(Visible(*adw, ai_row.value(), as_visible.IsNull() ? std::string() : as_visible.str()));
}
String nvo_dwtoword::uf_getvisible_report(Ref<rt::dw::DataStore> ads, Long ai_row, String as_visible) {
  return String(Visible(*ads, ai_row.value(), as_visible.IsNull() ? std::string() : as_visible.str()));
}
String nvo_dwtoword::uf_getcompute(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_columnname) {
  return String(Compute(*adw, ai_row.value(), as_columnname.str()));
}
String nvo_dwtoword::uf_getcompute_report(Ref<rt::dw::DataStore> ads, Long ai_row, String as_columnname) {
  return String(Compute(*ads, ai_row.value(), as_columnname.str()));
}

// --- cell values ---

Any nvo_dwtoword::TypedValue(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name) {
  // Text still being typed in the edit control reaches the row buffer only once it is accepted;
  // without this the reads below would return the older value.
  dw.AcceptText();
  const std::string type = TypeWord(dw, name);
  const Long r(static_cast<int32_t>(row));
  const Any column{String(name)};
  // Stays unset when no branch below applies, and Text then turns it into an empty string.
  Any value;
  if (type == "date") {
    value = dw.GetItemDate(r, column);
  } else if (type == "datetime" || type == "timestamp") {
    value = dw.GetItemDateTime(r, column);
  } else if (type == "decimal") {
    value = dw.GetItemDecimal(r, column);
  } else if (type == "number" || type == "long" || type == "int" || type == "real" || type == "ulong" ||
             type == "longlong" || type == "double") {
    value = dw.GetItemNumber(r, column);
  } else if (type == "time") {
    value = dw.GetItemTime(r, column);
  } else if (type == "char") {
    value = dw.GetItemString(r, column);
  } else if (IsCompute(dw, name) && row >= 1 && row <= dw.engine().RowCount()) {
    // A computed field whose type the grid does not report: its value.
    value = dw.engine().GetItem(row, name);
  }
  // For a drop-down the displayed text replaces whatever was read above, so the result is a String
  // even for a numeric column: a stored 3 shown as Open comes back as Open.
  if (DropDown(dw, name)) {
    value = String(DescribeText(dw, "Evaluate('LookupDisplay(" + name + ")'," + std::to_string(row) + ")"));
  }
  return value;
}

String nvo_dwtoword::Value(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name) {
  return Text(TypedValue(dw, row, name));
}

String nvo_dwtoword::uf_getvalue(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_column_name) {
  return Text(TypedValue(*adw, ai_row.value(), as_column_name.str()));
}
String nvo_dwtoword::uf_getvalue_report(Ref<rt::dw::DataStore> ads, Long ai_row, String as_column_name) {
  return Text(TypedValue(*ads, ai_row.value(), as_column_name.str()));
}
// Unlike uf_getvalue, this keeps the type that was read, so a date stays a date and is not
// formatted as yyyy/mm/dd.
Any nvo_dwtoword::uf_getvalue2(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_column_name) {
  return TypedValue(*adw, ai_row.value(), as_column_name.str());
}
Any nvo_dwtoword::uf_getvalue_report2(Ref<rt::dw::DataStore> ads, Long ai_row, String as_column_name) {
  return TypedValue(*ads, ai_row.value(), as_column_name.str());
}

// --- measuring ---

long nvo_dwtoword::LineCount(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name,
                             const std::string& units) {
  // The lines are counted by a real edit control that is given the object's font, border, width
  // and text and then asked how many lines it wrapped to. The control is shared between calls, so
  // what one call sets is still there at the next.
  rt::ui::MultiLineEdit& mle = *mle_dwlinecount;
  mle.Limit = rt::Integer(0);  // the whole text, however long
  mle.FaceName = String(Attribute(dw, name, ".Font.Face"));
  const std::string border = Attribute(dw, name, ".Border");
  if (border == "0" || border == "1" || border == "2" || border == "3" || border == "4") {
    mle.Border = false;
  } else if (border == "5") {
    mle.BorderStyle = rt::ui::BorderStyle::kLowered;
  } else if (border == "6") {
    mle.BorderStyle = rt::ui::BorderStyle::kRaised;
  }
  mle.TextSize = rt::ToInteger(String(Attribute(dw, name, ".Font.Height")));
  mle.Weight = rt::ToInteger(String(Attribute(dw, name, ".Font.Weight")));
  mle.Italic = Attribute(dw, name, ".Font.Italic") == "1";
  const long width = rt::ToInteger(String(Property(dw, name, ".Width"))).value();
  // The width decides where lines wrap, so it is converted from the report's units before the
  // control gets it.
  mle.Width = rt::Integer(static_cast<int16_t>(uf_zhuan_pbunit(String(units), Long(width), String("x")).value()));
  const std::string type = LowerTrim(Property(dw, name, ".Type"));
  if (type == "text") {
    // A text object reads the same on every row, so the row is not used here; MeasureDetail passes
    // 0 for it.
    mle.Text = String(Property(dw, name, ".Text"));
  } else if (type == "column" || type == "compute") {
    // Measured through Value, so a date or time is counted in its formatted form.
    const String text = Value(dw, row, name);
    mle.Text = text.IsNull() ? String("") : text;
  }
  const long lines = mle.LineCount().value();
  // At least one line is reported, so ColumnHeight gives an empty cell the height of one line and
  // not zero.
  return lines < 1 ? 1 : lines;
}

Decimal nvo_dwtoword::ColumnHeight(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name,
                                   const std::string& units) {
  // The font height may be negative, and only its size matters for the line height. With a font
  // height of -10 and three lines the result is 3 * (10 + 1) * 6 = 198 layout units. An object
  // that does not grow counts as one line and is not measured.
  const int64_t font = std::abs(static_cast<int64_t>(rt::ToInteger(String(Attribute(dw, name, ".Font.Height"))).value()));
  const int64_t lines = Property(dw, name, ".Height.AutoSize") == "yes" ? LineCount(dw, row, name, units) : 1;
  const int64_t layout_units = lines * (font + 1) * 6;
  // From layout units into the grid's units, the direction every code takes.
  return Decimal(uf_zhuanhuan(String("0"), String(units), Long(static_cast<int32_t>(layout_units)), String("y")).value());
}

Decimal nvo_dwtoword::uf_get_columnheight(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_columnname,
                                          String as_disptype) {
  // Despite its name, as_disptype carries the units code that the height is converted into.
  return ColumnHeight(*adw, ai_row.value(), as_columnname.str(), as_disptype.str());
}
Decimal nvo_dwtoword::uf_get_columnheight_report(Ref<rt::dw::DataStore> ads, Long ai_row, String as_columnname,
                                                 String as_disptype) {
  return ColumnHeight(*ads, ai_row.value(), as_columnname.str(), as_disptype.str());
}
rt::Integer nvo_dwtoword::uf_linecount(Ref<rt::dw::DataWindow> adw, Long ai_row, String as_columnname,
                                       String as_disptype) {
  // As in uf_get_columnheight, as_disptype is the units code, here the one the object's width is
  // converted from.
  const long lines = LineCount(*adw, ai_row.value(), as_columnname.str(), as_disptype.str());
  return rt::Integer(static_cast<int16_t>(lines));
}
rt::Integer nvo_dwtoword::uf_linecount_report(Ref<rt::dw::DataStore> ads, Long ai_row, String as_columnname,
                                              String as_disptype) {
  const long lines = LineCount(*ads, ai_row.value(), as_columnname.str(), as_disptype.str());
  return rt::Integer(static_cast<int16_t>(lines));
}
