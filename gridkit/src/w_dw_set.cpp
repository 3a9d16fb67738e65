/*
 * Lets a user keep their own captions, widths and visibility for the columns of one DataWindow.
 * open takes that DataWindow from the message object and notes its DataObject name, which together
 * with the user id selects the stored rows in dw_1. The buttons find the window through their
 * parent and call Read, Move, Save or Delete. Read and Move change only dw_1, so their work waits
 * for Save; Delete goes straight to the table and then retrieves again.
 */
#include "w_dw_set.h"

#include <string>
#include <unordered_map>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr int32_t kPrimary = 0;  // Primary!

// The reference cast throws std::bad_cast when the parent is another type, so a control using this
// must sit directly on a w_dw_set.
w_dw_set& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_dw_set&>(*control.GetParent()); }

String UserId() {
  const Any id = rt::Runtime::Get().GetGlobal("gs_userid");
  return id.IsUnset() || id.IsNull() ? String::Null() : id.as<String>();
}

void Inform(const char* title, const char* text) {
  rt::ui::MessageBox(title, text, rt::ui::Icon::kInformation, rt::ui::Buttons::kOK);
}

void Button(rt::ui::CommandButton& b, const char* text, int y, int tab) {
  b.Text = text;
  rt::ui::Place(b, 2423, y, 247, 96);
  b.TabOrder = static_cast<int16_t>(tab);
}

}  // namespace

RT_DEFINE_CLASS(w_dw_set_cb_move, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_set_cb_5, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_set_cb_close, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_set_cb_2, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_set_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_set_dw_1, "datawindow") {
  using D = w_dw_set_dw_1;
  c.Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("clicked", &D::clicked)
      .Event("ue_retrieve", &D::ue_retrieve);
}
RT_DEFINE_CLASS(w_dw_set, "window") {}

w_dw_set::w_dw_set() {
  Title = "自定义dw";
  WindowType = rt::ui::WindowType::kResponse;
  TitleBar = true;
  ControlMenu = true;
  Center = true;
  Icon = "AppIcon!";
  Width = 2720;
  Height = 1420;

  rt::ui::Place(dw_1, 18, 16, 2386, 1288);
  dw_1.TabOrder = 10;
  dw_1.VScrollBar = true;
  dw_1.LiveScroll = true;
  Button(cb_1, "读取", 16, 20);
  Button(cb_5, "删除", 132, 40);
  Button(cb_2, "保存", 248, 30);
  Button(cb_3, "确定", 364, 40);
  cb_3.result = "ok";
  Button(cb_4, "取消", 480, 50);
  cb_4.result = "no";
  Button(cb_up, "↑", 620, 60);
  st_1.Text = "自定义自己的列显示、显示名称和宽度方案";
  rt::ui::Place(st_1, 2423, 736, 247, 400);
  Button(cb_down, "↓", 1156, 70);
  cb_down.down = true;
  // Narrows and re-centres the arrows after Button has placed them, reading back the Y it set, so
  // it has to run after those calls. cb_up stays at 620 while its X goes from 2423 to 2478.
  for (w_dw_set_cb_move* arrow : {&cb_up, &cb_down}) {
    rt::ui::Place(*arrow, 2478, arrow->Y.value(), 137, 96);
    arrow->FaceName = "System";
    arrow->TextSize = -10;
    arrow->Weight = 700;
  }
}

Long w_dw_set::open() {
  const rt::Ref<rt::PowerObject> parm = rt::message().PowerObjectParm;
  is_setdw = rt::Ref<rt::dw::DataWindow>(dynamic_cast<rt::dw::DataWindow*>(parm.get()));
  ls_dataobject = is_setdw->GetDataObject();
  if (ls_dataobject.IsNull() || ls_dataobject.empty()) return Long(0);
  // ue_retrieve passes ls_dataobject as its second argument, so the name must be stored before
  // this event fires.
  dw_1.TriggerEvent("ue_retrieve");
  return Long(0);
}

// Appends a row per grid column when dw_1 is empty, and otherwise refreshes existing rows by
// column name, adding the columns that have none.
void w_dw_set::Read() {
  rt::dw::DataWindow& grid = *is_setdw;
  if (dw_1.RowCount() > Long(0)) is_true = true;
  // Refresh mode: each column's row by name, the first row of that name,
  // looked up in one pass over the list rather than searched per column.
  std::unordered_map<std::string, int32_t> rows;
  if (is_true.value()) {
    // Counting down lets the lower row overwrite the higher: if rows 2 and 5 share a name, 2 is
    // what remains.
    for (int32_t r = dw_1.RowCount().value(); r >= 1; --r) {
      const String name = dw_1.GetItemString(r, String("colname"));
      if (!name.IsNull()) rows[name.str()] = r;
    }
  }
  const Long n = rt::ToLong(grid.Describe("DataWindow.Column.Count"));
  const int32_t count = n.IsNull() ? 0 : n.value();
  for (int32_t i = 1; i <= count; ++i) {
    const String name = grid.Describe(String("#" + std::to_string(i) + ".Name"));
    // The caption comes from the control named after the column plus "_t", so column qty reads
    // qty_t.text.
    const String header = grid.Describe(name + "_t.text");
    const String width = grid.Describe(name + ".Width");
    const String visible = grid.Describe(name + ".visible");
    Long r = Long(0);
    if (const auto found = rows.find(name.IsNull() ? std::string() : name.str()); found != rows.end()) r = found->second;
    // Append mode, and a column the stored scheme does not have yet.
    if (r < Long(1)) r = dw_1.InsertRow(0);
    // A refreshed row keeps its place in the list, but its caption, width and visibility are
    // overwritten with the grid's current values.
    dw_1.SetItem(r, String("czy"), UserId());
    dw_1.SetItem(r, String("dwname"), ls_dataobject);
    dw_1.SetItem(r, String("colname"), name);
    dw_1.SetItem(r, String("coltext"), header);
    dw_1.SetItem(r, String("colwidth"), width);
    dw_1.SetItem(r, String("colvisible"), visible);
  }
}

