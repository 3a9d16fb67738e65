// The condition-grid filter dialog. Opened with the target grid (a
// DataWindow control) as the object parameter; it holds the target by
// reference only and hands nothing back. It lists the target's visible
// columns as fields and offers three condition rows (relation, field,
// operator, value); "&O确认" turns them into one filter expression, joins
// it to the target's current filter as the radio buttons say, applies it
// and closes; a right-button press on it shows the expression instead;
// "&A全部" removes all filtering; "&C取消" closes untouched.
//
// The rows are read in the order the user entered them. Values go into the
// expression escaped; a date, time or number that does not read as one
// refuses the whole expression with a warning and the dialog stays open.
// A field or operator code the dialog did not offer takes no part.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"
#include "ui/window.h"

class w_dw_filter_dw_1 : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_dw_filter_dw_1)

 public:
  using rt::dw::DataWindow::clicked;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);
  virtual rt::Long itemfocuschanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long rowfocuschanged(rt::Long currentrow);
  // Fits the value list to the current row's field; fills in a missing
  // relation or operator.
  virtual rt::Long ue_auto();
};

class w_dw_filter_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_filter_cb_1)

 public:
  rt::Long clicked() override;
  rt::Long rbuttondown(rt::ULong flags, rt::Integer xpos, rt::Integer ypos) override;
};

class w_dw_filter_cb_2 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_filter_cb_2)

 public:
  rt::Long clicked() override;
};

class w_dw_filter_cb_3 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_filter_cb_3)

 public:
  rt::Long clicked() override;
};

class w_dw_filter : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dw_filter)

 public:
  w_dw_filter();
  rt::Long open() override;

  // The value list filled from the target column's drop-down grid, or from
  // its code table.
  void wf_setchild(rt::String as_field);
  void wf_setddlb(rt::String as_field);
  void wf_center();
  // Builds is_return from the condition rows. A value that does not read
  // as its column's kind shows a warning, leaves is_return empty and marks
  // the build refused.
  void wf_setfilter();
  // "display" shows the combined expression; anything else applies it to
  // the target. Answers the expression ("" when there is none).
  rt::String wf_filter(rt::String as_return);
  // Whether the last wf_setfilter was refused.
  bool refused() const { return refused_; }

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, id_userdw);
  RT_VARIABLE(rt::String, is_return) = rt::String("");
  RT_VARIABLE(rt::Integer, i) = rt::Integer(0);

  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  rt::ui::RadioButton& rb_refilter = AddControl<rt::ui::RadioButton>("rb_refilter");
  rt::ui::RadioButton& rb_query_plus = AddControl<rt::ui::RadioButton>("rb_query_plus");
  rt::ui::RadioButton& rb_query_in_filter = AddControl<rt::ui::RadioButton>("rb_query_in_filter");
  w_dw_filter_cb_3& cb_3 = AddControl<w_dw_filter_cb_3>("cb_3");
  w_dw_filter_dw_1& dw_1 = AddControl<w_dw_filter_dw_1>("dw_1");
  w_dw_filter_cb_2& cb_2 = AddControl<w_dw_filter_cb_2>("cb_2");
  w_dw_filter_cb_1& cb_1 = AddControl<w_dw_filter_cb_1>("cb_1");

 private:
  // One row of the field list per listed target column.
  void ListFields(rt::Long count);
  // The fragment of condition row `row`, appended to is_return; false when
  // its value is refused (after the warning).
  bool AppendCondition(rt::Long row);
  // A field code offered by the field list.
  bool Offered(const rt::String& field);

  bool refused_ = false;
};
