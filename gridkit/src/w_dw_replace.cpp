/*
 * Adds replacing to the find dialog, for one match or for the whole grid. ReplaceStep finds a row
 * through the inherited ue_find, selects the match and lets wf_replace write the cell; ReplaceAll
 * repeats that step until outcome_ or repeated_ stops it. Typed columns are replaced as whole
 * values under a ValueRule, while char columns have part of their text exchanged in ReplaceText.
 * The selection made in the step matters beyond display, because wf_replace reads it back to
 * confirm what it is about to change.
 */
#include "w_dw_replace.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/convert.h"
#include "core/decimal.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "replace_every.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindow;

namespace {

w_dw_replace& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_dw_replace&>(*control.GetParent()); }

// Narrows a grid return code, with null counted as the failure -1.
Integer Code(const Long& rc) { return Integer(static_cast<int16_t>(rc.IsNull() ? -1 : rc.value())); }

void SelectAll(rt::ui::TextEdit& edit) { edit.SelectText(Long(1), rt::Len(edit.Text)); }

// The whole-value rule of a column type: which texts are valid, whether two
// valid texts mean the same value, which replacements fit, the value
// written, and the message for a replacement that does not fit.
struct ValueRule {
  bool (*valid)(const String& text);
  // Call this only with two texts that passed valid: kDecimal dereferences its parsed numbers
  // without a test.
  bool (*same)(const String& a, const String& b);
  bool (*fits)(const String& text);
  // Call this only after fits, since the conversions of the whole-number and decimal rules
  // dereference an optional.
  Any (*value)(const String& text);
  const char* refusal;
};

constexpr const char* kNotANumber = "用来替换的内容不是一个有效的数值。";
constexpr const char* kNotADate = "用来替换的内容不是一个有效的日期。";
constexpr const char* kNotATime = "用来替换的内容不是一个有效的时间。";

bool Numeric(const String& t) { return rt::IsNumber(t).value(); }
bool DateText(const String& t) { return rt::IsDate(t).value(); }
bool TimeText(const String& t) { return rt::IsTime(t).value(); }

// The number a text holds, exactly; nullopt for no number and for one too
// big for a decimal ("1e30", "1e400").
std::optional<rt::Decimal> Exact(const String& t) {
  if (!Numeric(t)) return std::nullopt;
  return rt::Decimal::Parse(t.str());
}

// The whole number a text holds, rounded as conversions round; nullopt
// beyond the 64-bit range.
std::optional<int64_t> Whole(const String& t) {
  if (!Numeric(t)) return std::nullopt;
  if (const std::optional<rt::Decimal> d = rt::Decimal::Parse(t.str())) {
    // Rounding comes before the range test, and the test before the conversion, so RoundToInt64
    // gets a number it can hold.
    const rt::Decimal r = d->Round(0);
    if (r < rt::Decimal(INT64_MIN) || r > rt::Decimal(INT64_MAX)) return std::nullopt;
    return r.RoundToInt64();
  }
  // More digits than a decimal holds: far out of range, or next to 0.
  const double v = rt::ToDouble(t).value();
  // Written as a negation so that NaN is turned away along with infinity and large values; "1e400"
  // ends here with nullopt. What remains is smaller than 1 and safe for llround.
  if (!(std::fabs(v) < 1.0)) return std::nullopt;
  return std::llround(v);
}

// A whole-number column of value type T between Lo and Hi.
template <class T, class Raw, int64_t Lo, int64_t Hi>
struct WholeColumn {
  // Compares numbers, not spelling, so "3" and "3.0" are the same value.
  static bool Same(const String& a, const String& b) {
    const auto x = Whole(a), y = Whole(b);
    return x && y && *x == *y;
  }
  // The bounds are those of the column type: "40000" is a valid number, but an integer column ends
  // at 32767 and refuses it. An unsigned column refuses "-1".
  static bool Fits(const String& t) {
    const auto v = Whole(t);
    return v && *v >= Lo && *v <= Hi;
  }
  static Any Value(const String& t) { return Any(T(static_cast<Raw>(*Whole(t)))); }
  static constexpr ValueRule kRule = {Numeric, Same, Fits, Value, kNotANumber};
};

