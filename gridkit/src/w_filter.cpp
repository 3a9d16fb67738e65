/*
 * Lets the user assemble conditions on columns and filter a DataWindow with them. open lists the
 * offered columns in dw_1; the arrow buttons and double-clicks copy them to dw_2 or remove them
 * from it, one row per condition. Apply runs BuildFilter, which calls Condition row by row, and
 * sets the filter on the target only when no row was refused. The OK button goes through the same
 * path and then closes the window.
 */
#include "w_filter.h"

#include <optional>
#include <string>

#include "core/library.h"
#include "core/message.h"
#include "core/strings.h"
#include "dw/expr/literal_match.h"
#include "dw/expr/quoted_text.h"
#include "plain_number.h"
#include "dw/syntax/column_type.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindow;
using rt::dw::DwObject;

namespace {

constexpr int32_t kPurple = 128 + 128 * 65536;

w_filter& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_filter&>(*control.GetParent()); }

String TextOr(const String& s, const String& fallback) { return s.IsNull() ? fallback : s; }

// Element i of `a`, null past its end.
String Element(const rt::Array<String>& a, int64_t i) {
  // Positions start at 1, so i equal to the size is the last element. open relies on the null to
  // cope with name, sql or sqlflag arrays shorter than code.
  return i <= static_cast<int64_t>(a.size()) ? a[i] : String::Null();
}

// A column of `grid` that holds numbers.
bool NumericColumn(DataWindow& grid, const String& code) {
  const auto type = rt::dw::ColumnType::Parse(grid.Describe(code + ".coltype").str());
  // A type that cannot be parsed counts as not numeric, so its value is quoted rather than
  // checked.
  return type && type->is_numeric();
}

}  // namespace

using rt::ui::Place;

RT_DEFINE_CLASS(w_filter_cb_app, "u_command") {}
RT_DEFINE_CLASS(w_filter_cb_esc, "u_command") {}
RT_DEFINE_CLASS(w_filter_cb_sure, "u_command") {}
RT_DEFINE_CLASS(w_filter_cb_4, "commandbutton") {}
RT_DEFINE_CLASS(w_filter_cb_3, "commandbutton") {}
RT_DEFINE_CLASS(w_filter_cb_2, "commandbutton") {}
RT_DEFINE_CLASS(w_filter_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_filter_dw_2, "uo_dw_free") {
  using D = w_filter_dw_2;
  c.Event<Long(Integer, Integer, Long, Ref<DwObject>)>("doubleclicked", &D::doubleclicked)
      .Event("buttonclicked", &D::buttonclicked);
}
RT_DEFINE_CLASS(w_filter_dw_1, "u_dw_grid") {
  c.Event<Long(Integer, Integer, Long, Ref<DwObject>)>("doubleclicked", &w_filter_dw_1::doubleclicked);
}
RT_DEFINE_CLASS(w_filter, "w_popup") {}

w_filter::w_filter() {
  Width = 2857;
  Height = 1808;
  Title = "过滤条件设置";
  MinBox = false;

  st_1.Text = "注：列名特殊说明为编码的，则显示为名称，实际过滤则为编码。";
  st_1.TextColor = kPurple;
  Place(st_1, 37, 16, 2770, 64);
  st_2.Text = "例：列名为‘部门（编码）’，显示为部门名称，但过滤设置时必须为部门编码。";
  st_2.TextColor = kPurple;
  Place(st_2, 37, 88, 2770, 64);

  gb_1.Text = "可供选择的列";
  Place(gb_1, 37, 168, 983, 1404);
  dw_1.SetDataObject("rpt_d_column");
  Place(dw_1, 60, 232, 937, 1316);
  dw_1.TabOrder = 10;
  dw_1.Border = true;
  dw_1.VScrollBar = true;

  cb_1.Text = ">";
  Place(cb_1, 1047, 520, 160, 96);
  cb_1.TabOrder = 20;
  cb_2.Text = "<";
  Place(cb_2, 1047, 640, 160, 96);
  cb_2.TabOrder = 30;
  cb_3.Text = ">>";
  Place(cb_3, 1047, 880, 160, 96);
  cb_3.TabOrder = 40;
  cb_4.Text = "<<";
  Place(cb_4, 1047, 1000, 160, 96);
  cb_4.TabOrder = 50;

  gb_2.Text = "组合条件";
  Place(gb_2, 1234, 168, 1573, 1404);
  dw_2.SetDataObject("rpt_d_filter");
  Place(dw_2, 1257, 232, 1527, 1316);
  dw_2.TabOrder = 60;
  dw_2.Border = true;
  dw_2.VScrollBar = true;

  cb_app.Text = "应用(&A)";
  Place(cb_app, 1829, 1600, 302, cb_app.Height.value());
  cb_app.TabOrder = 70;
  cb_sure.Text = "确定(&O)";
  Place(cb_sure, 2158, 1600, 302, cb_sure.Height.value());
  cb_sure.TabOrder = 80;
  cb_esc.Text = "取消(Esc)";
  Place(cb_esc, 2487, 1600, 302, cb_esc.Height.value());
  cb_esc.TabOrder = 90;
  cb_esc.Cancel = true;
}

