// The grid tools on the vehicle list: the grid's popup menu sorts it on
// the price, hides a column, shows the price figures and filters it; the
// logged-in employee's column layout is saved and read back.
#include <string>

#include "app/u_button.h"
#include "app/rpt_s_column.h"
#include "app/u_dw.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/edits.h"
#include "dw/grid_input.h"
#include "ui/menu.h"
#include "ui/scripted_user.h"
#include "ui/static_controls.h"

namespace demo {

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;

// The vehicles in a grid whose right button pops the grid tools' menu; the
// window answers the menu's requests by opening the matching dialog.
class w_vehicle_tools : public rt::ui::Window {
  RT_DECLARE_CLASS(w_vehicle_tools)

 public:
  class grid : public rt::u_dw {
    RT_DECLARE_CLASS(grid)

   public:
    using rt::u_dw::rbuttondown;
    // The using line above keeps the inherited overloads of rbuttondown visible, which this
    // override would otherwise hide. Each right click makes its own menu and destroys it once
    // PopMenu has returned.
    Long rbuttondown(Integer xpos, Integer ypos, Long row, Ref<rt::dw::DwObject> dwo) override {
      // The menu class is looked up by name at run time, so it must be registered before the first
      // click. If none is created, the reference is invalid and the click does nothing.
      Ref<rt::ui::Menu> menu = Ref<rt::ui::Menu>::FromLife(rt::Runtime::Get().Create("m_dw_popmenu_list2").life());
      if (!menu.IsValid()) return Long(0);
      menu->PopMenu(xpos, ypos);
      rt::Runtime::Get().Destroy(menu);
      return Long(0);
    }
  };
  class layout_button : public rt::u_button {
    RT_DECLARE_CLASS(layout_button)

   public:
    Long clicked() override {
      // The cast to a reference throws std::bad_cast if the button's parent is another kind of
      // window, so this class works on w_vehicle_tools only.
      auto& w = dynamic_cast<w_vehicle_tools&>(*GetParent());
      w.OpenDialog("w_dw_set");
      return Long(0);
    }
  };

  // Opens the value-list filter, or the two-list filter on the model and
  // the price.
  class filter_button : public rt::u_button {
    RT_DECLARE_CLASS(filter_button)

   public:
    Long clicked() override {
      auto& w = dynamic_cast<w_vehicle_tools&>(*GetParent());
      if (!two_lists) return w.OpenDialog("w_value_filter");
      // The parameter object of an earlier click is destroyed before a new one is made, so the
      // window owns at most one at a time; close() destroys the last. On the first click the
      // reference is still empty.
      rt::Runtime::Get().Destroy(w.columns);
      w.columns = rt::Runtime::Get().Create("rpt_s_column");
      auto& c = rt::Deref<rt::rpt_s_column>(w.columns);
      // The four arrays run in parallel: index 1 describes the model column, whose values come
      // from a query, and index 2 describes the price. Keep the indexes in step when adding a
      // column.
      c.code[1] = "model";
      c.name[1] = "车型";
      c.sql[1] = "SELECT model_name, brand FROM vehicle_model ORDER BY model_name&model_name";
      c.sqlflag[1] = "Y";
      c.code[2] = "price";
      c.name[2] = "价格";
      c.sql[2] = "";
      c.sqlflag[2] = "N";
      // The dialog reaches the grid through this reference. This branch does not set answer, so
      // the scene reads the outcome from the grid's rows.
      c.adw = rt::RefOf(w.dw_list);
      Ref<rt::ui::Window> dialog;
      rt::ui::OpenWithParm(dialog, rt::Any(w.columns), "w_filter", &w);
      return Long(0);
    }
    // One class serves two buttons: cb_values keeps false and opens w_value_filter, while the
    // window's constructor sets true for cb_lists.
    bool two_lists = false;
  };

  w_vehicle_tools() {
    Title = "车辆列表";
    dw_list.SetDataObject("d_vehicle_list");
    cb_layout.Text = "列方案(&L)";
    cb_values.Text = "按值过滤(&V)";
    cb_lists.Text = "组合过滤(&C)";
    cb_lists.two_lists = true;
  }
  Long close() override {
    rt::Runtime::Get().Destroy(columns);
    return Long(0);
  }
  Long open() override {
    // The grid needs its transaction before Retrieve can read rows, and its DataWindow object, set
    // in the constructor, before that. sqlca is shared by the whole program, so changes saved by
    // earlier scenes show here.
    dw_list.SetTransObject(rt::db::sqlca());
    dw_list.Retrieve();
    return Long(0);
  }
  Long ue_sort() { return OpenDialog("w_set_dwsort"); }
  Long ue_visible() { return OpenDialog("w_set_dwcolumn"); }
  Long ue_statistic() { return OpenDialog("w_dw_statistic"); }
  Long ue_filter() { return OpenDialog("w_dw_filter"); }
  Long ue_daochu() { return OpenDialog("w_dw_export"); }

