/*
 * Builds a row filter for a target grid from condition rows the user edits, and can keep those
 * rows in a profile file. On opening, ue_postopen stores the target and fills the column choices,
 * then ue_triggeropen trims them and loads saved conditions or starts a blank one. Editing runs
 * through itemchanged and the pop-up value list, which keep a shown text and a compared value side
 * by side in each row. Apply checks the rows, turns them into one expression and sets it on the
 * grid. The window answers "Y" after filtering, and "N" on cancel or when it cannot start.
 */
#include "w_set_dwfilter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_functions.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/message.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/datastore.h"
#include "dw/datawindowchild.h"
#include "dw/expr/literal_match.h"
#include "dw/expr/quoted_text.h"
#include "f_replaceall.h"
#include "grid_columns.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "win32/files.h"
#include "win32/profile.h"

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindow;
using rt::dw::DataWindowChild;
using rt::dw::DwObject;

namespace {

constexpr int kPickRows = 10;  // rows the value picker shows at once

w_set_dwfilter& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_set_dwfilter&>(*control.GetParent());
}

bool Missing(const String& s) { return rt::f_str_isnull(s).value(); }

// A null cell as the empty text.
String Text(const String& s) { return s.IsNull() ? String("") : s; }

String Number(int64_t n) { return String(std::to_string(n)); }

// Text that converts to null counts as 0, so a property without a number adds nothing to the sums
// in PlaceValueList.
int32_t Whole(const String& s) {
  const Long n = rt::ToLong(s);
  return n.IsNull() ? 0 : n.value();
}

bool Contains(const String& s, std::string_view part) { return s.str().find(part) != std::string::npos; }

// The comparisons a condition row may hold.
constexpr std::array<std::string_view, 10> kOperators = {"=",  "<>",   ">",        ">=",      "<",
                                                         "<=", "LIKE", "NOT LIKE", "IS NULL", "IS NOT NULL"};

// The comparison is exact, so the caller must upper-case first: "like" is found only as "LIKE".
bool KnownOperator(const String& oper) {
  return std::find(kOperators.begin(), kOperators.end(), oper.str()) != kOperators.end();
}

// The columns the goods grids never offer for filtering.
constexpr std::array<std::string_view, 8> kGoodsColumns = {"GDID",   "NAME",    "SPEC", "CATID",
                                                           "PPCODE", "BARCODE", "MFID", "SUPID"};

// What the stored row format cannot carry in a cell: its separators, and a
// leading double quote, which the import reads as a quoted field.
bool Unstorable(const String& s) {
  // The literal marks "^t" and "^r^n" are refused as well as the real characters, because
  // wf_getdwstring turns them into a tab and a line break. A cell holding "a^tb" would come back
  // as two cells and shift the rest of its row.
  return Contains(s, "\t") || Contains(s, "\r") || Contains(s, "\n") || Contains(s, "^t") || Contains(s, "^r^n") ||
         s.str().starts_with('"');
}

// Decides both how Apply checks a value and how it writes the term: numbers bare, dates through a
// formatted string, and the rest in quotes.
enum class Group { kNumeric, kDate, kString };

// Integer columns ("int") are numbers as well; every type outside the
// numeric and date kinds compares as text, its value quoted.
Group GroupOf(const String& coltype) {
  // Expects the lower-cased type cut to four letters, as itemchanged stores it. So "decimal(2)"
  // arrives as "deci" and is numeric, "datetime" arrives as "date", and "char(10)" arrives as
  // "char" and falls through to text. "int" is shorter than the cut and is compared whole.
  const std::string t = coltype.str();
  if (t == "numb" || t == "deci" || t == "long" || t == "ulon" || t == "real" || t == "int") return Group::kNumeric;
  if (t == "date") return Group::kDate;
  return Group::kString;
}

// One cell of a grid as text, whatever its column's type ("" for null).
String CellText(rt::dw::DataWindowMembers& grid, int32_t row, const String& column) {
  const std::string kind = rt::Lower(rt::Left(grid.Describe(column + ".coltype"), 4)).str();
  rt::Any value;
  if (kind == "date") {
    // "date" and "datetime" are the same after the cut to four letters, so the full type is read
    // again to pick the matching getter.
    const std::string full = rt::Lower(grid.Describe(column + ".coltype")).str();
    value = full == "date" ? rt::Any(grid.GetItemDate(row, rt::Any(column)))
                           : rt::Any(grid.GetItemDateTime(row, rt::Any(column)));
  } else if (kind == "time") {
    value = rt::Any(grid.GetItemTime(row, rt::Any(column)));
  } else if (kind == "char" || kind == "stri") {
    value = rt::Any(grid.GetItemString(row, rt::Any(column)));
  } else {
    value = rt::Any(grid.GetItemDecimal(row, rt::Any(column)));
  }
  const String text = rt::ToString(value);
  return Text(text);
}

}  // namespace

