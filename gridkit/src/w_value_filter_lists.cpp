// The column catalogue, the value list of the current row's column, and
// the condition grid's item-changed and row-focus-changed events.
#include <string>

#include "core/convert.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/expr/quoted_text.h"
#include "w_value_filter.h"

using rt::Any;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindowChild;
using rt::dw::DwObject;

namespace {

// The reference form of dynamic_cast throws std::bad_cast when the parent is another kind of
// window, so the grid's events work only on a w_value_filter.
w_value_filter& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_value_filter&>(*control.GetParent());
}

bool Blank(const String& s) { return s.IsNull() || s.empty(); }

// The operators offered, in order; plain character columns get all nine.
constexpr const char* kLabels[] = {"等于", "大于", "大于等于", "小于", "小于等于", "不等于", "左匹配", "右匹配", "包含"};
// The first six labels compare, the last three match text. OfferOperators cuts the list by this
// count, so the three text matches must stay at the end of kLabels.
constexpr int kComparisons = 6;

// Gives the first row, counted from 1, whose column holds exactly this text; callers take anything
// below 1 as not found. The value goes through QuotedText because it stands between single quotes
// in the expression.
Long Search(DataWindowChild& list, const String& column, const String& value) {
  return list.Find(column + "='" + rt::dw::QuotedText(value) + "'", 1, list.RowCount());
}

// The display text of the code table entry whose data value is `value`;
// the value itself when no entry has it.
String CodeTableDisplay(const std::string& values, const String& value) {
  // Collects one "display, tab, data" entry at a time. With "Red\t1/Blue\t2" and the value "2",
  // the first entry fails on "1", the second matches and "Blue" is returned.
  std::string entry;
  const auto matches = [&]() {
    const size_t tab = entry.find('\t');
    return tab != std::string::npos && value == String(entry.substr(tab + 1));
  };
  // The loop runs one step past the last character, so that a last entry without a closing slash
  // is still tested.
  for (size_t i = 0; i <= values.size(); ++i) {
    // "~/" is a slash inside an entry and does not end it: "a~/b\t1" is the entry "a/b" with data
    // "1". A tilde before any other character is kept as it is.
    if (i < values.size() && values[i] == '~' && i + 1 < values.size() && values[i + 1] == '/') {
      entry += '/';
      ++i;
    } else if (i == values.size() || values[i] == '/') {
      if (matches()) return String(entry.substr(0, entry.find('\t')));
      entry.clear();
    } else {
      entry += values[i];
    }
  }
  return value;
}

}  // namespace

// Adds one catalogue row per column of the target, in column number order, after whatever rows are
// already there. of_getdata, DisplayText and ColumnChosen take their column facts from these rows.
void w_value_filter::of_getcol() {
  rt::dw::DataWindow& target = *idw_befilter;
  DataWindowChild& catalogue = *idw_collabel;
  const int32_t count = rt::ToInteger(target.Describe("datawindow.column.count")).value();
  for (int32_t i = 1; i <= count; ++i) {
    const String name = rt::Trim(target.Describe("#" + String(std::to_string(i)) + ".name"));
    String label = rt::Trim(target.Describe(name + "_t.tag"));
    // The tag of the header text wins; without one ("?" or blank) its text is the label. "!" is
    // Describe's answer for an object that does not exist, so a column without a header object is
    // left out of the catalogue.
    if (Blank(label) || label == String("?")) label = rt::Trim(target.Describe(name + "_t.text"));
    if (label == String("!")) continue;
    const String type = rt::Trim(target.Describe(name + ".coltype"));
    const String style = rt::Trim(target.Describe(name + ".edit.style"));
    String format = rt::Trim(target.Describe(name + ".format"));
    // No format at all reads as none, like "[general]".
    if (format == String("[general]") || format == String("?") || format == String("!")) format = String("");
    const Long row = catalogue.InsertRow(0);
    catalogue.SetItem(row, String("col_name"), name);
    catalogue.SetItem(row, String("col_label"), label);
    catalogue.SetItem(row, String("col_type"), type);
    catalogue.SetItem(row, String("col_editstyle"), style);
    catalogue.SetItem(row, String("col_editformat"), format);
    // Only drop-down styles have lookup facts; DisplayText reads these fields only for the same
    // two styles.
    if (style == String("dddw")) {
      catalogue.SetItem(row, String("col_dddwdispcol"), rt::Trim(target.Describe(name + ".dddw.displaycolumn")));
      catalogue.SetItem(row, String("col_dddwdatacol"), rt::Trim(target.Describe(name + ".dddw.datacolumn")));
    }
    if (style == String("ddlb"))
      catalogue.SetItem(row, String("col_ddlbvalues"), rt::Trim(target.Describe(name + ".values")));
  }
}

