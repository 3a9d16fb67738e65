// The saved-filter editor. Opened with a grid as the object parameter, it
// offers the grid's columns and computed fields that have a header text
// (the text object named after them with "_t"), eight goods columns
// excepted, and lets the user compose one condition per row of dw_set:
// column, operator, value and the join to the next row. OK checks every
// row, turns the rows into one filter, applies it to the grid and closes
// with "Y"; with "保存查询条件" ticked it also stores the rows in the
// profile file named by gs_searchfile, in the grid's DataWindow object's
// section, so the next opening on that object starts with them. Cancel
// closes with "N" and touches nothing. The dialog holds the grid by
// reference only.
//
// Stored rows are the eight cells joined by "^t", rows joined by "^r^n".
// Values go into the filter escaped, dates as yyyy-mm-dd; the null
// operators test with IsNull, and a match pattern takes the user's '%' and
// '_' as they stand. A stored row may name only an offered column and a
// known operator and join. A value the stored form cannot carry (a tab, a
// line break, a separator sequence or a leading double quote) is refused
// before saving, and a filter the grid refuses keeps the dialog open with
// nothing stored.
//
// dw_set's button opens the value picker dw_vallist under the row, filled
// from the grid column's code table or from its own copy of the column's
// drop-down rows; picking an entry writes its text and code into the row.
#pragma once

#include "app/u_button.h"
#include "app/w_center.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"

class w_set_dwfilter_uo_del : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwfilter_uo_del)

 public:
  rt::Long clicked() override;
};

class w_set_dwfilter_uo_add : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwfilter_uo_add)

 public:
  rt::Long clicked() override;
};

// Asked by name ("ue_Click") for a next condition row.
class w_set_dwfilter_uob_add : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwfilter_uob_add)

 public:
  rt::Long clicked() override;
};

class w_set_dwfilter_uob_ok : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwfilter_uob_ok)

 public:
  rt::Long clicked() override;
};

class w_set_dwfilter_uob_cancel : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwfilter_uob_cancel)

 public:
  rt::Long clicked() override;
};

// The condition grid.
class w_set_dwfilter_dw_set : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_set_dwfilter_dw_set)

 public:
  rt::Long buttonclicked(rt::Long row, rt::Long actionreturncode, rt::Ref<rt::dw::DwObject> dwo);
  rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);
  rt::Long getfocus() override;
  rt::Long dberror(rt::Long sqldbcode, rt::String sqlerrtext, rt::String sqlsyntax, rt::Long buffer, rt::Long row);
  rt::Long itemerror(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);
};

// The value picker: a drop-down list that follows the mouse.
class w_set_dwfilter_dw_vallist : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_set_dwfilter_dw_vallist)

 public:
  rt::Long ue_lbuttondown(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);
  rt::Long ue_lbuttonup(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);
  rt::Long ue_mousemove(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  rt::Long losefocus() override;
  rt::Long rowfocuschanged(rt::Long currentrow);

  // Hidden and empty.
  void Close();
  // Row `row` alone selected.
  void SelectOnly(rt::Long row);
  // Row `row`'s text and data into the condition grid's current row.
  void WriteBack(rt::Long row);
};

class w_set_dwfilter : public rt::w_center {
  RT_DECLARE_CLASS(w_set_dwfilter)

 public:
  w_set_dwfilter();
  rt::Long ue_postopen() override;
  rt::Long ue_triggeropen();

  // Reads the grid's saved rows into dw_set: 1 when rows came in, else -1.
  rt::Integer wf_getdwstring();
  // Stores `as_str` under the grid's section; the profile write's result.
  rt::Integer wf_setdwstring(rt::String as_str);

  // Appends a condition row (增加).
  void AddRow();
  // Deletes the current condition row (删除).
  void DeleteRow();
  // Checks the rows, applies the filter, stores the rows when asked and
  // closes with "Y"; a faulty row or a refused filter keeps it open.
  void Apply();
  // Fills and opens the value picker for condition row `row`; 1 when the
  // row has no column.
  rt::Long OpenValueList(rt::Long row);

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_target);
  RT_VARIABLE(rt::String, is_key);

  w_set_dwfilter_uo_del& uo_del = AddControl<w_set_dwfilter_uo_del>("uo_del");
  w_set_dwfilter_uo_add& uo_add = AddControl<w_set_dwfilter_uo_add>("uo_add");
  rt::ui::CheckBox& cbx_save = AddControl<rt::ui::CheckBox>("cbx_save");
  w_set_dwfilter_uob_add& uob_add = AddControl<w_set_dwfilter_uob_add>("uob_add");
  rt::u_button& uob_del = AddControl<rt::u_button>("uob_del");
  w_set_dwfilter_uob_ok& uob_ok = AddControl<w_set_dwfilter_uob_ok>("uob_ok");
  w_set_dwfilter_uob_cancel& uob_cancel = AddControl<w_set_dwfilter_uob_cancel>("uob_cancel");
  w_set_dwfilter_dw_set& dw_set = AddControl<w_set_dwfilter_dw_set>("dw_set");
  w_set_dwfilter_dw_vallist& dw_vallist = AddControl<w_set_dwfilter_dw_vallist>("dw_vallist");

 private:
  void ListColumns(rt::dw::DataWindow& grid, int32_t count);
  void ListComputedFields(rt::dw::DataWindow& grid);
  void Offer(const rt::String& name, const rt::String& label);
  void RestrictColumns();
  void RemoveNullOperators();
  // Fills dw_vallist with the values the grid column `col` allows; false
  // for an edit style that offers none.
  bool FillValueList(const rt::String& col);
  void PlaceValueList(rt::Long row);
  // Shows the row check's message and puts the cursor on the cell.
  void Refuse(rt::Long row, const char* text, const char* column);
};