Long w_filter::open() {
  rt::w_popup::open();
  istru_column = rt::RefOf(rt::Deref<rt::rpt_s_column>(rt::message().PowerObjectParm));
  const rt::rpt_s_column& s = *istru_column;
  idw_filter = s.adw;
  for (int64_t i = 1; i <= static_cast<int64_t>(s.code.size()); ++i) {
    const Long row = dw_1.InsertRow(0);
    dw_1.SetItem(row, String("code"), s.code[i]);
    dw_1.SetItem(row, String("name"), Element(s.name, i));
    dw_1.SetItem(row, String("sql"), Element(s.sql, i));
    dw_1.SetItem(row, String("sqlflag"), Element(s.sqlflag, i));
  }
  dw_1.Modify("datawindow.readonly = yes");
  return Long(0);
}

// Operator, values and logic are left for the user to fill in. A column may be added more than
// once, which allows a range made of two conditions.
void w_filter::AddCondition(const Long& row) {
  const Long added = dw_2.InsertRow(0);
  for (const char* column : {"code", "name", "sql", "sqlflag"}) {
    dw_2.SetItem(added, String(column), dw_1.GetItemString(row, String(column)));
  }
}

// Turns one dw_2 row into a bracketed expression, or reports a bad number and returns false with
// condition untouched. Whether the column is numeric is asked of the target DataWindow, not of
// dw_2.
bool w_filter::Condition(const Long& row, String& condition) {
  const String code = TextOr(dw_2.GetItemString(row, String("code")), "");
  String op = TextOr(dw_2.GetItemString(row, String("operator")), "");
  String value = TextOr(dw_2.GetItemString(row, String("values")), "");
  const bool numeric = NumericColumn(*idw_filter, code);
  if (numeric) {
    value = rt::Trim(value);
    // A number goes into a plain comparison without quotes further down, so other text there would
    // be read as expression syntax.
    if (!gridkit_detail::PlainNumber(value.str())) {
      const String name = TextOr(dw_2.GetItemString(row, String("name")), code);
      rt::ui::MessageBox("警告",
                         "第" + String(std::to_string(row.value())) + "行“" + name + "”是数字列，值必须是数字！",
                         rt::ui::Icon::kStopSign);
      return false;
    }
  }
  // Kept before the percent signs are added, since the wildcard test below must see only what the
  // user typed.
  const std::string typed = value.str();
  std::optional<rt::dw::MatchKind> match;
  if (op == String("like")) {
    value = value.empty() ? String("%") : "%" + value + "%";
    match = rt::dw::MatchKind::kContains;
  } else if (op == String("leftlike")) {
    // leftlike and rightlike are rewritten to like, with the percent sign marking the free end:
    // "ab" becomes "ab%" here and "%ab" below.
    value = value.empty() ? String("%") : value + "%";
    op = "like";
    match = rt::dw::MatchKind::kStarts;
  } else if (op == String("rightlike")) {
    value = value.empty() ? String("%") : "%" + value;
    op = "like";
    match = rt::dw::MatchKind::kEnds;
  }
  const bool pattern = match.has_value();
  if (pattern && rt::dw::HasWildcard(typed)) {
    // A '%' or '_' the user typed matches itself.
    condition = "(" + rt::dw::LiteralMatch(code.str(), *match, typed) + ")";
  } else if (numeric && !pattern) {
    // Gives for example (qty > 12). A pattern on a number column goes to the quoted form instead.
    condition = "(" + code + " " + op + " " + value + ")";
  } else {
    condition = "(" + code + " " + op + " '" + rt::dw::QuotedText(value) + "')";
  }
  return true;
}