void w_dw_set::Move(bool down) {
  const Long c = dw_1.RowCount();
  if (c == Long(0)) return;
  int k = 0;
  int32_t m = 0;
  for (int32_t i = 1; i <= c.value(); ++i) {
    if (!dw_1.IsSelected(i).value()) continue;
    ++k;
    m = i;
  }
  if (k == 0) {
    Inform("提示信息", "请选择要移动的行!");
    return;
  }
  if (k > 1) {
    Inform("提示信息", "只能选择单行移动!");
    return;
  }
  const rt::Ref<rt::PowerObject> self = rt::RefOf<rt::PowerObject>(dw_1);
  if (down) {
    if (m == c.value()) return;
    // The neighbour below is lifted over the selected row: with m = 3, row 4 goes in before row 3,
    // and the selected row becomes row 4.
    dw_1.RowsMove(m + 1, m + 1, kPrimary, self, m, kPrimary);
  } else {
    if (m == 1) return;
    dw_1.RowsMove(m, m, kPrimary, self, m - 1, kPrimary);
  }
}

void w_dw_set::Save() {
  dw_1.AcceptText();
  for (int32_t i = 1; i <= dw_1.RowCount().value(); ++i) {
    dw_1.SetItem(i, String("xh"), rt::ToString(Any(dw_1.GetItemNumber(i, String("c_xh")))));
  }
  rt::db::Transaction& sqlca = rt::db::sqlca();
  if (dw_1.Update() == Long(1)) {
    sqlca.Commit();
    Inform("提示", "保存成功！");
  } else {
    sqlca.Rollback();
    Inform("提示", "保存失败！");
  }
}

void w_dw_set::Delete() {
  // Button 2, No, is the default, so pressing Enter straight away cancels.
  if (rt::ui::MessageBox("提示!", "确定要删除此方案吗？", rt::ui::Icon::kQuestion, rt::ui::Buttons::kYesNo,
                         Integer(2)) != Integer(1)) {
    return;
  }
  rt::db::Transaction& sqlca = rt::db::sqlca();
  rt::db::Execute(sqlca, "DELETE FROM dwset WHERE czy = ? AND dwname = ?", {Any(UserId()), Any(ls_dataobject)});
  // No stored row to delete is no failure.
  const int32_t code = sqlca.SQLCode.value();
  if (code == 0 || code == 100) {
    sqlca.Commit();
    Inform("提示", "删除成功!");
  } else {
    sqlca.Rollback();
    Inform("提示", "删除失败!");
  }
  // The SQL bypassed dw_1, so its rows are stale until retrieved again. This runs after a failed
  // delete too, and unsaved edits are replaced.
  dw_1.TriggerEvent("ue_retrieve");
}

Long w_dw_set_cb_1::clicked() {
  Dialog(*this).Read();
  return Long(0);
}

Long w_dw_set_cb_2::clicked() {
  Dialog(*this).Save();
  return Long(0);
}

Long w_dw_set_cb_5::clicked() {
  Dialog(*this).Delete();
  return Long(0);
}

Long w_dw_set_cb_move::clicked() {
  Dialog(*this).Move(down);
  return Long(0);
}

Long w_dw_set_cb_close::clicked() {
  rt::ui::CloseWithReturn(Dialog(*this), result);
  return Long(0);
}

w_dw_set_dw_1::w_dw_set_dw_1() { SetDataObject("dw_set"); }

Long w_dw_set_dw_1::constructor() {
  // Retrieve and Update need a transaction object; this is the same sqlca that Save and Delete
  // commit or roll back.
  SetTransObject(rt::db::sqlca());
  return Long(0);
}

Long w_dw_set_dw_1::ue_retrieve() {
  const w_dw_set& w = Dialog(*this);
  return RetrieveWith(UserId(), w.ls_dataobject);
}

Long w_dw_set_dw_1::clicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (row.IsNull() || row < Long(1)) return Long(0);
  // Toggles the row, so several can be selected at once; Move turns that case down with a message.
  SelectRow(row, !IsSelected(row).value());
  return Long(0);
}
