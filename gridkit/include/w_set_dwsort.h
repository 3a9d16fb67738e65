// The multi-column sort dialog. Opened with a grid as the object parameter,
// it lists the grid's detail columns and computed fields that have a header
// text (the text object named after them with "_t") in dw_all, moves the
// grid's current sort into dw_sel, and lets the user choose the sort
// columns in order, each ascending or, ticked "降序", descending. OK sets
// that sort on the grid (dropping its sort_order objects and flattening its
// group headers and trailers first) and closes with the sort string, such
// as "NAME A,PRICE D"; Cancel closes with nothing and the grid untouched.
// A parameter that is no grid, or a grid without rows, closes it at once
// after a message. The dialog holds the grid by reference only.
#pragma once

#include "app/u_button.h"
#include "app/w_center.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/static_controls.h"

class w_set_dwsort_uob_cancel : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwsort_uob_cancel)

 public:
  rt::Long clicked() override;
};

class w_set_dwsort_uob_ok : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwsort_uob_ok)

 public:
  rt::Long clicked() override;
};

class w_set_dwsort_uob_del : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwsort_uob_del)

 public:
  rt::Long clicked() override;
};

class w_set_dwsort_uob_add : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwsort_uob_add)

 public:
  rt::Long clicked() override;
};

// Either list: a click toggles the row's selection, a double-click moves
// the row to the other list when it is selected then.
class w_set_dwsort_dw_all : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_set_dwsort_dw_all)

 public:
  using rt::dw::DataWindow::clicked;
  using rt::dw::DataWindow::doubleclicked;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_set_dwsort_dw_sel : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_set_dwsort_dw_sel)

 public:
  using rt::dw::DataWindow::clicked;
  using rt::dw::DataWindow::doubleclicked;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_set_dwsort : public rt::w_center {
  RT_DECLARE_CLASS(w_set_dwsort)

 public:
  w_set_dwsort();
  rt::Long ue_postopen() override;

  // The sort string of dw_sel's rows, in row order.
  rt::String SortString();
  // Moves row `row` of `from` to the end of `to`.
  static void MoveRow(rt::dw::DataWindow& from, const rt::Long& row, rt::dw::DataWindow& to);
  // Moves every selected row of `from` to the end of `to`, in order; dw_all
  // is sorted after each row that arrives there.
  void MoveSelected(rt::dw::DataWindow& from, rt::dw::DataWindow& to);
  // Sorts the target grid on dw_sel and closes with the sort string.
  void Apply();

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_target);

  w_set_dwsort_uob_cancel& uob_cancel = AddControl<w_set_dwsort_uob_cancel>("uob_cancel");
  w_set_dwsort_uob_ok& uob_ok = AddControl<w_set_dwsort_uob_ok>("uob_ok");
  w_set_dwsort_uob_del& uob_del = AddControl<w_set_dwsort_uob_del>("uob_del");
  w_set_dwsort_uob_add& uob_add = AddControl<w_set_dwsort_uob_add>("uob_add");
  rt::ui::GroupBox& gb_sel = AddControl<rt::ui::GroupBox>("gb_sel");
  rt::ui::GroupBox& gb_all = AddControl<rt::ui::GroupBox>("gb_all");
  w_set_dwsort_dw_all& dw_all = AddControl<w_set_dwsort_dw_all>("dw_all");
  w_set_dwsort_dw_sel& dw_sel = AddControl<w_set_dwsort_dw_sel>("dw_sel");

 private:
  void ListColumns(rt::dw::DataWindow& grid);
  void ListComputedFields(rt::dw::DataWindow& grid);
  void Append(const rt::String& header, const rt::String& name);
  void ChooseCurrentSort(const rt::String& sort);
  static void FlattenGroups(rt::dw::DataWindow& grid);
};