// A row's logic word joins it to the row after, so the last row's word is not used. With "and" in
// the first of two rows the result is (a > 1)and(b > 2), the brackets keeping the parts separate.
// No rows give an empty expression and true.
bool w_filter::BuildFilter(String& expression) {
  expression = "";
  String logic = "";
  for (int32_t row = 1; row <= dw_2.RowCount().value(); ++row) {
    String condition;
    if (!Condition(row, condition)) return false;
    expression += logic + condition;
    logic = TextOr(dw_2.GetItemString(row, String("logic")), "");
  }
  return true;
}

bool w_filter::Apply() {
  dw_2.AcceptText();
  String expression;
  if (!BuildFilter(expression)) return false;
  DataWindow& target = *idw_filter;
  target.SetFilter(expression);
  target.Filter();
  // Groups and their totals are worked out again because filtering has changed the rows they
  // cover.
  target.GroupCalc();
  // Filter has already run, so emptying the expression does not bring rows back by itself; that
  // would take another Filter call on the target.
  target.SetFilter("");
  return true;
}

Long w_filter_cb_1::clicked() {
  w_filter& w = Dialog(*this);
  const Long row = w.dw_1.GetRow();
  if (row == Long(0)) return Long(1);
  w.AddCondition(row);
  return Long(0);
}

Long w_filter_cb_3::clicked() {
  w_filter& w = Dialog(*this);
  for (int32_t row = 1; row <= w.dw_1.RowCount().value(); ++row) w.AddCondition(row);
  return Long(0);
}

Long w_filter_cb_2::clicked() {
  w_filter& w = Dialog(*this);
  const Long row = w.dw_2.GetRow();
  if (row == Long(0)) return Long(1);
  w.dw_2.DeleteRow(row);
  return Long(0);
}

Long w_filter_cb_4::clicked() {
  w_filter& w = Dialog(*this);
  // Goes from the last row up because deleting a row renumbers those below it.
  for (int32_t row = w.dw_2.RowCount().value(); row >= 1; --row) w.dw_2.DeleteRow(row);
  return Long(0);
}

// Answers 1 when a condition was refused and the target left alone.
Long w_filter_cb_app::clicked() {
  rt::u_command::clicked();
  return Dialog(*this).Apply() ? Long(0) : Long(1);
}

// A refused Apply keeps the dialog open, so the value can be corrected.
Long w_filter_cb_sure::clicked() {
  rt::u_command::clicked();
  w_filter& w = Dialog(*this);
  if (w.cb_app.clicked() == Long(1)) return Long(1);
  rt::ui::Close(w);
  return Long(0);
}

Long w_filter_cb_esc::clicked() {
  rt::u_command::clicked();
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_filter_dw_1::doubleclicked(Integer, Integer, Long, Ref<DwObject>) {
  // Works on the current row from GetRow, not on the row passed to this event.
  Dialog(*this).cb_1.clicked();
  return Long(0);
}

Long w_filter_dw_2::doubleclicked(Integer, Integer, Long, Ref<DwObject>) {
  Dialog(*this).cb_2.clicked();
  return Long(0);
}

Long w_filter_dw_2::buttonclicked(Long row, Long actionreturncode, Ref<DwObject> dwo) {
  rt::uo_dw_free::buttonclicked(row, actionreturncode, dwo);
  if (row == Long(0)) return Long(1);
  if (!dwo.IsValid() || dwo->name() != "cb_select") return Long(1);
  const String flag = GetItemString(row, String("sqlflag"));
  // A null flag counts as Y; any other value stops here before the picker opens.
  if (!flag.IsNull() && flag != String("Y")) return Long(1);
  Ref<rt::ui::Window> picker;
  rt::ui::OpenWithParm(picker, rt::Any(GetItemString(row, String("sql"))), "w_report_code_select");
  // Read straight after the picker returns, because the message object is shared and a later
  // window could overwrite it.
  const String answer = rt::message().StringParm;
  // A blank answer leaves the value already in the row as it was.
  if (answer.IsNull() || rt::Trim(answer).empty()) return Long(1);
  SetItem(row, String("values"), answer);
  return Long(0);
}
