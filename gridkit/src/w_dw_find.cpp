/*
 * Searches one column of a DataWindow for a text, either match by match or as a count of all
 * matches. The column and text become an expression in wf_buildexpre, wf_find hands it to the
 * grid's Find, and ue_find derives the row range from the direction buttons and the last hit.
 * FindStep turns the outcome into a selection or a message, and CountAll repeats that step under a
 * Run guard. The steps share row positions and string flags: is_search decides what the end report
 * says, and is_all_replace silences messages during a run. open has to supply the grid before a
 * search can work.
 */
#include "w_dw_find.h"

#include <string>

#include "core/convert.h"
#include "core/library.h"
#include "core/message.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "grid_columns.h"
#include "replace_every.h"
#include "screen_center.h"

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindow;

namespace {

// The reference cast throws std::bad_cast when the parent is not a w_dw_find, so these controls
// have to sit directly on the dialog.
w_dw_find& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_dw_find&>(*control.GetParent()); }

// The window that holds the control: up through its parents to the first window.
Ref<rt::ui::Window> WindowOf(rt::ui::WindowObject& control) {
  rt::ui::Window* w = control.ParentWindow();
  return w ? rt::RefOf(*w) : Ref<rt::ui::Window>();
}

void Label(rt::ui::StaticText& text, const char* caption, int x, int y) {
  text.Text = caption;
  text.Enabled = false;
  text.Alignment = rt::ui::Alignment::kRight;
  rt::ui::Place(text, x, y, 370, 76);
}

}  // namespace

RT_DEFINE_CLASS(w_dw_find_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_find_rb_all, "radiobutton") {}
RT_DEFINE_CLASS(w_dw_find_ddlb_column, "dropdownlistbox") {}
RT_DEFINE_CLASS(w_dw_find_rb_down, "radiobutton") {}
RT_DEFINE_CLASS(w_dw_find_rb_up, "radiobutton") {}
RT_DEFINE_CLASS(w_dw_find_cb_cancel, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_find_cb_ok, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_find_sle_value, "singlelineedit") {
  using T = w_dw_find_sle_value;
  // Both event names lead to the same handler, so triggering either one refreshes the buttons.
  c.Event("keyup", &T::ue_keyup).Event("ue_keyup", &T::ue_keyup);
}
RT_DEFINE_CLASS(w_dw_find, "window") {
  using T = w_dw_find;
  // of_globalreplace has two overloads, so its registrations spell out the signature; a bare
  // member pointer would be ambiguous.
  c.Function("wf_cb_find", &T::wf_cb_find)
      .Event("ue_find", &T::ue_find)
      .Function("wf_find", &T::wf_find)
      .Function("wf_buildexpre", &T::wf_buildexpre)
      .Function("wf_getitemany", &T::wf_getitemany)
      .Function<String(String, String, String, rt::Boolean)>("of_globalreplace", &T::of_globalreplace)
      .Function<String(String, String, String)>("of_globalreplace", &T::of_globalreplace)
      .Function("wf_rb", &T::wf_rb)
      .Function("wf_strip", &T::wf_strip)
      .Event("ue_center", &T::ue_center);
}

using rt::ui::Place;