RT_DEFINE_CLASS(w_set_dwfilter_uo_del, "u_button") {}
RT_DEFINE_CLASS(w_set_dwfilter_uo_add, "u_button") {}
RT_DEFINE_CLASS(w_set_dwfilter_uob_add, "u_button") {}
RT_DEFINE_CLASS(w_set_dwfilter_uob_ok, "u_button") {}
RT_DEFINE_CLASS(w_set_dwfilter_uob_cancel, "u_button") {}
RT_DEFINE_CLASS(w_set_dwfilter_dw_set, "datawindow") {
  using D = w_set_dwfilter_dw_set;
  c.Event("buttonclicked", &D::buttonclicked)
      .Event("itemchanged", &D::itemchanged)
      .Event("dberror", &D::dberror)
      .Event("itemerror", &D::itemerror);
}
RT_DEFINE_CLASS(w_set_dwfilter_dw_vallist, "datawindow") {
  using D = w_set_dwfilter_dw_vallist;
  // Bound to the list's left-button and pointer messages.
  c.Event("lbuttondown", &D::ue_lbuttondown)
      .Event("lbuttonup", &D::ue_lbuttonup)
      .Event("mousemove", &D::ue_mousemove)
      .Event("ue_lbuttondown", &D::ue_lbuttondown)
      .Event("ue_lbuttonup", &D::ue_lbuttonup)
      .Event("ue_mousemove", &D::ue_mousemove)
      .Event("rowfocuschanged", &D::rowfocuschanged);
}
// The event is registered by name because ue_postopen fires it through TriggerEvent.
RT_DEFINE_CLASS(w_set_dwfilter, "w_center") {
  c.Event("ue_triggeropen", &w_set_dwfilter::ue_triggeropen)
      .Function("wf_getdwstring", &w_set_dwfilter::wf_getdwstring)
      .Function("wf_setdwstring", &w_set_dwfilter::wf_setdwstring);
}

using rt::ui::Place;

w_set_dwfilter::w_set_dwfilter() {
  Width = 2185;
  Height = 1364;
  Title = "设置查询条件";

  uo_del.Text = "删除[&D]";
  Place(uo_del, 942, 1092, 274, 96);
  uo_del.TabOrder = 80;
  uo_add.Text = "增加[&A]";
  Place(uo_add, 603, 1092, 274, 96);
  uo_add.TabOrder = 70;
  cbx_save.Text = "保存查询条件";
  Place(cbx_save, 73, 1112, 411, 60);
  cbx_save.FaceName = "宋体";
  cbx_save.TextSize = -9;
  cbx_save.Weight = 400;
  cbx_save.TextColor = 8388608;
  cbx_save.BackColor = 67108864;
  Place(uob_add, 645, 1092, 274, 96);
  uob_add.TabOrder = 10;
  // Hidden, but still in use: ue_triggeropen and itemchanged send it ue_Click from code, and its
  // clicked handler adds a condition row.
  uob_add.Visible = false;
  Place(uob_del, 974, 1092, 274, 96);
  uob_del.TabOrder = 20;
  uob_del.Visible = false;
  uob_ok.Text = "确认[&O]";
  Place(uob_ok, 1417, 1092, 274, 96);
  uob_ok.TabOrder = 50;
  uob_cancel.Text = "取消[&X]";
  Place(uob_cancel, 1801, 1092, 274, 96);
  uob_cancel.TabOrder = 60;
  dw_set.SetDataObject("d_search_set");
  Place(dw_set, 27, 32, 2103, 1004);
  dw_set.TabOrder = 30;
  dw_set.HScrollBar = true;
  dw_set.VScrollBar = true;
  dw_set.LiveScroll = true;
  dw_vallist.SetDataObject("d_search_set_value");
  Place(dw_vallist, 1006, 280, 782, 728);
  dw_vallist.TabOrder = 40;
  dw_vallist.HScrollBar = true;
  dw_vallist.VScrollBar = true;
  dw_vallist.Visible = false;
  // The list's area lies inside that of dw_set, so it has to be on top to be seen when it opens.
  dw_vallist.rt::ui::WindowObject::SetPosition(rt::ui::WindowObject::ZPosition::kToTop);
}

