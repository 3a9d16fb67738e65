// The replace dialog, a find dialog (w_dw_find) with a replacement text and
// two buttons: "替换(&R)" replaces the next match, "全部替换(&A)" every
// match, and reports how many cells it replaced. A cell is replaced by a
// rule per column type: numbers, dates and times as a whole value, text
// columns in the matched characters (or every occurrence, "所有匹配字符").
// Cells that cannot take the caret or are not editable are passed over.
// Opened, like the find dialog, with the target grid as the object
// parameter; it writes cell values with SetItem (no itemchanged) and never
// changes the grid's rows, filter or sort.
#pragma once

#include "core/value.h"
#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/static_controls.h"
#include "w_dw_find.h"

class w_dw_replace_sle_replace : public rt::ui::SingleLineEdit {
  RT_DECLARE_CLASS(w_dw_replace_sle_replace)

 public:
  rt::Long getfocus() override;
};

class w_dw_replace_cb_replace : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_replace_cb_replace)

 public:
  rt::Long clicked() override;
};

class w_dw_replace_cb_replaceall : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_replace_cb_replaceall)

 public:
  rt::Long clicked() override;
};

class w_dw_replace : public w_dw_find {
  RT_DECLARE_CLASS(w_dw_replace)

 public:
  w_dw_replace();
  rt::Long open() override;

  // One replace step: -9 no direction, -1 the find condition is not valid,
  // 0 no further match, otherwise wf_replace's result, or the matched row
  // when its cell is passed over.
  rt::Long wf_cb_replace();
  // Replaces in row al_row of the searched column: -1 a type that is not
  // replaceable (or the grid refused the value), -2 a replacement that does
  // not fit the type (after a message), 0 nothing replaced, 1 replaced.
  rt::Integer wf_replace(rt::Long al_row);
  // "!", "protected", "readonly" or "editable".
  rt::String wf_colstatus(rt::Ref<rt::dw::DataWindow> adw_toacton, rt::String as_column, rt::Long al_row);
  // Every occurrence replaced; the search resumes behind each insertion.
  rt::String of_replace_all(rt::String as_string1, rt::String as_string2, rt::String as_string3, rt::Boolean matchcase);
  rt::String wf_getitemany(rt::Ref<rt::dw::DataWindow> adw_toacton, rt::Long al_row, rt::String as_column) override;

  void EnableFindButtons() override;
  void FindTextFocused() override;
  // Replace all (cb_replaceall).
  void ReplaceAll();

  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
  w_dw_replace_sle_replace& sle_replace = AddControl<w_dw_replace_sle_replace>("sle_replace");
  w_dw_replace_cb_replace& cb_replace = AddControl<w_dw_replace_cb_replace>("cb_replace");
  w_dw_replace_cb_replaceall& cb_replaceall = AddControl<w_dw_replace_cb_replaceall>("cb_replaceall");

 private:
  // How the last replace step ended, for the replace-all run: on at a
  // match, or stopped at the end of the search or at a reported problem.
  enum class Outcome { kMatched, kNoMatch, kProblem };
  // One step of wf_cb_replace; true when the match's cell cannot take the
  // caret and is to be skipped.
  bool ReplaceStep(rt::Long& result);
  // The selected characters of an edit-mask cell, rebuilt from its value.
  rt::String MaskedSelection(const rt::Long& row, const rt::String& cell, const rt::String& selected);
  rt::Integer ReplaceText(const rt::Long& row, const rt::String& style, const rt::String& selected);

  Outcome outcome_ = Outcome::kNoMatch;
};