w_dw_find::w_dw_find() {
  Title = "查找";
  WindowType = rt::ui::WindowType::kPopup;
  TitleBar = true;
  ControlMenu = true;
  MinBox = true;
  MaxBox = false;
  Resizable = false;
  X = 823;
  Y = 360;
  Width = 1870;
  Height = 620;

  cb_1.Text = "查找统计(&S)";
  // Disabled until there is something to search for; EnableFindButtons switches it together with
  // cb_ok.
  cb_1.Enabled = false;
  cb_1.TabOrder = 90;
  Place(cb_1, 1385, 140, 430, 92);
  cbx_1.Text = "忽略无法编辑的字段";
  Place(cbx_1, 503, 428, 635, 76);
  // The three mode buttons and their box gb_2 lie at y 576 and below and stay hidden here;
  // w_dw_replace grows the window and shows them. Hidden or not, rb_1 is still read by
  // wf_buildexpre.
  rb_3.Text = "所有匹配字符";
  rb_3.Visible = false;
  Place(rb_3, 928, 632, 411, 76);
  rb_2.Text = "最先匹配字符";
  rb_2.Visible = false;
  // With this mode, and so without rb_3, ReplaceText in w_dw_replace changes just the first
  // occurrence in a cell.
  rb_2.Checked = true;
  Place(rb_2, 443, 632, 521, 76);
  rb_1.Text = "顶头字符";
  rb_1.Visible = false;
  Place(rb_1, 78, 632, 411, 76);
  rb_all.Text = "全部(&A)";
  // A direction is set from the start, so DirectionChosen holds when the dialog opens.
  rb_all.Checked = true;
  Place(rb_all, 1079, 312, 274, 76);
  ddlb_column.VScrollBar = true;
  ddlb_column.TabOrder = 10;
  Place(ddlb_column, 507, 32, 832, 396);
  cbx_wholeword.Text = "全字匹配(&W)";
  cbx_wholeword.TabOrder = 40;
  Place(cbx_wholeword, 32, 344, 411, 76);
  rb_down.Text = "向下(&D)";
  rb_down.TabOrder = 70;
  Place(rb_down, 805, 312, 274, 76);
  rb_up.Text = "向上(&U)";
  rb_up.TabOrder = 50;
  Place(rb_up, 530, 312, 274, 76);
  cbx_matchcase.Text = "区别大小写(&C)";
  cbx_matchcase.TabOrder = 30;
  Place(cbx_matchcase, 32, 268, 466, 76);
  cb_cancel.Text = "取消(&C)";
  cb_cancel.Cancel = true;
  cb_cancel.TabOrder = 90;
  Place(cb_cancel, 1385, 248, 430, 92);
  cb_ok.Text = "查找下一个(&F)";
  cb_ok.Enabled = false;
  cb_ok.Default = true;
  cb_ok.TabOrder = 80;
  Place(cb_ok, 1385, 32, 430, 92);
  sle_value.AutoHScroll = false;
  sle_value.TabOrder = 20;
  sle_value.Border = true;
  sle_value.BorderStyle = rt::ui::BorderStyle::kLowered;
  Place(sle_value, 507, 140, 827, 76);
  Label(st_2, "查找内容(&N):", 123, 144);
  Label(st_1, "查找位置(&E):", 123, 48);
  gb_2.Text = "字符串高级替换";
  gb_2.Visible = false;
  gb_2.TabOrder = 60;
  Place(gb_2, 32, 576, 1339, 148);
  gb_1.Text = "方向";
  gb_1.TabOrder = 100;
  Place(gb_1, 512, 260, 859, 148);
}

Long w_dw_find::open() {
  rt::Runtime& runtime = rt::Runtime::Get();
  if (runtime.HasGlobalFunction("window_center"))
    runtime.CallGlobal("window_center", {rt::Any(rt::RefOf<rt::ui::Window>(*this))});
  auto* grid = dynamic_cast<DataWindow*>(rt::message().PowerObjectParm.get());
  // Without a grid the dialog still opens, but idw_active is not set here, and wf_buildexpre and
  // ue_find turn a search away while it is empty.
  if (!grid) return Long(0);
  idw_active = rt::RefOf(*grid);
  // Row 0 stands for all rows, so this clears earlier highlights. FindStep later uses the same
  // highlight for matches that cannot be edited.
  grid->SelectRow(0, false);
  // Later code relies on list item n and is_columnname[n] meaning the same column, both counted
  // from 1.
  gridkit_detail::ListHeadedColumns(*grid, ddlb_column, is_columnname);
  if (ddlb_column.TotalItems() > Integer(0)) {
    ddlb_column.SelectItem(Integer(1));
    // is_column is set by hand along with the list, so the first search does not depend on a
    // selectionchanged event.
    is_column = is_columnname[1];
  }
  TriggerEvent("ue_center");
  return Long(0);
}

bool w_dw_find::Blank(const String& s) { return s.IsNull() || rt::Trim(s).empty(); }

String w_dw_find::Num(int64_t n) { return String(std::to_string(n)); }

bool w_dw_find::DirectionChosen() const {
  return rb_up.Checked.value() || rb_down.Checked.value() || rb_all.Checked.value();
}

// --- the find expression ---

String w_dw_find::Escaped(const String& value) {
  // Tildes are doubled before quotes get theirs. In the other order the tilde added for a quote
  // would itself be doubled: a~'b has to become a~~~'b.
  String out = value;
  if (rt::Pos(out, String("~")) > Long(0)) out = of_globalreplace(out, String("~"), String("~~"));
  if (rt::Pos(out, String("'")) > Long(0)) out = of_globalreplace(out, String("'"), String("~'"));
  return out;
}

