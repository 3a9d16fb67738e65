// The find dialog: a modeless popup opened with the target grid as the
// object parameter. It lists the grid's columns that have a header text
// (the text object named after them with "_t") and searches the chosen
// column for a text, upwards, downwards or through all rows, with
// match-case, whole-word and start-of-text options: one match per click of
// "查找下一个(&F)" (the grid moves to the cell and selects the matched
// characters), or a count of every match on "查找统计(&S)". It holds the
// grid by reference only and hands nothing back.
//
// The search state (ii_find, il_rowcur, il_currrow, is_search, il_replace)
// lives as long as the dialog; a step starts afresh when the direction,
// column or text changed, or when the grid's current row is no longer the
// last match. Values go into the find expression escaped. The replace
// dialog (w_dw_replace) descends from this window.
#pragma once

#include <set>

#include "core/value.h"
#include "dw/datawindow.h"
#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/list_boxes.h"
#include "ui/static_controls.h"
#include "ui/window.h"

class w_dw_find_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_find_cb_1)

 public:
  rt::Long clicked() override;
};

class w_dw_find_rb_all : public rt::ui::RadioButton {
  RT_DECLARE_CLASS(w_dw_find_rb_all)

 public:
  rt::Long clicked() override;
};

class w_dw_find_ddlb_column : public rt::ui::DropDownListBox {
  RT_DECLARE_CLASS(w_dw_find_ddlb_column)

 public:
  rt::Long selectionchanged(rt::Integer index) override;
};

class w_dw_find_rb_down : public rt::ui::RadioButton {
  RT_DECLARE_CLASS(w_dw_find_rb_down)

 public:
  rt::Long clicked() override;
};

class w_dw_find_rb_up : public rt::ui::RadioButton {
  RT_DECLARE_CLASS(w_dw_find_rb_up)

 public:
  rt::Long clicked() override;
};

class w_dw_find_cb_cancel : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_find_cb_cancel)

 public:
  rt::Long clicked() override;
};

class w_dw_find_cb_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_find_cb_ok)

 public:
  rt::Long clicked() override;
};

// The text to find. Its key releases and losing the focus enable the
// dialog's buttons while the trimmed text is not empty.
class w_dw_find_sle_value : public rt::ui::SingleLineEdit {
  RT_DECLARE_CLASS(w_dw_find_sle_value)

 public:
  rt::Long modified() override;
  rt::Long losefocus() override;
  rt::Long getfocus() override;
  virtual rt::Long ue_keyup(rt::Integer key, rt::ULong keyflags);
};

