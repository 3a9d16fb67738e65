/*
 * Lets the user tick which columns of a target grid are visible. The target arrives as the
 * window's message parameter; ue_postopen checks it, keeps it in idw_target and hands it to the
 * list dw_col. The "show all" box and the list's "checked" cells work on the list alone. The grid
 * itself changes only when the OK button turns those cells into visible settings, so cancelling
 * needs no undo.
 */
#include "w_set_dwcolumn.h"

#include <string>

#include "core/library.h"
#include "core/message.h"
#include "core/runtime.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

w_set_dwcolumn& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_set_dwcolumn&>(*control.GetParent());
}

const String kChecked("checked");

}  // namespace

using rt::ui::Place;

RT_DEFINE_CLASS(w_set_dwcolumn_cbx_1, "checkbox") {}
RT_DEFINE_CLASS(w_set_dwcolumn_uo_cancel, "u_button") {}
RT_DEFINE_CLASS(w_set_dwcolumn_uo_ok, "u_button") {}
RT_DEFINE_CLASS(w_set_dwcolumn_dw_col, "u_set_dwcol_visible") {
  c.Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("clicked", &w_set_dwcolumn_dw_col::clicked);
}
RT_DEFINE_CLASS(w_set_dwcolumn, "w_center") {}

w_set_dwcolumn::w_set_dwcolumn() {
  Title = "设置显示内容";
  Width = 1490;
  Height = 1260;

  gb_all.Text = "供选择字段";
  Place(gb_all, 27, 16, 1010, 1108);
  Place(dw_col, 55, 84, 955, 1016);
  dw_col.TabOrder = 10;
  dw_col.Border = true;
  dw_col.BorderStyle = rt::ui::BorderStyle::kLowered;
  dw_col.LiveScroll = false;
  uo_ok.Text = "确定[&O]";
  Place(uo_ok, 1083, 84, 334, 100);
  uo_ok.TabOrder = 20;
  uo_cancel.Text = "取消[&X]";
  Place(uo_cancel, 1083, 220, 334, 100);
  uo_cancel.TabOrder = 30;
  cbx_1.Text = "全部显示";
  Place(cbx_1, 1083, 356, 334, 80);
}

Long w_set_dwcolumn::ue_postopen() {
  rt::w_center::ue_postopen();
  rt::PowerObject* parm = rt::message().PowerObjectParm.get();
  // A missing parameter is as wrong as one that is not a grid.
  auto* target = dynamic_cast<rt::dw::DataWindow*>(parm);
  // The null test must come first: TypeOf dereferences parm, which is reached only when the cast
  // has succeeded.
  if (!target || !(rt::ui::TypeOf(*parm) == String("DataWindow!"))) {
    rt::ui::MessageBox("系统错误", "参数传递错误！", rt::ui::Icon::kStopSign);
    rt::ui::Close(*this);
    return Long(0);
  }
  idw_target = rt::RefOf(*target);
  dw_col.of_setmode(false);
  dw_col.of_settargetdw(idw_target);
  return Long(0);
}

Long w_set_dwcolumn::open() {
  rt::w_center::open();
  rt::Runtime::Get().CallGlobal("window_center", {rt::Any(rt::RefOf<rt::ui::Window>(*this))});
  const Long rows = dw_col.RowCount();
  Long ticked = 0;
  for (Long row = 1; row <= rows; ++row) {
    if (dw_col.GetItemString(row, kChecked) == String("Y")) ++ticked;
  }
  // An empty list compares 0 with 0, so the box is then ticked.
  cbx_1.Checked = ticked == rows;
  return Long(0);
}

Long w_set_dwcolumn_cbx_1::clicked() {
  u_set_dwcol_visible& list = Dialog(*this).dw_col;
  const String value(Checked.value() ? "Y" : "N");
  const Long rows = list.RowCount();
  // Unticking the box writes "N" to all rows, so OK would then hide all the listed columns.
  for (Long row = 1; row <= rows; ++row) list.SetItem(row, kChecked, value);
  return Long(0);
}

Long w_set_dwcolumn_dw_col::clicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (row.IsNull() || row < Long(1)) return Long(0);
  SelectRow(0, false);
  SelectRow(row, true);
  // A click on a row drops the "show all" mark whatever that row's own tick says, since the list
  // may no longer be fully ticked.
  Dialog(*this).cbx_1.Checked = false;
  return Long(0);
}

Long w_set_dwcolumn_uo_ok::clicked() {
  rt::u_button::clicked();
  w_set_dwcolumn& w = Dialog(*this);
  u_set_dwcol_visible& list = w.dw_col;
  rt::dw::DataWindow& grid = *w.idw_target;
  const Long rows = list.RowCount();
  // Needs the idw_target stored by ue_postopen. Redraw stays off across both passes, so the moment
  // when all listed columns are hidden is not painted. The second pass shows the ticked ones
  // again: a ticked row named "price" sends "price.visible='0'" and then "price.visible='1'".
  grid.SetRedraw(false);
  for (Long row = 1; row <= rows; ++row)
    grid.Modify(list.GetItemString(row, String("colname")) + String(".visible='0'"));
  for (Long row = 1; row <= rows; ++row) {
    if (list.GetItemString(row, kChecked) == String("Y")) {
      grid.Modify(list.GetItemString(row, String("colname")) + String(".visible='1'"));
    }
  }
  grid.SetRedraw(true);
  rt::ui::Close(w);
  return Long(0);
}

Long w_set_dwcolumn_uo_cancel::clicked() {
  rt::u_button::clicked();
  rt::ui::Close(Dialog(*this));
  return Long(0);
}