Long w_set_dwfilter::ue_postopen() {
  auto* grid = dynamic_cast<DataWindow*>(rt::message().PowerObjectParm.get());
  if (!grid) {
    rt::ui::MessageBox("系统错误", "参数传递错误!");
    rt::ui::CloseWithReturn(*this, String("N"));
    return Long(0);
  }
  idw_target = rt::RefOf(*grid);
  if (!idw_target) {
    rt::ui::CloseWithReturn(*this, String("N"));
    return Long(0);
  }
  dw_set.SetTransObject(rt::db::sqlca());
  dw_set.Modify("Datawindow.Header.Color='12632256'");
  Ref<DataWindowChild> columns;
  if (dw_set.GetChild("col", columns) == Long(1)) columns->SetTransObject(rt::db::sqlca());
  // The count is null when the answer is not a number, so null is tested before the comparison.
  const Integer count = rt::ToInteger(grid->Describe("DataWindow.Column.Count"));
  if (count.IsNull() || count < Integer(1)) {
    rt::ui::MessageBox("系统错误", "目标数据窗口无可用的列!");
    rt::ui::CloseWithReturn(*this, String("N"));
    return Long(0);
  }
  // Columns go in before computed fields, and both before ue_triggeropen, which deletes the
  // unwanted choices from this list and must find it filled.
  ListColumns(*grid, count.value());
  ListComputedFields(*grid);
  TriggerEvent("ue_triggeropen");
  return Long(0);
}

// colname is what a condition row stores and Apply compares with, while coltext carries the header
// label. If the child list cannot be reached, nothing is offered.
void w_set_dwfilter::Offer(const String& name, const String& label) {
  Ref<DataWindowChild> columns;
  if (dw_set.GetChild("col", columns) != Long(1)) return;
  const Long row = columns->InsertRow(0);
  columns->SetItem(row, String("colname"), name);
  columns->SetItem(row, String("coltext"), label);
}

// Every column whose header text is two bytes or more, blanks trimmed.
void w_set_dwfilter::ListColumns(DataWindow& grid, int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    // A column is found by number, and its label by the name plus "_t". If "#3.name" gives
    // "price", the label is the text of "price_t". Trimming serves only the length test; the label
    // is offered as it was read.
    const String name = grid.Describe("#" + Number(i) + ".name");
    const String label = grid.Describe(name + "_t.text");
    const String trimmed = rt::Trim(label);
    if (trimmed.IsNull() || rt::Len(trimmed) < Long(2)) continue;
    Offer(name, label);
  }
}

// Computed fields with such a header, after the columns, upper-cased.
void w_set_dwfilter::ListComputedFields(DataWindow& grid) {
  gridkit_detail::ForEachComputedField(grid, [&](const String& name) {
    const String label = grid.Describe(name + "_t.text");
    const String trimmed = rt::Trim(label);
    if (trimmed.IsNull() || rt::Len(trimmed) < Long(2)) return;
    // Apply and itemchanged compare names exactly with this list, so a condition on a computed
    // field has to hold the upper-cased name.
    Offer(rt::Upper(name), label);
  });
}

Long w_set_dwfilter::ue_triggeropen() {
  Title = "自定义查询过滤条件";
  // Must be set before wf_getdwstring, which reads the saved conditions under this key.
  is_key = String("FilterString");
  DataWindow& grid = *idw_target;
  // Rows hidden by an earlier filter count too. A grid showing 0 rows with 25 filtered out can
  // still be given a new condition.
  if (grid.RowCount() + grid.FilteredCount() < Long(1)) {
    rt::ui::MessageBox("提示信息", "没有任何数据用于过滤!");
    rt::ui::CloseWithReturn(*this, String("N"));
    return Long(0);
  }
  RestrictColumns();
  RemoveNullOperators();
  if (wf_getdwstring() != Integer(1)) uob_add.TriggerEvent("ue_Click");
  return Long(0);
}

void w_set_dwfilter::RestrictColumns() {
  Ref<DataWindowChild> columns;
  if (dw_set.GetChild("col", columns) != Long(1)) return;
  columns->SetTransObject(rt::db::sqlca());
  // Runs from the last row up because a deletion moves the later rows down by one number. Going
  // upward from 1, the row after a deleted one would be skipped.
  for (int32_t row = columns->RowCount().value(); row >= 1; --row) {
    const std::string name = rt::Upper(rt::Trim(columns->GetItemString(row, String("colname")))).str();
    if (std::find(kGoodsColumns.begin(), kGoodsColumns.end(), name) != kGoodsColumns.end()) columns->DeleteRow(row);
  }
}