using IntColumn = WholeColumn<rt::Integer, int16_t, INT16_MIN, INT16_MAX>;
using LongColumn = WholeColumn<rt::Long, int32_t, INT32_MIN, INT32_MAX>;
using LongLongColumn = WholeColumn<rt::LongLong, int64_t, INT64_MIN, INT64_MAX>;
using ULongColumn = WholeColumn<rt::ULong, uint32_t, 0, UINT32_MAX>;

// Decimals hold what a decimal can; a number too big for one is refused.
const ValueRule kDecimal = {[](const String& t) { return Exact(t).has_value(); },
                            [](const String& a, const String& b) { return *Exact(a) == *Exact(b); },
                            [](const String& t) { return Exact(t).has_value(); },
                            [](const String& t) { return Any(*Exact(t)); }, kNotANumber};
// Number and real columns hold floating point: what is finite fits.
const ValueRule kFloat = {Numeric,
                          [](const String& a, const String& b) { return rt::ToDouble(a) == rt::ToDouble(b); },
                          [](const String& t) { return Numeric(t) && std::isfinite(rt::ToDouble(t).value()); },
                          [](const String& t) { return Any(rt::ToDouble(t)); }, kNotANumber};
// Finiteness is tested on the ToReal result, because that is the value written. The copied members
// require kFloat to be defined above.
const ValueRule kReal = {kFloat.valid, kFloat.same,
                         [](const String& t) { return Numeric(t) && std::isfinite(rt::ToReal(t).value()); },
                         [](const String& t) { return Any(rt::ToReal(t)); }, kNotANumber};
const ValueRule kDate = {DateText, [](const String& a, const String& b) { return rt::ToDate(a) == rt::ToDate(b); },
                         DateText, [](const String& t) { return Any(rt::ToDate(t)); }, kNotADate};
// A date-time keeps its time, a timestamp its date.
const ValueRule kDateTime = {DateText,
                             [](const String& a, const String& b) { return rt::ToDateTime(a) == rt::ToDateTime(b); },
                             DateText, [](const String& t) { return Any(rt::ToDateTime(t)); }, kNotADate};
// Shares the four functions of kDateTime, so just the message differs.
const ValueRule kTimeStamp = {kDateTime.valid, kDateTime.same, kDateTime.fits, kDateTime.value, kNotATime};
const ValueRule kTime = {TimeText, [](const String& a, const String& b) { return rt::ToTime(a) == rt::ToTime(b); },
                         TimeText, [](const String& t) { return Any(rt::ToTime(t)); }, kNotATime};

// The rule of a lower-cased column type; nullptr for text and for types
// that are not replaceable.
const ValueRule* RuleOf(const std::string& type) {
  // Expects lower case; the key drops sizes, so "decimal(2)" becomes "deci".
  const std::string key = type.substr(0, 4);
  // Has to come before the four-letter keys, because "longlong" also begins with "long" and would
  // get the 32-bit range.
  if (type.rfind("longlong", 0) == 0) return &LongLongColumn::kRule;
  if (key == "long") return &LongColumn::kRule;
  if (key == "inte" || key == "int") return &IntColumn::kRule;
  if (key == "ulon") return &ULongColumn::kRule;
  if (key == "deci") return &kDecimal;
  if (key == "numb") return &kFloat;
  if (key == "real") return &kReal;
  // One key covers two types here, so the full prefix decides whether a time part is kept.
  if (key == "date") return type.rfind("datetime", 0) == 0 ? &kDateTime : &kDate;
  if (key == "time") return type.rfind("timestamp", 0) == 0 ? &kTimeStamp : &kTime;
  return nullptr;
}

}  // namespace

