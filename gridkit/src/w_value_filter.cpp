// The window, its open and close, and its four buttons. The filter text is
// built and read back in w_value_filter_expression.cpp, the lists and the
// condition grid's events are in w_value_filter_lists.cpp.
#include "w_value_filter.h"

#include "app/app_functions.h"
#include "core/library.h"
#include "core/message.h"
#include "db/transaction.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Long;
using rt::String;
using rt::dw::DataWindow;

namespace {

// Throws std::bad_cast unless the control's direct parent is this window.
w_value_filter& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_value_filter&>(*control.GetParent());
}

// Gives the four buttons one common size; only text, position and tab order differ.
void Button(rt::ui::CommandButton& b, const char* text, int x, int y, int tab) {
  b.Text = text;
  rt::ui::Place(b, x, y, 338, 100);
  b.TabOrder = tab;
}

}  // namespace

RT_DEFINE_CLASS(w_value_filter_cb_ok, "commandbutton") {}
RT_DEFINE_CLASS(w_value_filter_cb_cancel, "commandbutton") {}
RT_DEFINE_CLASS(w_value_filter_cb_add, "commandbutton") {}
RT_DEFINE_CLASS(w_value_filter_cb_del, "commandbutton") {}
RT_DEFINE_CLASS(w_value_filter_dw_filter, "datawindow") {
  using D = w_value_filter_dw_filter;
  c.Event("itemchanged", &D::itemchanged).Event("rowfocuschanged", &D::rowfocuschanged);
}
RT_DEFINE_CLASS(w_value_filter, "window") {
  using W = w_value_filter;
  c.Function("of_getcol", &W::of_getcol)
      .Function("of_getdata", &W::of_getdata)
      .Function("of_buildfilterstr", &W::of_buildfilterstr)
      .Function("of_eqdata", &W::of_eqdata)
      .Function("of_eqlabel", &W::of_eqlabel)
      .Function("of_getandorfirstpos", &W::of_getandorfirstpos)
      .Function("of_restorefiltertodw", &W::of_restorefiltertodw)
      .Function("of_insertrow", &W::of_insertrow);
}

w_value_filter::w_value_filter() {
  Title = "表格过滤";
  TitleBar = true;
  ControlMenu = true;
  WindowType = rt::ui::WindowType::kResponse;
  X = 617;
  Y = 476;
  Width = 2432;
  Height = 1160;

  gb_1.Text = "";
  rt::ui::Place(gb_1, 27, 8, 1943, 1028);
  gb_1.TabOrder = 60;
  Button(cb_ok, "确定(&O)", 2016, 568, 40);
  Button(cb_cancel, "取消(&C)", 2016, 784, 50);
  dw_filter.SetDataObject("d_filter");
  rt::ui::Place(dw_filter, 59, 60, 1874, 956);
  dw_filter.TabOrder = 10;
  Button(cb_add, "增加(&A)", 2016, 136, 20);
  Button(cb_del, "删除(&D)", 2016, 352, 30);
}

// Saves the grid's filter, lifts it while the dialog is open, and turns it into condition rows.
// Without a grid it closes at once and idw_befilter stays unset, which close() checks.
Long w_value_filter::open() {
  rt::gf_center_window(rt::RefOf<rt::ui::Window>(*this));
  auto* grid = dynamic_cast<DataWindow*>(rt::message().PowerObjectParm.get());
  if (!grid) {
    rt::ui::MessageBox("系统错误", "参数传递错误!", rt::ui::Icon::kStopSign);
    rt::ui::Close(*this);
    return Long(0);
  }
  idw_befilter = rt::RefOf(*grid);
  // Must be read before the filter is cleared below, as this is the text that Cancel puts back.
  // Null and "?" both count as no filter.
  is_filter = grid->Describe("DataWindow.Table.Filter");
  if (is_filter.IsNull() || is_filter == String("?")) is_filter = String("");

  // From here on the grid is without its filter, and close() has to restore it unless Finish does
  // so first.
  filter_given_back_ = false;
  grid->SetRedraw(false);
  // SetFilter alone changes no rows; Filter applies the empty text and brings the filtered-out
  // rows back.
  grid->SetFilter("");
  grid->Filter();
  grid->SetRedraw(true);

  rt::db::Transaction& sqlca = rt::db::sqlca();
  dw_filter.SetTransObject(sqlca);
  rt::Ref<rt::dw::DataWindowChild> child;
  dw_filter.GetChild("filter_colname", child);
  idw_collabel = child;
  if (idw_collabel) idw_collabel->SetTransObject(sqlca);
  dw_filter.GetChild("filter_coldata", child);
  idw_coldata = child;
  if (idw_coldata) idw_coldata->SetTransObject(sqlca);
  dw_filter.Retrieve();
  of_getcol();
  if (!is_filter.empty()) {
    // Needs idw_collabel in place: of_insertrow looks up each column there, and one unknown column
    // replaces the whole restored filter with a single empty row.
    of_restorefiltertodw();
  } else {
    dw_filter.InsertRow(0);
  }
  return Long(0);
}