class w_dw_find : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dw_find)

 public:
  w_dw_find();
  rt::Long open() override;

  // One find step with its messages: the row found, 0 when nothing more is
  // found, -1 when the search cannot be run, -9 when no direction is chosen.
  rt::Long wf_cb_find(rt::Ref<rt::ui::Window> win);
  // The range of the next search from the direction and the search state,
  // and the search: the row found, 0 past the end of the range or for no
  // match, negative when the search cannot be run.
  virtual rt::Long ue_find();
  // The grid's Find over [al_start, al_end] with the dialog's condition.
  rt::Long wf_find(rt::Long al_start, rt::Long al_end);
  // The find expression of the dialog's options, or "!".
  rt::String wf_buildexpre(rt::String& as_column, rt::String as_value);
  // The cell's value as text by the column's type; null when it has none.
  virtual rt::String wf_getitemany(rt::Ref<rt::dw::DataWindow> adw_toacton, rt::Long al_row, rt::String as_column);
  rt::String of_globalreplace(rt::String as_source, rt::String as_old, rt::String as_new, rt::Boolean ab_ignorecase);
  rt::String of_globalreplace(rt::String as_source, rt::String as_old, rt::String as_new);
  // The next step starts afresh.
  void wf_rb();
  // Drops one trailing ":".
  void wf_strip(rt::String& as_zarg);
  virtual rt::Long ue_center();

  // What the edit's key release and losing the focus enable; the replace
  // dialog adds its own buttons.
  virtual void EnableFindButtons();
  // The edit took the focus.
  virtual void FindTextFocused() {}
  // Count all (cb_1).
  void CountAll();
  bool DirectionChosen() const;

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_active);
  RT_VARIABLE(rt::String, is_column) = rt::String("");
  rt::Array<rt::String> is_columnname;
  RT_VARIABLE(rt::Long, il_rowcur) = rt::Long(0);
  // 32-bit: a count of matches or replacements over any grid.
  RT_VARIABLE(rt::Long, ii_counter) = rt::Long(0);
  RT_VARIABLE(rt::Integer, ii_find) = rt::Integer(0);
  RT_VARIABLE(rt::Long, il_currrow) = rt::Long(0);
  RT_VARIABLE(rt::String, is_search) = rt::String("bad");
  RT_VARIABLE(rt::Long, il_replace) = rt::Long(1);
  RT_VARIABLE(rt::String, is_all_replace) = rt::String("no");

  w_dw_find_cb_1& cb_1 = AddControl<w_dw_find_cb_1>("cb_1");
  rt::ui::CheckBox& cbx_1 = AddControl<rt::ui::CheckBox>("cbx_1");
  rt::ui::RadioButton& rb_3 = AddControl<rt::ui::RadioButton>("rb_3");
  rt::ui::RadioButton& rb_2 = AddControl<rt::ui::RadioButton>("rb_2");
  rt::ui::RadioButton& rb_1 = AddControl<rt::ui::RadioButton>("rb_1");
  w_dw_find_rb_all& rb_all = AddControl<w_dw_find_rb_all>("rb_all");
  w_dw_find_ddlb_column& ddlb_column = AddControl<w_dw_find_ddlb_column>("ddlb_column");
  rt::ui::CheckBox& cbx_wholeword = AddControl<rt::ui::CheckBox>("cbx_wholeword");
  w_dw_find_rb_down& rb_down = AddControl<w_dw_find_rb_down>("rb_down");
  w_dw_find_rb_up& rb_up = AddControl<w_dw_find_rb_up>("rb_up");
  rt::ui::CheckBox& cbx_matchcase = AddControl<rt::ui::CheckBox>("cbx_matchcase");
  w_dw_find_cb_cancel& cb_cancel = AddControl<w_dw_find_cb_cancel>("cb_cancel");
  w_dw_find_cb_ok& cb_ok = AddControl<w_dw_find_cb_ok>("cb_ok");
  w_dw_find_sle_value& sle_value = AddControl<w_dw_find_sle_value>("sle_value");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  rt::ui::GroupBox& gb_2 = AddControl<rt::ui::GroupBox>("gb_2");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");

 protected:
  // The rows a step found since the current click began: a skip over
  // cells that cannot be edited, a count or a replace-all run stops when a
  // row comes back, since the search then makes no progress.
  std::set<int32_t> visited_;
  // A count or replace-all run keeps visited_ across its steps.
  bool in_run_ = false;
  // A count or replace-all run over the grid, from its start to its end
  // however it ends: the hourglass, the grid's redraw off and its column
  // the searched one, ii_counter and visited_ fresh; afterwards single
  // steps start afresh and the grid redraws.
  class Run {
   public:
    explicit Run(w_dw_find& dialog);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

   private:
    w_dw_find& dialog_;
  };
  // Whether a step of the last wf_cb_find came back to a visited row.
  bool repeated_ = false;
  // One click's steps: `step` (one match; true when its cell is to be
  // skipped) runs once, and again while it skips, until a row comes back;
  // the first step's result.
  template <class Step>
  rt::Long Steps(Step step);
  // Whether `found` was found before in this click or run (the search then
  // makes no progress); it counts as found from here on.
  bool CameBack(const rt::Long& found);
  // "在“<column list's text>”中没有找到符合要求的“<search text>”。"
  rt::String NotFoundText() const;
  // The end of a pass: `done_text` under `done_title` when it matched
  // before (focus to the grid unless its last match could not be edited),
  // else the not-found text under `not_found_title` (focus to the search
  // text; with `forget`, the next search starts afresh).
  void ReportEnd(const char* done_title, const char* done_text, const char* not_found_title, bool forget);
  // Null, empty or blanks only.
  static bool Blank(const rt::String& s);
  static rt::String Num(int64_t n);
  // The value escaped for a quoted literal of a find expression.
  rt::String Escaped(const rt::String& value);
  // The cell's value as text, by the column's type.
  static rt::String CellText(rt::dw::DataWindow& grid, const rt::Long& row, const rt::String& column);
  // The search text's position in the cell text, by the match-case option;
  // 0 when absent.
  rt::Long MatchStart(const rt::String& cell) const;
  // The grid took the caret at the row and column.
  bool TookCaret(rt::dw::DataWindow& grid, const rt::Long& row) const;

 private:
  // One step of wf_cb_find; true when a match in a cell that cannot be
  // edited is to be skipped.
  bool FindStep(rt::Long& found);
};

template <class Step>
rt::Long w_dw_find::Steps(Step step) {
  if (!in_run_) visited_.clear();
  repeated_ = false;
  rt::Long first;
  bool go_on = step(first);
  // Skipped cells: the next match at once, until a row comes back.
  for (rt::Long next; go_on;) go_on = step(next);
  return first;
}
