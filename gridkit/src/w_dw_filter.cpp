/*
 * Turns rows of conditions, each a relation, field, operator and value, into a filter expression
 * for the DataWindow handed over on opening. open lists that DataWindow's visible fields, each
 * coded as a type letter followed by the column name, and ue_auto loads the values the target's
 * own dropdown offers for the chosen field. To run or display a filter, wf_setfilter first builds
 * is_return row by row through AppendCondition, then wf_filter joins it with the target's present
 * filter. A value that does not fit its column sets refused_, which the callers check between the
 * two calls.
 */
#include "w_dw_filter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/datawindowchild.h"
#include "dw/expr/literal_match.h"
#include "dw/expr/quoted_text.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/placement.h"
#include "ui/pointer.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::dw::DataWindowChild;

namespace {

constexpr int32_t kButtonFace = 67108864;
constexpr int32_t kRed = 255;

w_dw_filter& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_dw_filter&>(*control.GetParent()); }

bool Missing(const String& s) { return s.IsNull() || s.empty(); }

String Num(int32_t n) { return String(std::to_string(n)); }

// The type letter of a column type, by its first five characters.
String TypeLetter(const String& coltype) {
  // Five characters tell the types apart: "datetime" gives "datet" and t, "date" gives d,
  // "char(20)" gives "char(" and c. The letter later picks how AppendCondition writes the value.
  const std::string head = rt::Left(coltype, 5).str();
  if (head == "char(" || head == "char" || head == "charc") return "c";
  if (head == "date") return "d";
  if (head == "datet") return "t";
  if (head == "time") return "i";
  return "n";  // numbe, decim and every other type
}

// like% and %like are choices of the dialog, not expression syntax; AppendCondition turns them,
// and like, into " like " with % placed in the value.
constexpr std::array<std::string_view, 9> kOperators = {"=", ">", ">=", "<", "<=", "<>", "like", "like%", "%like"};

bool KnownOperator(const String& op) {
  for (std::string_view known : kOperators)
    if (op.str() == known) return true;
  return false;
}

void Warn(const char* text) { rt::ui::MessageBox("警告", text, rt::ui::Icon::kStopSign); }

}  // namespace

RT_DEFINE_CLASS(w_dw_filter_dw_1, "datawindow") {
  using D = w_dw_filter_dw_1;
  c.Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("clicked", &D::clicked)
      .Event("itemchanged", &D::itemchanged)
      .Event("itemfocuschanged", &D::itemfocuschanged)
      .Event("rowfocuschanged", &D::rowfocuschanged)
      .Event("ue_auto", &D::ue_auto);
}
RT_DEFINE_CLASS(w_dw_filter_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_filter_cb_2, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_filter_cb_3, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_filter, "window") {
  c.Function("wf_setchild", &w_dw_filter::wf_setchild)
      .Function("wf_setddlb", &w_dw_filter::wf_setddlb)
      .Function("wf_center", &w_dw_filter::wf_center)
      .Function("wf_setfilter", &w_dw_filter::wf_setfilter)
      .Function("wf_filter", &w_dw_filter::wf_filter);
}

using rt::ui::Place;

w_dw_filter::w_dw_filter() {
  Title = "条件过滤";
  TitleBar = true;
  ControlMenu = true;
  MinBox = false;
  MaxBox = false;
  Resizable = false;
  WindowType = rt::ui::WindowType::kResponse;
  BackColor = kButtonFace;
  Width = 2057;
  Height = 1168;
  Center = true;

  st_1.Text = "正在筛选数据......";
  st_1.Visible = false;
  st_1.Enabled = false;
  st_1.TextColor = kRed;
  st_1.BackColor = kButtonFace;
  st_1.Border = true;
  st_1.TextSize = -12;
  Place(st_1, 539, 388, 1033, 84);

  rb_refilter.Text = "重新过滤";
  rb_refilter.Checked = true;
  Place(rb_refilter, 50, 828, 800, 64);
  rb_query_plus.Text = "本次过滤与上次过滤的交集";
  Place(rb_query_plus, 50, 972, 800, 64);
  rb_query_in_filter.Text = "在上次过滤结果中查找";
  Place(rb_query_in_filter, 50, 900, 800, 64);

  cb_3.Text = "&A全部";
  cb_3.TabOrder = 30;
  Place(cb_3, 873, 884, 302, 88);
  dw_1.SetDataObject("dw_condition");
  dw_1.TabOrder = 10;
  Place(dw_1, 18, 12, 2007, 780);
  cb_2.Text = "&C取消";
  cb_2.TabOrder = 40;
  cb_2.Cancel = true;
  Place(cb_2, 1591, 884, 302, 88);
  cb_1.Text = "&O确认";
  cb_1.TabOrder = 20;
  Place(cb_1, 1271, 884, 302, 88);
}