// Reads the lookup facts from the catalogue's current row, not by column name, so the caller must
// first make the column's row current, as of_getdata does.
String w_value_filter::DisplayText(const String& column, const String& style, const String& value) {
  DataWindowChild& catalogue = *idw_collabel;
  const Long at = catalogue.GetRow();
  if (style == String("ddlb"))
    return CodeTableDisplay(rt::Trim(catalogue.GetItemString(at, String("col_ddlbvalues"))).str(), value);
  if (style != String("dddw")) return value;
  Ref<DataWindowChild> child;
  if (idw_befilter->GetChild(column, child) != Long(1) || !child) return value;
  child->SetTransObject(rt::db::sqlca());
  const String display = rt::Trim(catalogue.GetItemString(at, String("col_dddwdispcol")));
  const String data = rt::Trim(catalogue.GetItemString(at, String("col_dddwdatacol")));
  const Long found = Search(*child, data, value);
  // No entry for the value: it keeps its own text.
  if (found < Long(1)) return value;
  // The engine hands the item back as an Any, so the display column may be of any type and is
  // turned into text here. A null display falls back to the value.
  const Any shown = child->engine().GetItem(found.value(), std::string_view(display.str()));
  return shown.IsNull() ? value : rt::ToString(shown);
}

// Rebuilds the value list for the column named in the condition grid's current row. The early
// returns come before the reset, so a column the catalogue does not have leaves both the list and
// the catalogue's current row as they were.
void w_value_filter::of_getdata() {
  if (!idw_collabel || !idw_coldata || !idw_befilter) return;
  DataWindowChild& catalogue = *idw_collabel;
  DataWindowChild& values = *idw_coldata;
  rt::dw::DataWindow& target = *idw_befilter;
  if (catalogue.GetRow() == Long(0)) return;
  const String column = dw_filter.GetItemString(dw_filter.GetRow(), String("filter_colname"));
  const Long found = Search(catalogue, String("col_name"), column);
  if (found < Long(1)) return;
  // Must come before the loop, since DisplayText works from the current row.
  catalogue.SetRow(found);
  const String type = rt::Trim(catalogue.GetItemString(found, String("col_type")));
  const String format = rt::Trim(catalogue.GetItemString(found, String("col_editformat")));
  const String style = rt::Trim(catalogue.GetItemString(found, String("col_editstyle")));
  const bool formatted = !Blank(format);
  // Four letters are enough to pick the getter: "char(20)" gives "char", "date" and "datetime"
  // both give "date", and "decimal(2)" gives "deci", which takes the last branch.
  const String key = rt::Lower(rt::Left(type, 4));

  values.Reset();
  const int32_t rows = target.RowCount().value();
  for (int32_t r = 1; r <= rows; ++r) {
    // Two texts are kept per row: what the user sees in the list, and what the filter compares
    // with.
    String value;
    String compared;
    if (key == String("char")) {
      const String item = target.GetItemString(r, column);
      value = formatted ? rt::ToString(Any(item), format) : item;
      compared = value;
    } else if (key == String("date")) {
      const Any item(target.GetItemDateTime(r, column));
      value = formatted ? rt::ToString(item, format) : rt::ToString(item);
      // Unformatted, the filter compares the date as 'yyyy-mm-dd'.
      compared = formatted ? value : rt::ToString(item, String("yyyy-mm-dd"));
    } else {
      const Any item(target.GetItemDecimal(r, column));
      value = formatted ? rt::ToString(item, format) : rt::ToString(item);
      compared = value;
    }
    // Only the shown text is translated. For a code table entry "Red\t1" the list shows "Red"
    // while the compared text stays "1".
    value = DisplayText(column, style, value);
    if (Blank(value) || Blank(compared)) continue;
    // Duplicates are judged by the shown text, so the first row with a given text supplies its
    // compared text.
    if (Search(values, String("col_data"), value) >= Long(1)) continue;
    const Long added = values.InsertRow(0);
    values.SetItem(added, String("col_data"), value);
    values.SetItem(added, String("col_filterdata"), compared);
  }
}

