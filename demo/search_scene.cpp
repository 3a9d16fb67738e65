// The customer list: a name found, phone numbers replaced, and a saved
// filter written to the profile file, read back when the editor opens
// again, and applied.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/u_button.h"
#include "app/u_dw.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/grid_input.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace demo {

using rt::Long;
using rt::Ref;
using rt::String;

// The customers in a grid, with buttons opening the find, replace and
// saved-filter dialogs on it.
class w_customer_list : public rt::ui::Window {
  RT_DECLARE_CLASS(w_customer_list)

 public:
  class dialog_button : public rt::u_button {
    RT_DECLARE_CLASS(dialog_button)

   public:
    // Opens the window named in `dialog` with the list's grid as its parameter, so one button
    // class serves all three dialogs. The cast to a reference throws std::bad_cast if the button
    // sits on another kind of window.
    Long clicked() override {
      auto& w = dynamic_cast<w_customer_list&>(*GetParent());
      Ref<rt::ui::Window> d;
      rt::ui::OpenWithParm(d, rt::Any(rt::RefOf<rt::PowerObject>(w.dw_list)), dialog.c_str(), &w);
      w.answer = rt::message().StringParm;
      return Long(0);
    }
    // Set once by the window's constructor. The same names select the user's steps in
    // RunSearchScene, so a renamed dialog must change in both places.
    std::string dialog;
  };

  // The control references are bound by their member initializers before this body runs, which is
  // why the controls can be filled in here.
  w_customer_list() {
    Title = "客户列表";
    dw_list.SetDataObject("d_customer_list");
    cb_find.Text = "查找(&F)";
    cb_find.dialog = "w_dw_find";
    cb_replace.Text = "替换(&R)";
    cb_replace.dialog = "w_dw_replace";
    cb_filter.Text = "查询条件(&Q)";
    cb_filter.dialog = "w_set_dwfilter";
  }
  // Each opening retrieves again, so the second run of the scene starts from the database's rows
  // and not from the first window's grid.
  Long open() override {
    dw_list.SetTransObject(rt::db::sqlca());
    dw_list.Retrieve();
    return Long(0);
  }

  String answer;
  // The names given to AddControl are those the scripted steps click, such as "cb_find".
  rt::u_dw_grid& dw_list = AddControl<rt::u_dw_grid>("dw_list");
  dialog_button& cb_find = AddControl<dialog_button>("cb_find");
  dialog_button& cb_replace = AddControl<dialog_button>("cb_replace");
  dialog_button& cb_filter = AddControl<dialog_button>("cb_filter");
};
RT_DEFINE_CLASS(w_customer_list, "window") {}
RT_DEFINE_NAMED_CLASS(w_customer_list::dialog_button, "w_customer_list_dialog_button", "u_button") {}