// Takes the two null tests out of the operator drop-down only if they stand there as this exact
// run of text; otherwise the list stays as it is. Apply still accepts both operators, so a loaded
// row may use them.
void w_set_dwfilter::RemoveNullOperators() {
  const String values = dw_set.Describe("oper.values");
  const String cut("/为空\tIS NULL/非空\tIS NOT NULL");
  const Long at = rt::Pos(values, cut);
  if (at.IsNull() || at < Long(1)) return;
  const String kept = rt::Replace(values, at, rt::Len(cut), String(""));
  // The list goes back inside single quotes, so its text passes through QuotedText first.
  dw_set.Modify("oper.values='" + rt::dw::QuotedText(kept) + "'");
}

// Loads saved conditions into dw_set. The section is the target's data object name, so grids with
// different data objects keep separate conditions. The result is 1 only when at least one row was
// imported; no target, no file name, no saved text and a failed import all give -1, upon which
// ue_triggeropen asks for a blank row.
Integer w_set_dwfilter::wf_getdwstring() {
  if (!idw_target) return Integer(-1);
  const String section = idw_target->GetDataObject();
  const rt::Any file = rt::Runtime::Get().GetGlobal("gs_searchfile");
  if (file.IsUnset() || file.IsNull()) return Integer(-1);
  String value = rt::ProfileString(file.as<String>(), section, is_key, String(""));
  if (Missing(value)) return Integer(-1);
  // The saved text uses marks in place of tabs and line breaks, which keeps it on one profile
  // line. They must become real separators before ImportString can split rows and cells.
  value = f_replaceall(value, String("^t"), String("\t"), Integer(1));
  value = f_replaceall(value, String("^r^n"), String("\r\n"), Integer(1));
  return dw_set.ImportString(value) >= Long(1) ? Integer(1) : Integer(-1);
}

Integer w_set_dwfilter::wf_setdwstring(String as_str) {
  const rt::Any global = rt::Runtime::Get().GetGlobal("gs_searchfile");
  if (global.IsUnset() || global.IsNull() || !idw_target) return Integer(-1);
  const String file = global.as<String>();
  // An absent file is created empty before the key is written. The handle is closed only when it
  // is above 0, meaning the open succeeded.
  if (!rt::FileExists(file).value()) {
    const Integer handle = rt::FileOpen(file, rt::FileMode::kLineMode, rt::FileAccess::kWrite);
    if (handle > Integer(0)) rt::FileClose(handle);
  }
  const Integer written = rt::SetProfileString(file, idw_target->GetDataObject(), is_key, as_str);
  return written.IsNull() ? Integer(-1) : written;
}

void w_set_dwfilter::AddRow() {
  const Long row = dw_set.InsertRow(0);
  if (dw_vallist.Visible.value()) dw_vallist.Close();
  if (row <= Long(0)) return;
  dw_set.ScrollToRow(row);
  dw_set.SetColumn(rt::Any(String("col")));
  dw_set.SetItem(row, String("oper"), String("="));
  // The row above now has a successor and needs a join. Adding row 3 gives row 2 "AND", unless the
  // user already chose one there, such as "OR".
  if (row > Long(1) && Missing(dw_set.GetItemString(row - Long(1), String("logic")))) {
    dw_set.SetItem(row - Long(1), String("logic"), String("AND"));
  }
}

void w_set_dwfilter::DeleteRow() {
  const Long row = dw_set.GetRow();
  if (row > Long(0)) dw_set.DeleteRow(row);
  if (dw_vallist.Visible.value()) dw_vallist.Close();
  const Long count = dw_set.RowCount();
  // Whichever row is now last has nothing to join to. After row 3 of 3 is deleted, the "AND" on
  // row 2 is blanked.
  if (count > Long(0)) dw_set.SetItem(count, String("logic"), String(""));
}

// The text begins with "]" because the row number is put in front of it here, giving "第[2]行…". The
// cursor then goes to the named column of that row, ready for correction.
void w_set_dwfilter::Refuse(Long row, const char* text, const char* column) {
  rt::ui::MessageBox("提示信息", "第[" + Number(row.value()) + text);
  dw_set.SetFocus();
  dw_set.SetRow(row);
  dw_set.SetColumn(rt::Any(String(column)));
}