RT_DEFINE_CLASS(w_dw_replace_sle_replace, "singlelineedit") {}
RT_DEFINE_CLASS(w_dw_replace_cb_replace, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_replace_cb_replaceall, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_replace, "w_dw_find") {
  using T = w_dw_replace;
  c.Function("wf_cb_replace", &T::wf_cb_replace)
      .Function("wf_replace", &T::wf_replace)
      .Function("wf_colstatus", &T::wf_colstatus)
      .Function("of_replace_all", &T::of_replace_all)
      .Function("wf_getitemany", &T::wf_getitemany);
}

using rt::ui::Place;

w_dw_replace::w_dw_replace() {
  Title = "替换";
  // The base constructor has already set everything up; this one moves and adds controls. The
  // extra height uncovers the mode box, which reaches down to 576 + 148 = 724.
  Height = 892;

  ddlb_column.Y = 36;
  sle_value.Y = 136;
  st_1.X = 133;
  st_2.X = 133;
  Place(cb_ok, 1390, 32, 434, 92);
  cb_1.X = 1390;
  cb_1.Y = 332;
  Place(cb_cancel, 1390, 432, 434, 92);
  cb_cancel.TabOrder = 110;
  cbx_matchcase.Y = 380;
  cbx_matchcase.TabOrder = 40;
  cbx_wholeword.Y = 456;
  cbx_wholeword.TabOrder = 50;
  cbx_1.Y = 516;
  gb_1.X = 503;
  gb_1.Y = 360;
  gb_1.TabOrder = 120;
  rb_up.X = 521;
  rb_up.Y = 412;
  rb_up.TabOrder = 60;
  rb_down.X = 795;
  rb_down.Y = 412;
  rb_all.X = 1070;
  rb_all.Y = 412;
  // The casts give controls of different classes one pointer type, which the initializer list
  // needs.
  for (rt::ui::DragObject* shown : {static_cast<rt::ui::DragObject*>(&gb_2), static_cast<rt::ui::DragObject*>(&rb_1),
                                    static_cast<rt::ui::DragObject*>(&rb_2), static_cast<rt::ui::DragObject*>(&rb_3)})
    shown->Visible = true;

  st_3.Text = "替换为(&R):";
  st_3.Enabled = false;
  st_3.Alignment = rt::ui::Alignment::kRight;
  Place(st_3, 133, 248, 370, 76);
  sle_replace.AutoHScroll = false;
  sle_replace.TabOrder = 30;
  sle_replace.Border = true;
  sle_replace.BorderStyle = rt::ui::BorderStyle::kLowered;
  Place(sle_replace, 507, 232, 827, 80);
  cb_replace.Text = "替换(&R)";
  cb_replace.Enabled = false;
  cb_replace.TabOrder = 90;
  Place(cb_replace, 1390, 132, 434, 92);
  cb_replaceall.Text = "全部替换(&A)";
  cb_replaceall.Enabled = false;
  cb_replaceall.TabOrder = 100;
  Place(cb_replaceall, 1390, 232, 434, 92);
}

Long w_dw_replace::open() {
  // The base open ends with ue_center when it has a grid, so the call below gives window_center
  // the last word on the position.
  w_dw_find::open();
  rt::Runtime& runtime = rt::Runtime::Get();
  if (runtime.HasGlobalFunction("window_center"))
    runtime.CallGlobal("window_center", {Any(rt::RefOf<rt::ui::Window>(*this))});
  return Long(0);
}

void w_dw_replace::EnableFindButtons() {
  // The base goes first, as the lines below copy the state it gives cb_ok.
  w_dw_find::EnableFindButtons();
  // By the same rule as the find buttons.
  cb_replace.Enabled = cb_ok.Enabled;
  cb_replaceall.Enabled = cb_ok.Enabled;
}

void w_dw_replace::FindTextFocused() { SelectAll(sle_value); }

// --- one step ---