// Drop-down columns get only the six comparisons, even when their type is character.
void w_value_filter::OfferOperators(const String& type, const String& style) {
  const bool all =
      rt::Left(type, 4) == String("char") && style != String("dddw") && style != String("ddlb");
  std::string entries;
  const int count = all ? static_cast<int>(std::size(kLabels)) : kComparisons;
  for (int i = 0; i < count; ++i) {
    if (i) entries += "/";
    // Display and data are the same label, so the condition row stores the label itself.
    entries += std::string(kLabels[i]) + "\t" + kLabels[i];
  }
  dw_filter.Modify(String("filter_eq.Values='" + entries + "'"));
}

// of_getdata runs first because it moves the catalogue to the chosen column, which the copying
// below relies on. The focus goes on to the operator even when the column turns out to be unknown.
void w_value_filter::ColumnChosen(const Long& row) {
  of_getdata();
  dw_filter.SetColumn(String("filter_eq"));
  if (!idw_collabel) return;
  DataWindowChild& catalogue = *idw_collabel;
  // After a failed search the catalogue may still stand on an earlier column; comparing the names
  // keeps that column's facts out of this row.
  const Long at = catalogue.GetRow();
  // A column the catalogue does not know has no facts to copy.
  if (at < Long(1) || catalogue.GetItemString(at, String("col_name")) !=
                          dw_filter.GetItemString(row, String("filter_colname")))
    return;
  dw_filter.SetItem(row, String("filter_coltype"), catalogue.GetItemString(at, String("col_type")));
  dw_filter.SetItem(row, String("filter_format"), catalogue.GetItemString(at, String("col_editformat")));
  dw_filter.SetItem(row, String("filter_collabel"), catalogue.GetItemString(at, String("col_label")));
  OfferOperators(rt::Trim(catalogue.GetItemString(at, String("col_type"))),
                 rt::Trim(catalogue.GetItemString(at, String("col_editstyle"))));
}

// Turns the chosen display text back into the compared text stored beside it, "Red" into "1" for
// instance. Text that is not in the list is compared as typed.
void w_value_filter::ValueChosen(const Long& row, const String& data) {
  String compared = data;
  if (idw_coldata) {
    const Long found = Search(*idw_coldata, String("col_data"), data);
    if (found >= Long(1)) compared = idw_coldata->GetItemString(found, String("col_filterdata"));
  }
  dw_filter.SetItem(row, String("filter_colfilterdata"), compared);
  dw_filter.SetColumn(String("filter_logic"));
}

Long w_value_filter_dw_filter::itemchanged(Long row, Ref<DwObject> dwo, String data) {
  if (!dwo) return Long(0);
  const String field = rt::Lower(dwo->Name());
  w_value_filter& w = Dialog(*this);
  // The row holds the new data before anything reads it (AcceptText here
  // would raise this event again for the same edit).
  SetItem(row, field, data);
  if (field == String("filter_logic")) {
    // Only the last row leads on to cb_add; changing the logic of an earlier row does not.
    if (row == RowCount()) w.cb_add.clicked();
  } else if (field == String("filter_colname")) {
    w.ColumnChosen(row);
  } else if (field == String("filter_eq")) {
    SetColumn(String("filter_coldata"));
  } else if (field == String("filter_coldata")) {
    w.ValueChosen(row, data);
  }
  // Zero accepts the edit.
  return Long(0);
}

// A null row or one below 1 means that no condition is current, so there is nothing to delete and
// no list to build.
Long w_value_filter_dw_filter::rowfocuschanged(Long currentrow) {
  w_value_filter& w = Dialog(*this);
  const bool current = !currentrow.IsNull() && currentrow >= Long(1);
  w.cb_del.Enabled = current;
  if (!current) return Long(0);
  // A row without a column yet gets an empty list, so that it does not offer the values of the row
  // left behind.
  if (Blank(GetItemString(currentrow, String("filter_colname")))) {
    if (w.idw_coldata) w.idw_coldata->Reset();
  } else {
    w.of_getdata();
  }
  return Long(0);
}