// The close box acts as Cancel: the target gets its filter back.
Long w_value_filter::close() {
  // Does nothing when Finish has already set the filter, or when the window opened without a grid.
  if (filter_given_back_ || !idw_befilter) return Long(0);
  filter_given_back_ = true;
  idw_befilter->SetFilter(is_filter);
  idw_befilter->Filter();
  idw_befilter->SetRedraw(true);
  return Long(0);
}

// Ends the dialog for both OK and Cancel; the difference lies in is_filter. If the grid came with
// (price    > 100), Cancel sets that text again, while OK has already replaced it, say with (price
// > 200).
void w_value_filter::Finish() {
  if (idw_befilter) {
    idw_befilter->SetFilter(is_filter);
    idw_befilter->Filter();
    idw_befilter->SetRedraw(true);
  }
  // Set before closing, so that close() does not filter the grid a second time.
  filter_given_back_ = true;
  rt::ui::CloseWithReturn(*this, is_filterlabel);
}

Long w_value_filter_cb_add::clicked() {
  w_value_filter& w = Dialog(*this);
  DataWindow& rows = w.dw_filter;
  const Long current = rows.GetRow();
  if (current > Long(0)) {
    // Commits the edit in progress, so the checks below see what was just typed.
    rows.AcceptText();
    const String column = rows.GetItemString(current, String("filter_colname"));
    const String logic = rows.GetItemString(current, String("filter_logic"));
    // The connector is required because of_buildfilterstr skips a row without one unless it is the
    // last row; adding a row after it would drop its condition.
    if (rt::f_str_isnull(column).value() || rt::f_str_isnull(logic).value()) {
      rt::ui::MessageBox("系统提示", "请完全输入当前查询条件的值");
      rows.SetFocus();
      return Long(0);
    }
  }
  rows.InsertRow(0);
  rows.ScrollToRow(rows.RowCount());
  // Read after the scroll, when the new row can be the current one.
  w.cb_del.Enabled = rows.GetRow() > Long(0);  // a row arriving in an empty grid raises no focus change
  rows.SetColumn(String("filter_colname"));
  rows.SetFocus();
  return Long(0);
}

Long w_value_filter_cb_del::clicked() {
  w_value_filter& w = Dialog(*this);
  const Long current = w.dw_filter.GetRow();
  // With no current row there is nothing to delete.
  if (current <= Long(0)) return Long(0);
  w.dw_filter.DeleteRow(current);
  // The grid raises no focus change when its last row goes.
  if (w.dw_filter.GetRow() == Long(0)) w.dw_filter.rowfocuschanged(Long(0));
  w.dw_filter.SetFocus();
  return Long(0);
}

Long w_value_filter_cb_ok::clicked() {
  w_value_filter& w = Dialog(*this);
  // A negative result means a row was refused: the user has seen the message and the focus is on
  // that row, so the window stays open. is_filter is assigned only on success, so a later Cancel
  // still restores the earlier filter.
  if (w.of_buildfilterstr() < rt::Integer(0)) return Long(0);
  // Shares Cancel's path through Finish, which now applies the newly built is_filter.
  w.cb_cancel.clicked();
  return Long(0);
}

Long w_value_filter_cb_cancel::clicked() {
  Dialog(*this).Finish();
  return Long(0);
}
