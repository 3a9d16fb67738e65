// The two-list filter builder. Opened with an rpt_s_column as the object
// parameter, it lists the offered columns in dw_1 and lets the user move them
// into the condition list dw_2, where each condition gets an operator, a
// value (typed, or picked with w_report_code_select for a column flagged
// "Y") and a link word to the next condition.
//
// Apply turns the whole condition list into one filter expression, such as
// "(dept = '01')and(name like 'Wang%')", filters the target grid with it and
// then clears the grid's filter criteria, so the rows stay filtered and the
// grid's next Filter brings them all back. Text values are quoted with their
// quotes and tildes escaped. A value for a numeric column of the target must
// be a number and is written unquoted ("(amount > 100)"); any other value
// refuses the whole Apply with a message and leaves the grid alone. OK
// applies and, unless refused, closes; Cancel closes. The window holds the
// target grid by reference only and hands nothing back.
#pragma once

#include "app/rpt_s_column.h"
#include "app/u_button.h"
#include "app/u_dw.h"
#include "app/w_response.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"

class w_filter_cb_app : public rt::u_command {
  RT_DECLARE_CLASS(w_filter_cb_app)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_esc : public rt::u_command {
  RT_DECLARE_CLASS(w_filter_cb_esc)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_sure : public rt::u_command {
  RT_DECLARE_CLASS(w_filter_cb_sure)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_4 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_filter_cb_4)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_3 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_filter_cb_3)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_2 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_filter_cb_2)

 public:
  rt::Long clicked() override;
};

class w_filter_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_filter_cb_1)

 public:
  rt::Long clicked() override;
};

// The condition list: a double-click deletes the current condition, the
// row's cb_select button picks its value.
class w_filter_dw_2 : public rt::uo_dw_free {
  RT_DECLARE_CLASS(w_filter_dw_2)

 public:
  using rt::uo_dw_free::doubleclicked;
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  rt::Long buttonclicked(rt::Long row, rt::Long actionreturncode, rt::Ref<rt::dw::DwObject> dwo) override;
};

// The column list: a double-click adds the current column.
class w_filter_dw_1 : public rt::u_dw_grid {
  RT_DECLARE_CLASS(w_filter_dw_1)

 public:
  using rt::u_dw_grid::doubleclicked;
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_filter : public rt::w_popup {
  RT_DECLARE_CLASS(w_filter)

 public:
  w_filter();
  rt::Long open() override;

  // Appends column row `row` of dw_1 to dw_2.
  void AddCondition(const rt::Long& row);
  // The expression of dw_2's rows into `expression`; false, after the
  // message, when a row is refused.
  bool BuildFilter(rt::String& expression);
  // Builds the filter and filters the target with it; false when refused.
  bool Apply();

  RT_VARIABLE(rt::Ref<rt::rpt_s_column>, istru_column);
  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_filter);

  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  w_filter_cb_app& cb_app = AddControl<w_filter_cb_app>("cb_app");
  w_filter_cb_esc& cb_esc = AddControl<w_filter_cb_esc>("cb_esc");
  w_filter_cb_sure& cb_sure = AddControl<w_filter_cb_sure>("cb_sure");
  w_filter_cb_4& cb_4 = AddControl<w_filter_cb_4>("cb_4");
  w_filter_cb_3& cb_3 = AddControl<w_filter_cb_3>("cb_3");
  w_filter_cb_2& cb_2 = AddControl<w_filter_cb_2>("cb_2");
  w_filter_cb_1& cb_1 = AddControl<w_filter_cb_1>("cb_1");
  w_filter_dw_2& dw_2 = AddControl<w_filter_dw_2>("dw_2");
  w_filter_dw_1& dw_1 = AddControl<w_filter_dw_1>("dw_1");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");
  rt::ui::GroupBox& gb_2 = AddControl<rt::ui::GroupBox>("gb_2");

 private:
  // The condition of dw_2's row `row`, without its link word; false, after
  // the message, when its value does not fit the target's column.
  bool Condition(const rt::Long& row, rt::String& condition);
};