Long w_dw_replace::wf_cb_replace() {
  if (!DirectionChosen()) {
    rt::ui::MessageBox("提示", "请选择查找方向!");
    return Long(-9);
  }
  return Steps([this](Long& result) { return ReplaceStep(result); });
}

// Performs one find and replace. outcome_ tells ReplaceAll whether to go on, while result carries
// the row, the code of wf_replace, 0 for no match or -1 for a search that cannot run.
bool w_dw_replace::ReplaceStep(Long& result) {
  // A preceding find left 1 here, so it drops to 0 and ue_find begins a fresh search, which with
  // up or down includes the row just found. On the next step it is -1, and the search moves on.
  il_replace = il_replace - Long(1);
  const Long found = ue_find();
  DataWindow* grid = idw_active.get();
  if (found < Long(0) || !grid) {
    rt::ui::MessageBox("替换", "查找条件不正确，\n可能因为查找内容与查找位置的数据类型不匹配。",
                       rt::ui::Icon::kExclamation);
    sle_value.SetFocus();
    outcome_ = Outcome::kProblem;
    result = Long(-1);
    return false;
  }
  if (found == Long(0)) {
    if (is_all_replace == String("no")) ReportEnd("替换完成", "全部记录已经替换完毕！", "替换", true);
    is_all_replace = "no";
    outcome_ = Outcome::kNoMatch;
    result = Long(0);
    return false;
  }
  result = found;
  if (CameBack(found)) {
    // A row seen before ends the run as if nothing more had matched.
    outcome_ = Outcome::kNoMatch;
    return false;
  }
  // Set before the cell is examined, so a row that turns out protected does not stop ReplaceAll.
  outcome_ = Outcome::kMatched;
  grid->ScrollToRow(found);
  grid->SetRow(found);
  grid->SetColumn(Any(is_column));
  is_search = "ok";
  if (!TookCaret(*grid, found)) {
    grid->SetRow(found);
    is_search = "ok1";
    // Returns true with is_all_replace untouched, so a run stays silent while such rows are
    // skipped.
    if (cbx_1.Checked.value()) return true;
    is_all_replace = "no";
    rt::ui::MessageBox("查找结果", "记录号：" + Num(found.value()) + " 符合条件，但无法编辑!");
    return false;
  }
  // Must precede wf_replace, which reads this selection through SelectedText.
  const Long start = MatchStart(wf_getitemany(idw_active, found, is_column));
  grid->SelectText(start, rt::Len(sle_value.Text));
  grid->SetFocus();
  is_all_replace = "no";
  // Both "protected" and "readonly" leave the cell alone; result then still holds the row number.
  if (wf_colstatus(idw_active, is_column, found) != String("editable")) return false;
  const Integer replaced = wf_replace(found);
  // Selects what was written. Replacing b by XY in "abc" has start 2 and length 2, which marks XY
  // in "aXYc". When all occurrences may have changed, the cell is selected from its start instead.
  if (!rb_3.Checked.value()) {
    grid->SelectText(start, rt::Len(sle_replace.Text));
  } else {
    grid->SelectText(Long(1), Long(255));
  }
  grid->SetFocus();
  // Counts cells, not occurrences: two replacements within one cell add 1.
  if (replaced > Integer(0)) ii_counter = ii_counter + Long(1);
  // A replacement the column refuses would be refused in every cell.
  if (replaced == Integer(-2)) outcome_ = Outcome::kProblem;
  result = Long(replaced.value());
  return false;
}

// --- one cell ---

