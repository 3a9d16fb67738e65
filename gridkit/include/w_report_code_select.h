// The code picker: shows the rows of an SQL statement read-only in a grid it
// builds when it opens, and closes with the chosen row's value in one named
// column as its string result.
//
// Opened with the parameter text "<SELECT statement>&<column>" (split at the
// last "&") and sqlca connected. OK and a double-click on a row close it
// with the value (OK without a current row, or with no grid built, answers
// ""); Cancel, Esc and the close box close it without a result. Nothing is
// ever shown to the user beyond the window itself.
#pragma once

#include "app/u_dw.h"
#include "app/w_response.h"
#include "core/value.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"

class w_report_code_select_cb_2 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_report_code_select_cb_2)

 public:
  rt::Long clicked() override;
};

class w_report_code_select_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_report_code_select_cb_1)

 public:
  rt::Long clicked() override;
};

class w_report_code_select_dw_1 : public rt::u_dw_grid {
  RT_DECLARE_CLASS(w_report_code_select_dw_1)

 public:
  using rt::u_dw_grid::doubleclicked;
  virtual rt::Long rowfocuschanged(rt::Long currentrow);
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_report_code_select : public rt::w_response {
  RT_DECLARE_CLASS(w_report_code_select)

 public:
  w_report_code_select();
  rt::Long open() override;

  // The text form of the named column in `row`; "" when the grid was never
  // built or has no such column.
  rt::String ValueOf(const rt::Long& row);

  RT_VARIABLE(rt::String, is_select);

  w_report_code_select_cb_2& cb_2 = AddControl<w_report_code_select_cb_2>("cb_2");
  w_report_code_select_cb_1& cb_1 = AddControl<w_report_code_select_cb_1>("cb_1");
  w_report_code_select_dw_1& dw_1 = AddControl<w_report_code_select_dw_1>("dw_1");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");

 private:
  bool built_ = false;  // Create succeeded
};