// Checks and builds in one pass, and touches the target grid only after the last row has passed. A
// refusal returns at once, so the grid keeps its present filter and nothing is saved.
void w_set_dwfilter::Apply() {
  // The pending edit first, so that its events cannot add or change rows
  // behind the count.
  dw_set.AcceptText();
  const int32_t count = dw_set.RowCount().value();
  if (count > 0) dw_set.SetItem(count, String("logic"), String(""));
  const bool save = cbx_save.Checked.value();
  Ref<DataWindowChild> offered;
  dw_set.GetChild("col", offered);
  std::string filter;
  std::string stored;
  for (int32_t i = 1; i <= count; ++i) {
    const auto cell = [&](const char* name) { return dw_set.GetItemString(i, String(name)); };
    const String col = cell("col");
    const String oper = cell("oper");
    String text = cell("text");
    String logic = cell("logic");
    const String type = cell("type");
    String value = cell("value");
    const String coltype = cell("coltype");
    const String dbname = cell("dbname");
    // Only a column the list offers and a known operator and join count:
    // a stored row may hold anything.
    bool listed = false;
    if (offered && !Missing(col)) {
      for (int32_t r = 1; r <= offered->RowCount().value() && !listed; ++r)
        listed = offered->GetItemString(r, String("colname")) == col;
    }
    // If the child list could not be fetched, listed stays false and the row is refused here.
    if (!listed) return Refuse(i, "]行项目为空，请重新输入!", "col");
    if (Missing(oper) || !KnownOperator(rt::Upper(oper))) return Refuse(i, "]行操作符为空，请重新输入!", "oper");
    const String upper = rt::Upper(oper);
    const bool null_test = Contains(upper, "NULL");
    const bool like = Contains(upper, "LIKE");
    if (!null_test && Missing(value)) return Refuse(i, "]行取值为空，请重新输入!", "text");
    // A null test takes no operand, so leftovers are cleared both in the grid and in the local
    // copies. The copies matter because the saved text is built from them.
    if (null_test && (!Missing(text) || !Missing(value))) {
      dw_set.SetItem(i, String("text"), String(""));
      dw_set.SetItem(i, String("value"), String(""));
      text = String("");
      value = String("");
    }
    // Only the exact words count. A lower-case "and" is blanked here and then refused on the next
    // line, unless it stands in the last row, which needs no join.
    if (logic != String("AND") && logic != String("OR")) logic = String("");
    if (i < count && Missing(logic)) return Refuse(i, "]行逻辑符为空，请重新输入!", "Logic");
    // Type "1" marks a column with a fixed value list, set by itemchanged. Its values are codes
    // picked whole, so a partial match is refused.
    if (type == String("1") && like) return Refuse(i, "]行不能使用匹配操作符，请重新输入!", "oper");
    // The group comes from the type kept in the row, not from the grid. A null type becomes empty
    // text and is treated as a string column.
    const Group group = GroupOf(Text(coltype));
    if (group == Group::kNumeric) {
      // The value later goes into the expression without quotes, so this test has to come before
      // the term is built. A null test has an empty value by now and passes.
      if (!Missing(value) && !rt::IsNumber(value).value())
        return Refuse(i, "]行取值必须为数字类型，请重新输入!", "text");
      if (like) return Refuse(i, "]行为数字类型，故不能使用匹配操作符，请重新输入!", "oper");
    } else if (group == Group::kDate) {
      if (!Missing(value) && !rt::IsDate(value).value()) return Refuse(i, "]行取值必须为日期类型，请重新输入!", "text");
      if (like) return Refuse(i, "]行为日期类型，故不能使用匹配操作符，请重新输入!", "oper");
    }
    if (save) {
      // The saved text has no column names, so the cells are read back by position and this order
      // must stay the same for saving and loading.
      const std::array<String, 8> cells = {col, oper, text, logic, type, value, coltype, dbname};
      if (std::any_of(cells.begin(), cells.end(), Unstorable))
        return Refuse(i, "]行取值含有不能保存的字符，请重新输入!", "text");
      // The mark goes before each cell but the first. A last row may be saved as
      // "PRICE^t>^t5^t^t0^t5^tdeci^tT.PRICE", where the fourth cell, the join, is empty.
      for (size_t k = 0; k < cells.size(); ++k) stored += (k ? "^t" : "") + Text(cells[k]).str();
      if (i < count) stored += "^r^n";
    }
    const std::string c = col.str(), o = oper.str(), v = Text(value).str();
    const bool negated = Contains(upper, "NOT");
    std::string term;
    if (null_test) {
      // The grid tests for null with IsNull.
      term = std::string(" ( ") + (negated ? "not " : "") + "IsNull(" + c + ") ) ";
    } else if (group == Group::kNumeric) {
      term = " ( " + c + " " + o + " " + v + " ) ";
    } else if (group == Group::kDate) {
      // Both sides become text in year-month-day order, for which text order equals date order.
      // The time of day drops out, so a cell at 14:30 equals its own day under "=".
      term = " (STRING(" + c + ",'YYYY-MM-DD') " + o + " '" +
             rt::ToString(rt::Any(rt::ToDate(value)), String("yyyy-mm-dd")).str() + "') ";
    } else if (like && rt::dw::HasWildcard(v)) {
      // A '%' or '_' of the user's text matches itself.
      term = " ( " + rt::dw::LiteralMatch(c, rt::dw::MatchKind::kContains, v, negated) + " ) ";
    } else if (like) {
      // For the value ab on column NAME this gives " ( NAME LIKE '%ab%') ", which finds the text
      // at any place in the cell.
      term = " ( " + c + " " + o + " '%" + rt::dw::QuotedText(Text(value)).str() + "%') ";
    } else {
      term = " ( " + c + " " + o + " '" + rt::dw::QuotedText(Text(value)).str() + "') ";
    }
    // Two rows give " ( PRICE > 5 ) AND  ( NAME = 'x') ". Brackets enclose single terms only, so
    // in a mix of AND and OR the expression's own precedence decides the grouping.
    filter += term + logic.str() + " ";
  }
  DataWindow& grid = *idw_target;
  // Setting the expression comes before saving, so a filter the grid rejects is not stored and the
  // dialog stays open for correction.
  if (grid.SetFilter(String(filter)) != Long(1)) {
    rt::ui::MessageBox("提示信息", "查询条件无法用于过滤，请重新输入!");
    dw_set.SetFocus();
    return;
  }
  // The result is not looked at: when saving fails, the filter is still applied and the window
  // still answers "Y".
  if (save) wf_setdwstring(String(stored));
  grid.Filter();
  rt::ui::CloseWithReturn(*this, String("Y"));
}