// Builds the expression for Find from the column type, its edit style and the check boxes. The
// result "!" means that none can be built, be it for a missing grid, an empty text or a text that
// does not parse as the column's type.
String w_dw_find::wf_buildexpre(String& as_column, String as_value) {
  if (!idw_active.get()) return String("!");
  if (as_value.IsNull() || as_value.empty() || Blank(as_column)) return String("!");
  DataWindow& grid = *idw_active;
  const String type = grid.Describe(as_column + ".coltype");
  const String style = grid.Describe(as_column + ".Edit.Style");
  const bool match_case = cbx_matchcase.Checked.value();
  const bool whole = cbx_wholeword.Checked.value();
  const bool at_start = rb_1.Checked.value();
  const String& c = as_column;
  // Drop-down columns are compared by the text they display, not by the stored code, so this comes
  // before the tests on the data type.
  if (style == String("dddw") || style == String("ddlb")) {
    const String v = Escaped(as_value);
    const String lv = rt::Lower(v);
    // The order of these tests sets the precedence: a whole match wins over a match at the start,
    // and "contains" is what remains. Without match_case both sides are lowered, since lowering
    // just one would miss mixed-case data.
    if (match_case && whole) return "LookUpDisplay(" + c + ")='" + v + "'";
    if (match_case && at_start) return "Pos(LookUpDisplay(" + c + "),'" + v + "') = 1";
    if (match_case) return "Pos(LookUpDisplay(" + c + "),'" + v + "') > 0";
    if (whole) return "Lower(LookUpDisplay(" + c + "))='" + lv + "'";
    if (at_start) return "Pos(Lower(LookUpDisplay(" + c + ")),'" + lv + "') = 1";
    return "Pos(Lower(LookUpDisplay(" + c + ")),'" + lv + "') > 0";
  }
  // Four letters are enough to drop a size or scale: "decimal(2)" gives "deci". "datetime" falls
  // under "date" and "timestamp" under "time".
  const std::string key = rt::Left(rt::Lower(type), 4).str();
  // "int" is the integer type's own name.
  if (key == "numb" || key == "long" || key == "inte" || key == "int" || key == "deci") {
    // The text goes in unquoted, as in qty = 12, so the IsNumber test also keeps words out of the
    // expression.
    return rt::IsNumber(as_value).value() ? c + " = " + as_value : String("!");
  }
  if (key == "date") {
    return rt::IsDate(as_value).value() ? c + " = Date ('" + Escaped(as_value) + "')" : String("!");
  }
  if (key == "time") {
    return rt::IsTime(as_value).value() ? c + " = Time ('" + Escaped(as_value) + "')" : String("!");
  }
  // For column name and text O'Neil with no box checked, v is O~'Neil, lv is o~'neil, and the
  // result is Pos(Lower(name),'o~'neil') > 0.
  const String v = Escaped(as_value);
  const String lv = rt::Lower(v);
  if (match_case && whole) return c + "='" + v + "'";
  if (match_case && at_start) return "Pos(" + c + ",'" + v + "') =1 ";
  if (match_case) return "Pos(" + c + ",'" + v + "') > 0";
  if (whole) return "Lower(" + c + ")='" + lv + "'";
  if (at_start) return "Pos(Lower(" + c + "),'" + lv + "') =1";
  return "Pos(Lower(" + c + "),'" + lv + "') > 0";
}

// --- searching ---

Long w_dw_find::wf_find(Long al_start, Long al_end) {
  // -1 means that the search could not run, as opposed to 0 for no match. Callers depend on this
  // difference to choose their message.
  if (Blank(is_column) || Blank(sle_value.Text)) return Long(-1);
  if (al_start.IsNull() || al_end.IsNull() || al_start < Long(0) || al_end < Long(0)) return Long(-1);
  // wf_buildexpre takes the column by reference, so it gets a copy and is_column stays as chosen.
  String column = is_column;
  const String expression = wf_buildexpre(column, sle_value.Text);
  if (expression == String("!")) return Long(-1);
  const Long row = idw_active->Find(expression, al_start, al_end);
  // This also stores 0 or a negative result; ue_find takes the grid's current row instead whenever
  // there is one.
  il_rowcur = row;
  return row;
}