namespace {

w_customer_list& List(rt::ui::Window& w) { return dynamic_cast<w_customer_list&>(w); }

// Joins one column over rows 1 to RowCount, giving for example "13500000001, 13900000002". Rows
// count from 1, and a grid without rows gives an empty string.
std::string Column(rt::dw::DataWindow& grid, const char* column) {
  std::string out;
  for (int32_t row = 1; row <= grid.RowCount().value(); ++row)
    out += (out.empty() ? "" : ", ") + grid.GetItemString(row, String(column)).str();
  return out;
}

// Converts the file from code page 936 to UTF-8 and drops the carriage returns, so the text can be
// split at line feeds and compared with the literals here. A file that cannot be opened
// contributes no text, which the later search for d_customer_list reports.
std::string ReadProfile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string utf8 = rt::FromCp936(text.str());
  std::string out;
  for (char c : utf8) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

bool RunSearchScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: customer search\n";
  const std::filesystem::path profile = folder / "search.ini";
  // The scene reads the saved filter back from `profile`, so this global must name the same file.
  rt::Runtime::Get().SetGlobal("gs_searchfile", String(profile.string()));
  rt::ui::ScriptedUser user;
  Story story(out, user);
  // The steps only record what they see in these variables, and the checks at the end judge it.
  // They are captured by reference and so must outlive both runs.
  int found_row = 0;
  std::string phones, names, stored, reread, refiltered;
  // Steps for the find and replace dialogs are handed their own window and not the list, so they
  // reach the list through this reference. The list's first step sets it before either dialog is
  // opened.
  Ref<rt::dw::DataWindow> grid;
  // The find and replace dialogs stay open beside the list: the user
  // turns to them once the list's own steps are done.
  user.When("w_customer_list")
      .Do("keep the grid", [&](rt::ui::Window& w) { grid = rt::RefOf<rt::dw::DataWindow>(List(w).dw_list); })
      .Click("cb_find")
      .Click("cb_replace");
  user.When("w_dw_find")
      .ChooseItem("ddlb_column", 2)
      .Type("sle_value", "李")
      .Click("cb_ok")
      .Do("look at the row found",
          [&](rt::ui::Window&) {
            // A missing grid gives 0, which can't be mistaken for a row and fails the check for
            // row 2.
            found_row = grid.IsValid() ? grid->GetRow().value() : 0;
            story.Tell("found 李 in row " + std::to_string(found_row));
          })
      .CloseBox();
  // Only numbers containing 138 change: 13800000001 would become 13500000001, while 13900000002
  // stays as it is.
  user.When("w_dw_replace")
      .ChooseItem("ddlb_column", 3)
      .Type("sle_value", "138")
      .Type("sle_replace", "135")
      .Click("cb_replaceall")
      .Do("look at the phones",
          [&](rt::ui::Window&) {
            phones = grid.IsValid() ? Column(*grid, "phone") : "";
            story.Tell("phones: " + phones);
          })
      .CloseBox();
  if (!RunWindow(story, user, "w_customer_list")) return false;

  // A saved filter: written to the profile file, read back and applied
  // when the editor opens again.
  user.When("w_customer_list")
      .Click("cb_filter")
      .Do("look at the filter",
          [&](rt::ui::Window& w) {
            // The names are read before the filter is changed below. SetFilter only sets the
            // expression and Filter applies it to the rows, so both calls are needed, in this
            // order.
            names = Column(List(w).dw_list, "cust_name");
            stored = ReadProfile(profile);
            story.Tell("filtered to: " + names + "; the profile file holds:");
            std::istringstream lines(stored);
            for (std::string line; std::getline(lines, line);) story.Tell("  " + line);
            List(w).dw_list.SetFilter("");
            List(w).dw_list.Filter();
          })
      .Click("cb_filter")
      .Do("look at the filter read back",
          [&](rt::ui::Window& w) {
            refiltered = Column(List(w).dw_list, "cust_name");
            story.Tell("filtered again from the profile file to: " + refiltered);
          })
      .CloseBox();
  user.When("w_set_dwfilter")
      .Then(rt::dw::GridEdit("dw_set", 1, "col", "cust_name"))
      .Then(rt::dw::GridEdit("dw_set", 1, "oper", "LIKE"))
      .Then(rt::dw::GridEdit("dw_set", 1, "text", "张"))
      .Click("cbx_save")
      .Click("uob_ok");
  // These steps serve the editor's second opening. They enter no condition, so the filter applied
  // then has to come from what the editor read back.
  user.When("w_set_dwfilter").Click("uob_ok");
  if (!RunWindow(story, user, "w_customer_list")) return false;
  Wrote(profile);
  // Using &= runs every check even after one has failed, so the story names all the mismatches at
  // once.
  bool ok = story.Check(found_row == 2, "李娜 found in row 2", std::to_string(found_row));
  ok &= story.Check(phones == "13500000001, 13900000002", "138 replaced by 135", phones);
  ok &= story.Check(names == "张伟" && refiltered == "张伟", "the list filtered to 张伟 twice",
                    names + " / " + refiltered);
  ok &= story.Check(stored.find("d_customer_list") != std::string::npos, "the filter stored for d_customer_list",
                    stored);
  return ok;
}

}  // namespace demo