// Collects pairs of shown text and data for one column of the target. False means the edit style
// has no list to offer. True can still leave the list empty, as for an edit column without a code
// table.
bool w_set_dwfilter::FillValueList(const String& col) {
  DataWindow& grid = *idw_target;
  const std::string style = rt::Lower(grid.Describe(col + ".edit.style")).str();
  std::vector<std::pair<String, String>> entries;
  String values;
  if (style == "dddw") {
    const String data = grid.Describe(col + ".dddw.datacolumn");
    const String shown = grid.Describe(col + ".dddw.displaycolumn");
    // A copy of its own, so that the grid's drop-down rows stay as they are.
    rt::dw::DataStore copy;
    copy.SetDataObject(grid.Describe(col + ".dddw.name"));
    copy.SetTransObject(rt::db::sqlca());
    const int32_t rows = copy.Retrieve().value();
    // A row count below 1 skips the loop, so a retrieval that gives no rows leads to an empty
    // list.
    for (int32_t i = 1; i <= rows; ++i) entries.emplace_back(CellText(copy, i, shown), CellText(copy, i, data));
  } else if (style == "ddlb" || style == "checkbox" || style == "radiobuttons") {
    values = grid.Describe(col + ".values");
  } else if (style == "edit") {
    if (rt::Upper(grid.Describe(col + ".edit.codetable")) == String("YES")) values = grid.Describe(col + ".values");
  } else {
    return false;
  }
  if (!Missing(values)) {
    // Pairs "shown<TAB>data", each closed by "/"; a last one may lack it.
    const String val = values + "/";
    const String tab("\t");
    const String slash("/");
    Long p = 1;
    Long t = rt::Pos(val, tab, p);
    // Take "Yes<TAB>1/No<TAB>0" with the slash added. The first tab is at 4 and the slash at 6,
    // giving "Yes" and "1"; the search resumes at 7 and finds "No" and "0". From 12 on there is no
    // tab, so the loop ends. If the values already ended in a slash, the extra one holds no tab
    // and adds no entry.
    while (t > Long(0)) {
      String shown = rt::Mid(val, p, t - p);
      t = t + Long(1);
      const Long s = rt::Pos(val, slash, t);
      if (s == Long(0)) break;
      const String data = rt::Mid(val, t, s - t);
      p = s + Long(1);
      t = rt::Pos(val, tab, p);
      // A pair without a shown text would give a blank line in the list, so its data is shown
      // instead.
      if (Missing(shown)) shown = data;
      entries.emplace_back(shown, data);
    }
  }
  for (const auto& [shown, data] : entries) {
    const Long row = dw_vallist.InsertRow(0);
    dw_vallist.SetItem(row, String("text"), shown);
    dw_vallist.SetItem(row, String("data"), data);
  }
  return true;
}