  // The dialog's answer, "" for none.
  String answer;
  grid& dw_list = AddControl<grid>("dw_list");
  layout_button& cb_layout = AddControl<layout_button>("cb_layout");
  filter_button& cb_values = AddControl<filter_button>("cb_values");
  filter_button& cb_lists = AddControl<filter_button>("cb_lists");
  Ref<rt::PowerObject> columns;  // the two-list filter's parameter

 private:
  // Hands the grid itself to the dialog as its parameter, so the dialog works on the list the user
  // is looking at.
  Long OpenDialog(const char* dialog) {
    Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, rt::Any(rt::RefOf<rt::PowerObject>(dw_list)), dialog, this);
    // The reply travels through the global message object, so it is copied at once, before another
    // dialog can replace it. Each call overwrites the previous answer.
    answer = rt::message().StringParm;
    return Long(0);
  }
};
RT_DEFINE_CLASS(w_vehicle_tools, "window") {
  c.Event("ue_sort", &w_vehicle_tools::ue_sort);
  c.Event("ue_visible", &w_vehicle_tools::ue_visible);
  c.Event("ue_statistic", &w_vehicle_tools::ue_statistic);
  c.Event("ue_filter", &w_vehicle_tools::ue_filter);
  c.Event("ue_daochu", &w_vehicle_tools::ue_daochu);
}
RT_DEFINE_NAMED_CLASS(w_vehicle_tools::grid, "w_vehicle_tools_dw_list", "u_dw") {}
RT_DEFINE_NAMED_CLASS(w_vehicle_tools::layout_button, "w_vehicle_tools_cb_layout", "u_button") {}
RT_DEFINE_NAMED_CLASS(w_vehicle_tools::filter_button, "w_vehicle_tools_filter_button", "u_button") {}

namespace {

w_vehicle_tools& Tools(rt::ui::Window& w) { return dynamic_cast<w_vehicle_tools&>(w); }

// Lists the rows in the grid's present order, counting from 1, so one string shows the effect of
// both sorting and filtering. A grid without rows gives an empty string.
std::string Vins(rt::dw::DataWindow& grid) {
  std::string vins;
  for (int32_t row = 1; row <= grid.RowCount().value(); ++row)
    vins += (vins.empty() ? "" : ", ") + grid.GetItemString(row, String("vin")).str();
  return vins;
}

// The text of a single-line edit of a dialog.
std::string Field(rt::ui::Window& w, const char* name) {
  return rt::ui::ScriptTarget<rt::ui::SingleLineEdit>(w, name).Text.str();
}

}  // namespace

