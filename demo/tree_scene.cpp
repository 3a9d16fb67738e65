// The vehicle tree: makes, their models and the vehicles of each, from the
// sample database, expanded and printed; and the button bar above it,
// whose save button the user presses.
#include <filesystem>
#include <string>
#include <vector>

#include "core/binding.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "dw/grid_input.h"
#include "dw/paint/print_spooler.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/placement.h"
#include "ui/scripted_user.h"
#include "ui/tree_view.h"

namespace demo {

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

// The labels of one level under an item: the makes, the models of a make,
// the vehicles of a model.
std::vector<std::string> LevelLabels(int level, const std::string& parent) {
  // Level n uses entry n - 1. Levels 2 and 3 bind the parent's label to the question mark, so a
  // quote in a name does not disturb the statement.
  static const char* kSql[] = {
      "SELECT DISTINCT brand FROM vehicle_model ORDER BY brand",
      "SELECT model_name FROM vehicle_model WHERE brand = ? ORDER BY model_name",
      "SELECT vin FROM vehicle WHERE model = ? ORDER BY vin",
  };
  std::vector<std::string> out;
  // Keeps the index into kSql within its three entries. Level 0, which stands for a missing
  // argument, also ends here with no labels.
  if (level < 1 || level > 3) return out;
  rt::db::Cursor cursor(rt::db::sqlca(), kSql[level - 1]);
  std::vector<Any> params;
  if (level > 1) params.push_back(Any(String(parent)));
  // A query that cannot be opened looks the same as one without rows: the item simply gets no
  // children.
  if (cursor.Open(params) != Long(0)) return out;
  // Fetches until the result is no longer 0. A null value becomes an empty label.
  for (String value; cursor.FetchVars(value) == Long(0);) out.push_back(value.IsNull() ? "" : value.str());
  cursor.Close();
  return out;
}

// The tree's levels: each item of levels 1 and 2 offers children, which
// the tree asks for when the item is first expanded.
RT_DESCENDANT("demo_tv_vehicles", "u_tv", [](rt::ScriptClassBuilder& c) {
  // Takes the level to fill and the handle of the item to fill it under. The scene calls it itself
  // for level 1; deeper levels are filled when an item is expanded.
  c.Function("uf_populatelevel", [](rt::PowerObject& self, std::vector<Any>& args) {
    auto& tree = dynamic_cast<rt::ui::TreeView&>(self);
    // Absent or null arguments become level 0, which yields nothing, and parent 0, the top of the
    // tree.
    const int level = args.size() > 0 && !args[0].IsNull() ? rt::ArgTraits<Integer>::From(args[0]).value() : 0;
    const Long parent = args.size() > 1 && !args[1].IsNull() ? rt::ArgTraits<Long>::From(args[1]) : Long(0);
    // The parent's label is the key of the next query: a make's name finds its models, a model's
    // name its vehicles. Changing what the labels show would therefore break the lookup.
    const std::string label = parent > Long(0) ? tree.Label(parent).str() : std::string();
    for (const std::string& text : LevelLabels(level, label)) {
      rt::ui::TreeViewItem item;
      item.Label = String(text);
      item.Data = Any(String(text));
      // Marks makes and models as expandable before their children are known. Vehicles at level 3
      // have none.
      item.Children = level < 3;
      tree.InsertItemLast(parent, item);
    }
    return Any(Integer(1));
  });
})

}  // namespace

// The tree under the button bar; the bar's save button asks the window to
// save.
class w_vehicle_tree : public rt::ui::Window {
  RT_DECLARE_CLASS(w_vehicle_tree)

 public:
  w_vehicle_tree() {
    Title = "车辆树";
    bar.SetDataObject(String("d_buttonbar_edit"));
    rt::ui::Place(bar, 0, 0, 1700, 170);
    rt::ui::Place(tv_vehicles, 0, 180, 1700, 1200);
  }
  Long ue_save() {
    // Only counts the request; the scene expects exactly one.
    saves += 1;
    return Long(0);
  }

  int saves = 0;
  // The control is created by class name, and the cast to a reference throws std::bad_cast if that
  // class is no DataWindow.
  rt::dw::DataWindow& bar = dynamic_cast<rt::dw::DataWindow&>(AddControl("uo_bar", "uo_datawin_button"));
  rt::ui::TreeView& tv_vehicles = dynamic_cast<rt::ui::TreeView&>(AddControl("tv_vehicles", "demo_tv_vehicles"));
};
RT_DEFINE_CLASS(w_vehicle_tree, "window") { c.Event("ue_save", &w_vehicle_tree::ue_save); }