// Works out the range for the next search and runs it. It returns the row found, 0 when nothing is
// left in the chosen direction, and a negative number when the search cannot run.
Long w_dw_find::ue_find() {
  rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass);
  DataWindow* grid = idw_active.get();
  if (!grid) return Long(-1);
  // Commits the text still being edited, so that Find sees the cell as it now reads.
  grid->AcceptText();
  if (grid->GetRow() != Long(0)) il_rowcur = grid->GetRow();
  // If the current row is no longer the last hit, the user has moved, and the search starts afresh
  // from there.
  if (il_rowcur != il_currrow && il_currrow != Long(0)) ii_find = Integer(0);
  Long end = grid->RowCount();
  Long start;
  // A continued search steps past the last hit, a fresh one includes the current row. With the
  // last hit at row 4 of 10 and direction down, that means rows 5 to 10 against 4 to 10.
  const bool continued = ii_find == Integer(1) && il_replace != Long(0);
  if (rb_up.Checked.value()) {
    // An end below the start makes Find run backwards.
    end = Long(1);
    start = continued ? il_rowcur - Long(1) : il_rowcur;
    if (!continued) is_search = "bad";
  } else if (rb_down.Checked.value()) {
    start = continued ? il_rowcur + Long(1) : il_rowcur;
    if (!continued) is_search = "bad";
  } else {
    start = continued ? il_rowcur + Long(1) : Long(1);
  }
  ii_find = Integer(1);
  il_currrow = wf_find(start, end);
  // A search that cannot run is reported as such, also past the range's end.
  if (il_currrow < Long(0)) return il_currrow;
  // Stepping past the last hit can leave the grid: after row 10 of 10 start is 11, and going up
  // from row 1 it is 0. Whatever Find returned for such a range is dropped, and "ok" makes the
  // report say that the search is complete.
  if ((start > end && end == grid->RowCount()) || start < Long(1)) {
    is_search = "ok";
    return Long(0);
  }
  return il_currrow;
}

// Asks the grid where it really is after a move, because a column or row change can be refused.
// Names are compared without case.
bool w_dw_find::TookCaret(DataWindow& grid, const Long& row) const {
  // The grid makes a column of tab order 0 current; it takes no caret.
  return rt::Lower(grid.GetColumnName()) == rt::Lower(is_column) && grid.GetRow() == row &&
         grid.Describe(is_column + ".TabSequence") != String("0");
}

// Position of the search text in the cell, counted from 1, with 0 for none or a null cell.
// Searching "sky" in "Blue Sky" gives 6, or 0 when case matters.
Long w_dw_find::MatchStart(const String& cell) const {
  const String text = sle_value.Text;
  const Long at = cbx_matchcase.Checked.value() ? rt::Pos(cell, text) : rt::Pos(rt::Lower(cell), rt::Lower(text));
  return at.IsNull() ? Long(0) : at;
}

// Performs one search and shows its outcome. It returns true just for a match that cannot be
// edited while cbx_1 asks to skip such fields; found carries the row, 0 or -1.
bool w_dw_find::FindStep(Long& found) {
  found = ue_find();
  DataWindow* grid = idw_active.get();
  if (found < Long(0) || !grid) {
    rt::ui::MessageBox("查找", "查找条件不正确，\n可能因为查找内容与查找位置的数据类型不匹配。");
    sle_value.SetFocus();
    found = Long(-1);
    return false;
  }
  if (found == Long(0)) {
    if (is_all_replace == String("no")) ReportEnd("查找完成", "全部记录已经搜索完毕！", "查找完成", false);
    return false;
  }
  // A row already seen ends the step before it is counted twice.
  if (CameBack(found)) return false;
  grid->ScrollToRow(found);
  grid->SetColumn(rt::Any(is_column));
  is_search = "ok";
  if (TookCaret(*grid, found)) {
    const String value = wf_getitemany(idw_active, found, is_column);
    grid->SelectText(MatchStart(value), rt::Len(sle_value.Text));
    grid->SetFocus();
    // A non-zero il_replace lets the next ue_find continue past this row. ReplaceStep lowers it by
    // one first, so a replacement right after a find looks at this same row again.
    il_replace = Long(1);
    ii_counter = ii_counter + Long(1);
    return false;
  }
  const bool skip = cbx_1.Checked.value();
  if (!skip) {
    if (is_all_replace == String("no"))
      rt::ui::MessageBox("查找结果", "第" + Num(found.value()) + "条记录符合条件，但无法编辑!");
    // Matches that cannot be edited still count, unless they are being skipped.
    ii_counter = ii_counter + Long(1);
  }
  grid->SetRow(found);
  grid->SelectRow(found, true);
  // The trailing 1 tells ReportEnd not to give the grid the focus.
  is_search = "ok1";
  return skip;
}

