// The vehicle grid whose model column gets the stored drop-down style at
// run time; the user picks a model for a vehicle in the code-selection
// dialog and is told what changed.
#include <ostream>
#include <string>
#include <vector>

#include "app/u_button.h"
#include "app/u_dw.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/grid_input.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"

namespace demo {

using rt::Any;
using rt::Long;
using rt::String;

class w_selectcode_vehicles : public rt::ui::Window {
  RT_DECLARE_CLASS(w_selectcode_vehicles)

 public:
  class vehicle_grid : public rt::u_dw_grid {
    RT_DECLARE_CLASS(vehicle_grid)

   public:
    Long itemchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, String data) {
      rt::ui::MessageBox("提示", GetItemString(row, String("vin")) + " 的车型改为 " + data);
      return Long(0);
    }
  };
  class model_button : public rt::u_button {
    RT_DECLARE_CLASS(model_button)

   public:
    Long clicked() override {
      auto& w = dynamic_cast<w_selectcode_vehicles&>(*GetParent());
      std::vector<Any> args{Any(rt::RefOf<rt::dw::DataWindow>(w.dw_list)), Any(w.dw_list.ObjectOf("model")),
                            Any(w.dw_list.GetRow())};
      w.rc_select = rt::ToString(w.server->Call("uf_selectcode", args)).str();
      return Long(0);
    }
  };

  w_selectcode_vehicles() {
    Title = "车辆车型";
    cb_model.Text = "选择车型(&M)";
  }
  ~w_selectcode_vehicles() override { rt::Runtime::Get().Destroy(server); }

  Long open() override {
    server = rt::Runtime::Get().Create("u_xsv_dwserver");
    dw_list.SetDataObject("d_vehicle_list");
    dw_list.SetTransObject(rt::db::sqlca());
    dw_list.Retrieve();
    // The model becomes a column the user edits, as the code selection asks.
    dw_list.Modify("model.tabsequence=10 model.protect=0");
    std::vector<Any> style{Any(dw_list.ObjectOf("model")), Any(String("车型"))};
    rc_style = rt::ToString(server->Call("uf_setdwoeditstyle", style)).str();
    std::vector<Any> grid{Any(rt::RefOf<rt::dw::DataWindow>(dw_list))};
    rc_retrieve = rt::ToString(server->Call("uf_dwc_retrieve", grid)).str();
    return Long(0);
  }

  rt::Ref<rt::PowerObject> server;
  std::string rc_style, rc_retrieve, rc_select;
  vehicle_grid& dw_list = AddControl<vehicle_grid>("dw_list");
  model_button& cb_model = AddControl<model_button>("cb_model");
};
RT_DEFINE_CLASS(w_selectcode_vehicles, "window") {}
RT_DEFINE_NAMED_CLASS(w_selectcode_vehicles::vehicle_grid, "w_selectcode_vehicles_dw_list", "u_dw_grid") {
  c.Event("itemchanged", &w_selectcode_vehicles::vehicle_grid::itemchanged);
}
RT_DEFINE_NAMED_CLASS(w_selectcode_vehicles::model_button, "w_selectcode_vehicles_cb_model", "u_button") {}

int RunSelectCodeScene(std::ostream& out) {
  out << "-- scene: model chosen by code selection\n";
  rt::ui::ScriptedUser user;
  std::string report;
  user.When("w_selectcode_vehicles")
      .Then(rt::dw::GridClick("dw_list", 2, "vin"))
      .Click("cb_model")
      .Do("read the grid",
          [&report](rt::ui::Window& w) {
            auto& v = dynamic_cast<w_selectcode_vehicles&>(w);
            report = "style " + v.rc_style + ", drop-downs retrieved " + v.rc_retrieve + ", selection " + v.rc_select +
                     ", row 2 model " + v.dw_list.GetItemString(2, String("model")).str() + ", drop-down " +
                     v.dw_list.Describe("model.dddw.name").str();
          })
      .CloseBox();
  user.When("w_dwselectcode").Type("sle_curr", "迈").Click("cb_query").Click("cb_ok");
  const bool ran = RunWindow(out, user, "w_selectcode_vehicles");
  out << "  " << report << "\n";
  const bool chosen = report.find("row 2 model 迈腾") != std::string::npos;
  return ran && chosen ? 0 : 1;
}

}  // namespace demo
