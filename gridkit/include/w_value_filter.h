// The value-list filter dialog. Opened with a grid as the object parameter,
// it removes the grid's filter while it is open, shows that filter as
// condition rows in dw_filter (one row per condition: a column, an
// operator, a value and the connector to the next row, each chosen from a
// list: the grid's columns that have a header text, the operators that fit
// the column, the column's distinct values), and on OK filters the grid by
// the rows and closes with their readable text ("名称 等于 jetta 且 价格 大于
// 100"). Cancel, and the close box, give the grid back the filter it had and
// close with nothing. A parameter that is no grid closes it at once after a
// message. The dialog holds the grid by reference only.
//
// The filter it writes is one bracketed condition per row, joined left to
// right by " And " or "  Or "; it reads back only that form.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"
#include "ui/window.h"

class w_value_filter_cb_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_value_filter_cb_ok)

 public:
  rt::Long clicked() override;
};

class w_value_filter_cb_cancel : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_value_filter_cb_cancel)

 public:
  rt::Long clicked() override;
};

class w_value_filter_cb_add : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_value_filter_cb_add)

 public:
  rt::Long clicked() override;
};

class w_value_filter_cb_del : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_value_filter_cb_del)

 public:
  rt::Long clicked() override;
};

// The condition rows.
class w_value_filter_dw_filter : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_value_filter_dw_filter)

 public:
  virtual rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);
  virtual rt::Long rowfocuschanged(rt::Long currentrow);
};

class w_value_filter : public rt::ui::Window {
  RT_DECLARE_CLASS(w_value_filter)

 public:
  w_value_filter();
  rt::Long open() override;
  rt::Long close() override;

  // Fills the column catalogue from the target's columns.
  void of_getcol();
  // Refills the value list for the column of the current condition row.
  void of_getdata();
  // Sets is_filter and is_filterlabel from the rows: 1, or -1 after a
  // message naming a row that cannot be filtered by (nothing is set then).
  rt::Integer of_buildfilterstr();
  rt::String of_eqdata(rt::String as_eqlabel);
  rt::String of_eqlabel(rt::String as_eqdata);
  // The position of the first connector outside quoted text, 0 for none.
  rt::Long of_getandorfirstpos(rt::String as_filter);
  // Appends one condition row per condition of is_filter.
  void of_restorefiltertodw();
  // Appends the condition row of one condition (without its brackets,
  // followed by its connector if it has one): 1, or -1 with nothing
  // appended for a condition in a form this dialog does not write.
  rt::Integer of_insertrow(rt::String as_filter);

  // Gives the target is_filter and closes with is_filterlabel.
  void Finish();

  RT_VARIABLE(rt::Ref<rt::dw::DataWindowChild>, idw_collabel);
  RT_VARIABLE(rt::Ref<rt::dw::DataWindowChild>, idw_coldata);
  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_befilter);
  RT_VARIABLE(rt::String, is_filter) = rt::String("");
  RT_VARIABLE(rt::String, is_filterlabel) = rt::String("");

  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");
  w_value_filter_cb_ok& cb_ok = AddControl<w_value_filter_cb_ok>("cb_ok");
  w_value_filter_cb_cancel& cb_cancel = AddControl<w_value_filter_cb_cancel>("cb_cancel");
  w_value_filter_dw_filter& dw_filter = AddControl<w_value_filter_dw_filter>("dw_filter");
  w_value_filter_cb_add& cb_add = AddControl<w_value_filter_cb_add>("cb_add");
  w_value_filter_cb_del& cb_del = AddControl<w_value_filter_cb_del>("cb_del");

 private:
  friend class w_value_filter_dw_filter;
  // The caret, the facts and the offered operators of a newly chosen column.
  void ColumnChosen(const rt::Long& row);
  // The comparison text of a chosen or typed value.
  void ValueChosen(const rt::Long& row, const rt::String& data);
  // Offers the operators that fit a column of that type and edit style.
  void OfferOperators(const rt::String& type, const rt::String& style);
  // The shown text of a value of the target's column: its drop-down
  // display text when it has one.
  rt::String DisplayText(const rt::String& column, const rt::String& style, const rt::String& value);
  // Refuses a row that cannot be filtered by: message, caret on its value.
  void Refuse(const rt::Long& row, const char* text);

  // Whether the target has been given its filter back.
  bool filter_given_back_ = true;
};