Long w_dw_find::wf_cb_find(Ref<rt::ui::Window> win) {
  if (!DirectionChosen()) {
    rt::ui::MessageBox("提示", "请选择查找方向!");
    return Long(-9);
  }
  w_dw_find* target = dynamic_cast<w_dw_find*>(win.get());
  if (!target) target = this;
  // When win is another dialog of this kind, the search runs there, on that dialog's own grid and
  // state.
  if (target != this) return target->wf_cb_find(win);
  const Long first = Steps([this](Long& found) { return FindStep(found); });
  // Reset after each call, which is why CountAll sets the flag again on every pass.
  is_all_replace = "no";
  return first;
}

// insert reports whether the row is new. A repeat sets repeated_, which stops the loops in
// CountAll and ReplaceAll from going round the same rows.
bool w_dw_find::CameBack(const Long& found) {
  if (visited_.insert(found.value()).second) return false;
  repeated_ = true;
  return true;
}

String w_dw_find::NotFoundText() const {
  return "在“" + ddlb_column.Text + "”中没有找到符合要求的“" + sle_value.Text + "”。";
}

// Chooses the text by is_search: a value beginning with "ok" gives the completion message, any
// other the not-found message. forget applies to the second case alone.
void w_dw_find::ReportEnd(const char* done_title, const char* done_text, const char* not_found_title, bool forget) {
  if (rt::Left(is_search, 2) == String("ok")) {
    rt::ui::MessageBox(done_title, done_text);
    if (rt::Right(is_search, 1) != String("1") && idw_active.get()) idw_active->SetFocus();
    return;
  }
  rt::ui::MessageBox(not_found_title, NotFoundText());
  // No row has this number, so ue_find sees a changed position next time and starts afresh.
  if (forget) il_currrow = Long(-1);
  sle_value.SetFocus();
}

// A change of direction, column or text makes the next search a fresh one, for "all" with the
// position and outcome cleared too.
void w_dw_find::wf_rb() {
  ii_find = Integer(0);
  if (rb_all.Checked.value()) {
    il_rowcur = Long(0);
    is_search = "bad";
  }
}

void w_dw_find::CountAll() {
  if (!DirectionChosen()) {
    rt::ui::MessageBox("提示", "请选择查找方向!");
    return;
  }
  const Ref<rt::ui::Window> win = WindowOf(cb_1);
  // Counting must not continue an earlier search, so its state is reset before the loop.
  wf_rb();
  Long found;
  {
    // The inner block ends the guard before any summary appears, so the grid is drawing again
    // behind the message box. Matches at rows 2, 5 and 9 give four passes, the last returning 0,
    // and a count of 3.
    const Run run(*this);
    do {
      is_all_replace = "yes";
      found = wf_cb_find(win);
    } while (found > Long(0) && !repeated_);
  }
  // The engine has reported a search that cannot run.
  if (found < Long(0)) return;
  if (ii_counter < Long(1)) {
    ReportEnd("查找完成", "全部记录已经搜索完毕！", "查找完成", false);
  } else {
    rt::ui::MessageBox("查找", "查找完成，共找到了 " + Num(ii_counter.value()) + " 条记录。");
    if (idw_active.get()) idw_active->SetFocus();
  }
}

// Starts a run with the counter at 0 and no rows visited, and stops the grid from repainting at
// every hit.
w_dw_find::Run::Run(w_dw_find& dialog) : dialog_(dialog) {
  rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass);
  if (DataWindow* grid = dialog_.idw_active.get()) {
    grid->SetRedraw(false);
    grid->SetColumn(rt::Any(dialog_.is_column));
  }
  dialog_.ii_counter = Long(0);
  dialog_.visited_.clear();
  dialog_.in_run_ = true;
}

// Being a destructor, this restores drawing and messages however the run is left, also by an
// exception.
w_dw_find::Run::~Run() {
  dialog_.in_run_ = false;
  dialog_.is_all_replace = "no";
  if (DataWindow* grid = dialog_.idw_active.get()) grid->SetRedraw(true);
}

