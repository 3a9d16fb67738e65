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

class w_dwselectcode_cb_query : public pb::ui::CommandButton {
  PB_DECLARE_CLASS(w_dwselectcode_cb_query)

 public:
  pb::Long clicked() override;
};

class w_dwselectcode_cb_ok : public pb::ui::CommandButton {
  PB_DECLARE_CLASS(w_dwselectcode_cb_ok)

 public:
  pb::Long clicked() override;
};

class w_dwselectcode_cb_cancel : public pb::ui::CommandButton {
  PB_DECLARE_CLASS(w_dwselectcode_cb_cancel)

 public:
  pb::Long clicked() override;
};

class w_dwselectcode_ddlb_col : public pb::ui::DropDownListBox {
  PB_DECLARE_CLASS(w_dwselectcode_ddlb_col)

 public:
  pb::Long selectionchanged(pb::Integer index) override;
};

class w_dwselectcode_sle_curr : public pb::ui::SingleLineEdit {
  PB_DECLARE_CLASS(w_dwselectcode_sle_curr)

 public:
  pb::Long modified() override;
};

class w_dwselectcode_dw_source : public pb::dw::DataWindow {
  PB_DECLARE_CLASS(w_dwselectcode_dw_source)

 public:
  using pb::dw::DataWindow::clicked;
  using pb::dw::DataWindow::doubleclicked;
  virtual pb::Long clicked(pb::Integer xpos, pb::Integer ypos, pb::Long row, pb::Ref<pb::dw::DwObject> dwo);
  virtual pb::Long doubleclicked(pb::Integer xpos, pb::Integer ypos, pb::Long row, pb::Ref<pb::dw::DwObject> dwo);
  virtual pb::Long rowfocuschanged(pb::Long currentrow);
  pb::Long getfocus() override;
};

class w_dwselectcode : public pb::ui::Window {
  PB_DECLARE_CLASS(w_dwselectcode)

 public:
  w_dwselectcode();
  pb::Long open() override;

  // The code of a row of the list: its text in the code column.
  pb::String CodeOf(const pb::Long& row);
  // Selects only `row` and shows its code as the current value.
  void ShowRow(const pb::Long& row);

  pb::String is_valuecol;
  pb::Array<pb::String> is_cols;
  pb::Integer ii_currsele = pb::Integer(0);

  pb::ui::StaticText& st_3 = AddControl<pb::ui::StaticText>("st_3");
  pb::ui::StaticText& st_2 = AddControl<pb::ui::StaticText>("st_2");
  w_dwselectcode_cb_query& cb_query = AddControl<w_dwselectcode_cb_query>("cb_query");
  w_dwselectcode_cb_cancel& cb_cancel = AddControl<w_dwselectcode_cb_cancel>("cb_cancel");
  w_dwselectcode_cb_ok& cb_ok = AddControl<w_dwselectcode_cb_ok>("cb_ok");
  pb::ui::StaticText& st_1 = AddControl<pb::ui::StaticText>("st_1");
  w_dwselectcode_dw_source& dw_source = AddControl<w_dwselectcode_dw_source>("dw_source");
  pb::ui::StaticText& st_value = AddControl<pb::ui::StaticText>("st_value");
  w_dwselectcode_sle_curr& sle_curr = AddControl<w_dwselectcode_sle_curr>("sle_curr");
  w_dwselectcode_ddlb_col& ddlb_col = AddControl<w_dwselectcode_ddlb_col>("ddlb_col");

 private:
  // Closes with a number result; the opening ends there.
  void Fail(int code);
  // Record mode: the object name and the current value from the caller's
  // grid; false when the opening has failed.
  bool FromRecord(pb::String& object, pb::String& value);
};