Long w_dw_filter::open() {
  rt::Runtime& runtime = rt::Runtime::Get();
  if (runtime.HasGlobalFunction("window_center")) {
    runtime.CallGlobal("window_center", {Any(rt::RefOf<rt::ui::Window>(*this))});
  }
  auto* target = dynamic_cast<rt::dw::DataWindow*>(rt::message().PowerObjectParm.get());
  if (!target) return Long(0);
  id_userdw = rt::RefOf(*target);
  const Long count = rt::ToLong(target->Describe("DataWindow.Column.Count"));
  ListFields(count);
  dw_1.SetTransObject(rt::db::sqlca());
  for (int k = 0; k < 3; ++k) dw_1.InsertRow(0);
  return Long(0);
}

void w_dw_filter::ListFields(Long count) {
  rt::dw::DataWindow& target = *id_userdw;
  rt::Ref<DataWindowChild> fields;
  if (dw_1.GetChild("s_field", fields) != Long(1)) return;
  for (i = 1; i.value() <= count.value(); i = Integer(static_cast<int16_t>(i.value() + 1))) {
    const String number = Num(i.value());
    const String name = rt::Trim(target.Describe("#" + number + ".name"));
    String header = rt::Trim(target.Describe(name + "_t.text"));
    // A column without a _t label object answers "!", and its tag serves as header instead.
    if (header.IsNull() || header == String("!")) header = rt::Trim(target.Describe(name + ".tag"));
    const String visible = target.Describe(name + ".visible");
    // An empty tag answers "?", so a column with neither label nor tag is left out, as is a hidden
    // one. A null answer for visible counts as visible.
    if (header.IsNull() || header == String("?") || (!visible.IsNull() && visible != String("1"))) continue;
    const String type = target.Describe(name + ".coltype");
    const String dbname = rt::Trim(target.Describe("#" + number + ".dbname"));
    const Long row = fields->InsertRow(0);
    fields->SetItem(row, Long(1), header);
    // A char column named dept is stored as "cdept"; AppendCondition and ue_auto take the letter
    // off again with Mid from position 2.
    fields->SetItem(row, Long(2), TypeLetter(type) + name);
    fields->SetItem(row, Long(4), dbname);
  }
}

void w_dw_filter::wf_setchild(String as_field) {
  rt::Ref<DataWindowChild> values;
  if (dw_1.GetChild("s_value", values) != Long(1)) return;
  values->Reset();
  rt::dw::DataWindow* target = id_userdw.get();
  rt::Ref<DataWindowChild> source;
  if (!target || target->GetChild(as_field, source) != Long(1)) return;
  const String data = target->Describe(as_field + ".dddw.DataColumn");
  const String display = target->Describe(as_field + ".dddw.DisplayColumn");
  // The data column's type decides how ids are read: text as it is, numbers through a decimal.
  // Another type, such as a date, leaves the list empty.
  const std::string kind = rt::Lower(rt::Left(source->Describe(data + ".ColType"), 3)).str();
  const bool text = kind == "cha";
  if (!text && kind != "int" && kind != "dec" && kind != "num" && kind != "lon" && kind != "ulo") return;
  const Long rows = source->RowCount();
  for (int32_t k = 1; k <= rows.value(); ++k) {
    const String id = text ? source->GetItemString(k, data) : rt::ToString(Any(source->GetItemDecimal(k, data)));
    const Long row = values->InsertRow(0);
    values->SetItem(row, String("id"), id);
    values->SetItem(row, String("name"), source->GetItemString(k, display));
  }
}