Integer w_dw_replace::wf_replace(Long al_row) {
  DataWindow* grid = idw_active.get();
  // Result codes: -1 for no grid, a null row or an unsupported type, -2 for a replacement that
  // does not fit, 0 when the selection is not confirmed, and otherwise what SetItem returns.
  if (!grid || al_row.IsNull()) return Integer(-1);
  const std::string type = rt::Lower(grid->Describe(is_column + ".ColType")).str();
  const String style = grid->Describe(is_column + ".Edit.Style");
  const String selected = grid->SelectedText();
  // A typed column is replaced as a whole value, so both selection and search text must parse and
  // be equal. Selecting "3.5" for the search "3.50" passes in a decimal column; selecting "1" for
  // "12" does not.
  if (const ValueRule* rule = RuleOf(type)) {
    const String search = sle_value.Text;
    if (!rule->valid(selected) || !rule->valid(search) || !rule->same(selected, search)) return Integer(0);
    const String replacement = sle_replace.Text;
    if (!rule->fits(replacement)) {
      rt::ui::MessageBox("替换", rule->refusal);
      return Integer(-2);
    }
    return Code(grid->SetItem(al_row, Any(is_column), rule->value(replacement)));
  }
  if (type.substr(0, 4) != "char") return Integer(-1);
  return ReplaceText(al_row, style, selected);
}

Integer w_dw_replace::ReplaceText(const Long& row, const String& style, const String& selected) {
  DataWindow& grid = *idw_active;
  // Searching a range of one row checks that the row still meets the full expression, including
  // the whole-word and start options. It also sets il_rowcur.
  if (wf_find(row, row) != row) return Integer(0);
  const String cell = grid.GetItemString(row, Any(is_column));
  if (cell.IsNull()) return Integer(0);
  const bool match_case = cbx_matchcase.Checked.value();
  const String search = sle_value.Text;
  // The position is taken in the stored text, which is the text edited below.
  const Long start = MatchStart(cell);
  const String compared = style == String("editmask") ? MaskedSelection(row, cell, selected) : selected;
  const bool confirmed = match_case ? compared == search : rt::Lower(compared) == rt::Lower(search);
  // The selection has to equal the search text, with or without case as chosen, and the text has
  // to occur in the cell; otherwise nothing is written.
  if (!confirmed || start < Long(1)) return Integer(0);
  const String replacement = sle_replace.Text;
  // With search foo and replacement x, "foo bar foo" becomes "x bar x" under rb_3 and "x bar foo"
  // otherwise.
  const String changed = rb_3.Checked.value() ? of_replace_all(cell, search, replacement, rt::Boolean(match_case))
                                              : rt::Replace(cell, start, rt::Len(search), replacement);
  return Code(grid.SetItem(row, Any(is_column), Any(changed)));
}

// The cell's characters that stand at the selection of its masked text.
String w_dw_replace::MaskedSelection(const Long& row, const String& cell, const String& selected) {
  // Walks the masked text while data points at the next cell character still to be met. For cell
  // 12345, masked 12-345 and selection 2-3, first is 2 and last is 4; the dash is passed over and
  // the result is 23.
  const String masked = wf_getitemany(idw_active, row, is_column);
  if (masked.IsNull() || selected.IsNull()) return String("");
  const int64_t length = rt::Len(masked).value();
  const int64_t first = rt::Pos(masked, selected).value();
  const int64_t last = first + rt::Len(selected).value() - 1;
  int64_t data = 1;
  String rebuilt("");
  for (int64_t i = 1; i <= length; ++i) {
    const String ch = rt::Mid(cell, Long(static_cast<int32_t>(data)), Long(1));
    // A character that differs from the next cell character belongs to the mask, so i advances and
    // data stays.
    if (ch != rt::Mid(masked, Long(static_cast<int32_t>(i)), Long(1))) continue;
    if (first <= i && i <= last) {
      rebuilt += ch;
    } else if (i > last) {
      break;
    }
    ++data;
  }
  return rebuilt;
}

