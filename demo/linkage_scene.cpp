// The order entry scene: a province and a city drop-down linked by the
// grid service library's cascading drop-downs, and a brand drop-down that
// completes as the user types, through the drop-down search service.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/u_dw.h"
#include "core/library.h"
#include "core/runtime.h"
#include "dw/datawindowchild.h"
#include "dw/grid_input.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace demo {

using rt::Long;
using rt::String;

class w_linkage_order : public rt::ui::Window {
  RT_DECLARE_CLASS(w_linkage_order)

 public:
  // The grid hands master changes and row moves to the linkage object.
  class order_grid : public rt::u_dw {
    RT_DECLARE_CLASS(order_grid)

   public:
    // This is no override: the event reaches it through the name registered below the class. It
    // runs with the new value in data, and returning 0 lets the grid accept that value.
    Long itemchanged(Long row, rt::Ref<rt::dw::DwObject> dwo, String data) {
      if (linkage.IsValid()) linkage->TriggerEvent("ue_itemchanged", {row, dwo, data});
      return Long(0);
    }
    Long rowfocuschanged(Long currentrow) override {
      rt::u_dw::rowfocuschanged(currentrow);
      // The base class handles the row move first, then the linkage object is told. The IsValid()
      // test skips moves that come before open() has created that object, such as while rows are
      // being imported.
      if (linkage.IsValid()) linkage->TriggerEvent("ue_rowfocuschanged", {currentrow});
      return Long(0);
    }
    // The grid owns the linkage object, which was made by the runtime and is not freed by dropping
    // the reference alone.
    ~order_grid() override { rt::Runtime::Get().Destroy(linkage); }

    rt::Ref<rt::PowerObject> linkage;
  };

  w_linkage_order() {
    Title = "订单录入";
    dw_order.SetDataObject("d_linkage_order");
  }
  Long open() override {
    // Fields are separated by tabs and rows by line ends. Each order has a customer, a province
    // and a city code; the brand is left blank for the user to type.
    dw_order.ImportString("王先生\t浙江\thz\t\n李女士\t江苏\tnj\t\n");
    Fill("province", "浙江\n江苏\n");
    // Each city has a code, a name and its province. The order stores the code, such as hz, and
    // the province is what the linkage compares with the order's own.
    Fill("city", "hz\t杭州\t浙江\nnb\t宁波\t浙江\nnj\t南京\t江苏\nsz\t苏州\t江苏\nwx\t无锡\t江苏\n");
    Fill("brand", "Audi\nBenz\nBMW\nBuick\n");
    dw_order.linkage = rt::Runtime::Get().Create("u_xsv_dddwlinkage");
    dw_order.linkage->Call("uf_setrequestor", {rt::RefOf(dw_order)});
    dw_order.linkage->Call("uf_setlinkedcolumn", {String("province"), String("city"), String("province"),
                                                  String("string")});
    // The search service must be switched on first, because the next line calls
    // inv_dropdownsearch.
    dw_order.of_setdropdownsearch(true);
    dw_order.inv_dropdownsearch->Call("of_register", {String("brand")});
    return Long(0);
  }

  // The cities the drop-down of the current row offers.
  std::string OfferedCities() {
    rt::Ref<rt::dw::DataWindowChild> child;
    dw_order.GetChild("city", child);
    std::string out;
    for (int64_t r = 1; r <= child->RowCount().value(); ++r) {
      // Cities of other provinces stay in the list as rows of height 0, so counting rows is not
      // enough. With 江苏 in the current row, two of the five are skipped and "南京 苏州 无锡" is left.
      if (child->engine().RowHeight(r) == 0) continue;
      out += (out.empty() ? "" : " ") + child->GetItemString(Long(static_cast<int32_t>(r)), "name").str();
    }
    return out;
  }

  order_grid& dw_order = AddControl<order_grid>("dw_order");

 private:
  void Fill(const char* column, const char* rows) {
    rt::Ref<rt::dw::DataWindowChild> child;
    // The child is filled only when GetChild returns 1; for a column without a drop-down nothing
    // happens.
    if (dw_order.GetChild(column, child).value() == 1) child->ImportString(rows);
  }
};
RT_DEFINE_CLASS(w_linkage_order, "window") {}
RT_DEFINE_NAMED_CLASS(w_linkage_order::order_grid, "w_linkage_order_dw_order", "u_dw") {
  c.Event("itemchanged", &w_linkage_order::order_grid::itemchanged)
      .Event("rowfocuschanged", &w_linkage_order::order_grid::rowfocuschanged);
}

bool RunLinkageScene(std::ostream& out) {
  out << "-- scene: linked drop-downs and a drop-down search\n";
  rt::ui::ScriptedUser user;
  Story story(out, user);
  std::vector<std::string> seen;
  // A step that tells what the user sees in the grid.
  const auto look = [&](std::string what, std::function<std::string(w_linkage_order&)> fn) {
    // fn is captured by value because the action runs later, in the event loop, when look's own
    // argument is gone. story and seen are captured by reference and must outlive the run.
    return rt::ui::Action{"looks at the " + what, [&story, &seen, fn](rt::ui::Window& w) {
                            std::string shown = fn(dynamic_cast<w_linkage_order&>(w));
                            story.Tell(shown.empty() ? "(empty)" : shown);
                            seen.push_back(std::move(shown));
                          }};
  };
  const auto offered = [](w_linkage_order& w) { return w.OfferedCities(); };
  const auto cell = [](int row, const char* column) {
    return [row, column](w_linkage_order& w) {
      return w.dw_order.GetItemString(Long(row), String(column)).str();
    };
  };
  user.When("w_linkage_order")
      .Then(rt::dw::GridClick("dw_order", 2, "city"))
      .Then(look("cities offered in row 2", offered))
      .Then(rt::dw::GridClick("dw_order", 1, "city"))
      .Then(look("cities offered in row 1", offered))
      .Then(rt::dw::GridEdit("dw_order", 1, "province", "江苏"))
      .Then(look("city of row 1 after the province changed", cell(1, "city")))
      .Then(look("cities offered in row 1", offered))
      .Then(rt::dw::GridEdit("dw_order", 2, "brand", "bu"))
      .Then(look("brand of row 2 after typing bu", cell(2, "brand")))
      .CloseBox();
  if (!RunWindow(story, user, "w_linkage_order")) return false;
  // One entry per look, in script order. The third is empty because hz does not belong to 江苏, so
  // changing the province clears the city. "bu" becomes Buick, the one brand starting with those
  // letters whatever their case.
  const std::vector<std::string> expected = {"南京 苏州 无锡", "杭州 宁波", "", "南京 苏州 无锡", "Buick"};
  const auto list = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v) s += (s.empty() ? "\"" : ", \"") + e + "\"";
    return s;
  };
  return story.Check(seen == expected, "the user to see " + list(expected), list(seen));
}

}  // namespace demo