void w_dw_filter::wf_setddlb(String as_field) {
  rt::Ref<DataWindowChild> values;
  if (dw_1.GetChild("s_value", values) != Long(1)) return;
  values->Reset();
  rt::dw::DataWindow* target = id_userdw.get();
  if (!target) return;
  const String table = target->Describe(as_field + ".Values");
  if (table.IsNull()) return;
  // With "Yes TAB Y/No TAB N" the first round has tab 3 and slash 5, stores Y for Yes and cuts the
  // text to the second entry; that one has no slash, stores N for No and ends the loop.
  std::string rest = table.str();
  // Entries "shown<TAB>stored/"; the last one may lack its "/".
  for (size_t tab = rest.find('\t'); tab != std::string::npos; tab = rest.find('\t')) {
    const size_t slash = rest.find('/');
    const std::string shown = rest.substr(0, tab);
    std::string stored;
    if (slash != std::string::npos) {
      stored = slash > tab ? rest.substr(tab + 1, slash - tab - 1) : std::string();
      rest.erase(0, slash + 1);
    } else {
      stored = rest.substr(tab + 1);
      rest.clear();
    }
    const Long row = values->InsertRow(0);
    values->SetItem(row, String("id"), String(stored));
    values->SetItem(row, String("name"), String(shown));
  }
}

void w_dw_filter::wf_center() {
  SetRedraw(false);
  rt::ui::CenterOnScreen(*this);
  SetRedraw(true);
}

// The column name goes into the expression as it stands, so the field must be one that ListFields
// put on the list, letter included.
bool w_dw_filter::Offered(const String& field) {
  rt::Ref<DataWindowChild> fields;
  if (dw_1.GetChild("s_field", fields) != Long(1)) return false;
  const Long rows = fields->RowCount();
  for (int32_t k = 1; k <= rows.value(); ++k)
    if (fields->GetItemString(k, Long(2)) == field) return true;
  return false;
}