// Tells whether one cell can be edited: "editable", "protected", "readonly", or "!" for a blank
// column, a missing grid or a row below 1. The row matters because protection can be an expression
// that differs from row to row.
String w_dw_replace::wf_colstatus(Ref<DataWindow> adw_toacton, String as_column, Long al_row) {
  DataWindow* grid = adw_toacton.get();
  if (Blank(as_column) || al_row.IsNull() || al_row < Long(1)) return String("!");
  if (!grid) return String("!");
  // Tab order 0 keeps the user out of the column, whatever its Protect setting says.
  if (grid->Describe(as_column + ".TabSequence") == String("0")) return String("protected");
  String protect = grid->Describe(as_column + ".Protect");
  if (protect.IsNull()) protect = String("");
  // Describe puts quotes around a property that holds an expression, so one at either end is
  // stripped before the value is read.
  const auto quote = [](const String& ch) { return ch == String("'") || ch == String("\""); };
  if (quote(rt::Left(protect, 1))) {
    protect = rt::Mid(protect, 2);
    if (quote(rt::Right(protect, 1))) protect = rt::Left(protect, rt::Len(protect) - Long(1));
  }
  if (rt::IsNumber(protect).value()) {
    if (rt::ToLong(protect) != Long(0)) return String("protected");
  } else {
    // An expression follows a default digit and a tab, so Mid from 3 drops those two characters:
    // 0, tab, if(qty>5,1,0) leaves if(qty>5,1,0), which is evaluated for this row.
    const String value = grid->Describe("Evaluate (\"" + rt::Mid(protect, 3) + "\"," + Num(al_row.value()) + ")");
    // A result that is not a number counts as protected, so a failed evaluation does not open the
    // cell.
    if (!rt::IsNumber(value).value() || rt::ToLong(value) != Long(0)) return String("protected");
  }
  if (grid->Describe(as_column + ".Edit.DisplayOnly") == String("yes")) return String("readonly");
  return String("editable");
}

String w_dw_replace::of_replace_all(String as_string1, String as_string2, String as_string3, rt::Boolean matchcase) {
  // A null argument gives back the source as it is, unlike of_globalreplace, which answers null.
  if (as_string1.IsNull() || as_string2.IsNull() || as_string3.IsNull()) return as_string1;
  if (as_string2.empty()) return as_string1;
  // A null matchcase counts as false, so case is then ignored.
  const bool exact = !matchcase.IsNull() && matchcase.value();
  return gridkit_detail::ReplaceEvery(as_string1, as_string2, as_string3, 1, !exact);
}

String w_dw_replace::wf_getitemany(Ref<DataWindow> adw_toacton, Long al_row, String as_column) {
  return w_dw_find::wf_getitemany(adw_toacton, al_row, as_column);
}

// --- replace all ---

void w_dw_replace::ReplaceAll() {
  if (!DirectionChosen()) {
    rt::ui::MessageBox("提示", "请选择查找方向!");
    return;
  }
  // No grid: the step reports the condition that cannot be searched.
  if (!idw_active.get()) {
    wf_cb_replace();
    return;
  }
  {
    // The block ends the guard, and with it the redraw stop, before the summary is shown.
    const Run run(*this);
    do {
      // Set on every pass, because ReplaceStep puts it back to "no" once it has handled a row.
      is_all_replace = "yes";
      wf_cb_replace();
    } while (outcome_ == Outcome::kMatched && !repeated_);
  }
  // The grid is looked up again after the loop, since the summary below dereferences it.
  if (!idw_active.get()) return;
  // A problem the step has reported ends the run without a summary.
  if (outcome_ == Outcome::kProblem) return;
  if (ii_counter < Long(1)) {
    rt::ui::MessageBox("替换", NotFoundText());
    sle_value.SetFocus();
    // No row has this number, so the next ue_find treats the position as changed and searches
    // afresh.
    il_currrow = Long(-1);
  } else {
    rt::ui::MessageBox("替换", "替换完成，共替换了 " + Num(ii_counter.value()) + " 条记录。");
    idw_active->SetFocus();
  }
}

// --- control events ---

Long w_dw_replace_sle_replace::getfocus() {
  SelectAll(*this);
  return Long(0);
}

Long w_dw_replace_cb_replace::clicked() {
  Dialog(*this).wf_cb_replace();
  return Long(0);
}

Long w_dw_replace_cb_replaceall::clicked() {
  Dialog(*this).ReplaceAll();
  return Long(0);
}
