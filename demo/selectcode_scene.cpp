// The vehicle grid whose model column gets the stored drop-down style at
// run time; the user picks a model for a vehicle in the code-selection
// dialog; the model is saved and read back from the database.
#include <ostream>
#include <string>
#include <vector>

#include "app/u_button.h"
#include "app/u_dw.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "database.h"
#include "db/embedded_sql.h"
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
  // Lets the user pick the current vehicle's model, saves it and says
  // whether it was saved.
  class model_button : public rt::u_button {
    RT_DECLARE_CLASS(model_button)

   public:
    Long clicked() override {
      auto& w = dynamic_cast<w_selectcode_vehicles&>(*GetParent());
      const Long row = w.dw_list.GetRow();
      std::vector<Any> args{Any(rt::RefOf<rt::dw::DataWindow>(w.dw_list)), Any(w.dw_list.ObjectOf("model")), Any(row)};
      if (rt::ToWholeValue(w.server->Call("uf_selectcode", args)) != 1) return Long(0);
      const String vin = w.dw_list.GetItemString(row, String("vin"));
      const String model = w.dw_list.GetItemString(row, String("model"));
      rt::db::Transaction& sqlca = rt::db::sqlca();
      // Ends the read the retrievals began, so that the save starts a
      // transaction of its own, which waits its turn on a busy database.
      sqlca.Commit();
      if (w.dw_list.Update() == Long(1) && sqlca.Commit() == Long(0)) {
        rt::ui::MessageBox("提示", vin + " 的车型已改为 " + model + " 并保存");
      } else {
        const String why = sqlca.SQLErrText;
        sqlca.Rollback();
        rt::ui::MessageBox("提示", vin + " 的车型未保存，仍为原车型：" + why);
      }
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
    style_set = rt::ToWholeValue(server->Call("uf_setdwoeditstyle", style)) == 0;
    std::vector<Any> grid{Any(rt::RefOf<rt::dw::DataWindow>(dw_list))};
    dropdowns = rt::ToWholeValue(server->Call("uf_dwc_retrieve", grid));
    return Long(0);
  }

  rt::Ref<rt::PowerObject> server;
  bool style_set = false;
  int64_t dropdowns = 0;  // drop-down grids retrieved
  rt::u_dw_grid& dw_list = AddControl<rt::u_dw_grid>("dw_list");
  model_button& cb_model = AddControl<model_button>("cb_model");
};
RT_DEFINE_CLASS(w_selectcode_vehicles, "window") {}
RT_DEFINE_NAMED_CLASS(w_selectcode_vehicles::model_button, "w_selectcode_vehicles_cb_model", "u_button") {}

namespace {

// The model the database holds for `vin`, read on a connection of its own
// made as sqlca's; the error text instead when it cannot be read.
std::string StoredModel(const char* vin) {
  const rt::db::Transaction& sqlca = rt::db::sqlca();
  rt::db::Transaction own;
  own.DBMS = sqlca.DBMS;
  own.Database = sqlca.Database;
  own.ServerName = sqlca.ServerName;
  own.LogID = sqlca.LogID;
  own.LogPass = sqlca.LogPass;
  own.DBParm = sqlca.DBParm;
  own.AutoCommit = true;
  if (own.Connect().value() != 0) return own.SQLErrText.str();
  String model;
  const int32_t rc = rt::db::SelectIntoVars(own, "SELECT model FROM vehicle WHERE vin = ?", {String(vin)}, model).value();
  const std::string found = rc == 0 ? model.str() : rc == 100 ? "no such vehicle" : own.SQLErrText.str();
  own.Disconnect();
  return found;
}

}  // namespace

bool RunSelectCodeScene(std::ostream& out) {
  out << "-- scene: model chosen by code selection\n";
  rt::ui::ScriptedUser user;
  Story story(out, user);
  const char* vin = "LSVAU2180N2000002";
  user.When("w_selectcode_vehicles")
      .Do("looks at the model column",
          [&story](rt::ui::Window& w) {
            auto& v = dynamic_cast<w_selectcode_vehicles&>(w);
            story.Tell(std::string(v.style_set ? "it has the stored drop-down style 车型" : "it has no stored style") +
                       ", listing " + v.dw_list.Describe("model.dddw.name").str() + "; " +
                       std::to_string(v.dropdowns) + " drop-down list(s) filled from the database");
          })
      .Then(rt::dw::GridClick("dw_list", 2, "vin"))
      .Click("cb_model")
      .Do("looks at row 2",
          [&story](rt::ui::Window& w) {
            auto& v = dynamic_cast<w_selectcode_vehicles&>(w);
            story.Tell("row 2 shows the model " + v.dw_list.GetItemString(2, String("model")).str());
          })
      .CloseBox();
  user.When("w_dwselectcode").Type("sle_curr", "迈").Click("cb_query").Click("cb_ok");
  if (!RunWindow(story, user, "w_selectcode_vehicles")) return false;
  const std::string stored = StoredModel(vin);
  story.Tell("read back from " + DatabasePlace() + ": " + vin + " is a " + stored);
  return story.Check(stored == "迈腾", "the database to hold the model 迈腾 for " + std::string(vin), stored);
}

}  // namespace demo