// False means a value that does not fit its column, and stops the whole filter. A row with no
// field or operator, or with one that is not on offer, adds nothing and gives true.
bool w_dw_filter::AppendCondition(Long row) {
  const String relation = dw_1.GetItemString(row, Long(1));
  const String field = dw_1.GetItemString(row, Long(2));
  const String op = dw_1.GetItemString(row, Long(3));
  String value = dw_1.GetItemString(row, Long(4));
  if (Missing(field) || Missing(op) || !Offered(field) || !KnownOperator(op)) return true;
  if (value.IsNull()) value = "";
  // Kept without the added % signs: HasWildcard and LiteralMatch need what the user typed.
  const std::string typed = value.str();
  String compare = op;
  std::optional<rt::dw::MatchKind> match;
  if (op == String("like")) {
    compare = " like ";
    value = "%" + value + "%";
    match = rt::dw::MatchKind::kContains;
  } else if (op == String("like%")) {
    compare = " like ";
    value = value + "%";
    match = rt::dw::MatchKind::kStarts;
  } else if (op == String("%like")) {
    compare = " like ";
    value = "%" + value;
    match = rt::dw::MatchKind::kEnds;
  }
  // Only the two offered relations join; anything else counts as "and".
  const String joined = relation == String("or") ? String("or") : String("and");
  // The first condition takes no relation, and skipped rows do not count as first. A row age, >,
  // 30 followed by or, name, like, an gives "age>30 or name like '%an%'".
  const String r = is_return.empty() ? String("") : " " + joined + " ";
  const std::string letter = rt::Left(field, 1).str();
  const String column = rt::Mid(field, 2);
  String fragment;
  if (letter == "c" && match && rt::dw::HasWildcard(typed)) {
    // A '%' or '_' the user typed matches itself.
    fragment = r + rt::dw::LiteralMatch(column.str(), *match, typed);
  } else if (letter == "c") {
    fragment = r + column + compare + "'" + rt::dw::QuotedText(value) + "'";
  } else if (letter == "n") {
    // The like operators have put % into the value by now, so on a number column they fail here
    // and refuse the filter.
    if (!rt::IsNumber(value).value()) {
      Warn("数值格式不对！");
      return false;
    }
    fragment = r + column + compare + rt::ToString(Any(rt::ToDec(value)));
  } else if (letter == "d") {
    if (!rt::IsDate(value).value()) {
      Warn("日期格式不对！");
      return false;
    }
    // A value read as 5 March 2024 becomes date('2024/03/05'), however it was typed.
    fragment = r + column + compare + "date('" + rt::ToString(Any(rt::ToDate(value)), "yyyy/mm/dd") + "')";
  } else if (letter == "t") {
    if (!rt::IsDate(value).value()) {
      Warn("日期格式不对！");
      return false;
    }
    // Both sides as the same formatted text: the value read as a date and time.
    fragment = r + "string(" + column + ",'yyyy-mm-dd hh:mm:ss')" + compare + "'" +
               rt::ToString(Any(rt::ToDateTime(value)), "yyyy-mm-dd hh:mm:ss") + "'";
  } else if (letter == "i") {
    if (!rt::IsTime(value).value()) {
      Warn("时间格式不对！");
      return false;
    }
    // A time column compares with a time, not with a text.
    fragment = r + column + compare + "time('" + rt::ToString(Any(rt::ToTime(value)), "hh:mm:ss") + "')";
  } else {
    return true;
  }
  is_return = is_return + fragment;
  return true;
}

// refused_ tells a bad value apart from a dialog without conditions, as both leave is_return
// empty. AcceptText comes first so that a value still being edited is in its row when it is read.
void w_dw_filter::wf_setfilter() {
  is_return = "";
  refused_ = false;
  dw_1.AcceptText();
  const Long count = dw_1.RowCount();
  for (i = 1; i.value() <= count.value(); i = Integer(static_cast<int16_t>(i.value() + 1))) {
    if (!AppendCondition(Long(i.value()))) {
      is_return = "";
      refused_ = true;
      return;
    }
  }
}

String w_dw_filter::wf_filter(String as_return) {
  dw_1.AcceptText();
  rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass);
  rt::dw::DataWindow* target = id_userdw.get();
  // Leaves before redraw is switched off; without conditions the target keeps its present filter.
  if (Missing(is_return) || !target) return String("");
  const bool display = as_return == String("display");
  const String saved = is_return;
  if (!display) {
    target->SetRedraw(false);
    st_1.Visible = true;
  }
  String current = target->Describe("DataWindow.Table.Filter");
  if (current == String("?")) current = "";
  // 1=1, from the button for all rows, replaces the present filter whatever option is checked.
  if (is_return != String("1=1") && !Missing(current)) {
    if (rb_query_in_filter.Checked.value()) {
      // The brackets keep each part whole: for a present "a=1 or b=2" and a new "c=3", the "and"
      // would otherwise bind to b=2 alone.
      is_return = "(" + current + ") and (" + is_return + ")";
    } else if (rb_query_plus.Checked.value()) {
      is_return = "(" + current + ") or (" + is_return + ")";
    }
  }
  if (display) {
    rt::ui::MessageBox("条件显示", is_return, rt::ui::Icon::kInformation, rt::ui::Buttons::kOK);
    // is_return goes back to the bare conditions, so showing it changes neither the target nor a
    // later run.
    is_return = saved;
    return is_return;
  }
  // SetFilter only stores the expression; Filter applies it. Rows that come back into view are
  // added at the end, so Sort follows to restore the order, and redraw is switched on after that.
  target->SetFilter(is_return);
  target->Filter();
  target->Sort();
  target->SetRedraw(true);
  return is_return;
}

