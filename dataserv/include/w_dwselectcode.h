// The code-selection dialog: lists the rows of a drop-down grid's object,
// narrows them by a case-insensitive "contains" search on one character
// column and closes with the chosen row's code (its value in the drop-down's
// data column) as its string result.
//
// Opened with a u_xsv_dwselectcodeattrib record as the object parameter,
// it copies the rows from the record's grid's drop-down child and makes the
// record's column current there; opened with a parameter text
// "[dataobject=X][valuecolumn=Y][value=Z]" it retrieves X through sqlca.
// A failure while opening closes it with the number -1 (and with neither
// parameter, too), no row to offer with -3; Cancel closes it without a
// result.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/list_boxes.h"
#include "ui/static_controls.h"
#include "ui/window.h"

class w_dwselectcode_cb_query : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dwselectcode_cb_query)

 public:
  rt::Long clicked() override;
};

class w_dwselectcode_cb_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dwselectcode_cb_ok)

 public:
  rt::Long clicked() override;
};

class w_dwselectcode_cb_cancel : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dwselectcode_cb_cancel)

 public:
  rt::Long clicked() override;
};

class w_dwselectcode_ddlb_col : public rt::ui::DropDownListBox {
  RT_DECLARE_CLASS(w_dwselectcode_ddlb_col)

 public:
  rt::Long selectionchanged(rt::Integer index) override;
};

class w_dwselectcode_sle_curr : public rt::ui::SingleLineEdit {
  RT_DECLARE_CLASS(w_dwselectcode_sle_curr)

 public:
  rt::Long modified() override;
};

class w_dwselectcode_dw_source : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_dwselectcode_dw_source)

 public:
  using rt::dw::DataWindow::clicked;
  using rt::dw::DataWindow::doubleclicked;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long rowfocuschanged(rt::Long currentrow);
  rt::Long getfocus() override;
};

class w_dwselectcode : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dwselectcode)

 public:
  w_dwselectcode();
  rt::Long open() override;

  // The code of a row of the list: its text in the code column.
  rt::String CodeOf(const rt::Long& row);
  // Selects only `row` and shows its code as the current value.
  void ShowRow(const rt::Long& row);

  RT_VARIABLE(rt::String, is_valuecol);
  rt::Array<rt::String> is_cols;
  RT_VARIABLE(rt::Integer, ii_currsele) = rt::Integer(0);

  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  w_dwselectcode_cb_query& cb_query = AddControl<w_dwselectcode_cb_query>("cb_query");
  w_dwselectcode_cb_cancel& cb_cancel = AddControl<w_dwselectcode_cb_cancel>("cb_cancel");
  w_dwselectcode_cb_ok& cb_ok = AddControl<w_dwselectcode_cb_ok>("cb_ok");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  w_dwselectcode_dw_source& dw_source = AddControl<w_dwselectcode_dw_source>("dw_source");
  rt::ui::StaticText& st_value = AddControl<rt::ui::StaticText>("st_value");
  w_dwselectcode_sle_curr& sle_curr = AddControl<w_dwselectcode_sle_curr>("sle_curr");
  w_dwselectcode_ddlb_col& ddlb_col = AddControl<w_dwselectcode_ddlb_col>("ddlb_col");

 private:
  // Closes with a number result; the opening ends there.
  void Fail(int code);
  // Record mode: the object name and the current value from the caller's
  // grid; false when the opening has failed.
  bool FromRecord(rt::String& object, rt::String& value);
};