bool RunGridToolsScene(std::ostream& out) {
  out << "-- scene: grid tools\n";
  // The column layout is kept per employee, so the number is set before the window opens.
  rt::Runtime::Get().SetGlobal("gs_userid", String("E001"));
  rt::ui::ScriptedUser user;
  Story story(out, user);
  std::string sorted, hidden, figures, filtered, filter_text;
  String sort_answer, layout_answer, reread_rows;
  // One item is used per right click, in this order: the three right clicks on dw_list below sort,
  // hide a column and open the statistics. Another right click needs another item here.
  user.ChoosePopupItems({"综合排序", "字段显示", "统计指标"});
  // The statistics window stays open beside the grid: the user turns to it
  // when nothing is left to do on the list.
  user.When("w_vehicle_tools")
      .RightClick("dw_list", 100, 100)
      .Do("look at the sort",
          [&](rt::ui::Window& w) {
            sort_answer = Tools(w).answer;
            sorted = Vins(Tools(w).dw_list);
            story.Tell("sorted by \"" + sort_answer.str() + "\": " + sorted);
          })
      .RightClick("dw_list", 100, 100)
      .Do("look at the columns",
          [&](rt::ui::Window& w) {
            hidden = Tools(w).dw_list.Describe("sold_on.visible").str();
            story.Tell("售出日期 visible: " + hidden);
          })
      .Click("cb_layout")
      .Do("look at the layout", [&](rt::ui::Window& w) { layout_answer = Tools(w).answer; })
      .Click("cb_layout")
      .RightClick("dw_list", 100, 100);
  // Price first, highest first.
  user.When("w_set_dwsort")
      .Then(rt::dw::GridClick("dw_all", 3))
      .Click("uob_add")
      .Then(rt::dw::GridEdit("dw_sel", 1, "sort", "D"))
      .Click("uob_ok");
  // Row 4 stands for the sold_on column. The click clears its check mark, and Describe then
  // reports "0" for its visibility.
  user.When("w_set_dwcolumn").Then(rt::dw::GridClick("dw_col", 4, "checked")).Click("uo_ok");
  user.When("w_dw_statistic")
      .ChooseItem("ddlb_column", 3)
      .Click("cb_ok")
      .Do("read the figures",
          [&](rt::ui::Window& w) {
            figures = Field(w, "sle_1") + " / " + Field(w, "sle_2") + " / " + Field(w, "sle_4") + " / " +
                      Field(w, "sle_5") + " / " + Field(w, "sle_7");
            story.Tell("price: minimum / maximum / count / average / sum = " + figures);
          })
      .CloseBox();
  // Read the grid's columns, save them as the scheme, close with OK; then
  // read the stored scheme back.
  user.When("w_dw_set").Click("cb_1").Click("cb_2").Click("cb_3");
  // This second script for w_dw_set plays when cb_layout is clicked again. The list's step between
  // the two clicks has copied answer into layout_answer by then, because the second dialog's reply
  // replaces it.
  user.When("w_dw_set").Do("count the stored rows", [&](rt::ui::Window& w) {
    auto& rows = rt::ui::ScriptTarget<rt::dw::DataWindow>(w, "dw_1");
    reread_rows = rt::ToString(rows.RowCount());
    story.Tell("the stored scheme of E001 holds " + reread_rows.str() + " columns");
  }).CloseBox();
  // A false result ends the scene before the checks, as the strings they compare may not have been
  // filled.
  if (!RunWindow(story, user, "w_vehicle_tools")) return false;
  // A second look at the list: filtered three ways. The two-list filter
  // stays open beside the list, so the user turns to it last.
  std::string valued, label, listed;
  // The two-list filter takes effect after the list's last scripted step, so its rows can only be
  // read once RunWindow has returned. This reference reaches the grid then, and is tested with
  // IsValid() first.
  Ref<rt::dw::DataWindow> list;
  user.ChoosePopupItems({"条件过滤"});
  user.When("w_vehicle_tools")
      .RightClick("dw_list", 100, 100)
      .Do("look at the filter",
          [&](rt::ui::Window& w) {
            filter_text = Tools(w).dw_list.Describe("DataWindow.Table.Filter").str();
            filtered = Vins(Tools(w).dw_list);
            story.Tell("filtered by \"" + filter_text + "\": " + filtered);
          })
      .Click("cb_values")
      .Do("look at the value filter",
          [&](rt::ui::Window& w) {
            label = Tools(w).answer.str();
            valued = Vins(Tools(w).dw_list);
            story.Tell("filtered by \"" + label + "\": " + valued);
            list = rt::RefOf(static_cast<rt::dw::DataWindow&>(Tools(w).dw_list));
          })
      .Click("cb_lists");
  user.When("w_dw_filter")
      .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "nprice"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_compare", ">"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "200000"))
      .Click("cb_1");
  user.When("w_value_filter")
      .Then(rt::dw::GridChoose("dw_filter", 1, "filter_colname", "车型"))
      .Then(rt::dw::GridChoose("dw_filter", 1, "filter_eq", "等于"))
      .Then(rt::dw::GridEdit("dw_filter", 1, "filter_coldata", "帕萨特"))
      .Click("cb_ok");
  // The model picked from the model table: 迈腾 (the code-selection scene
  // gave it to the second vehicle), the third by name.
  user.When("w_filter")
      .Then(rt::dw::GridClick("dw_1", 1, "name"))
      .Click("cb_1")
      .Then(rt::dw::GridButton("dw_2", 1, "cb_select"))
      .Click("cb_sure");
  user.When("w_report_code_select").Then(rt::dw::GridDoubleClick("dw_1", 3));
  if (!RunWindow(story, user, "w_vehicle_tools")) return false;
  // The results are joined with &= and not &&, so a failed check does not stop the later ones and
  // one run reports all mismatches.
  bool ok = story.Check(sort_answer.str() == "PRICE D" && sorted == "LSVAU2180N2000002, LSVAU2180N2000001",
                        "the grid sorted by \"PRICE D\"", "\"" + sort_answer.str() + "\": " + sorted);
  ok &= story.Check(hidden == "0", "售出日期 hidden", "visible " + hidden);
  // The two prices are 189000 and 226500.5: their sum is 415500.5 and half of that is 207750.25.
  ok &= story.Check(figures == "189000 / 226500.5 / 2 / 207750.25 / 415500.5", "the price figures", figures);
  ok &= story.Check(filtered == "LSVAU2180N2000002", "one vehicle above 200000", filtered);
  // The Passat costs 189000 and so fails the earlier "above 200000" condition. It can appear here
  // only because the value filter replaces that condition and does not narrow it further.
  ok &= story.Check(label == "车型 等于 帕萨特" && valued == "LSVAU2180N2000001", "the Passat by its model",
                    "\"" + label + "\": " + valued);
  if (list.IsValid()) listed = Vins(*list);
  story.Tell("filtered by the model picked from the model table: " + listed);
  ok &= story.Check(listed == "LSVAU2180N2000002", "the Magotan by the picked model", listed);
  ok &= story.Check(layout_answer.str() == "ok", "the layout saved", "\"" + layout_answer.str() + "\"");
  ok &= story.Check(reread_rows.str() == "4", "4 stored columns", reread_rows.str());
  return ok;
}

}  // namespace demo