// Sets the list just under the given row, in line with the text column. The entries must already
// be in, because the height follows their number up to kPickRows.
void w_set_dwfilter::PlaceValueList(Long row) {
  const auto at = [this](const char* property) { return Whole(dw_set.Describe(String(property))); };
  const int32_t first = std::max(1, at("DataWindow.FirstRowOnPage"));
  const int32_t x = dw_set.X.value() + at("text.x");
  // Counts from the first visible row. With row 5 at the top, row 7 is the third one shown, so the
  // list starts below the header and three row heights. An unknown first row counts as 1.
  const int32_t y = dw_set.Y.value() + at("DataWindow.Header.Height") +
                    at("DataWindow.Detail.Height") * (row.value() - first + 1) + 8;
  const int32_t width = at("text.width") + at("type.width") + 16;
  const int32_t shown = std::min(dw_vallist.RowCount().value(), kPickRows);
  const int32_t height = Whole(dw_vallist.Describe("DataWindow.Detail.Height")) * shown + 16;
  // The window calls take 16-bit numbers, so a sum is limited before the cast: 40000 becomes 32767
  // instead of wrapping to a negative position.
  const auto clamp = [](int32_t v) { return Integer(static_cast<int16_t>(std::clamp(v, -32768, 32767))); };
  dw_vallist.Move(clamp(x), clamp(y));
  dw_vallist.Resize(clamp(width), clamp(height));
}

Long w_set_dwfilter::OpenValueList(Long row) {
  // The row is made current first because WriteBack later puts the picked value into the current
  // row of dw_set.
  dw_set.SetRow(row);
  const String col = dw_set.GetItemString(row, String("col"));
  if (Missing(col)) return Long(1);
  dw_vallist.SetRedraw(false);
  dw_vallist.Reset();
  if (!FillValueList(col)) {
    // Redraw was turned off above, so this early exit has to turn it on again too.
    dw_vallist.SetRedraw(true);
    return Long(0);
  }
  PlaceValueList(row);
  const String current = dw_set.GetItemString(row, String("value"));
  if (!Missing(current)) {
    const Long found = dw_vallist.Find("data='" + rt::dw::QuotedText(current) + "'", Long(1), dw_vallist.RowCount());
    if (found > Long(0)) {
      // While the list is still hidden, rowfocuschanged ignores this move, so marking the present
      // value writes nothing back.
      dw_vallist.SetRow(found);
      dw_vallist.SelectOnly(found);
    }
  }
  dw_vallist.SetRedraw(true);
  dw_vallist.Show();
  // Focus comes after Show, and the list needs it to stay open: getfocus of dw_set and losefocus
  // of the list both close it.
  dw_vallist.SetFocus();
  dw_set.SetColumn(rt::Any(String("logic")));
  return Long(0);
}

Long w_set_dwfilter_uo_add::clicked() {
  rt::u_button::clicked();
  Dialog(*this).AddRow();
  return Long(0);
}

Long w_set_dwfilter_uob_add::clicked() {
  rt::u_button::clicked();
  Dialog(*this).AddRow();
  return Long(0);
}

Long w_set_dwfilter_uo_del::clicked() {
  rt::u_button::clicked();
  Dialog(*this).DeleteRow();
  return Long(0);
}

Long w_set_dwfilter_uob_ok::clicked() {
  rt::u_button::clicked();
  Dialog(*this).Apply();
  return Long(0);
}

Long w_set_dwfilter_uob_cancel::clicked() {
  rt::u_button::clicked();
  // The same answer as for a window that could not start; the target's filter is left as it was.
  rt::ui::CloseWithReturn(Dialog(*this), String("N"));
  return Long(0);
}

Long w_set_dwfilter_dw_set::buttonclicked(Long row, Long, Ref<DwObject>) { return Dialog(*this).OpenValueList(row); }