namespace {

w_vehicle_tree& Tree(rt::ui::Window& w) { return dynamic_cast<w_vehicle_tree&>(w); }

// Every item below `parent`, indented by its depth.
void Outline(rt::ui::TreeView& tree, Long parent, const std::string& indent, std::vector<std::string>& out) {
  // Walks depth first: an item, then all below it, then its next sibling. A handle below 1 ends a
  // row of siblings, and parent 0 starts with the makes.
  for (Long h = tree.FindItem(rt::ui::TreeNavigation::kChild, parent); h >= Long(1);
       h = tree.FindItem(rt::ui::TreeNavigation::kNext, h)) {
    out.push_back(indent + tree.Label(h).str());
    Outline(tree, h, indent + "  ", out);
  }
}

}  // namespace

bool RunTreeScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: vehicle tree\n";
  rt::dw::paint::Printing().output_folder = folder.string();
  rt::ui::ScriptedUser user;
  Story story(out, user);
  std::vector<std::string> outline;
  std::filesystem::path printed;
  int printed_rc = 0, saves = 0;
  user.When("w_vehicle_tree")
      .Do("fill and expand the tree",
          [&](rt::ui::Window& w) {
            rt::ui::TreeView& tree = Tree(w).tv_vehicles;
            // No item stands above the makes whose expansion could fetch them, so level 1 is asked
            // for directly, under handle 0.
            std::vector<Any> args = {Any(Integer(1)), Any(Long(0))};
            tree.Call("uf_populatelevel", args);
            for (Long make = tree.FindItem(rt::ui::TreeNavigation::kRoot, Long(0)); make >= Long(1);
                 make = tree.FindItem(rt::ui::TreeNavigation::kNext, make)) {
              // The make has to be expanded before the inner loop looks for its first child,
              // because its models are only inserted then. The same goes for each model and its
              // vehicles.
              tree.ExpandItem(make);
              for (Long model = tree.FindItem(rt::ui::TreeNavigation::kChild, make); model >= Long(1);
                   model = tree.FindItem(rt::ui::TreeNavigation::kNext, model)) {
                tree.ExpandItem(model);
              }
            }
            Outline(tree, Long(0), "", outline);
            for (const std::string& line : outline) story.Tell(line);
          })
      .Do("print the tree",
          [&](rt::ui::Window& w) {
            std::vector<Any> args = {Any(Long(0))};
            printed_rc = rt::ArgTraits<Integer>::From(Tree(w).tv_vehicles.Call("uf_printtree", args)).value();
            // Read straight after printing, since it names the latest file only.
            printed = rt::dw::paint::PrintSpooler::Get().last_file();
            story.Tell("printed the tree: " + std::to_string(printed_rc));
          })
      .Then(rt::dw::GridPoint("uo_bar", rt::dw::PointAction::kMouseMove, 556, 58))
      .Then(rt::dw::GridPoint("uo_bar", rt::dw::PointAction::kClick, 556, 58))
      .Then(rt::dw::GridPoint("uo_bar", rt::dw::PointAction::kLeftButtonUp, 556, 58))
      .Do("count the saves",
          [&](rt::ui::Window& w) {
            saves = Tree(w).saves;
            story.Tell("the window was asked to save " + std::to_string(saves) + " time(s)");
          })
      .CloseBox();
  const bool ran = RunWindow(story, user, "w_vehicle_tree");
  // Puts the print settings back to their defaults. It stands before the early return so that a
  // failed run does not leave the folder set for later printing.
  rt::dw::paint::Printing() = rt::dw::paint::PrintSettings();
  if (!ran) return false;
  if (!printed.empty()) Wrote(printed);
  // The bar after each line lets one search test three neighbouring lines with their indents: the
  // make, its model two spaces in and the vehicle four.
  std::string joined;
  for (const std::string& line : outline) joined += line + "|";
  bool ok = story.Check(joined.find("大众|  帕萨特|    LSVAU2180N2000001|") != std::string::npos,
                        "大众 with 帕萨特 and its vehicle", joined);
  // The return code alone is not enough: the spooler must also name a file, and that file must be
  // on disk.
  ok &= story.Check(printed_rc == 1 && !printed.empty() && std::filesystem::exists(printed), "the tree printed",
                    std::to_string(printed_rc) + " " + printed.string());
  ok &= story.Check(saves == 1, "one save", std::to_string(saves));
  return ok;
}

}  // namespace demo