Long w_dw_filter_dw_1::clicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (!dwo || dwo->name() != "rowclear") return Long(0);
  for (const char* column : {"s_relation", "s_field", "s_compare", "s_value"}) SetItem(row, String(column), String(""));
  return Long(0);
}

Long w_dw_filter_dw_1::itemchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, String data) {
  // Posted, because ue_auto reads the field from the row and the new value gets there only after
  // this event. itemfocuschanged can trigger it directly.
  if (dwo && dwo->name() == "s_field") PostEvent("ue_auto");
  return Long(0);
}

Long w_dw_filter_dw_1::itemfocuschanged(Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (dwo && dwo->name() == "s_field") TriggerEvent("ue_auto");
  return Long(0);
}

Long w_dw_filter_dw_1::rowfocuschanged(Long currentrow) {
  if (currentrow < Long(1)) return Long(0);
  // Refilling the value list must not lose the row's typed value.
  const String value = GetItemString(currentrow, String("s_value"));
  TriggerEvent("ue_auto");
  SetItem(currentrow, String("s_value"), value);
  return Long(0);
}

Long w_dw_filter_dw_1::ue_auto() {
  const Long row = GetRow();
  if (row < Long(1)) return Long(0);
  w_dw_filter& w = Dialog(*this);
  const String field = GetItemString(row, String("s_field"));
  if (!Missing(field)) {
    const std::string letter = rt::Left(field, 1).str();
    rt::dw::DataWindow* target = w.id_userdw.get();
    String style;
    // Only text and number fields can have their values listed; for the rest style stays empty and
    // the old list is cleared below.
    if ((letter == "c" || letter == "n") && target) style = target->Describe(rt::Mid(field, 2) + ".edit.style");
    if (style == String("dddw")) {
      w.wf_setchild(rt::Mid(field, 2));
    } else if (style == String("ddlb")) {
      w.wf_setddlb(rt::Mid(field, 2));
    } else {
      rt::Ref<DataWindowChild> values;
      if (GetChild("s_value", values) == Long(1)) values->Reset();
    }
    // The listed values are suggestions: the column also takes typed text.
    if (const rt::Ref<rt::dw::DwObject> value = ObjectOf("s_value"))
      value->SetProperty("dddw.allowedit", Any(String("Yes")));
  }
  // The columns are relation 1, field 2, operator 3 and value 4. A chosen field gets "and" and a
  // filled value gets "=", each only where the row is still blank.
  const Integer column = GetColumn();
  if (column == Integer(2)) {
    if (!Missing(field) && Missing(GetItemString(row, Long(1)))) SetItem(row, Long(1), String("and"));
  } else if (column == Integer(4)) {
    if (!Missing(GetItemString(row, Long(4))) && Missing(GetItemString(row, Long(3))))
      SetItem(row, Long(3), String("="));
  }
  return Long(0);
}

Long w_dw_filter_cb_1::clicked() {
  w_dw_filter& w = Dialog(*this);
  w.wf_setfilter();
  if (w.refused()) return Long(0);
  w.wf_filter("run");
  rt::ui::Close(w);
  return Long(0);
}

// A right click shows the expression that confirming would apply, joined with the present filter,
// and filters nothing.
Long w_dw_filter_cb_1::rbuttondown(rt::ULong flags, Integer xpos, Integer ypos) {
  w_dw_filter& w = Dialog(*this);
  w.wf_setfilter();
  if (w.refused()) return Long(0);
  w.wf_filter("display");
  return Long(0);
}

Long w_dw_filter_cb_2::clicked() {
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_dw_filter_cb_3::clicked() {
  w_dw_filter& w = Dialog(*this);
  // A condition true for every row, set without wf_setfilter, so the conditions in the dialog are
  // ignored.
  w.is_return = "1=1";
  w.wf_filter("run");
  rt::ui::Close(w);
  return Long(0);
}
