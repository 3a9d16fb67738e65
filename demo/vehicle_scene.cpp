// The vehicle list: the database's vehicles in a grid; the user asks for a
// note on one of them and is told it was taken.
#include <string>

#include "app/u_button.h"
#include "app/u_dw.h"
#include "app/w_center.h"
#include "core/convert.h"
#include "core/library.h"
#include "db/transaction.h"
#include "dw/grid_input.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/edits.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"
#include "ui/static_controls.h"

namespace demo {

using rt::Long;
using rt::String;

// Asks for a note on one vehicle; closes with the note, or without a
// result when cancelled.
class w_vehicle_note : public rt::w_center {
  RT_DECLARE_CLASS(w_vehicle_note)

 public:
  class ok_button : public rt::u_button {
    RT_DECLARE_CLASS(ok_button)

   public:
    Long clicked() override {
      // The cast ties the button to this window class; on any other parent it throws
      // std::bad_cast.
      auto& w = dynamic_cast<w_vehicle_note&>(*GetParent());
      // The text is handed over as the window closes. The opener, note_button::clicked(), reads it
      // from message().StringParm.
      rt::ui::CloseWithReturn(w, w.sle_note.Text);
      return Long(0);
    }
  };
  class cancel_button : public rt::u_button {
    RT_DECLARE_CLASS(cancel_button)

   public:
    Long clicked() override {
      rt::ui::Close(dynamic_cast<rt::ui::Window&>(*GetParent()));
      return Long(0);
    }
  };

  w_vehicle_note() {
    Title = "车辆备注";
    Width = 1400;
    Height = 500;
    cb_ok.Text = "确定";
    // Enter presses 确定, and Escape presses 取消 through the Cancel property below.
    cb_ok.Default = true;
    cb_cancel.Text = "取消";
    cb_cancel.Cancel = true;
  }
  Long ue_postopen() override {
    // StringParm still holds the VIN that OpenWithParm passed in. The same field later carries the
    // note back, so it has to be read at the start.
    st_vin.Text = "车架号：" + rt::message().StringParm;
    return Long(0);
  }

  rt::ui::StaticText& st_vin = AddControl<rt::ui::StaticText>("st_vin");
  rt::ui::SingleLineEdit& sle_note = AddControl<rt::ui::SingleLineEdit>("sle_note");
  ok_button& cb_ok = AddControl<ok_button>("cb_ok");
  cancel_button& cb_cancel = AddControl<cancel_button>("cb_cancel");
};
RT_DEFINE_CLASS(w_vehicle_note, "w_center") {}
// The nested buttons are registered under flat names of their own, each with the window's name in
// front to keep it unique.
RT_DEFINE_NAMED_CLASS(w_vehicle_note::ok_button, "w_vehicle_note_cb_ok", "u_button") {}
RT_DEFINE_NAMED_CLASS(w_vehicle_note::cancel_button, "w_vehicle_note_cb_cancel", "u_button") {}

// The vehicles in a grid; the note button asks for a note on the current
// vehicle and confirms it in a message box.
class w_vehicle_list : public rt::ui::Window {
  RT_DECLARE_CLASS(w_vehicle_list)

 public:
  class note_button : public rt::u_button {
    RT_DECLARE_CLASS(note_button)

   public:
    // Leads the whole exchange: takes the VIN from the grid, passes it to the dialog and picks up
    // the note from the message object.
    Long clicked() override {
      auto& w = dynamic_cast<w_vehicle_list&>(*GetParent());
      // Works on the grid's current row, so the user has to select a vehicle before pressing the
      // button.
      const String vin = w.dw_list.GetItemString(w.dw_list.GetRow(), String("vin"));
      rt::Ref<rt::ui::Window> dialog;
      rt::ui::OpenWithParm(dialog, vin, "w_vehicle_note", &w);
      // This relies on OpenWithParm coming back only after the dialog has closed; before that,
      // StringParm would still be the VIN. The copy is taken before another window can use the
      // message object.
      const String note = rt::message().StringParm;
      // An empty note counts as cancelled, even if the user pressed 确定 with nothing typed.
      if (!note.empty()) rt::ui::MessageBox("提示", "已为 " + vin + " 记下备注：" + note);
      return Long(0);
    }
  };

  w_vehicle_list() {
    Title = "车辆列表";
    dw_list.SetDataObject("d_vehicle_list");
    cb_note.Text = "备注(&N)";
  }
  Long open() override {
    // The grid needs its database connection before it can retrieve.
    dw_list.SetTransObject(rt::db::sqlca());
    dw_list.Retrieve();
    return Long(0);
  }

  rt::u_dw_grid& dw_list = AddControl<rt::u_dw_grid>("dw_list");
  note_button& cb_note = AddControl<note_button>("cb_note");
};
RT_DEFINE_CLASS(w_vehicle_list, "window") {}
RT_DEFINE_NAMED_CLASS(w_vehicle_list::note_button, "w_vehicle_list_cb_note", "u_button") {}

bool RunVehicleScene(std::ostream& out) {
  out << "-- scene: vehicle list\n";
  rt::ui::ScriptedUser user;
  Story story(out, user);
  // Both scripts are set up before the run, because the second window opens during the click on
  // cb_note in the first. Row 2 is the vehicle whose VIN ends in 2.
  user.When("w_vehicle_list").Then(rt::dw::GridClick("dw_list", 2, "vin")).Click("cb_note").CloseBox();
  user.When("w_vehicle_note").Type("sle_note", "客户要求周五提车").Click("cb_ok");
  if (!RunWindow(story, user, "w_vehicle_list")) return false;
  const auto& boxes = user.message_boxes();
  const std::string expected = "已为 LSVAU2180N2000002 记下备注：客户要求周五提车";
  // The exact text proves both ways of the exchange at once: the VIN of the chosen row went into
  // the dialog and the typed note came out. Two boxes fail as well as none.
  return story.Check(boxes.size() == 1 && boxes[0].text == expected, "one message box saying \"" + expected + "\"",
                     boxes.empty() ? "none" : "\"" + boxes[0].text + "\"");
}

}  // namespace demo