// Keeps the helper cells of a row in step with the cell just edited. For a column outside the
// offered list it returns 1 before writing anything, so the row keeps its earlier type and values.
Long w_set_dwfilter_dw_set::itemchanged(Long row, Ref<DwObject> dwo, String data) {
  if (!dwo) return Long(0);
  w_set_dwfilter& w = Dialog(*this);
  const std::string name = rt::Lower(dwo->Name()).str();
  if (name == "col") {
    // Only a column the list offers: anything else counts as no choice.
    Ref<DataWindowChild> offered;
    bool listed = false;
    if (!Missing(data) && GetChild("col", offered) == Long(1)) {
      for (int32_t r = 1; r <= offered->RowCount().value() && !listed; ++r)
        listed = offered->GetItemString(r, String("colname")) == data;
    }
    if (!listed) {
      rt::ui::MessageBox("提示信息", "请必须选择查询字段!");
      return Long(1);
    }
    DataWindow& grid = *w.idw_target;
    const std::string style = rt::Lower(grid.Describe(data + ".edit.style")).str();
    String type("0");
    if (style == "ddlb" || style == "checkbox" || style == "radiobuttons") type = String("1");
    if (style == "dddw") type = String("2");
    // Comes last and overrides the style: a "dddw" column that also has a value list ends as "1",
    // not "2". A one-character answer does not count as a list.
    if (rt::Len(grid.Describe(data + ".values")) > Long(1)) type = String("1");
    SetItem(row, String("type"), type);
    // The old text and value belong to the column chosen before, so they are dropped with it.
    SetItem(row, String("text"), String(""));
    SetItem(row, String("value"), String(""));
    SetItem(row, String("coltype"), rt::Left(rt::Lower(grid.Describe(data + ".coltype")), Long(4)));
    SetItem(row, String("dbname"), rt::Upper(grid.Describe(data + ".dbname")));
  } else if (name == "oper") {
    if (Contains(rt::Upper(data), "NULL")) {
      SetItem(row, String("text"), String(""));
      SetItem(row, String("value"), String(""));
    }
  } else if (name == "text") {
    // Typed text is its own value. With a pick from the list the two may differ, such as "Yes"
    // shown and "1" compared, and WriteBack then sets both.
    SetItem(row, String("value"), data);
  } else if (name == "logic") {
    // A join on the last row means another condition follows, so a row is requested. On earlier
    // rows the next condition already exists.
    if (!Missing(data) && row == RowCount()) w.uob_add.TriggerEvent("ue_Click");
  }
  return Long(0);
}

Long w_set_dwfilter_dw_set::getfocus() {
  Dialog(*this).dw_vallist.Close();
  return Long(0);
}

Long w_set_dwfilter_dw_set::dberror(Long, String, String, Long, Long) { return Long(1); }

Long w_set_dwfilter_dw_set::itemerror(Long, Ref<DwObject>, String) { return Long(1); }

// Hides before emptying, so that row changes during Reset find the list invisible and
// rowfocuschanged writes nothing into the conditions.
void w_set_dwfilter_dw_vallist::Close() {
  Hide();
  Reset();
}

void w_set_dwfilter_dw_vallist::SelectOnly(Long row) {
  SelectRow(Long(0), false);
  SelectRow(row, true);
}

// Copies one entry into the current condition row: data goes to value, which Apply compares, and
// text goes to what the user sees. An out-of-range row, including any row of an empty list,
// changes nothing.
void w_set_dwfilter_dw_vallist::WriteBack(Long row) {
  if (row < Long(1) || row > RowCount()) return;
  DataWindow& conditions = Dialog(*this).dw_set;
  const Long target = conditions.GetRow();
  if (target < Long(1)) return;
  conditions.SetItem(target, String("value"), GetItemString(row, String("data")));
  conditions.SetItem(target, String("text"), GetItemString(row, String("text")));
}

Long w_set_dwfilter_dw_vallist::ue_mousemove(Integer, Integer, Long row, Ref<DwObject>) {
  // Moves only the highlight. The current row stays where it was, and that is the row ue_lbuttonup
  // writes.
  if (row > Long(0)) SelectOnly(row);
  return Long(0);
}

Long w_set_dwfilter_dw_vallist::ue_lbuttondown(rt::ULong, Integer, Integer) {
  const Long row = GetRow();
  if (row >= Long(1) && row <= RowCount()) SelectOnly(row);
  return Long(0);
}

// A release over an empty list writes nothing.
Long w_set_dwfilter_dw_vallist::ue_lbuttonup(rt::ULong, Integer, Integer) {
  // Must come before Close, which empties the list and with it the entry to be copied.
  WriteBack(GetRow());
  Close();
  Dialog(*this).dw_set.SetFocus();
  return Long(0);
}

Long w_set_dwfilter_dw_vallist::losefocus() {
  // Closing does not take back what rowfocuschanged has already written while the user moved
  // through the list.
  Close();
  return Long(0);
}

Long w_set_dwfilter_dw_vallist::rowfocuschanged(Long currentrow) {
  // The visibility test keeps row changes made while filling, preselecting or emptying the hidden
  // list from reaching the conditions. In the open list, each move to another row is written back
  // at once.
  if (currentrow < Long(1) || currentrow > RowCount() || !Visible.value()) return Long(0);
  SelectOnly(currentrow);
  WriteBack(currentrow);
  return Long(0);
}
