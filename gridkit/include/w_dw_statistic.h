// The column statistics dialog: a modeless window beside a grid that shows
// the minimum, maximum and count of a chosen column and, for number
// columns, also median, average, mode and sum, each as the grid's own
// expression engine answers it (optionally over the distinct values only).
// Opened with the target grid as the object parameter; anything else
// leaves the column list empty and the compute button without effect. The
// window never changes the grid and holds it by reference only.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/list_boxes.h"
#include "ui/static_controls.h"
#include "ui/window.h"

class w_dw_statistic_st_9 : public rt::ui::StaticText {
  RT_DECLARE_CLASS(w_dw_statistic_st_9)

 public:
  rt::Long constructor() override;
  rt::Long clicked() override;
};

class w_dw_statistic_cb_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_statistic_cb_ok)

 public:
  rt::Long clicked() override;
};

class w_dw_statistic_cb_cancel : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_statistic_cb_cancel)

 public:
  rt::Long clicked() override;
};

class w_dw_statistic_ddlb_column : public rt::ui::DropDownListBox {
  RT_DECLARE_CLASS(w_dw_statistic_ddlb_column)

 public:
  rt::Long selectionchanged(rt::Integer index) override;
};

class w_dw_statistic : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dw_statistic)

 public:
  w_dw_statistic();
  rt::Long open() override;
  // Centres the window on the screen.
  virtual rt::Long ue_center();
  // Drops one trailing ":" from the text.
  void wf_strip(rt::String& as_zarg);

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_active);
  rt::Array<rt::String> is_columnname;
  RT_VARIABLE(rt::Integer, is_column_no) = rt::Integer(0);

  w_dw_statistic_st_9& st_9 = AddControl<w_dw_statistic_st_9>("st_9");
  rt::ui::CheckBox& cbx_1 = AddControl<rt::ui::CheckBox>("cbx_1");
  rt::ui::RadioButton& rb_2 = AddControl<rt::ui::RadioButton>("rb_2");
  rt::ui::RadioButton& rb_1 = AddControl<rt::ui::RadioButton>("rb_1");
  rt::ui::SingleLineEdit& sle_7 = AddControl<rt::ui::SingleLineEdit>("sle_7");
  rt::ui::StaticText& st_8 = AddControl<rt::ui::StaticText>("st_8");
  rt::ui::SingleLineEdit& sle_6 = AddControl<rt::ui::SingleLineEdit>("sle_6");
  rt::ui::StaticText& st_7 = AddControl<rt::ui::StaticText>("st_7");
  rt::ui::SingleLineEdit& sle_5 = AddControl<rt::ui::SingleLineEdit>("sle_5");
  rt::ui::StaticText& st_6 = AddControl<rt::ui::StaticText>("st_6");
  rt::ui::SingleLineEdit& sle_4 = AddControl<rt::ui::SingleLineEdit>("sle_4");
  rt::ui::StaticText& st_5 = AddControl<rt::ui::StaticText>("st_5");
  rt::ui::SingleLineEdit& sle_3 = AddControl<rt::ui::SingleLineEdit>("sle_3");
  rt::ui::StaticText& st_4 = AddControl<rt::ui::StaticText>("st_4");
  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
  rt::ui::SingleLineEdit& sle_2 = AddControl<rt::ui::SingleLineEdit>("sle_2");
  w_dw_statistic_cb_ok& cb_ok = AddControl<w_dw_statistic_cb_ok>("cb_ok");
  w_dw_statistic_cb_cancel& cb_cancel = AddControl<w_dw_statistic_cb_cancel>("cb_cancel");
  rt::ui::SingleLineEdit& sle_1 = AddControl<rt::ui::SingleLineEdit>("sle_1");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  w_dw_statistic_ddlb_column& ddlb_column = AddControl<w_dw_statistic_ddlb_column>("ddlb_column");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");

 private:
  friend class w_dw_statistic_cb_ok;
  // Computes the figures of the chosen column into the seven fields.
  void Compute();
};
