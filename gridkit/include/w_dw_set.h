// Column layout schemes: for the current operator (gs_userid) and the
// target grid's DataObject name, lists the stored scheme of table dwset
// (one row per column: name, header text, width, visibility, position),
// reads the grid's current columns into the list, moves single rows, saves
// the list or deletes the stored scheme, and closes with "ok" or "no".
//
// Opened with the target grid as PowerObjectParm and sqlca connected. The
// target is only ever described, never changed. Save and Delete end with
// COMMIT or ROLLBACK on sqlca; nothing else reaches the database.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"
#include "ui/window.h"

// ↑ and ↓: one class, told its direction.
class w_dw_set_cb_move : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_set_cb_move)

 public:
  rt::Long clicked() override;
  bool down = false;
};

class w_dw_set_cb_5 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_set_cb_5)

 public:
  rt::Long clicked() override;
};

// 确定 and 取消: close with their result text.
class w_dw_set_cb_close : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_set_cb_close)

 public:
  rt::Long clicked() override;
  rt::String result;
};

class w_dw_set_cb_2 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_set_cb_2)

 public:
  rt::Long clicked() override;
};

class w_dw_set_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_set_cb_1)

 public:
  rt::Long clicked() override;
};

class w_dw_set_dw_1 : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(w_dw_set_dw_1)

 public:
  w_dw_set_dw_1();
  using rt::dw::DataWindow::clicked;
  rt::Long constructor() override;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
  // The stored scheme of gs_userid for the target's DataObject name.
  rt::Long ue_retrieve();
};

class w_dw_set : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dw_set)

 public:
  w_dw_set();
  rt::Long open() override;

  // The buttons' work.
  void Read();
  void Move(bool down);
  void Save();
  void Delete();

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, is_setdw);
  RT_VARIABLE(rt::String, ls_dataobject);
  RT_VARIABLE(rt::Boolean, is_true) = false;

  w_dw_set_cb_move& cb_down = AddControl<w_dw_set_cb_move>("cb_down");
  w_dw_set_cb_move& cb_up = AddControl<w_dw_set_cb_move>("cb_up");
  w_dw_set_cb_5& cb_5 = AddControl<w_dw_set_cb_5>("cb_5");
  w_dw_set_cb_close& cb_4 = AddControl<w_dw_set_cb_close>("cb_4");
  w_dw_set_cb_close& cb_3 = AddControl<w_dw_set_cb_close>("cb_3");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  w_dw_set_cb_2& cb_2 = AddControl<w_dw_set_cb_2>("cb_2");
  w_dw_set_cb_1& cb_1 = AddControl<w_dw_set_cb_1>("cb_1");
  w_dw_set_dw_1& dw_1 = AddControl<w_dw_set_dw_1>("dw_1");
};