// --- values and texts ---

String w_dw_find::CellText(DataWindow& grid, const Long& row, const String& column) {
  // Five letters tell the types apart: "char(20)" gives "char(", "datetime" gives "datet" and
  // "date" stays whole. Each type needs its own getter; whatever is not listed is read as a
  // number.
  const std::string type = rt::Lower(rt::Left(grid.Describe(column + ".coltype"), 5)).str();
  const rt::Any name(column);
  if (type == "char(") return grid.GetItemString(row, name);
  rt::Any value;
  if (type == "date") {
    value = rt::Any(grid.GetItemDate(row, name));
  } else if (type == "datet" || type == "times") {
    // A timestamp keeps its date as well as its time.
    value = rt::Any(grid.GetItemDateTime(row, name));
  } else if (type == "time") {
    value = rt::Any(grid.GetItemTime(row, name));
  } else if (type == "decim") {
    value = rt::Any(grid.GetItemDecimal(row, name));
  } else {
    value = rt::Any(grid.GetItemNumber(row, name));
  }
  return rt::ToString(value);
}

String w_dw_find::wf_getitemany(Ref<DataWindow> adw_toacton, Long al_row, String as_column) {
  DataWindow* grid = adw_toacton.get();
  if (!grid || as_column.IsNull()) return String::Null();
  return CellText(*grid, al_row, as_column);
}

String w_dw_find::of_globalreplace(String as_source, String as_old, String as_new, rt::Boolean ab_ignorecase) {
  // A null argument gives null, while an empty as_old returns the source unchanged, there being
  // nothing to look for.
  if (as_source.IsNull() || as_old.IsNull() || as_new.IsNull() || ab_ignorecase.IsNull()) return String::Null();
  if (as_old.empty()) return as_source;
  return gridkit_detail::ReplaceEvery(as_source, as_old, as_new, 1, ab_ignorecase.value());
}

String w_dw_find::of_globalreplace(String as_source, String as_old, String as_new) {
  if (as_source.IsNull() || as_old.IsNull() || as_new.IsNull()) return String::Null();
  // The short form ignores case.
  return of_globalreplace(as_source, as_old, as_new, rt::Boolean(true));
}

void w_dw_find::wf_strip(String& as_zarg) { gridkit_detail::StripColon(as_zarg); }

Long w_dw_find::ue_center() {
  gridkit_detail::CenterOnScreen(*this);
  return Long(0);
}

void w_dw_find::EnableFindButtons() {
  const bool any = !Blank(sle_value.Text);
  cb_ok.Enabled = any;
  cb_1.Enabled = any;
}

// --- control events ---

Long w_dw_find_cb_1::clicked() {
  Dialog(*this).CountAll();
  return Long(0);
}

Long w_dw_find_rb_all::clicked() {
  Dialog(*this).wf_rb();
  return Long(0);
}

Long w_dw_find_rb_down::clicked() {
  Dialog(*this).wf_rb();
  return Long(0);
}

Long w_dw_find_rb_up::clicked() {
  Dialog(*this).wf_rb();
  return Long(0);
}

Long w_dw_find_ddlb_column::selectionchanged(Integer index) {
  w_dw_find& w = Dialog(*this);
  // A null or out-of-range index leaves is_column empty, which wf_find answers with -1.
  const int32_t i = index.IsNull() ? 0 : index.value();
  w.is_column = i >= 1 && i <= w.is_columnname.UpperBound().value() ? w.is_columnname[i] : String("");
  w.wf_rb();
  return Long(0);
}

Long w_dw_find_cb_cancel::clicked() {
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_dw_find_cb_ok::clicked() {
  Dialog(*this).wf_cb_find(WindowOf(*this));
  return Long(0);
}

Long w_dw_find_sle_value::modified() {
  Dialog(*this).wf_rb();
  return Long(0);
}

Long w_dw_find_sle_value::ue_keyup(Integer, rt::ULong) {
  Dialog(*this).EnableFindButtons();
  return Long(0);
}

Long w_dw_find_sle_value::losefocus() {
  Dialog(*this).EnableFindButtons();
  return Long(0);
}

Long w_dw_find_sle_value::getfocus() {
  Dialog(*this).FindTextFocused();
  return Long(0);
}
